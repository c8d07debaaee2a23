// A program that links allocation_count.cpp has its heap allocations counted.
#pragma once

#include <cstddef>

// Calls of operator new so far.
size_t AllocationCount();
