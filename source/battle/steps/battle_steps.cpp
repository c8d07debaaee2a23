/*
 * Runs the parts of a battle frame that need both fighters at once: hit judgement, facing, the
 * CPU's view of the opponent, time scales and the camera. The steps pass data on through the
 * shared battle state and the fighters rather than through return values. UpdateBattleCameraFollow
 * stores the distance that UpdateOpponentZones reads, and UpdateBattleSpeed sets the shared time
 * scale that the camera step uses. Changing the order of these steps therefore changes which
 * frame's values a later one sees.
 */
#include "battle/steps/battle_steps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "act/battle_timer.h"
#include "act/tcb_pool.h"
#include "base/math.h"
#include "battle/battle.h"
#include "battle/camera/camera.h"
#include "battle/objects/battle_objects.h"
#include "battle/presentation/freeze.h"
#include "control/ai_tables.h"
#include "fighter/fighter.h"
#include "fighter/states/action_states.h"
#include "hit/hit_judge.h"

namespace {

constexpr int kNormalSpeedLevel = 1;
constexpr int kSlowMotionLevel = 3;
constexpr int kMutualStopDivisor = 4;

// The camera frames a fighter as if its wall margin were the usual one, by more the further apart the two are.
constexpr float kUsualWallMargin = 24.0F;
// The bias is 0 up to this distance and grows to its full value at twice the distance, 320.
constexpr float kBiasStartDistance = 160.0F;
constexpr float kWidestZoom = 0.606F;

template <typename Visitor>
void ForBothFighters(Visitor visit) {
    for (int side = 0; side < kSideCount; ++side) {
        visit(GetFighter(side));
    }
}

bool ReleasesFreeze(const CFighter& fighter) {
    return (fighter.GetCurrentAttributeFlags() & ReactionTrait::kReleasesFreeze) != 0;
}

// A holder always keeps the freeze. A thrower keeps it until the victim is in a thrown action
// whose attributes release it, and a fighter in a pair reaction until its own attributes do.
bool KeepsBattleFrozen(const CFighter& fighter) {
    const Action action = fighter.CurrentAction();
    if (fighter.mode.Test(ModeFlag::Holding)) return true;
    if (action.IsBetween(AttackAction::Throw, AttackAction::AirThrowCatch)) {
        const CFighter& victim = fighter.Opponent();
        return !(victim.CurrentAction().IsThrown() && ReleasesFreeze(victim));
    }
    return action.IsPairReaction() && !ReleasesFreeze(fighter);
}

int PickFrameScale() {
    if (IsCameraEventIntroduce() || IsPlayerStopped(kEitherSide)) return 0;
    // The timer is ticked only here, after the early return, so slow motion does not run down
    // through this call while a camera event or a stopped player has set the scale to 0.
    const bool isSlowMotion = BattleTimerTick(GetBattleState().timers, BattleTimer::SlowMotion) > 0;
    return TimeScaleForLevel(isSlowMotion ? kSlowMotionLevel : kNormalSpeedLevel);
}

bool IsHeld(const CFighter& fighter) {
    return fighter.CurrentAction().IsThrown() || fighter.CurrentAction().IsPairReaction();
}

// Two time stops at once only slow both fighters down, and a fighter who is held keeps its holder's time.
void ApplySideScales(std::array<int, kSideCount> scales, int frameScale) {
    // Both scales are 0 only when each fighter has stopped the other. The stop flags that
    // UpdateBattleSpeed has just set are taken back, and both sides get a quarter of the frame
    // scale, so 60 would become 15.
    if (scales[0] == 0 && scales[1] == 0) {
        scales.fill(frameScale / kMutualStopDivisor);
        SetTimeStop(0, false);
        SetTimeStop(1, false);
    }
    // This follows the mutual case, so a held fighter copies the final scale. If both count as
    // held, only fighter 0 copies and fighter 1 keeps its own.
    if (IsHeld(GetFighter(0))) {
        scales[0] = scales[1];
    } else if (IsHeld(GetFighter(1))) {
        scales[1] = scales[0];
    }
    SetTimeScale(scales[0], 0);
    SetTimeScale(scales[1], 1);
}

void SetFighterDistance(int x, int y) {
    GetBattleState().distance = {x, y, ToInt(std::sqrt(static_cast<float>(x * x + y * y)))};
}

// With the opponent 240 to the right, the bias is (240 - 160) / 160 = 0.5. A wall margin of 40
// then gives (24 - 40) * 0.5 = -8, so the fighter is framed 8 further from its opponent; a margin
// below 24 moves it closer.
float FramedX(const CFighter& fighter) {
    const float towardsOpponent = fighter.Opponent().body->x - fighter.body->x;
    const float bias = std::clamp((std::abs(towardsOpponent) - kBiasStartDistance) / kBiasStartDistance, 0.0F, 1.0F);
    return fighter.body->x + (kUsualWallMargin - fighter.GetWallMargin()) * std::copysign(bias, towardsOpponent);
}

// The view must not run away from a body that is about to meet its edge.
bool HoldsCamera(const CTcb& body) {
    return body.act == BodyAct::kWallImpact ||
           (body.GetBlowType() == BlowType::ToWall && GetCamera().zoom <= kWidestZoom);
}

}  // namespace

