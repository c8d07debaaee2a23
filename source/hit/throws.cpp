/*
 * Puts two fighters into a throw, settles blows that meet a catching box, and lets a held fighter
 * break loose. ResolveThrow looks up the thrower's act and either starts the common throw for both
 * or requests a special reaction for the victim. How the victim was caught is left in its flags
 * and timers, and TryThrowEscape later reads the NoThrowEscape flag to decide whether breaking out
 * is allowed. Once CheckThrowEscape has started the escape actions, SeparateAfterThrowEscape
 * pushes the bodies apart, relying on the facing set during the escape.
 */
#include "hit/throws.h"

#include "base/math.h"
#include "base/random.h"
#include "battle/battle.h"
#include "fighter/game_param.h"
#include "fighter/hooks/chara_hooks.h"
#include "fighter/move_tables.h"
#include "fighter/states/action_states.h"
#include "hit/hit_objects.h"
#include "hit/strike.h"
#include "status/game_status.h"

namespace {

constexpr int kForwardThrowMoveIndex = 64;
constexpr float kEscapeRecoil = 2.0F;
constexpr int kEscapeStopFrames = 8;

// The final boss's chance, in each frame, of breaking a throw without any input.
constexpr int kBossEscapePercent = 10;
// Added to the base for each difficulty step: difficulty 3 gives 10 + 3 * 12 = 46 percent. From 8
// upward the sum exceeds 100, and the roll cannot fail.
constexpr int kBossEscapePercentPerDifficulty = 12;

// Works from the victim's current state, so it runs before any throw reaction is requested. A
// victim that was free to act gets the grace timer. One caught in the middle of an attack loses
// the right to escape, unless that attack was itself a throw.
void NoteHowVictimWasCaught(CFighter& victim) {
    const bool wasFreeToAct =
        !victim.TestFlag(StateFlag::NoAttack) ||
        victim.IsDoing(BasicAction::QuickRecovery, BasicAction::WallRecovery, BasicAction::AfterQuickRecovery,
                       BasicAction::AirRecovery, AttackAction::ThrowCatch, AttackAction::AirThrowCatch);
    if (wasFreeToAct)
        TimerBlockSet(victim.timers, FighterTimer::ThrowGrace, GetGameParamInt(GameParamId::FramesDamageNoThrow));
    if (victim.CurrentAction().IsAttack() && !victim.IsDoing(AttackAction::Throw, AttackAction::AirThrow)) {
        victim.SetFlag(StateFlag::NoThrowEscape);
    }
}

void RequestThrowActions(CFighter& thrower, CFighter& victim) {
    victim.attackVariant = thrower.attackVariant;
    if (thrower.attackVariant == AttackVariant::Air) {
        thrower.Request(AttackAction::AirThrowCatch);
        victim.Request(ReactionAction::ThrownInAir);
    } else {
        // The direction comes from the thrower's action id, read before ThrowCatch is requested.
        // Any move index other than 64 counts as a back throw.
        const bool isForward = MapMoveIndex(thrower.GetActionId(), &thrower) == kForwardThrowMoveIndex;
        victim.Request(isForward ? ReactionAction::ThrownForward : ReactionAction::ThrownBack);
        thrower.Request(AttackAction::ThrowCatch);
    }
}

void StopDead(CTcb& body) {
    body.StopMove();
    body.SetPushVx(0);
    body.SetPushAx(0);
}

void StartCommonThrow(CFighter& thrower, CFighter& victim) {
    NoteHowVictimWasCaught(victim);
    // The thrower has itself been seized in this frame: neither hold can play.
    if (thrower.request.requested.IsPairReaction()) {
        // Happens when both throw each other in one frame: the first call has already requested a
        // thrown reaction for the fighter who is the thrower in the second. Neither position nor
        // facing is touched on this path.
        StartForcedReaction(thrower);
        StartForcedReaction(victim);
        return;
    }
    thrower.body->judge.Set(JudgeFlag::AttackLanded);
    RequestThrowActions(thrower, victim);
    // The victim is put on the thrower's exact spot and turned the opposite way, so that both
    // start the hold from one known position.
    victim.body->SetPos(thrower.body->x, thrower.body->y);
    victim.body->SetFacingLeft(thrower.body->IsFacingRight());
    StopDead(*thrower.body);
    StopDead(*victim.body);
}

// Depends on the act numbers of each kind of throw lying in one run. An act outside both runs
// cannot be broken.
bool IsBreakableAct(int act) {
    return IsBetween(act, BodyAct::kThrowForward, BodyAct::kThrowBackCatch) ||
           IsBetween(act, BodyAct::kAirThrow, BodyAct::kAirThrowCatch);
}

bool EntersEscape(const CFighter& victim) {
    // The three throw commands must be numbered consecutively from the one passed in.
    const auto entersAnyOfThree = [&victim](CommonCommand first) {
        const CommandState& commands = victim.commands;
        return commands.IsRecognised(first) || commands.IsRecognised(first + 1) || commands.IsRecognised(first + 2);
    };
    // Returns before the boss's roll, so in the air even the boss needs a recognised command.
    if (victim.IsDoing(ReactionAction::ThrownInAir)) return entersAnyOfThree(CommonCommand::AirThrow);
    if (entersAnyOfThree(CommonCommand::Throw)) return true;

    constexpr int kPercent = 100;
    const int bossChance = kBossEscapePercent + kBossEscapePercentPerDifficulty * CGameStatus::GetDifficulty();
    // The roll comes last, so no random number is drawn for any other fighter.
    return victim.isCpu && victim.character == Chara::kVortan && RandBelow(kPercent) < bossChance;
}

bool TryThrowEscape(CFighter& victim) {
    CFighter& thrower = victim.Opponent();
    const bool canEscape = victim.CurrentAction().IsThrown() && !victim.TestFlag(StateFlag::NoThrowEscape) &&
                           !thrower.timers.IsRunning(FighterTimer::TimeStop) && IsBreakableAct(thrower.body->act);
    if (!canEscape || !EntersEscape(victim)) return false;

    const Action escape =
        victim.IsDoing(ReactionAction::ThrownInAir) ? BasicAction::AirThrowEscape : BasicAction::ThrowEscape;
    victim.Request(escape);
    thrower.Request(escape);
    // Makes the two face each other, which gives the recoil its direction.
    thrower.body->SetFacingLeft(victim.body->IsFacingRight());
    SetRoundRecordFlag(GetRoundRecord(victim.side), RoundEvent::ThrowEscape);
    SpawnThrowEscapeEffect(victim);
    return true;
}

}  // namespace

