// The names of the CPU's routines: the common ones, and the character's own that BuildCpuTables fills in.
#pragma once

#include "control/ai_command.h"

namespace content {

struct CpuRoutine {
    // clang-format off
    enum Id : AiRoutineId {
        Blink = 0, Pause, LongPause, Stare,
        Duck = 4, Crouch, LongCrouch, Lurk,

        WalkClose = 8, WalkToMid, WalkToFar, WalkIntoReach,
        DashIn = 12, BackDash, BackToMid, BackToFar, BackAway, KeepDistance, JumpAway, Sway,

        // One routine for each ground button move, each talis direction and each jump attack, in command order.
        FirstButtonMove = 24,
        FirstTalisMove = 36,
        FirstJumpAttack = 45,

        Jab = 72, Poke, Swing, LowJab, LowPoke, Sweep,
        WalkInJab = 78, WalkInPoke, WalkInSwing, WalkInSweep, WalkInCombo, DashInPoke, DashInCombo,
        JumpInPoke = 85, JumpInCombo, LeapIn, AirDashIn, CrossUp, HopSwing, TalisRush, TalisRushCombo,

        GuardThenJab = 96, Guard, GuardThenCombo, GuardThenSweep, GuardThenThrow, GuardThenReversal,
        GuardLowThenCombo = 102, GuardAndGiveGround, GuardThenAdvance, GuardThenSuper, Counter,

        // What GotoRandomCommon draws from. The second and the fourth to sixth also work in the air.
        WhimWalkInJab = kAiFirstRandomRoutine, WhimPoke, WhimWalkInSwing, WhimSpecial, WhimJumpIn, WhimSwing,
        WhimWalkInCombo, WhimWalkInThrow,

        ShortCombo = 120, Combo, LowCombo, SweepCombo, HeavyCancel, Finisher, SuperIfStocked,
        SuperOrSpecial = 127, PokeAndRetreat,

        Special = 152, RangedSpecial, RangedThenAdvance, RetreatThenRanged, Utility, Super,

        Throw = 176, BackThrow, TickThrow, WalkInThrow, DashInThrow, Grab, WalkInGrab, TickGrab,
        StandOver = 184, MeatyLow, MeatyThrow, BaitReversal,

        AntiAirNormal = 192, AntiAirWait, AirToAir, AirThrow, GuardJumpIn, Juggle, AirChase,

        // A weak CPU's fare: it does the same things, but thinks first.
        Dawdle = 208, SlowJab, SlowPoke, SlowAdvance, SlowRanged, SlowGuard, Amble,

        // What GotoRandomOwn draws from, and the character's move for each role, or a normal in its place.
        OwnCombo = kAiFirstCharaRoutine, OwnLowCombo, OwnHeavyCancel, OwnPokeCancel,
        OwnEnder, OwnSuper, OwnAntiAir, OwnReversal, OwnProjectile, OwnRush, OwnCounter, OwnRangedSuper,
        // Like JumpInPoke, JumpInCombo and HopSwing, but with an air special where the fighter has one.
        OwnJumpIn, OwnJumpInCombo, OwnHop,
    };
    // clang-format on
};

}  // namespace content
