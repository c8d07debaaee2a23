// The names that the name entry falls back on, and those it will not take.
#pragma once

#include <span>

#include "NVM/records.h"

Initials GetDefaultInitials(int chara);

// In capitals.
std::span<const Initials> GetForbiddenInitials();
