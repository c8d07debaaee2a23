// The few facts about a fighter that command recognition depends on.
#pragma once

struct PadOwner {
    bool isCpu = false;
    bool facingLeft = false;
    bool opponentOnLeft = false;
    bool superCancelOpen = false;
};

PadOwner GetPadOwner(int side);
