// The intro before a match and the poses after a round. The round waits for StateFlag::PoseFinished.
#include "base/random.h"
#include "battle/battle.h"
#include "fighter/chara_tables.h"
#include "fighter/states/basic_states.h"
#include "status/game_status.h"

namespace {

constexpr CharaId kCharaWithoutIntro = 28;
constexpr int kRiseVariantBit = 0x4000;

// The opponent is tested first, so an opponent that is not a fighter character brings the ordinary
// intro even in story play, and even for kCharaWithoutIntro.
int GetIntroAct(const CFighter& fighter, bool story) {
    if (!IsFighterChara(fighter.opponentCharacter)) return BodyAct::kIntro;
    if (story) return BodyAct::kStoryIntro;
    return fighter.character == kCharaWithoutIntro ? BodyAct::kStand : BodyAct::kIntro;
}

// Clears a PoseFinished left from an earlier pose, so the round waits again. A state that wants
// the round to go on at once must set PoseFinished after this call, not before.
void BeginPose(CFighter& fighter) {
    fighter.SetFlag(StateFlag::PoseRunning);
    fighter.ClearFlag(StateFlag::PoseFinished);
}

// In a mirror match the same line would otherwise start twice in one frame.
void StaggerMirrorVoice(CFighter& fighter) {
    if (fighter.side == 1 && fighter.character == fighter.opponentCharacter)
        fighter.body->flags.Set(TcbFlag::DeferKeySounds);
}

// Does nothing until both fighters have reached a held key, so the one who gets there first waits
// for the other and their acts go on in step. Either side's proc may do the release for both.
void ReleaseHeldKeysTogether(const SpawnContext& ctx) {
    CTcb& own = *ctx.fighter.body;
    CTcb& other = *ctx.opponent.body;
    if (!own.IsWaitingAtHeldKey() || !other.IsWaitingAtHeldKey()) return;
    ReleaseHeldKey(own);
    ReleaseHeldKey(other);
}

// Both fighters are paid from the loser's side, because PoseEndProc calls this for the fighter in
// a losing action. The winner's share depends on whether the round ran out of time.
void GivePowerForLostRound(CFighter& loser, CFighter& winner) {
    loser.AddPowerGauge(GetCharaParamI(loser.character, CharaInt::LoserPower), PowerGain::Consolation);
    const CharaInt share = IsRoundTimeUp() ? CharaInt::TimeUpWinnerPower : CharaInt::WinnerPower;
    winner.AddPowerGauge(GetCharaParamI(winner.character, share), PowerGain::RoundResult);
}

// Shared by the story intro, the match winner's pose and the losing poses. The gauge is paid in
// the losing actions alone, which relies on the current action still being the losing one after
// ReturnToNeutral.
void PoseEndProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    CheckActEnd(ctx);
    if (!fighter.IsActFinished()) return;
    fighter.SetFlag(StateFlag::PoseFinished);
    ReturnToNeutral(ctx);
    if (fighter.IsDoing(ReactionAction::RiseAfterLoss, BasicAction::LosePose))
        GivePowerForLostRound(fighter, ctx.opponent);
}

void VersusIntroProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    ReleaseHeldKeysTogether(ctx);
    if (!fighter.IsActFinished()) return;
    fighter.SetFlag(StateFlag::PoseFinished);
    // Changes the act without requesting an action. The intro of kCharaWithoutIntro is kStand
    // itself, so this may ask for the act that is already set.
    fighter.SetNextAct(BodyAct::kStand, ActRestart::Forced);
}

void StandByProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    // Facing is not tested while the turn plays, so a turn under way is not begun again.
    if (fighter.body->act == BodyAct::kStandByTurn) {
        if (fighter.IsActFinished()) fighter.SetNextAct(BodyAct::kStandBy);
    } else if (IsFacingAway(ctx)) {
        fighter.TurnToOpponent(true);
        fighter.SetNextAct(BodyAct::kStandByTurn);
    } else {
        fighter.SetNextAct(BodyAct::kStandBy);
    }
}

