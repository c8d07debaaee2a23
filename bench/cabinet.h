// The one running cabinet that all benchmarks share.
#pragma once

#include "tools/rig/rig.h"

rig::Rig& Cabinet();

// A round between two CPU fighters is under way when this returns; a new pairing starts if need be.
void EnsureFight();
