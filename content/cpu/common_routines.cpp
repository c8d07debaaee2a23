// The routines that every CPU fighter shares. They name no special directly, but draw from the character's random
// rows or jump to its own routines. Spare routine numbers end at once.
#include <span>

#include "content/cpu/routine_ids.h"
#include "control/ai_content.h"

namespace content {
namespace {

using enum AiCommand;
using R = CpuRoutine;

// The id travels with its steps, so an entry lands at its own number however the lists are
// ordered. A step may take several places: Stand is followed by its frame count, Goto by its
// target.
struct NamedRoutine {
    R::Id id;
    AiRoutine bytes;
};

constexpr AiCommand kJumpInB = AiJumpAttackCommand(AiJumpDirection::Forward, AiJumpTiming::Falling, AiAttackButton::B);
constexpr AiCommand kJumpInC = AiJumpAttackCommand(AiJumpDirection::Forward, AiJumpTiming::Falling, AiAttackButton::C);
constexpr AiCommand kHopC = AiJumpAttackCommand(AiJumpDirection::Up, AiJumpTiming::Falling, AiAttackButton::C);
// AirToAir needs the early attack, so that B and C still fit in before the landing.
constexpr AiCommand kRisingA = AiJumpAttackCommand(AiJumpDirection::Forward, AiJumpTiming::Rising, AiAttackButton::A);

// Standing waits for the fighter to be free, so a brief stand keeps a special from being asked for too early.
constexpr AiCommand kOnceFree = AiFrames(0);

// Standing and crouching waits come in the same four lengths: 10, 15, 25 and 40 frames. Zones
// count from the nearest: with a profile's default reaches BuildRanges ends them at 115, 250 and
// 450, and zone 3 lies beyond.
constexpr NamedRoutine kFootwork[] = {
    {R::Blink, {Stand, AiFrames(10)}},
    {R::Pause, {Stand, AiFrames(15)}},
    {R::LongPause, {Stand, AiFrames(25)}},
    {R::Stare, {Stand, AiFrames(40)}},
    {R::Duck, {Crouch, AiFrames(10)}},
    {R::Crouch, {Crouch, AiFrames(15)}},
    {R::LongCrouch, {Crouch, AiFrames(25)}},
    {R::Lurk, {Crouch, AiFrames(40)}},
    {R::WalkClose, {WalkZone0}},
    {R::WalkToMid, {WalkZone1}},
    {R::WalkToFar, {WalkZone2}},
    {R::WalkIntoReach, {WalkIntoReach}},
    {R::DashIn, {DashForward}},
    {R::BackDash, {DashBack}},
    {R::BackToMid, {RetreatZone1}},
    {R::BackToFar, {RetreatZone2}},
    {R::BackAway, {RetreatZone3}},
    {R::KeepDistance, {KeepDistance}},
    {R::JumpAway, {Stand, kOnceFree, JumpBack}},
    {R::Sway, {RetreatZone2, WalkIntoReach, RandomMedium}},
};

// Two commands are easily confused: IfLanded asks about the blow, WaitForLanding about the
// jumper's feet. DashInPoke goes on to HeavyCancel only after a hit, while CrossUp must touch down
// and be near before it draws one of the character's own routines.
constexpr NamedRoutine kAttacks[] = {
    {R::Jab, {RandomLight}},
    {R::Poke, {RandomMedium}},
    {R::Swing, {RandomHeavy}},
    {R::LowJab, {CrouchA}},
    {R::LowPoke, {CrouchB}},
    {R::Sweep, {CrouchC}},
    {R::WalkInJab, {WalkZone0, RandomLight}},
    {R::WalkInPoke, {WalkIntoReach, RandomMedium}},
    {R::WalkInSwing, {WalkIntoReach, RandomHeavy}},
    {R::WalkInSweep, {WalkIntoReach, CrouchC}},
    {R::WalkInCombo, {WalkZone0, GotoRandomOwn}},
    {R::DashInPoke, {DashForward, IfNear, RandomMedium, IfLanded, Goto, AiTarget(R::HeavyCancel)}},
    {R::DashInCombo, {DashForward, WalkZone0, GotoRandomOwn}},
    {R::JumpInPoke, {kJumpInB, WaitForLanding}},
    {R::JumpInCombo, {kJumpInC, WaitForLanding, IfNear, Goto, AiTarget(R::OwnCombo)}},
    {R::LeapIn, {Stand, kOnceFree, SuperFallForward, RandomMedium, WaitForLanding}},
    {R::AirDashIn, {Stand, kOnceFree, PeakForward, DashForward, RandomMedium, WaitForLanding}},
    {R::CrossUp, {Stand, kOnceFree, FallForward, B, WaitForLanding, IfNear, GotoRandomOwn}},
    {R::HopSwing, {kHopC, WaitForLanding}},
    {R::TalisRush, {Stand, kOnceFree, TalisRushReach, RandomMedium}},
    {R::TalisRushCombo, {Stand, kOnceFree, TalisRushZone0, IfNear, GotoRandomOwn}},
};

// Counter supplies the wait for freedom that BuildOwnRoutines leaves out of OwnCounter, which is
// why a plan names Counter. OwnReversal already begins with that wait, so GuardThenReversal can
// jump straight to it.
constexpr NamedRoutine kGuards[] = {
    {R::GuardThenJab, {GuardWhileAttacked, RandomLight}},
    {R::Guard, {GuardWhileAttacked}},
    {R::GuardThenCombo, {GuardWhileAttacked, IfNear, GotoRandomOwn}},
    {R::GuardThenSweep, {GuardWhileAttacked, IfNear, CrouchC}},
    {R::GuardThenThrow, {GuardWhileAttacked, IfNear, WalkZone0, ThrowByFooting}},
    {R::GuardThenReversal, {GuardUntilOpening, IfNear, Goto, AiTarget(R::OwnReversal)}},
    {R::GuardLowThenCombo, {ForceCrouchGuard, IfNear, Goto, AiTarget(R::OwnLowCombo)}},
    // The guard commands see no threat in a long weapon, but walking backwards still guards against it.
    {R::GuardAndGiveGround, {GuardWhileAttacked, RetreatZone2}},
    {R::GuardThenAdvance, {GuardWhileAttacked, DashForward}},
    {R::GuardThenSuper, {GuardUntilOpening, IfNear, BranchFullStock, AiTarget(R::OwnSuper), AiTarget(R::OwnCombo)}},
    {R::Counter, {Stand, kOnceFree, Goto, AiTarget(R::OwnCounter)}},
};

// A whim's steps must suit its id, since some of these ids are also drawn in the air. None leads
// back to GotoRandomCommon, so a Dawdle makes one draw and no more.
constexpr NamedRoutine kWhims[] = {
    {R::WhimWalkInJab, {WalkZone0, RandomLight}},
    {R::WhimPoke, {WalkIntoReach, RandomMedium}},
    {R::WhimWalkInSwing, {WalkIntoReach, Stand, AiFrames(6), RandomHeavy}},
    {R::WhimSpecial, {RandomRangedSpecial, KeepThroughContact}},
    {R::WhimJumpIn, {Stand, kOnceFree, Goto, AiTarget(R::OwnJumpIn)}},
    {R::WhimSwing, {WalkIntoReach, RandomHeavy}},
    {R::WhimWalkInCombo, {WalkZone0, Goto, AiTarget(R::ShortCombo)}},
    {R::WhimWalkInThrow, {WalkDeepZone0, ThrowByFooting}},
};

// Combo runs A, B, then C from HeavyCancel, then OwnSuper with a full stock or else OwnEnder.
// Those two carry no wait for freedom, as they have to cut into the normal before them. For a
// fighter with no special to end on, OwnEnder is empty and the combo stops at C. BuildOwnRoutines
// copies Combo, LowCombo and HeavyCancel, so a change here reaches every fighter's own versions.
constexpr NamedRoutine kCombos[] = {
    {R::ShortCombo, {A, IfContact, B}},
    {R::Combo, {A, IfContact, B, IfContact, Goto, AiTarget(R::HeavyCancel)}},
    {R::LowCombo, {CrouchA, IfContact, CrouchB, IfContact, Goto, AiTarget(R::HeavyCancel)}},
    {R::SweepCombo, {CrouchB, IfContact, CrouchC}},
    {R::HeavyCancel, {C, IfLanded, BranchFullStock, AiTarget(R::OwnSuper), AiTarget(R::OwnEnder)}},
    {R::Finisher, {IfOpponentHit, BranchFullStock, AiTarget(R::OwnSuper), AiTarget(R::OwnEnder)}},
    {R::SuperIfStocked, {Stand, kOnceFree, BranchFullStock, AiTarget(R::Super), AiTarget(R::Poke)}},
    {R::SuperOrSpecial, {Stand, kOnceFree, BranchFullStock, AiTarget(R::OwnRangedSuper), AiTarget(R::RangedSpecial)}},
    {R::PokeAndRetreat, {RandomMedium, KeepThroughContact, DashBack}},
};

// Super has no wait in front, because SuperIfStocked has done it on the way here.
// RetreatThenRanged needs none either, as OwnProjectile brings its own.
constexpr NamedRoutine kSpecials[] = {
    {R::Special, {Stand, kOnceFree, RandomSpecial, KeepThroughContact}},
    {R::RangedSpecial, {Stand, kOnceFree, RandomRangedSpecial, KeepThroughContact}},
    {R::RangedThenAdvance, {Stand, kOnceFree, RandomRangedSpecial, KeepThroughContact, DashForward}},
    {R::RetreatThenRanged, {DashBack, Goto, AiTarget(R::OwnProjectile)}},
    {R::Utility, {Stand, kOnceFree, RandomUtility, KeepThroughContact, WalkZone2}},
    {R::Super, {RandomSuper, KeepThroughContact}},
};

// The tick routines see the light attack through, then stand 6 frames before closing in.
// MeatyThrow waits 18 frames where MeatyLow waits 8. BaitReversal holds back longer still: it
// crouches 12 frames, guards, and only then turns to a combo.
constexpr NamedRoutine kThrows[] = {
    {R::Throw, {WalkDeepZone0, ThrowByFooting}},
    {R::BackThrow, {WalkDeepZone0, ThrowBack}},
    {R::TickThrow, {A, KeepThroughContact, Stand, AiFrames(6), WalkDeepZone0, ThrowByFooting}},
    {R::WalkInThrow, {WalkZone0, Goto, AiTarget(R::Throw)}},
    {R::DashInThrow, {DashForward, IfNear, WalkDeepZone0, ThrowByFooting}},
    {R::Grab, {Stand, kOnceFree, RandomGrab, KeepThroughContact}},
    {R::WalkInGrab, {WalkDeepZone0, RandomGrab, KeepThroughContact}},
    {R::TickGrab, {CrouchA, KeepThroughContact, Stand, AiFrames(6), WalkDeepZone0, RandomGrab}},
    {R::StandOver, {WalkZone0, Stand, AiFrames(8)}},
    {R::MeatyLow, {WalkZone0, Crouch, AiFrames(8), Goto, AiTarget(R::OwnLowCombo)}},
    {R::MeatyThrow, {WalkDeepZone0, Stand, AiFrames(18), ThrowByFooting}},
    {R::BaitReversal, {WalkZone0, Crouch, AiFrames(12), Goto, AiTarget(R::GuardThenCombo)}},
};

// AntiAirNormal strikes at once, whereas AntiAirWait gives the jumper 8 frames to come down and
// attacks only if the opponent is then near.
constexpr NamedRoutine kAntiAirs[] = {
    {R::AntiAirNormal, {RandomHeavy, IfLanded, Goto, AiTarget(R::Finisher)}},
    {R::AntiAirWait, {Stand, AiFrames(8), IfNear, Goto, AiTarget(R::OwnAntiAir)}},
    {R::AirToAir, {kRisingA, IfLanded, B, IfLanded, C, WaitForLanding}},
    {R::AirThrow, {Stand, kOnceFree, RiseForward, ThrowByFooting, WaitForLanding}},
    {R::GuardJumpIn, {Stand, AiFrames(4), GuardWhileAttacked}},
    {R::Juggle, {RandomMedium, IfLanded, Goto, AiTarget(R::HeavyCancel)}},
    {R::AirChase, {TalisChaseReach, RandomMedium, IfLanded, C, WaitForLanding}},
};

// The delay of 15 to 35 frames comes first, except in SlowGuard, which has to guard at once and
// hesitates afterwards.
constexpr NamedRoutine kHesitations[] = {
    {R::Dawdle, {Stand, AiFrames(30), GotoRandomCommon}},
    {R::SlowJab, {Stand, AiFrames(24), RandomLight, KeepThroughContact}},
    {R::SlowPoke, {Stand, AiFrames(20), WalkIntoReach, RandomMedium, KeepThroughContact}},
    {R::SlowAdvance, {Stand, AiFrames(15), WalkZone2, GotoRandomCommon}},
    {R::SlowRanged, {Stand, AiFrames(35), RandomRangedSpecial, KeepThroughContact, WalkZone2}},
    {R::SlowGuard, {GuardWhileAttacked, Stand, AiFrames(15)}},
    {R::Amble, {Stand, AiFrames(20), WalkZone1}},
};

// If an id occurs twice, the entry added last stays.
constexpr void AddNamed(AiCommonRoutines& routines, std::span<const NamedRoutine> group) {
    for (const NamedRoutine& routine : group) {
        routines[routine.id] = routine.bytes;
    }
}

// Gives each command from first to last, both included, a routine of that single step. The
// commands must be consecutive and fit the gap in the ids: button moves start at 24 and must end
// by 35, as talis moves begin at 36.
constexpr void AddFamily(AiCommonRoutines& routines, R::Id firstId, AiCommand first, AiCommand last) {
    for (int i = 0; i <= last - first; ++i) {
        routines[firstId + i] = {first + i};
    }
}

constexpr AiCommonRoutines BuildCommonRoutines() {
    AiCommonRoutines routines{};
    AddFamily(routines, R::FirstButtonMove, A, SecondLeverC);
    AddFamily(routines, R::FirstTalisMove, TalisDownBack, TalisUpForward);
    AddFamily(routines, R::FirstJumpAttack, FirstJumpAttack, LastJumpAttack);
    // A new list has no effect until it is named here.
    const std::span<const NamedRoutine> groups[] = {kFootwork, kAttacks, kGuards,   kWhims,      kCombos,
                                                    kSpecials, kThrows,  kAntiAirs, kHesitations};
    for (const auto group : groups) {
        AddNamed(routines, group);
    }
    return routines;
}

// Computed at compile time, so the table is ready before any start-up code can ask for it.
constexpr AiCommonRoutines kCommonRoutines = BuildCommonRoutines();

}  // namespace
}  // namespace content

// Defined outside the content namespace, unlike the table. The reference stays good for the whole
// run.
const AiCommonRoutines& GetAiCommonRoutines() {
    return content::kCommonRoutines;
}
