/*
 * Gathers one side's facts for command recognition from its fighter; a fighter without a body
 * counts as facing right.
 */
#include "control/pad_owner.h"

#include "fighter/fighter.h"

PadOwner GetPadOwner(int side) {
    const CFighter& fighter = GetFighter(side);
    return {.isCpu = fighter.isCpu,
            .facingLeft = fighter.body != nullptr && fighter.body->IsFacingLeft(),
            .opponentOnLeft = fighter.control.Test(ControlFlag::OpponentOnLeft),
            .superCancelOpen = fighter.timers.IsRunning(FighterTimer::SuperCancel)};
}
