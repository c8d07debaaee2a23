/*
 * Steps a round through its phases, one update at a time. Code asks for a phase by setting the
 * next one; the following update enters it, and later updates run it until another is requested.
 * The StateWait timer holds back both entering and running, while StateTime counts the updates
 * spent in the current phase. Judging happens on entry to Finish, which a fight requests when time
 * runs out or a fighter is down. The small queries at the end serve the judgement and the later
 * phases too.
 */
#include "battle/round/round_state.h"

#include "act/act_bank.h"
#include "base/math.h"
#include "battle/battle.h"
#include "battle/camera/camera_events.h"
#include "battle/hud/hud.h"
#include "battle/interface/interface.h"
#include "battle/interface/round_calls.h"
#include "battle/round/round_phases.h"
#include "fighter/fighter.h"
#include "gfx/brightness.h"
#include "hit/judge_box.h"
#include "snd/sound.h"
#include "snd/sound_mgr.h"
#include "status/game_status.h"

namespace {

constexpr int kRoundCallFrames = 230;
constexpr int kBrightnessStep = 26;
constexpr float kMusicFadeStep = 1.0f;

void SendCameraHome() {
    ClearCameraEvents();
    PushCameraEvent(CameraMode::HOME, kNoCameraTarget, 0);
}

void EnterIntro() {
    SendCameraHome();
    // Clears any wait left over, which would otherwise hold up UpdateIntro.
    BattleTimerSet(GetBattleState().timers, BattleTimer::StateWait, 0);
    SetHudSlideOffset(0);
}

bool SkipsIntro(int side) {
    using enum CheckCode;
    const CommandState& input = GetFighter(side).commands;
    return input.Holds(APressed) || input.Holds(BPressed) || input.Holds(CPressed) || input.Holds(DPressed) ||
           input.Holds(StartPressed);
}

void PutOnMark(CFighter& fighter) {
    CTcb& body = *fighter.body;
    body.SetPos(GetStartMarkX(fighter.side), 0);
    // Movement and push left from the intro would carry the fighter off the mark just set.
    body.StopMove();
    body.StopPush();
    body.flags.Clear(TcbFlag::DeferKeySounds, TcbFlag::SoundDeferred);
    fighter.Request(BasicAction::Stand);
}

void UpdateIntro(RoundState& state) {
    // Either side can skip for both. Only a skip has to silence the sound effects, since poses
    // that ended by themselves go straight on to the marks.
    if (SkipsIntro(0) || SkipsIntro(1)) {
        StopAllSE();
        GetBattleState().roundFlags.sweepRequested = true;
    } else if (!HaveBothFinishedPosing()) {
        return;
    }
    for (int side = 0; side < kSideCount; ++side)
        PutOnMark(GetFighter(side));
    state.next = RoundPhase::Call;
    SendCameraHome();
    GetRoundCallBanner().Start();
}

void EnterRoundCall(const RoundState& state) {
    // In a one-win match both sides are at match point from the start (0 + 1 >= 1), so a round
    // must have been played before one can be called final.
    const bool final = state.roundsPlayed > 0 && IsAtMatchPoint(GetRoundRecord(0)) && IsAtMatchPoint(GetRoundRecord(1));
    const int round = final ? kFinalRound : state.roundsPlayed + 1;
    GetRoundCallBanner().SetRound(round);
    // UpdateRoundState does nothing more until this wait has run out. RunPhase then sees Call for
    // the first time and asks for Fight at once.
    BattleTimerSet(GetBattleState().timers, BattleTimer::StateWait, kRoundCallFrames);
    ClearCameraEvents();
    ResetHud(round);
}

void UpdateFight(RoundState& state) {
    if (IsRoundTimeUp() || IsAnyoneDown()) state.next = RoundPhase::Finish;
}

// On the last stage the music makes way for the match point's theme, or for the ending.
void FadeFinalStageMusic(const RoundState& state) {
    // Once finalMusic is set, only a decided match fades the music again.
    if (IsFinalStageDecider() && (IsMatchDecided() || !state.finalMusic)) SoundMgr::FadeOutBGM(kMusicFadeStep);
}

void EnterPhase(RoundState& state) {
    // Kept as a copy because an entry function may change the requested phase while it runs.
    const RoundPhase phase = state.next;
    // A challenger may join until the round has been judged.
    if (IsBetween(phase, RoundPhase::Intro, RoundPhase::Finish))
        CGameStatus::GetEntryFlags().joinBlocked = phase == RoundPhase::Finish;
    switch (phase) {
        case RoundPhase::SetUp: return StartRound();
        case RoundPhase::Intro: return EnterIntro();
        case RoundPhase::Call: return EnterRoundCall(state);
        case RoundPhase::Fight: return ClearCameraEvents();
        case RoundPhase::Finish: return JudgeRoundEnd(state);
        case RoundPhase::EndPose: EnterRoundEndPose(state); return FadeFinalStageMusic(state);
        case RoundPhase::RoundOver: return EnterRoundOver(state);
        default: return;
    }
}

// Phases without a case, such as BattleOver, stay put until other code requests a new one.
void RunPhase(RoundState& state) {
    switch (state.current) {
        case RoundPhase::SetUp: state.next = RoundPhase::Call; return;
        case RoundPhase::Intro: return UpdateIntro(state);
        case RoundPhase::Call: state.next = RoundPhase::Fight; return;
        case RoundPhase::Fight: return UpdateFight(state);
        case RoundPhase::Finish: return UpdateFinish(state);
        case RoundPhase::EndPose: return UpdateRoundEndPose(state);
        case RoundPhase::Result: return UpdateResult(state);
        case RoundPhase::RoundOver: return UpdateRoundOver(state);
        case RoundPhase::BossEnding: return UpdateSpecialEnd(state);
        default: return;
    }
}

}  // namespace

