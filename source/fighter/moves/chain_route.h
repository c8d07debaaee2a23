// With simple commands, repeated presses of A walk along one of the character's chains. This is the place reached.
#pragma once

#include <cstdint>

#include "fighter/moves/cancel_content.h"

struct ChainRoute {
    static constexpr int kEnded = -1;

    void Reset() { *this = {}; }
    void Restart() { *this = {.simpleMode = simpleMode}; }

    // Makes the next row current; with no next row, or no step left, the route ends.
    void Commit();

    bool IsActive() const { return step >= 0 && step < kChainSteps; }
    int GetKey() const { return current ? current->key : -1; }
    ChainStance GetStance() const { return current ? current->stance : ChainStance::None; }

    const ChainRouteRow* current = nullptr;
    const ChainRouteRow* next = nullptr;
    bool simpleMode = false;  // the side plays with simple commands
    bool heavyStep = false;   // the last step stood in for a press of C
    uint8_t firstStep = kAnyChainStep;
    uint8_t lastStep = kAnyChainStep;
    int step = 0;
};