void RunHitJudgement() {
    // One fighter is enough to keep the freeze. This step only lifts it and never starts it.
    if (!KeepsBattleFrozen(GetFighter(0)) && !KeepsBattleFrozen(GetFighter(1))) SetBattleFreeze(false);
    ForBothFighters([](CFighter& fighter) { fighter.ClearFlag(StateFlag::CaughtByProjectile, StateFlag::BodyPushed); });

    ClearHitEntries();
    for (CTcb& object : BattleTcbs()) {
        if (object.IsJudged()) EntryHitObject(object);
    }
    JudgeHits();
    // Requests are applied after all hits have been judged, so a change of action made here for
    // one fighter cannot alter the judging of the other in this pass.
    ForBothFighters([](CFighter& fighter) { fighter.ApplyActionRequest(); });
}

void CheckMutualReaction() {
    const auto isThrownByReelingFoe = [](const CFighter& fighter) {
        return fighter.CurrentAction().IsThrown() && fighter.Opponent().IsInReaction();
    };
    // One match is enough, and the forced reaction then goes to both fighters, thrower and thrown
    // alike.
    if (isThrownByReelingFoe(GetFighter(0)) || isThrownByReelingFoe(GetFighter(1)))
        ForBothFighters(StartForcedReaction);
}

void UpdateFacingFlags() {
    ForBothFighters([](CFighter& fighter) {
        const int ownX = ToInt(fighter.body->x);
        const int opponentX = ToInt(fighter.Opponent().body->x);
        const bool facesLeft = fighter.body->IsFacingLeft();
        // On the same whole pixel neither side is right, so the opponent counts as being where the
        // fighter looks. FacingAway is then false, and fighters standing inside each other do not
        // flicker between sides.
        const bool opponentOnLeft = ownX == opponentX ? facesLeft : opponentX < ownX;
        fighter.control.Assign(ControlFlag::OpponentOnLeft, opponentOnLeft);
        fighter.control.Assign(ControlFlag::FacingAway, opponentOnLeft != facesLeft);
    });
}

void PreUpdateFighters() {
    ForBothFighters([](CFighter& fighter) {
        fighter.UpdateLife();
        fighter.UpdateFrameFlags();
        fighter.UpdateTimers();
        fighter.UpdateStateFlags();
        // The full-speed flag is set on the body of a fighter who powers up or is stopped; in all
        // other cases the owner-follow flags of that side are cleared instead.
        if (fighter.IsDoing(AttackAction::PowerUp, BasicAction::AfterPowerUp) || IsPlayerStopped(fighter.side)) {
            fighter.body->flags.Set(TcbFlag::FullSpeedThisFrame);
        } else {
            ClearOwnerFollowFlags(fighter.side);
        }
    });
}

void UpdateOpponentZones() {
    ForBothFighters([](CFighter& fighter) {
        const FighterDistance& distance = GetBattleState().distance;
        const AiRanges& ranges = GetAiCharaData(fighter.side).tables.ranges;
        // The range zone looks at the horizontal distance alone, the distance zone at the straight
        // line. Both values are the ones last stored by UpdateBattleCameraFollow.
        UpdateRangeZone(fighter.situation, ranges, distance.x);
        UpdateDistanceZone(fighter, ranges, distance.straight);
        UpdateAreaZone(fighter, ranges);
    });
}

void CopyActionAttributes() {
    ForBothFighters([](CFighter& fighter) {
        fighter.situation.ownActionClass = fighter.actionParameter;
        fighter.situation.opponentActionClass = fighter.Opponent().actionParameter;
    });
}

void UpdateBattleSpeed() {
    const int frameScale = PickFrameScale();
    ResetTimeScales(frameScale);
    std::array<int, kSideCount> scales{frameScale, frameScale};
    for (int side = 0; side < kSideCount; ++side) {
        // A running TimeStop timer belongs to the fighter who stops time, so it is the other
        // side's scale that becomes 0.
        if (!GetFighter(OtherSide(side)).timers.IsRunning(FighterTimer::TimeStop)) continue;
        scales[side] = 0;
        SetTimeStop(side, true);
    }
    // With a frame scale of 0 both scales would be 0 without any time stop, and ApplySideScales
    // would take that for a mutual stop and clear the flags.
    if (IsRoundFight() && frameScale > 0) ApplySideScales(scales, frameScale);

    BattleTimerBlock& timers = GetBattleState().timers;
    // The step is set before the round clock ticks, so the clock follows this frame's shared
    // scale. The slow-motion timer has already been ticked in PickFrameScale.
    BattleTimerSetStep(timers, GetTimeScale(kSharedTimeScale));
    if (IsRoundFight()) BattleTimerTick(timers, BattleTimer::RoundClock);
    ForBothFighters([](CFighter& fighter) { fighter.SetTimerSpeed(); });
}

void UpdateBattleCameraFollow() {
    const CFighter& first = GetFighter(0);
    const CFighter& second = GetFighter(1);
    const CTcb& a = *first.body;
    const CTcb& b = *second.body;
    SetFighterDistance(ToInt(std::abs(a.x - b.x)), ToInt(std::abs(a.y - b.y)));
    CalcCameraTarget(FramedX(first), a.y, FramedX(second), b.y);

    bool& hold = GetBattleState().roundFlags.holdCamera;
    // A stopped player on either side rules out a hold. The flag lives in the battle state but is
    // true only during UpdateCamera, since it is cleared right after.
    hold = !IsPlayerStopped(0) && !IsPlayerStopped(1) && (HoldsCamera(a) || HoldsCamera(b));
    UpdateCamera(GetTimeScale(kSharedTimeScale), hold);
    hold = false;
}