void StandAtLastFrameProc(const SpawnContext& ctx) {
    if (ctx.fighter.IsAtLastFrame()) ctx.fighter.Request(BasicAction::Stand);
}

void DrawPoseProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    ReleaseHeldKeysTogether(ctx);
    if (!fighter.IsActFinished()) return;
    fighter.SetFlag(StateFlag::PoseFinished);
    fighter.Request(BasicAction::Stand);
}

// Lets the act in progress end before the pose starts. A drawn round can still give the opponent
// the match, and then the fighter shows a losing pose instead.
void DrawPoseAfterActProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    if (!fighter.IsActFinished()) return;
    PlayAndRun(ctx, fighter.HasOpponentWonMatch() ? BodyAct::kLostByDrawPose : BodyAct::kDrawPose, DrawPoseProc);
    StaggerMirrorVoice(fighter);
}

// Side 1 lets side 0 go first.
void WaitOneStandByProc(const SpawnContext& ctx) {
    if (ctx.fighter.IsActFinished()) PlayAndRun(ctx, BodyAct::kStandBy, DrawPoseAfterActProc);
}

// Continues from the last frame of the current act and hands over to PoseEndProc, which reports
// the pose as finished and pays the gauge.
void LosePoseAfterActProc(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    if (!fighter.IsAtLastFrame()) return;
    PlayAndRun(ctx, fighter.HasOpponentWonMatch() ? BodyAct::kMatchLossPose : BodyAct::kRoundLossPose, PoseEndProc);
}

}  // namespace

void StartIntro(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    const bool story = CGameStatus::IsStoryPlay();
    BeginPose(fighter);
    StaggerMirrorVoice(fighter);
    fighter.SetNextAct(GetIntroAct(fighter, story), ActRestart::Forced);
    // Only the versus proc pairs up the held keys of the two fighters; in story play the intro
    // runs on its own.
    InstallProc(ctx, story ? PoseEndProc : VersusIntroProc);
}

void StartStandBy(const SpawnContext& ctx) {
    SettleOnGround(ctx);
    ctx.fighter.body->options.Set(RequestOption::NotJudged);
    InstallProc(ctx, StandByProc);
    // Run once by hand so that the stand-by or turning act is chosen in this same frame.
    StandByProc(ctx);
}

void StartWinPose(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    fighter.TurnToOpponent(false);
    BeginPose(fighter);
    // Winning the match holds the round until the pose ends. After a mere round win PoseFinished
    // is set at once, and the fighter goes back to standing at the last frame of its act.
    if (fighter.HasWonMatch()) return PlayAndRun(ctx, BodyAct::kStandBy, PoseEndProc);
    fighter.SetFlag(StateFlag::PoseFinished);
    InstallProc(ctx, StandAtLastFrameProc);
}

void StartDrawPose(const SpawnContext& ctx) {
    ctx.fighter.TurnToOpponent(false);
    BeginPose(ctx.fighter);
    InstallProc(ctx, ctx.fighter.side == 1 ? WaitOneStandByProc : DrawPoseAfterActProc);
}

void StartLosePose(const SpawnContext& ctx) {
    ctx.fighter.TurnToOpponent(false);
    BeginPose(ctx.fighter);
    InstallProc(ctx, LosePoseAfterActProc);
}

void StartRiseAfterLoss(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    BeginPose(fighter);
    fighter.body->options.Set(RequestOption::NotJudged);
    // After a lost match the fighter does not rise: it keeps its current act and the round need
    // not wait for it. Otherwise one random bit picks between the two rising acts.
    if (fighter.HasOpponentWonMatch()) {
        fighter.SetFlag(StateFlag::PoseFinished);
    } else {
        fighter.SetNextAct(Rand() & kRiseVariantBit ? BodyAct::kRiseAfterLossB : BodyAct::kRiseAfterLossA);
    }
    InstallProc(ctx, PoseEndProc);
}
