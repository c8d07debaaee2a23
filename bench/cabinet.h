// The one running cabinet that all benchmarks share.
#pragma once

#include "tools/rig/rig.h"

rig::Rig& Cabinet();

// Loads a new match between two CPU fighters, chosen by the pairing's number, and waits for its first round.
void StartFight(int pairing);

// A round between two CPU fighters is under way when this returns; a new pairing starts if need be.
void EnsureFight();
