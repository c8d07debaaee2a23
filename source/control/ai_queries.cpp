/*
 * Answers the CPU's questions about distance, guarding, projectiles and difficulty, mostly from
 * the situation data kept on each fighter and from the two bodies. The zone tests treat a lower
 * zone number as nearer and also give up once the opponent is no longer in front. Nearly all of
 * them only read, but AiGuardHold and AiTimerRuns tick a timer, so an extra call in the same frame
 * shortens the wait.
 */
#include "control/ai_queries.h"

#include <algorithm>

#include "act/tcb_pool.h"
#include "base/math.h"
#include "fighter/fighter.h"
#include "status/game_status.h"

namespace {

constexpr int kMiddleDifficulty = 3;
constexpr int kHardDifficulty = 5;
constexpr int kAlertnessPerStage = 4;

bool IsOpponentBehind(const AiContext& context) {
    const CTcb& body = *context.self.body;
    // The offset is measured along the facing, so a negative value lies behind; an equal x counts
    // as behind too.
    return body.Forward(context.opponent.body->x - body.x) <= 0;
}

// With target 2, zone 1 passes and zone 3 fails; zone 2 passes, but under strict only when inBand
// is set as well.
bool IsInRange(const OpponentSituation& situation, int target, bool strict) {
    if (target == kAiReachTarget) return situation.inReach;
    return situation.rangeZone < target || (situation.rangeZone == target && (!strict || situation.inBand));
}

bool IsInDistance(const OpponentSituation& situation, int target) {
    return target == kAiReachTarget ? situation.inReachBox : situation.distanceZone <= target;
}

// A projectile that can strike has an act for at least one of the ways in which a strike ends.
bool CanStrike(const BulletData& data) {
    const OutcomeRow& acts = data.acts.end;
    return acts.hit != kNoBulletAct || acts.blocked != kNoBulletAct || acts.cancelled != kNoBulletAct;
}

}  // namespace

bool AiZoneReached(const AiContext& context, AiZoneTest test, bool strict) {
    // Ends the approach whatever the test.
    if (context.self.TestFlag(StateFlag::BodyPushed)) return true;
    const OpponentSituation& situation = context.self.situation;
    const int target = context.cursor.work.targetZone;
    switch (test) {
        // An opponent behind counts as reached, since walking on forward would only widen the gap.
        case AiZoneTest::Range: return IsInRange(situation, target, strict) || IsOpponentBehind(context);
        case AiZoneTest::Distance: return IsInDistance(situation, target) || IsOpponentBehind(context);
        case AiZoneTest::NearArea: return situation.area < kAiAreaHeightCount;
        // Includes the near areas, as it takes the first two blocks of kAiAreaHeightCount.
        case AiZoneTest::MiddleArea: return situation.area < 2 * kAiAreaHeightCount;
        case AiZoneTest::AnyArea: break;
    }
    return situation.area != kAiNoArea;
}

bool AiBackOffDone(const AiContext& context, bool strict) {
    const OpponentSituation& situation = context.self.situation;
    const int target = context.cursor.work.targetZone;
    // The mirror of the approach test: with target 2, zone 3 passes, zone 1 fails, and zone 2
    // needs inBand under strict.
    const bool isFarEnough =
        situation.rangeZone > target || (situation.rangeZone == target && (!strict || situation.inBand));
    // A wall at the back leaves no room to retreat, so the command ends there instead of pushing
    // on.
    return isFarEnough || AiNearWall(context.self) || IsOpponentBehind(context);
}

bool AiNearWall(const CFighter& fighter) {
    const CTcb& body = *fighter.body;
    const float margin = fighter.GetWallMargin();
    // Only the wall behind the fighter matters: the one at x = 0 when facing right, the one at
    // kStageWidth when facing left.
    return body.IsFacingRight() ? body.x <= margin : body.x >= kStageWidth - margin;
}

bool AiGuardLocked(const AiContext& context) {
    // Read from the opponent's side: their own action and whether it reaches this fighter.
    const OpponentSituation& theirs = context.opponent.situation;
    const bool isThrowing = theirs.ownActionClass == ToIndex(AiAttackClass::Throw) ||
                            theirs.ownActionClass == ToIndex(AiAttackClass::CommandThrow);
    return isThrowing && (theirs.inReach || theirs.inReachBox);
}

bool AiCanGuard(const AiContext& context) {
    return !AiGuardLocked(context) && context.self.IsUnderAttack(false);
}

bool AiOpponentKeyHasCue(const AiContext& context) {
    return context.opponent.body->HasKeyFlag(KeyFlag::CpuCue);
}

bool AiGuardHold(AiContext& context) {
    if (AiGuardLocked(context)) return false;
    constexpr bool kProjectilesOnly = true;
    // A cue on the opponent's current key drops the guard, unless a projectile is still a threat.
    if (AiOpponentKeyHasCue(context) && !context.self.IsUnderAttack(kProjectilesOnly)) return false;
    // The timer comes first so that it ticks even during an attack; the early returns above leave
    // it untouched.
    return AiTimerRuns(context.ai, AiTimer::Command) || context.self.IsUnderAttack(false);
}

bool AiOpponentProjectileLive(const AiContext& context) {
    for (const CTcb& object : BattleTcbs()) {
        if (object.kind != TcbKind::Projectile || !object.IsInGroup(TcbGroup::OwnedBy(context.opponent.side))) continue;
        const CBullet* slot = GetOwningSlot(object);
        const BulletData* data = GetBulletDataOf(object);
        // A projectile counts only with an owning slot that has life left and no effectMark, and
        // with data that lets it strike.
        if (slot != nullptr && !slot->effectMark && slot->life > 0 && data != nullptr && CanStrike(*data)) return true;
    }
    return false;
}

bool AiHoldCheck(const AiContext& context) {
    return context.self.TestFlag(StateFlag::Busy) && context.cursor.command != AiCommand::StandEvenIfBusy;
}

bool AiStopsAtContact(const AiContext& context) {
    return context.self.body->HasHitContact() && !context.ai.reactionFlags.keepThroughContact;
}

bool AiIsBoss(const AiContext& context) {
    return context.ai.chara == Chara::kVortan;
}

bool AiIsHardDifficulty() {
    return CGameStatus::GetDifficulty() >= kHardDifficulty;
}

int AiAlertness(int perStepAboveMiddle, int perDifficulty) {
    const int difficulty = CGameStatus::GetDifficulty();
    const int stageShare = CGameStatus::GetStage() * kAlertnessPerStage;
    if (difficulty <= kMiddleDifficulty) return stageShare;
    // The last term uses the whole difficulty, not the steps above the middle, so the value jumps
    // there: with arguments 7 and 10 at stage 5, difficulty 3 gives 20 and difficulty 4 gives 20 +
    // 7 + 40 = 67.
    return stageShare + (difficulty - kMiddleDifficulty) * perStepAboveMiddle + difficulty * perDifficulty;
}

bool AiTimerRuns(AiController& ai, AiTimer timer) {
    return TimerBlockTick(ai.timers, timer) > 0;
}
