// From the last blow to the next round or the end of the match: the calls, the poses and the fade.
#include <algorithm>

#include "base/random.h"
#include "battle/battle.h"
#include "battle/camera/camera_events.h"
#include "battle/hud/hud.h"
#include "battle/interface/interface.h"
#include "battle/interface/round_calls.h"
#include "battle/round/round_phases.h"
#include "fighter/fighter.h"
#include "gfx/argb.h"
#include "status/game_status.h"

namespace {

constexpr int kKoVoiceDelayTicks = 60;
constexpr int kMaxFinishCallFrames = 300;
constexpr int kWinnerCameraFrames = 30;
constexpr int kFramesBetweenRounds = 30;
constexpr int kFinishFadeStep = 2;
constexpr float kHudSlideAfterBoss = 150.0f;

// Each band of remaining life has three things to say.
constexpr int kQuotesPerBand = 3;
constexpr int kEasyWinAbovePercent = 80;
constexpr int kCloseWinUpToPercent = 25;

void SayKoVoices(RoundState& state) {
    if (GetBattleState().timers[BattleTimer::StateTime] <= kKoVoiceDelayTicks) return;
    for (int side = 0; side < kSideCount; ++side) {
        // The exchange empties the slot as it reads it, so a voice is played once although this
        // runs on every update.
        const int voice = std::exchange(state.koVoice[side], kNoKoVoice);
        if (voice != kNoKoVoice) GetFighter(side).body->PlayEventVoice(voice);
    }
}

// Time stands still under the deciding call, then creeps on while the screen whitens.
void LingerOnMatchEnd() {
    const FinishCall& call = GetFinishCall();
    if (call.IsDone()) {
        const bool stillAttacking = (GetFighter(0).mode | GetFighter(1).mode).Test(ModeFlag::AttackStance);
        // If nobody is down, the whitening waits until neither fighter is in AttackStance.
        if (IsAnyoneDown() || !stillAttacking) AddFadeLevel(kFinishFadeStep);
    } else if (call.GetElapsed() >= FinishCall::kFrames - 1 && IsAnyoneDown()) {
        SetGameSpeed(kFinishGameSpeed);
    }
}

// For a standing fighter this is more than a question: WaitForAction also requests the stand-by
// pose, so it has to be called repeatedly until it answers true.
bool HasComeToRest(int side) {
    CFighter& fighter = GetFighter(side);
    return IsDown(side) ? !fighter.IsAirborne() && fighter.IsActFinished()
                        : WaitForAction(fighter, BasicAction::StandBy);
}

void StartNextCall(RoundState& state) {
    auto& calls = state.finishCalls;
    // None at the front means the queue is empty. A queued call also waits until the running one
    // is done.
    if (calls.front() == FinishCallKind::None || !GetFinishCall().IsDone()) return;
    GetFinishCall().Start(calls.front());
    // The rest move up one place and None fills the gap at the end. With two calls queued, the
    // first starts and the second becomes the front.
    std::shift_left(calls.begin(), calls.end(), 1);
    calls.back() = FinishCallKind::None;
}

void RequestEndPose(const RoundState& state, CFighter& fighter) {
    TimerBlockClear(fighter.timers, FighterTimer::TimeStop);
    // This test comes first, so a winner who is down also gets the rise. A standing winner gets no
    // request here, since EnterRoundOver asks for the win pose.
    if (IsDown(fighter.side)) {
        fighter.Request(ReactionAction::RiseAfterLoss);
    } else if (fighter.side != state.winner) {
        fighter.Request(state.draw ? BasicAction::DrawPose : BasicAction::LosePose);
    }
}

void LeaveFightersToTheirPoses() {
    LockFighterTcbs();
    for (int side = 0; side < kSideCount; ++side)
        GetFighter(side).SetFlag(StateFlag::PoseRunning);
}

// In versus the loser may not cut the poses short.
bool SkipsPoses(const RoundState& state, int side) {
    // With no winner in versus, both sides may skip. Outside versus it is the lone player's right,
    // and an empty optional equals no side, so then nobody may.
    const bool entitled = CGameStatus::IsVersus() ? state.winner != OtherSide(side) : GetSinglePlayerSide() == side;
    return entitled && GetFighter(side).commands.Holds(CheckCode::StartPressed);
}

void GoToNextRoundAfterPoses(RoundState& state) {
    LeaveFightersToTheirPoses();
    // Runs on every update until a skip or both finished poses let it through, so the round is
    // counted once.
    if (!SkipsPoses(state, 0) && !SkipsPoses(state, 1) && !HaveBothFinishedPosing()) return;
    BattleTimerSet(GetBattleState().timers, BattleTimer::StateWait, kFramesBetweenRounds);
    ++state.roundsPlayed;
    state.next = RoundPhase::SetUp;
}

int GetMatchWinner() {
    const bool firstWon = GetFighter(0).HasWonMatch();
    // Equal answers mean that both or neither have won the match, and neither case names a winner.
    if (firstWon == GetFighter(1).HasWonMatch()) return kNoWinner;
    return firstWon ? 0 : 1;
}

// The percentage is rounded down and picks one of three bands: above 80 gives quotes 0 to 2, 26 to
// 80 gives 3 to 5, and 25 or less gives 6 to 8. A life of 45 out of 180 is 25 percent, so it falls
// in the last band.
int PickWinQuote(const CFighter& winner) {
    const int percent = winner.life * 100 / winner.maxLife;
    const int band = (percent <= kEasyWinAbovePercent ? 1 : 0) + (percent <= kCloseWinUpToPercent ? 1 : 0);
    return band * kQuotesPerBand + RandBelow(kQuotesPerBand);
}

void EndMatch(RoundState& state) {
    const int winner = GetMatchWinner();
    ++state.roundsPlayed;
    state.next = RoundPhase::BattleOver;
    if (winner != kNoWinner) {
        CGameStatus::GetPlayer(winner).winQuote = PickWinQuote(GetFighter(winner));
        // UpdateResult waits on the interface, so the wait is cleared before that phase begins.
        ClearInterfaceWait();
        const bool beatBoss = GetMatchSetup().bossBattle && GetSinglePlayerSide() == winner;
        state.next = beatBoss ? RoundPhase::BossEnding : RoundPhase::Result;
    }
    CGameStatus::SetVersusWinner(winner);
}

void CountScoreIf(bool earned) {
    if (earned && CGameStatus::IsStoryPlay()) CGameStatus::CalcScore(GetScoringSide(), false);
}

}  // namespace

