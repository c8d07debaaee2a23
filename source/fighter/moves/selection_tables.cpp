/*
 * Holds two tables with a row for each basic action: one tells which basic action a stick position
 * or movement command leads to, the other which common attack each attack column starts. The
 * selection code looks up the row of the fighter's current action and then reads one column. An
 * empty optional or kNoMove means that the input starts nothing from there. Both tables are filled
 * a whole row at a time and then corrected cell by cell, so the corrections must stay below the
 * fills they amend.
 */
#include "fighter/moves/selection_tables.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "base/math.h"

namespace {

using Ids = std::initializer_list<BasicAction>;

// A fighter that is free on the ground can always walk, jump and dash.
constexpr BasicTransitions FreeOnGround(BasicTransitions::To neutral, BasicTransitions::To down,
                                        BasicTransitions::To turn, BasicTransitions::To guard,
                                        BasicTransitions::To crouchGuard) {
    using enum BasicAction;
    // Fields not named here, doubleJump and airGuard, stay empty. Run and BackStep are entered as
    // for a fighter facing right; MirrorBasicId swaps them for a player facing left.
    return {.neutral = neutral,
            .forward = WalkForward,
            .down = down,
            .back = WalkBack,
            .up = JumpPrepare,
            .turn = turn,
            .guard = guard,
            .crouchGuard = crouchGuard,
            .dashRight = Run,
            .dashLeft = BackStep,
            .highJump = JumpPrepare,
            .talisDash = DashPrepare};
}

// Rows that are not set below keep all columns empty, so an action such as Hover or TalisDash
// accepts no movement through this table.
const std::array<BasicTransitions, kBasicActionCount> kBasicTransitions = [] {
    using enum BasicAction;
    // Marks an input that leaves the current action running, as down does in Crouch. It is the
    // same empty value as a column that was not filled in.
    constexpr std::nullopt_t kStay = std::nullopt;
    std::array<BasicTransitions, kBasicActionCount> table{};
    const auto row = [&table](BasicAction from) -> BasicTransitions& { return table[ToIndex(from)]; };
    // Replaces the entire row, so calling it for an action after one of the single-cell
    // corrections would undo that correction.
    const auto set = [&row](Ids from, const BasicTransitions& to) {
        for (const BasicAction action : from)
            row(action) = to;
    };

    set({Stand, AfterPowerUp, AfterQuickRecovery},
        FreeOnGround(kStay, CrouchDown, TurnStanding, GuardStart, CrouchGuardStart));
    set({Crouch}, FreeOnGround(StandUp, kStay, TurnCrouching, GuardStart, CrouchGuardStart));
    set({CrouchDown}, FreeOnGround(Stand, kStay, TurnCrouching, GuardStart, CrouchGuardStart));
    set({StandUp}, FreeOnGround(kStay, Crouch, TurnStanding, GuardStart, CrouchGuardStart));
    set({TurnStanding}, FreeOnGround(kStay, CrouchDown, kStay, GuardStart, CrouchGuardStart));
    set({TurnCrouching}, FreeOnGround(StandUp, kStay, kStay, GuardStart, CrouchGuardStart));
    set({Guard}, FreeOnGround(GuardEnd, CrouchDown, TurnStanding, kStay, CrouchGuard));
    set({CrouchGuard}, FreeOnGround(StandUp, CrouchGuardEnd, TurnCrouching, Guard, kStay));
    set({GuardStart}, FreeOnGround(Stand, CrouchDown, TurnStanding, kStay, CrouchGuardStart));
    set({GuardEnd}, FreeOnGround(kStay, CrouchDown, TurnStanding, Guard, CrouchGuard));
    set({CrouchGuardStart}, FreeOnGround(StandUp, Crouch, TurnCrouching, GuardStart, kStay));
    set({CrouchGuardEnd}, FreeOnGround(StandUp, kStay, TurnCrouching, Guard, CrouchGuard));
    set({WalkForward, WalkBack}, FreeOnGround(Stand, CrouchDown, TurnStanding, GuardStart, CrouchGuardStart));
    set({Landing}, FreeOnGround(kStay, kStay, TurnStanding, GuardStart, CrouchGuardStart));
    row(Guard).talisDash = kStay;
    row(CrouchGuard).talisDash = kStay;
    // Without this, holding forward would request the walk again while it is already going on.
    // WalkBack still turns into WalkForward when the stick changes sides.
    row(WalkForward).forward = kStay;
    row(WalkBack).back = kStay;
    // A stick held up through the landing does not jump again, but the SuperJump command still
    // does, because highJump keeps its JumpPrepare.
    row(Landing).up = kStay;

    set({Run, RunStop}, {.up = JumpPrepare, .highJump = JumpPrepare, .talisDash = DashPrepare});
    set({Airborne, AirGuardEnd, LandFromAct},
        {.turn = AirTurn, .dashRight = Run, .dashLeft = BackStep, .doubleJump = TakeOff, .talisDash = AirDashPrepare});
    set({AirTurn, AirDashForward, AirDashBack}, {.doubleJump = TakeOff, .talisDash = AirDashPrepare});
    set({AirGuard}, {.turn = AirTurn, .dashRight = Run, .dashLeft = BackStep, .doubleJump = TakeOff});
    set({AfterGetUp}, {.up = JumpPrepare,
                       .dashRight = Run,
                       .dashLeft = BackStep,
                       .highJump = JumpPrepare,
                       .talisDash = AirDashPrepare});
    return table;
}();

constexpr std::array<AttackRow, kBasicActionCount> kCommonAttacks = [] {
    using enum BasicAction;
    constexpr uint8_t no = kNoMove;
    // Attack ids, by AttackColumn.
    constexpr AttackRow kGround{0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, no, no, no, no, no, no, 24};
    constexpr AttackRow kAir{kAirLightMark,
                             no,
                             kAirLightMark,
                             no,
                             kAirMediumMark,
                             no,
                             kAirMediumMark,
                             no,
                             kAirHeavyMark,
                             no,
                             kAirHeavyMark,
                             no,
                             15,
                             16,
                             17,
                             18,
                             19,
                             20,
                             25};
    constexpr AttackRow kDash{21, no, 21, no, 22, no, 22, no, 23, no, 23, no, no, no, no, no, no, no, no};

    std::array<AttackRow, kBasicActionCount> table{};
    // Needed because a zeroed cell is not an empty one: 0 is a real attack id, the first in
    // kGround. An action without a row of its own would otherwise start that attack.
    table.fill(kNoAttacks);
    const auto row = [&table](BasicAction from) -> AttackRow& { return table[ToIndex(from)]; };
    // The end is one past RunStop, so RunStop is included. The fill depends on the order of the
    // enumerators: an action inserted between Stand and RunStop gets the ground attacks as well.
    std::fill(&row(Stand), &row(RunStop) + 1, kGround);
    for (const BasicAction from : {Landing, AfterPowerUp, AfterQuickRecovery})
        row(from) = kGround;
    // Covers Airborne up to and including AirDashBack, again by enumerator order. The air actions
    // outside that range are named one by one below.
    std::fill(&row(Airborne), &row(AirDashBack) + 1, kAir);
    for (const BasicAction from : {DashEnd, LandFromAct, Hover})
        row(from) = kAir;
    // Has to follow the fill with kAir, which would otherwise put the common air entry back in
    // this cell.
    row(AirDashBack)[AttackColumn::AirCommand2] = ToIndex(AttackAction::AirCommand3);
    // Changes the throw cell alone, so that a throw can come out of the dash's preparation. The
    // air preparation gets the air throw in the same column.
    row(DashPrepare)[AttackColumn::Throw] = ToIndex(AttackAction::Throw);
    row(AirDashPrepare)[AttackColumn::Throw] = ToIndex(AttackAction::AirThrow);
    row(TalisDash) = kDash;
    return table;
}();

}  // namespace

// The index is not checked, so the fighter must be in a basic action when its current id is passed
// in; an attack's id would pick an unrelated row or run past the table.
const BasicTransitions& GetBasicTransitions(int id) {
    return kBasicTransitions[id];
}

const AttackRow& GetCommonAttackRow(int id) {
    return kCommonAttacks[id];
}
