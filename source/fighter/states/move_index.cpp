// Attack ids and move indexes. One attack may have several move records: one for each power level, dash elevation or
// throw direction.
#include <algorithm>
#include <array>

#include "base/math.h"
#include "fighter/fighter.h"
#include "fighter/move_content.h"
#include "fighter/states/action_states.h"
#include "fighter/states/dash_acts.h"

namespace {

// Decides both how many records an attack has (CountOf) and which of them a fighter gets
// (GetVariant). A value without a case in both counts as a single record.
enum class Variants { One, ByLevel, ByElevation, ByElevationAndLevel, ByThrowDirection };

// The starts must leave room for CountOf(variants) records. Heavy attacks start 3 apart and the
// first two dash attacks 5 apart, so a larger level or elevation count would run into the next
// attack.
struct MoveRun {
    int first;
    Variants variants = Variants::One;
};

// By attack id.
constexpr std::array<MoveRun, ToIndex(AttackAction::Nothing)> kMoveRuns = [] {
    using enum Variants;
    // clang-format off
    return std::array<MoveRun, ToIndex(AttackAction::Nothing)>{{
        {0}, {1}, {2}, {3}, {4},                                                    // light
        {5}, {6}, {7}, {8}, {9},                                                    // medium
        {10, ByLevel}, {13, ByLevel}, {16, ByLevel}, {19, ByLevel}, {22, ByLevel},  // heavy
        {25}, {26}, {27}, {28, ByLevel}, {31, ByLevel}, {34, ByLevel},              // air commands
        {37, ByElevation}, {42, ByElevation}, {47, ByElevationAndLevel},            // dash attacks
        {64, ByThrowDirection}, {66}, {67, ByThrowDirection}, {69},                 // throws and their catches
        {72}, {73}, {74}, {75}, {76}, {77},                                         // reflect, gauge attack, power-up
    }};
    // clang-format on
}();

constexpr int CountOf(Variants variants) {
    switch (variants) {
        case Variants::ByLevel: return kMaxPowerLevel;
        case Variants::ByElevation: return kDashElevationCount;
        case Variants::ByElevationAndLevel: return kDashElevationCount * kMaxPowerLevel;
        case Variants::ByThrowDirection: return 2;
        case Variants::One: break;
    }
    return 1;
}

// The reverse of kMoveRuns: each attack fills its whole run with its own id. Indexes in no run,
// such as 71, keep Nothing.
constexpr std::array<int, kNormalMoveCount> kAttackIds = [] {
    std::array<int, kNormalMoveCount> ids{};
    ids.fill(ToIndex(AttackAction::Nothing));
    for (int id = 0; id < std::ssize(kMoveRuns); ++id) {
        std::fill_n(ids.begin() + kMoveRuns[id].first, CountOf(kMoveRuns[id].variants), id);
    }
    return ids;
}();

// The heavy dash attack tells its elevation from fewer acts than the other two; the rest read as upward.
int GetHeavyDashElevation(int act) {
    using namespace BodyAct;
    constexpr int kDownward = kDashElevationCount - 1;
    // The dereference relies on GetDashElevation having a value for each act that IsTalisDashAct
    // accepts.
    if (IsTalisDashAct(act)) return *GetDashElevation(act, DashStage::Dash);
    if (act == kDashLightAttack + kDownward || act == kDashMediumAttack + kDownward) return kDownward;
    for (int elevation = 1; elevation < kDownward; ++elevation) {
        if (act == kDashHeavyAttack + elevation * kMaxPowerLevel) return elevation;
    }
    return 0;
}

// Once a throw act plays, the act gives the direction; while the fighter still stands or walks,
// the held Back command does.
bool IsThrowingBack(const CFighter& fighter) {
    using namespace BodyAct;
    const int act = fighter.body->act;
    if (act == kThrowBack || act == kThrowBackCatch || act == kThrowBackFinish) return true;
    return (act == kStand || act == kWalkForward || act == kWalkBack) && fighter.commands.Holds(CheckCode::Back);
}

// Gives the offset within the run. Power levels count from 1, so level 1 is offset 0. With three
// levels, a heavy dash attack at elevation 2 and level 3 gives 2 * 3 + 2 = 8, hence record 47 + 8
// = 55.
int GetVariant(Variants variants, const CFighter& fighter) {
    const int act = fighter.body->act;
    const int level = fighter.GetPowerLevel() - 1;
    switch (variants) {
        case Variants::ByLevel: return level;
        case Variants::ByElevation: return GetDashElevation(act, DashStage::Medium).value_or(0);
        case Variants::ByElevationAndLevel: return GetHeavyDashElevation(act) * kMaxPowerLevel + level;
        case Variants::ByThrowDirection: return IsThrowingBack(fighter) ? 1 : 0;
        case Variants::One: break;
    }
    return 0;
}

}  // namespace

// Ids from kNormalMoveCount - 1 up pass through unchanged. Negative ids, and those between the
// last run and that limit, give kNoMoveIndex. Without a fighter the result is the first record of
// the run.
int MapMoveIndex(int attackId, const CFighter* fighter) {
    if (attackId >= kNormalMoveCount - 1) return attackId;
    if (attackId < 0 || attackId >= std::ssize(kMoveRuns)) return kNoMoveIndex;
    const MoveRun& run = kMoveRuns[attackId];
    return run.first + (fighter ? GetVariant(run.variants, *fighter) : 0);
}

int MoveIndexToAttackId(int moveIndex) {
    return moveIndex >= 0 && moveIndex < kNormalMoveCount ? kAttackIds[moveIndex] : moveIndex;
}