// Both objects must have a body fighter. An act without hit info leaves both fighters unchanged.
void ResolveThrow(const HitRecord& record) {
    CFighter& thrower = *record.a.object->GetBodyFighter();
    CFighter& victim = *record.b.object->GetBodyFighter();
    const ActHitInfo* info = FindActHitInfo(thrower.body->character, thrower.body->act);
    if (info == nullptr) return;

    for (CFighter* fighter : {&thrower, &victim}) {
        fighter->ClearFlag(StateFlag::JumpAction);
        fighter->body->flags.Clear(TcbFlag::FallFloor);
    }
    // Clears what an earlier throw left. It has to precede StartCommonThrow, which may set the
    // timer and the flag again for this one.
    TimerBlockClear(victim.timers, FighterTimer::ThrowGrace);
    victim.ClearFlag(StateFlag::NoThrowEscape);
    victim.damage.reactionCharacter = thrower.character;

    // Numbers from kCommonThrowReaction up mean the shared throw. Lower ones are the victim's
    // reaction action itself, and the thrower is given no new action here.
    if (info->reaction >= kCommonThrowReaction) {
        StartCommonThrow(thrower, victim);
    } else {
        victim.Request({ActionCategory::Reaction, info->reaction});
        victim.holdingObject = nullptr;
    }
}

// Side b is the one catching. Its character's hook may refuse the record, or return a verdict
// other than Default, which keeps the record but skips the common sparks and sounds.
bool ResolveKind2(HitRecord& record) {
    if (record.a.object->GetBodyFighter()->timers.IsRunning(FighterTimer::TimeStop)) return true;
    const auto hook = GetCharaHooks(record.b.object->character).onCatch;
    const HookVerdict verdict = hook != nullptr ? hook(record) : HookVerdict::Default;
    if (verdict == HookVerdict::Refuse) return true;
    record.b.object->judge.Set(JudgeFlag::AttackLanded);
    if (verdict == HookVerdict::Default) StrikeEffects(record, false);
    return false;
}

bool CheckThrowEscape() {
    // Stops at the first escape, which has already requested the action for both fighters.
    return TryThrowEscape(GetFighter(0)) || TryThrowEscape(GetFighter(1));
}

void SeparateAfterThrowEscape() {
    for (int side = 0; side < kSideCount; ++side) {
        CFighter& fighter = GetFighter(side);
        // Backwards relative to each fighter's own facing: one facing right moves 2 to the left,
        // the other 2 to the right, widening the gap by 4.
        fighter.body->x -= fighter.body->Forward(kEscapeRecoil);
        fighter.body->flags.Set(TcbFlag::ThrowEscaped);
        fighter.ClearFlag(StateFlag::HitStamped);
    }
    ApplyHitStop(*GetFighter(0).body, *GetFighter(1).body, kEscapeStopFrames, kEscapeStopFrames);
}