void InitRoundState(RoundState& state, int stageNumber, int background) {
    // With both phases None, updates have nothing to enter or run until a phase is requested.
    // Fields not named here return to their defaults, so the rounds played start again at 0.
    state = {
        .stageNumber = stageNumber, .background = background, .next = RoundPhase::None, .current = RoundPhase::None};
}

void UpdateRoundState(RoundState& state) {
    BattleTimerBlock& timers = GetBattleState().timers;
    AddBrightness(kBrightnessStep, kFullBrightness, kFullBrightness / 2);
    // The machine stands still until the fade ratio is 1, except in a boss battle, which carries
    // on through a fade.
    if (GetFadeRatio() != 1 && !GetMatchSetup().bossBattle) return;
    if (BattleTimerTick(timers, BattleTimer::StateWait) > 0) return;

    if (state.next == state.current) {
        RunPhase(state);
        BattleTimerCountUp(timers, BattleTimer::StateTime);
        return;
    }
    // An entry that asks for yet another phase makes that one current, without entering it.
    EnterPhase(state);
    // Reads the request again instead of using the phase just entered. When JudgeRoundEnd asks for
    // BossEnding, that becomes current and the next update runs UpdateSpecialEnd.
    state.current = state.next;
    BattleTimerSet(timers, BattleTimer::StateTime, 0);
}

void SetFighterRoundFlags(const RoundState& state) {
    const bool call = state.current == RoundPhase::Call;
    for (int side = 0; side < kSideCount; ++side) {
        ControlFlags& control = GetFighter(side).control;
        control.Assign(ControlFlag::RoundCall, call);
        // Call sets only RoundCall, Fight sets neither flag, and every other phase sets only
        // NoControl.
        control.Assign(ControlFlag::NoControl, !call && state.current != RoundPhase::Fight);
    }
}

bool IsMatchDecided() {
    // Both sides can have won at once, because a draw gives each of them a win.
    return GetFighter(0).HasWonMatch() || GetFighter(1).HasWonMatch();
}

bool IsDecidedBossBattle() {
    return GetMatchSetup().bossBattle && IsMatchDecided();
}

bool IsDown(int side) {
    return GetFighter(side).mode.Test(ModeFlag::KnockedOut);
}

bool IsAnyoneDown() {
    return IsDown(0) || IsDown(1);
}

bool HaveBothFinishedPosing() {
    return GetFighter(0).TestFlag(StateFlag::PoseFinished) && GetFighter(1).TestFlag(StateFlag::PoseFinished);
}

int GetScoringSide() {
    return GetSinglePlayerSide().value_or(1);
}

void LockFighterTcbs() {
    for (int side = 0; side < kSideCount; ++side)
        GetFighter(side).body->flags.Set(TcbFlag::NotJudged);
}

const ActJdg* FindActiveHitBox(const CFighter& fighter) {
    const CTcb& body = *fighter.body;
    for (const int index : body.key->jdgs) {
        const ActJdg& box = CActMgr::GetJdg(body.bank, index);
        // Boxes are tried in the key's order and the first match ends the search. A box must be
        // active and also decode to a judged kind.
        if (box.active && IsJudgedKind(DecodeHitBox(box, body).attr.kind)) return &box;
    }
    return nullptr;
}
