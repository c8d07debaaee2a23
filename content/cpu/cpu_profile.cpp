#include "content/cpu/cpu_profile.h"

#include <algorithm>
#include <initializer_list>

#include "content/cpu/routine_ids.h"
#include "content/cpu/situations.h"

namespace content {
namespace {

using enum AiCommand;
using R = CpuRoutine;
using Role = CpuMoveRole;
using Roles = std::initializer_list<CpuMoveRole>;

// The heights of an area. For an airborne fighter "crouching" is anywhere below it.
enum Height : std::uint8_t { kLevel, kAbove, kCrouching };
enum Ring : std::uint8_t { kNear, kMiddle, kFar };

constexpr int kThrowDistance = 115;  // the nearest zone: where every throw reaches and every combo holds
constexpr int kFarZoneWidth = 200;
constexpr int kFarZoneLimit = 600;
constexpr int kBehind = 30;       // areas begin a little behind the fighter, to catch cross-ups
constexpr int kLevelHeight = 70;  // how far above or below the opponent's feet may be and still count as level
constexpr int kAboveHeight = 260;
constexpr int kBelowDepth = 300;
constexpr std::uint8_t kAlways = 100;

std::array<int, kAiAreaRingCount> RingReaches(const CpuProfile& profile) {
    const int medium = std::max(profile.mediumReach, profile.lightReach);
    return {profile.lightReach, medium, std::max(profile.heavyReach, medium)};
}

AiAreaBox Area(int reach, int bottom, int top) {
    return {static_cast<std::int16_t>(-kBehind), static_cast<std::int16_t>(bottom),
            static_cast<std::int16_t>(reach + kBehind), static_cast<std::int16_t>(top - bottom)};
}

AiAreaRings Rings(const CpuProfile& profile, int bottom, int top) {
    const auto reaches = RingReaches(profile);
    return {Area(reaches[kNear], bottom, top), Area(reaches[kMiddle], bottom, top), Area(reaches[kFar], bottom, top)};
}

AiRanges BuildRanges(const CpuProfile& profile) {
    const auto reaches = RingReaches(profile);
    const auto limit = [](int distance) { return static_cast<std::int16_t>(std::min(distance, kFarZoneLimit)); };
    AiRanges ranges;
    ranges.rangeLimits = {limit(kThrowDistance), limit(reaches[kFar]), limit(reaches[kFar] + kFarZoneWidth)};
    ranges.distanceLimits = ranges.rangeLimits;
    ranges.reach = limit(reaches[kMiddle]);
    ranges.reachBox = Area(reaches[kMiddle], -kLevelHeight, kLevelHeight);
    ranges.groundLevel = Rings(profile, -kLevelHeight, kLevelHeight);
    ranges.groundAbove = Rings(profile, kLevelHeight, kAboveHeight);
    ranges.air = {ranges.groundLevel, ranges.groundAbove, Rings(profile, -kBelowDepth, -kLevelHeight)};
    return ranges;
}

// One strength of normal: standing, crouching, and the chance of trying it in each ring.
struct NormalStrength {
    AiCommand standing;
    AiCommand crouching;
    std::array<std::uint8_t, kAiAreaRingCount> chances;
};

constexpr NormalStrength kLight{A, CrouchA, {kAlways, 40, 0}};
constexpr NormalStrength kMedium{B, CrouchB, {kAlways, kAlways, 40}};
constexpr NormalStrength kHeavy{C, CrouchC, {kAlways, kAlways, 90}};

AiRowsByArea BuildNormalRows(const NormalStrength& strength, bool canCrouch) {
    constexpr std::array<std::uint8_t, kAiAreaHeightCount> kCrouchingPercent{40, 0, 70};
    AiRowsByArea rows;
    for (int area = 0; area < kAiAreaCount; ++area) {
        const std::uint8_t chance = strength.chances[area / kAiAreaHeightCount];
        const std::uint8_t low = canCrouch ? kCrouchingPercent[area % kAiAreaHeightCount] : 0;
        const auto high = static_cast<std::uint8_t>(kAlways - low);
        rows[area].ground = {{strength.standing, strength.crouching}, {high, low}, chance};
        rows[area].air = {{strength.standing}, {kAlways}, chance};
    }
    return rows;
}

// Which of the profile's specials a row or a routine may use.
struct Wanted {
    Roles roles;
    bool isSuper = false;
    int distance = 0;
};

bool Fits(const CpuSpecial& special, const Wanted& wanted, bool inAir) {
    const bool reaches = special.reach == 0 || special.role != Role::Strike || special.reach >= wanted.distance;
    return special.isSuper == wanted.isSuper && special.inAir == inAir && reaches;
}

// Up to four fitting specials; the earlier a role is listed, the likelier its moves.
AiRandomMove PickSpecials(const CpuProfile& profile, const Wanted& wanted, bool inAir) {
    constexpr std::uint8_t kWeightStep = 10;
    AiRandomMove move;
    int count = 0;
    auto weight = static_cast<std::uint8_t>(kWeightStep * wanted.roles.size());
    for (const Role role : wanted.roles) {
        for (const CpuSpecial& special : profile.specials) {
            if (special.role != role || !Fits(special, wanted, inAir) || count == kAiRandomChoices) continue;
            move.commands[count] = AiSpecial(special.command);
            move.weights[count++] = weight;
            move.chance = kAlways;
        }
        weight -= kWeightStep;
    }
    return move;
}

AiRandomRow BuildSpecialRow(const CpuProfile& profile, const Wanted& wanted) {
    return {PickSpecials(profile, wanted, false), PickSpecials(profile, wanted, true)};
}

AiRandomRow BuildAreaRow(const CpuProfile& profile, int area, bool isSuper) {
    const int ring = area / kAiAreaHeightCount;
    const int distance = ring == kNear ? 0 : RingReaches(profile)[ring - 1];
    if (area % kAiAreaHeightCount == kAbove) {
        return BuildSpecialRow(profile, {{Role::AntiAir, Role::Strike}, isSuper, distance});
    }
    if (ring == kNear && isSuper) {
        return BuildSpecialRow(profile,
                               {{Role::Grab, Role::Strike, Role::Rush, Role::AntiAir, Role::Projectile}, true});
    }
    return BuildSpecialRow(profile, {{Role::Strike, Role::Rush, Role::Projectile}, isSuper, distance});
}

AiRandomMoves BuildRandomMoves(const CpuProfile& profile) {
    const bool canCrouch = profile.style != CpuStyle::Sovereign;
    AiRandomMoves moves;
    moves.light = BuildNormalRows(kLight, canCrouch);
    moves.medium = BuildNormalRows(kMedium, canCrouch);
    moves.heavy = BuildNormalRows(kHeavy, canCrouch);
    for (int area = 0; area < kAiAreaCount; ++area) {
        moves.special[area] = BuildAreaRow(profile, area, false);
        moves.super[area] = BuildAreaRow(profile, area, true);
    }
    constexpr int kFarArea = kFar * kAiAreaHeightCount;
    moves.ranged = {moves.special[kMiddle * kAiAreaHeightCount], moves.special[kFarArea + kAbove],
                    moves.special[kFarArea + kCrouching], BuildSpecialRow(profile, {{Role::Projectile, Role::Rush}})};
    moves.grab = BuildSpecialRow(profile, {{Role::Grab}});
    moves.utility = BuildSpecialRow(profile, {{Role::Utility, Role::Projectile}});
    return moves;
}

// Performs the first ground special that fits, to its end; a fighter without one does `otherwise`.
AiRoutine PerformOr(const CpuProfile& profile, const Wanted& wanted, const AiRoutine& otherwise) {
    const AiRandomMove choices = PickSpecials(profile, wanted, false);
    return choices.chance == 0 ? otherwise : AiRoutine{choices.commands[0], KeepThroughContact};
}

// A special asked for while the fighter is busy is soon forgotten; standing first waits until it is free.
AiRoutine OnceFree(const AiRoutine& routine) {
    AiRoutine result{Stand, AiFrames(0)};
    constexpr int kPrefixLength = 2;
    std::copy(routine.begin(), routine.end() - kPrefixLength, result.begin() + kPrefixLength);
    return result;
}

// A special that the fighter can start in the air whenever it likes, to attack with. The final boss never jumps.
bool HasAirAttack(const CpuProfile& profile) {
    if (profile.style == CpuStyle::Sovereign) return false;
    const Roles attacks = {Role::Strike, Role::Rush, Role::Projectile};
    return std::ranges::any_of(profile.specials, [&](const CpuSpecial& special) {
        return special.inAir && !special.isSuper && !special.isFollowUp &&
               std::ranges::count(attacks, special.role) != 0;
    });
}

// Up to the top of the jump, then an air special drawn by where the opponent is.
// clang-format off
constexpr AiRoutine kJumpInSpecial{Stand, AiFrames(0), PeakForward, RandomRangedSpecial, KeepThroughContact,
                                   WaitForLanding};
constexpr AiRoutine kHopSpecial{Stand, AiFrames(0), PeakUp, RandomRangedSpecial, KeepThroughContact, WaitForLanding};
constexpr AiRoutine kJumpInSpecialCombo{Stand, AiFrames(0), PeakForward, RandomRangedSpecial, WaitForLanding, IfNear,
                                        GotoRandomOwn};
// clang-format on

// An air move that is no attack and follows nothing: a way of staying up, like a hover.
const CpuSpecial* FindHover(const CpuProfile& profile) {
    const auto found = std::ranges::find_if(profile.specials, [](const CpuSpecial& special) {
        return special.inAir && special.role == Role::Utility && !special.isSuper && !special.isFollowUp;
    });
    return found == profile.specials.end() ? nullptr : &*found;
}

// Jumps by `jump`, hangs at the top a while and then attacks from there with `attack`.
AiRoutine HoverThen(const CpuSpecial& hover, AiCommand jump, AiCommand attack) {
    constexpr int kHangFrames = 14;
    return {Stand,           AiFrames(0),           jump,   AiSpecial(hover.command),
            StandEvenIfBusy, AiFrames(kHangFrames), attack, KeepThroughContact};
}

// A fighter with an air special jumps in with it; the others keep to the common routine.
AiRoutine AirSpecialOr(const CpuProfile& profile, const AiRoutine& withSpecial, R::Id otherwise) {
    return HasAirAttack(profile) ? withSpecial : GetAiCommonRoutines()[otherwise];
}

void BuildOwnRoutines(const CpuProfile& profile, AiCharaTables& tables) {
    const auto own = [&tables](R::Id id) -> AiRoutine& { return tables.routines[id - kAiFirstCharaRoutine]; };
    const Roles enders = {Role::Rush, Role::Strike, Role::AntiAir, Role::Projectile};
    const AiRoutine poke{WalkIntoReach, RandomMedium};

    own(R::OwnCombo) = GetAiCommonRoutines()[R::Combo];
    own(R::OwnLowCombo) = GetAiCommonRoutines()[R::LowCombo];
    own(R::OwnHeavyCancel) = GetAiCommonRoutines()[R::HeavyCancel];
    own(R::OwnPokeCancel) = {WalkIntoReach, B, IfLanded, BranchFullStock, AiTarget(R::OwnSuper), AiTarget(R::OwnEnder)};
    own(R::OwnEnder) = PerformOr(profile, {enders}, {});
    own(R::OwnSuper) = PerformOr(profile, {enders, true}, own(R::OwnEnder));
    own(R::OwnAntiAir) = OnceFree(PerformOr(profile, {{Role::AntiAir}}, {RandomHeavy}));
    own(R::OwnReversal) = OnceFree(PerformOr(profile, {{Role::AntiAir, Role::Grab}}, {RandomLight}));
    own(R::OwnProjectile) = OnceFree(PerformOr(profile, {{Role::Projectile}}, poke));
    own(R::OwnRush) = OnceFree(PerformOr(profile, {{Role::Rush}}, {DashForward}));
    own(R::OwnCounter) = PerformOr(profile, {{Role::Counter}}, {GuardWhileAttacked});
    own(R::OwnRangedSuper) = PerformOr(profile, {{Role::Projectile, Role::Rush}, true}, {WalkIntoReach, RandomSuper});
    own(R::OwnJumpIn) = AirSpecialOr(profile, kJumpInSpecial, R::JumpInPoke);
    own(R::OwnJumpInCombo) = AirSpecialOr(profile, kJumpInSpecialCombo, R::JumpInCombo);
    own(R::OwnHop) = AirSpecialOr(profile, kHopSpecial, R::HopSwing);
    // A fighter that hovers jumps in and hangs there to rain its air projectile down, and hops up to hang and strike
    // by where the opponent is; its jump-in combo still drops straight in.
    const CpuSpecial* hover = HasAirAttack(profile) ? FindHover(profile) : nullptr;
    const AiRandomMove airShot = PickSpecials(profile, {{Role::Projectile, Role::Rush, Role::Strike}}, true);
    if (hover) {
        own(R::OwnJumpIn) = HoverThen(*hover, PeakForward, airShot.commands[0]);
        own(R::OwnHop) = HoverThen(*hover, PeakUp, RandomRangedSpecial);
    }
}

}  // namespace

AiCharaTables BuildCpuTables(const CpuProfile& profile) {
    AiCharaTables tables;
    tables.situations = BuildSituationTable(profile.style);
    tables.ranges = BuildRanges(profile);
    tables.randomMoves = BuildRandomMoves(profile);
    BuildOwnRoutines(profile, tables);
    return tables;
}

}  // namespace content