// Answers true only once the action is running and its act has finished, so the call that makes
// the request still answers false. A fighter who is busy, airborne or has a jump input gets no
// request yet, and the caller must ask again on a later update.
bool WaitForAction(CFighter& fighter, BasicAction action) {
    if (fighter.IsDoing(action)) return fighter.IsActFinished();
    if (!fighter.TestFlag(StateFlag::Busy) && !fighter.IsAirborne() && !fighter.inputFlags.Test(InputFlag::AnyJump)) {
        fighter.TurnToOpponent(false);
        fighter.Request(action);
    }
    return false;
}

void UpdateFinish(RoundState& state) {
    if (IsMatchDecided()) LingerOnMatchEnd();
    SayKoVoices(state);
    // A decided boss battle skips the remaining calls and does not wait for the fighters to come
    // to rest.
    if (IsDecidedBossBattle()) {
        state.finishCalls.front() = FinishCallKind::None;
        state.next = RoundPhase::EndPose;
        return;
    }

    // Both results are taken before they are combined. Written straight into the &&, the second
    // call would be skipped while the first fighter is still moving, and the second would get no
    // stand-by request.
    const bool firstAtRest = HasComeToRest(0);
    const bool secondAtRest = HasComeToRest(1);
    StartNextCall(state);
    // The frame limit ends the phase even if a fighter does not come to rest.
    if ((firstAtRest && secondAtRest) || GetBattleState().finishCallFrames >= kMaxFinishCallFrames)
        state.next = RoundPhase::EndPose;
}

void EnterRoundEndPose(RoundState& state) {
    // A decided match asks for no end poses and starts its fade here, which UpdateRoundOver
    // continues.
    if (IsMatchDecided()) {
        AddFadeLevel(1);
        state.next = RoundPhase::RoundOver;
        return;
    }
    ClearCameraEvents();
    // A winner adds a count of 30 frames ahead of the final LOCK, while a round without one pushes
    // the LOCK alone. UpdateRoundEndPose polls IsCameraEventLock before it moves on.
    if (state.winner != kNoWinner) PushCameraEvent(CameraMode::COUNT_LOCK, kNoCameraTarget, kWinnerCameraFrames);
    PushCameraEvent(CameraMode::LOCK, kNoCameraTarget, 0);
    for (int side = 0; side < kSideCount; ++side)
        RequestEndPose(state, GetFighter(side));
}

void UpdateRoundEndPose(RoundState& state) {
    LeaveFightersToTheirPoses();
    if (IsCameraEventLock()) state.next = RoundPhase::RoundOver;
}

void EnterRoundOver(const RoundState& state) {
    if (state.winner == kNoWinner) return;
    CFighter& winner = GetFighter(state.winner);
    winner.Request(BasicAction::WinPose);
    // The winner of a round can be down too. The knock-out is then lifted and further ones are
    // barred for the pose.
    if (IsDown(state.winner)) {
        winner.mode.Clear(ModeFlag::KnockedOut);
        winner.SetFlag(StateFlag::CannotBeKnockedOut);
    }
}

void UpdateRoundOver(RoundState& state) {
    if (!IsMatchDecided()) return GoToNextRoundAfterPoses(state);
    // The level rises by one per update, and EndMatch runs when the screen is opaque.
    if (AddFadeLevel(1) >= kOpaqueAlpha) EndMatch(state);
}

void UpdateResult(RoundState& state) {
    if (IsDecidedBossBattle()) {
        CountScoreIf(!IsDown(GetScoringSide()));
        SetHudSlideOffset(kHudSlideAfterBoss);
    } else {
        LeaveFightersToTheirPoses();
        // Returning before the score is counted keeps it from being added on each update of the
        // wait.
        if (!IsInterfaceWaitOver()) return;
        CountScoreIf(GetFighter(GetScoringSide()).HasWonMatch());
    }
    state.next = RoundPhase::BattleOver;
}

void UpdateSpecialEnd(RoundState& state) {
    LockFighterTcbs();
    if (IsDecidedBossBattle() && state.winner != kNoWinner && !IsDown(state.winner)) {
        WaitForAction(GetFighter(state.winner), BasicAction::StandBy);
    }
    SayKoVoices(state);
    if (AddFadeLevel(1) < kOpaqueAlpha) return;
    UpdateResult(state);
    // UpdateResult leaves the next phase untouched while the interface wait is running, so it is
    // set here as well.
    state.next = RoundPhase::BattleOver;
}
