/*
 * Decides which routine a CPU fighter turns to, given what the opponent is doing, how far away it
 * is and how strong the CPU should be. Rows of the table are numbered by the opponent's posture or
 * by the class of its attack, both in one shared numbering. BuildSituationTable first gives every
 * row the neutral plan of the fighter's style, then replaces those that call for a reaction; the
 * reactions are the same for all styles.
 */
#include "content/cpu/situations.h"

#include <initializer_list>

#include "content/cpu/routine_ids.h"

namespace content {
namespace {

using enum CpuRoutine::Id;

// One line for each range zone, nearest first; in a line, the weak CPU's choice comes first and the strong one's last.
using Plan = std::array<AiSituation, kAiZoneCount>;

// The action parameters of the basic actions and reactions.
enum class Posture : std::uint8_t {
    // The values are row numbers in the table, so they must not be renumbered freely. Standing,
    // Crouching and the unnamed 3 get no reaction below.
    Standing = 0,
    Crouching = 1,
    Airborne = 2,
    TalisDashing = 4,
    // The recoveries are split: this one is met like getting up, the next two like a jump.
    RecoveringOnGround = 5,
    RecoveringUpward = 6,
    RecoveringInAir = 7,
    Launched = 8,
    Down = 9,
    GettingUp = 10,
};

// Only these four styles jump without attacking: a fighter that cannot jump would wait for the take-off in vain.
constexpr Plan kAllRounder{{
    {Dawdle, SlowJab, ShortCombo, Throw, SweepCombo, OwnCombo, OwnLowCombo, TickThrow},
    {Dawdle, SlowPoke, Sway, Swing, Special, WalkInCombo, OwnPokeCancel, DashInPoke},
    {Dawdle, Amble, OwnJumpIn, RangedSpecial, WalkInSweep, OwnJumpInCombo, DashInCombo, SuperOrSpecial},
    {SlowAdvance, SlowRanged, WalkToMid, LeapIn, Utility, RangedThenAdvance, DashIn, TalisRushCombo},
}};

// The furthest line is nearly all approach. OwnRush in the line before it becomes a plain forward
// dash for a fighter without a rushing special.
constexpr Plan kRushdown{{
    {Dawdle, SlowJab, ShortCombo, Throw, CrossUp, OwnCombo, OwnLowCombo, TickThrow},
    {Dawdle, SlowPoke, OwnJumpIn, Special, DashInThrow, WalkInCombo, DashInCombo, OwnPokeCancel},
    {Dawdle, Amble, OwnJumpIn, AirDashIn, OwnRush, OwnJumpInCombo, DashInCombo, TalisRushCombo},
    {SlowAdvance, Amble, DashIn, LeapIn, Utility, SuperOrSpecial, DashIn, TalisRushCombo},
}};

// Even the nearest line makes room, with JumpAway, PokeAndRetreat and RetreatThenRanged.
// OwnProjectile falls back to walking in with a medium normal, so this style suits a fighter that
// has a projectile.
constexpr Plan kZoner{{
    {Dawdle, SlowJab, JumpAway, BackThrow, PokeAndRetreat, OwnCombo, OwnLowCombo, RetreatThenRanged},
    {Dawdle, SlowPoke, BackToFar, Swing, RetreatThenRanged, WalkInSweep, OwnPokeCancel, Special},
    {Dawdle, SlowRanged, OwnHop, WalkInSwing, OwnJumpInCombo, OwnProjectile, RangedSpecial, SuperOrSpecial},
    {SlowRanged, Amble, WalkToFar, Utility, WalkToFar, OwnProjectile, RangedThenAdvance, SuperOrSpecial},
}};

// WalkInGrab and TickGrab draw only from specials with the Grab role, so a fighter of this style
// should have one.
constexpr Plan kGrappler{{
    {Dawdle, SlowJab, Throw, ShortCombo, WalkInGrab, OwnCombo, TickGrab, SuperIfStocked},
    {Dawdle, SlowPoke, Swing, WalkInThrow, Special, WalkInGrab, OwnPokeCancel, WalkInCombo},
    {Dawdle, Amble, OwnJumpIn, WalkInSwing, RangedSpecial, OwnJumpInCombo, WalkInGrab, TalisRushCombo},
    {SlowAdvance, Amble, WalkToMid, LeapIn, Utility, DashIn, RangedThenAdvance, TalisRush},
}};

// No line names a jump attack or a crouching normal, as this style does neither. Close up it has
// ShortCombo, which stands throughout, where the other styles have OwnLowCombo.
constexpr Plan kSovereign{{
    {Dawdle, SlowJab, Jab, Poke, BackDash, ShortCombo, Special, SuperIfStocked},
    {Dawdle, SlowPoke, Poke, WalkInJab, BackToFar, WalkInPoke, Special, SuperIfStocked},
    {Dawdle, SlowRanged, WalkInPoke, Utility, DashInPoke, WalkInPoke, RangedSpecial, SuperOrSpecial},
    {SlowRanged, Amble, WalkToMid, Utility, DashIn, RangedThenAdvance, RangedSpecial, SuperOrSpecial},
}};

// In the third zone Blink and AntiAirWait let the jumper come closer, since an anti-air started
// there would be too early.
constexpr Plan kAgainstJump{{
    {Pause, SlowJab, Jab, BackDash, GuardJumpIn, AntiAirNormal, OwnAntiAir, OwnAntiAir},
    {Pause, SlowPoke, GuardJumpIn, AirToAir, AntiAirNormal, AntiAirNormal, OwnAntiAir, AntiAirWait},
    {Pause, Amble, Blink, AirToAir, AirChase, Blink, AntiAirWait, AntiAirWait},
    {Amble, Pause, WalkToFar, RangedSpecial, DashIn, WalkToFar, OwnProjectile, DashIn},
}};

// Juggle leads through HeavyCancel to a super or ender, while Finisher goes there directly if the
// opponent has been hit.
constexpr Plan kAgainstLaunched{{
    {Pause, Blink, Jab, Poke, AirToAir, Juggle, Finisher, Juggle},
    {Pause, Blink, Swing, WalkClose, AirToAir, AirChase, Finisher, DashInPoke},
    {Pause, Amble, WalkToMid, DashIn, AirChase, DashIn, DashIn, RangedSpecial},
    {Pause, Amble, WalkToMid, Utility, DashIn, DashIn, DashIn, RangedSpecial},
}};

// No normal attack is named here. The time goes into position and Utility, and StandOver leaves
// the fighter close by for when the row for rising takes over.
constexpr Plan kAgainstDowned{{
    {LongPause, BackToMid, BackDash, Blink, Duck, StandOver, StandOver, Duck},
    {LongPause, Pause, Blink, WalkClose, Utility, StandOver, StandOver, StandOver},
    {LongPause, Amble, WalkToMid, Utility, DashIn, DashIn, StandOver, DashIn},
    {Amble, Pause, WalkToMid, Utility, Utility, DashIn, DashIn, DashIn},
}};

// The Meaty routines walk up and wait before they attack, so the blow meets the opponent as it
// gets up. BaitReversal guards first, in case the opponent rises with an attack.
constexpr Plan kAgainstRising{{
    {Pause, BackToMid, SlowJab, MeatyThrow, BaitReversal, MeatyLow, MeatyLow, BaitReversal},
    {Pause, SlowPoke, WalkInPoke, OwnJumpIn, MeatyThrow, MeatyLow, OwnJumpInCombo, BaitReversal},
    {Pause, Amble, WalkToMid, RangedSpecial, OwnJumpIn, OwnJumpInCombo, OwnProjectile, DashInCombo},
    {Amble, Pause, WalkToMid, RangedSpecial, DashIn, DashIn, OwnProjectile, DashIn},
}};

// Guards stand only in the two nearer lines; further out the fighter uses the time to move or
// shoot. The row for TalisDashing shares this plan.
constexpr Plan kAgainstQuickAttack{{
    {SlowGuard, Blink, Jab, Guard, GuardThenThrow, GuardThenJab, GuardThenCombo, GuardThenCombo},
    {SlowGuard, Pause, Guard, Poke, GuardThenJab, GuardThenSweep, OwnPokeCancel, GuardThenCombo},
    {Pause, Amble, WalkToMid, RangedSpecial, OwnJumpIn, WalkInSwing, OwnProjectile, OwnRush},
    {Amble, Pause, WalkToFar, RangedSpecial, Utility, DashIn, OwnProjectile, DashIn},
}};

// GuardThenReversal and GuardThenSuper hold the guard until an opening, which a slow attack is
// more likely to leave than a quick one.
constexpr Plan kAgainstBigAttack{{
    {SlowGuard, Blink, Guard, GuardThenJab, Counter, GuardThenCombo, GuardThenReversal, GuardThenSuper},
    {SlowGuard, Pause, BackDash, GuardAndGiveGround, Counter, GuardThenSweep, GuardAndGiveGround, GuardThenSuper},
    {Pause, Amble, BackAway, OwnHop, RangedSpecial, OwnJumpInCombo, OwnProjectile, DashInPoke},
    {Amble, Pause, WalkToFar, RangedSpecial, Utility, DashIn, OwnProjectile, SuperOrSpecial},
}};

// GuardLowThenCombo forces a crouching guard, so it appears in this plan alone. The jumps go over
// the attack instead.
constexpr Plan kAgainstLowAttack{{
    {SlowGuard, Duck, Guard, GuardThenJab, GuardThenSweep, GuardLowThenCombo, GuardThenCombo, GuardLowThenCombo},
    {SlowGuard, Duck, Guard, BackDash, OwnHop, GuardThenSweep, GuardLowThenCombo, OwnJumpInCombo},
    {Pause, Amble, WalkToMid, OwnJumpIn, RangedSpecial, OwnJumpInCombo, OwnProjectile, OwnJumpInCombo},
    {Amble, Pause, WalkToFar, RangedSpecial, Utility, DashIn, OwnProjectile, DashIn},
}};

constexpr Plan kAgainstAirAttack{{
    {SlowGuard, Blink, Guard, GuardThenJab, GuardThenThrow, GuardThenCombo, OwnAntiAir, GuardThenCombo},
    {SlowGuard, Pause, Guard, BackDash, AntiAirNormal, GuardAndGiveGround, OwnAntiAir, GuardThenCombo},
    {Pause, Amble, Blink, BackAway, Blink, AntiAirWait, AntiAirWait, OwnProjectile},
    {Amble, Pause, WalkToFar, RangedSpecial, DashIn, WalkToFar, OwnProjectile, DashIn},
}};

// Guards appear in all four lines, unlike in the plans against blows, because a projectile also
// threatens from afar.
constexpr Plan kAgainstProjectile{{
    {SlowGuard, Blink, Jab, Guard, Throw, OwnCombo, GuardThenCombo, OwnLowCombo},
    {SlowGuard, Pause, Guard, OwnJumpIn, Guard, OwnJumpInCombo, GuardThenCombo, OwnJumpInCombo},
    {SlowGuard, Pause, Guard, OwnJumpIn, OwnProjectile, OwnJumpInCombo, GuardThenAdvance, TalisRushCombo},
    {SlowGuard, Amble, Guard, OwnHop, OwnProjectile, GuardThenAdvance, OwnProjectile, TalisRush},
}};

// No line guards, since a guard does not stop a throw. The nearest one leaves the ground, dashes
// back or strikes first.
constexpr Plan kAgainstThrow{{
    {Blink, SlowJab, Jab, BackDash, OwnHop, OwnCombo, OwnHop, OwnReversal},
    {Pause, SlowPoke, Poke, Swing, Sweep, OwnPokeCancel, OwnHeavyCancel, WalkInCombo},
    {Pause, Amble, WalkToMid, RangedSpecial, OwnJumpIn, DashInPoke, OwnProjectile, OwnRush},
    {Amble, Pause, WalkToFar, RangedSpecial, Utility, DashIn, OwnProjectile, DashIn},
}};

// AllRounder leaves the switch for the last return, which also serves a value outside the enum.
// The plans are constants, so the reference never dangles.
const Plan& NeutralPlan(CpuStyle style) {
    switch (style) {
        case CpuStyle::Rushdown: return kRushdown;
        case CpuStyle::Zoner: return kZoner;
        case CpuStyle::Grappler: return kGrappler;
        case CpuStyle::Sovereign: return kSovereign;
        case CpuStyle::AllRounder: break;
    }
    return kAllRounder;
}

// A list holds values of a single enum, so postures and attack classes need separate calls even
// when they share a plan. Each value is used directly as a row number and must lie within the
// table.
template <typename Situation>
void Assign(AiSituationTable& table, const Plan& plan, std::initializer_list<Situation> situations) {
    for (const Situation situation : situations) {
        table[static_cast<std::size_t>(situation)] = plan;
    }
}

}  // namespace

AiSituationTable BuildSituationTable(CpuStyle style) {
    using Attack = AiAttackClass;
    AiSituationTable table;
    // The fill has to come first, as it would wipe out any reaction assigned before it. Whatever
    // is not named below keeps the neutral plan.
    table.fill(NeutralPlan(style));
    Assign(table, kAgainstJump, {Posture::Airborne, Posture::RecoveringUpward, Posture::RecoveringInAir});
    Assign(table, kAgainstLaunched, {Posture::Launched});
    Assign(table, kAgainstDowned, {Posture::Down});
    Assign(table, kAgainstRising, {Posture::GettingUp, Posture::RecoveringOnGround});
    Assign(table, kAgainstQuickAttack, {Posture::TalisDashing});
    Assign(table, kAgainstQuickAttack, {Attack::Light, Attack::Medium});
    Assign(table, kAgainstBigAttack, {Attack::Heavy, Attack::Overhead, Attack::AntiAir, Attack::Rush, Attack::Super});
    Assign(table, kAgainstLowAttack, {Attack::LowLight, Attack::LowMedium, Attack::LowHeavy});
    Assign(table, kAgainstAirAttack, {Attack::AirLight, Attack::AirHeavy, Attack::AirSpecial});
    Assign(table, kAgainstProjectile, {Attack::Projectile});
    Assign(table, kAgainstThrow, {Attack::Throw, Attack::CommandThrow});
    return table;
}

}  // namespace content
