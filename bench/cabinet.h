// The one running cabinet that all benchmarks share.
#pragma once

#include <cstddef>

#include "tools/rig/rig.h"

rig::Rig& Cabinet();

// A round between two CPU fighters is under way when this returns; a new pairing starts if need be.
void EnsureFight();

// Calls of operator new so far.
size_t AllocationCount();
