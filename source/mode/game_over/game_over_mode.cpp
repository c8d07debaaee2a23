/*
 * Runs the screen as a state machine: Update enters a newly chosen state, or else runs the current
 * one, then advances the clocks and cues the message window. A state chosen in RunState is entered
 * on the next Update, where EnterState switches the look and restarts the clocks, so state can be
 * one frame ahead of scene.look. Draw picks its pieces by the look, which lets the fade keep
 * showing the picture it started from. The result comes from the look too: fading out of Continued
 * gives Cancelled, out of GameOver gives Ended.
 */
#include "mode/game_over/game_over_mode.h"

#include <algorithm>

#include "base/math.h"
#include "battle/interface/screen_overlays.h"
#include "gfx/brightness.h"
#include "gfx/keyframes.h"
#include "io/bios.h"
#include "mode/message/dialogue.h"
#include "mode/name_entry/name_entry.h"
#include "mode/portrait/portrait_banks.h"
#include "snd/sound.h"
#include "status/credit_prompt.h"
#include "status/game_status.h"

using namespace game_over_layout;

namespace {

constexpr int kCountdownFrames = 9 * kFramesPerSecond;
// The first frame of second nine: Second() gives 9 and FrameInSecond() gives 0, whereas a full ten
// seconds would make Second() 10.
constexpr int kCountdownAfterCoin = 10 * kFramesPerSecond - 1;
constexpr int kIntroFrames = 30;
constexpr int kContinuedFrames = 300;
constexpr int kGameOverFrames = 530;
constexpr int kHoldFrames = 60;
constexpr int kContinueFadeFrames = 60;
constexpr int kGameOverFadeFrames = 160;
constexpr int kQuickFadeStep = 15;
constexpr int kSlowFadeStep = 4;

// The window folds its last line away, shows the next for a while, and goes.
struct WindowCues {
    static constexpr int kFolds = 1;
    static constexpr int kReopens = 30;

    GameOverList list;
    int foldsAgain;
    int leaves;
};
constexpr WindowCues kContinuedCues = {kContinuedList, 180, 200};
// The state may end from kGameOverFrames, 530, so the cue at 1230 is reached only while a name
// entry keeps the screen open.
constexpr WindowCues kGameOverCues = {kGameOverList, 330, 1230};

bool HasCleared(const PlayerStatus& player) {
    return player.stage >= story_stage::kCleared;
}

bool MayContinue(const PlayerStatus& player) {
    const bool hasCourse = player.playKind == PlayKind::Story || player.playKind == PlayKind::RandomCourse;
    return hasCourse && !HasCleared(player) && !player.playsOn && !CGameStatus::IsContinueOff() &&
           !CGameStatus::HasReachedWinLimit(player);
}

bool IsAnyoneNaming() {
    return GetNameEntry().IsOpen(0) || GetNameEntry().IsOpen(1);
}

}  // namespace

void CMLGameOver::Init() {
    side = CGameStatus::GetMainSide();
    const PlayerStatus& player = CGameStatus::GetPlayer(side);
    scene = {.chara = player.chara, .silent = CGameStatus::IsOneCoinMatch() && player.playsOn};
    instant = scene.silent || CGameStatus::HasReachedWinLimit(player);
    coinTotals = {GetCoinTotal(0), GetCoinTotal(1)};

    LoadPortraitScreenBanks("Game Over", player.chara, {kBankContinue, kBankGameOver, kBankSymbol});
    SetScreenBrightness(kFullBrightness - 1);
    SetScreenEffectMode(ScreenEffectMode::GameOverBackdrop, std::max(player.matchBg, 0));

    SetupCountdown(!MayContinue(player));
    portrait.Init(scene);
    smoke.Init(scene);
    effect.Init(scene);
    count.Init(scene);
    crest.Init(scene);
    mask.Init(scene);
    // Enters the starting state, so that its look and clocks are set before the first Draw.
    // SetupCountdown has emptied prevState, so this call can only answer Running and the result
    // may be dropped.
    Update();
}

void CMLGameOver::SetupCountdown(bool noContinue) {
    continueOffered = !noContinue;
    scene.countdown = noContinue ? 0 : kCountdownFrames;
    state = noContinue ? State::GameOver : State::Intro;
    prevState.reset();
    hold = stateFrames = phaseFrames = drawFrames = fadeCounter = 0;
}

uint32_t CMLGameOver::GetCoinTotal(int slot) {
    CreditInfo info;
    GetBios().GetCredit(slot, info);
    return info.totalCoins;
}

ModeResult CMLGameOver::Update() {
    UpdateScreenEffects();
    scene.window.Update();

    if (state != prevState) {
        EnterState();
    } else if (state == State::FadeOut && fadeCounter == 0) {
        return scene.look == GameOverLook::Continued ? ModeResult::Cancelled : ModeResult::Ended;
    } else {
        RunState();
        ++phaseFrames;
    }
    CountFrame();
    CueWindow();
    return ModeResult::Running;
}

void CMLGameOver::EnterState() {
    if (state == State::Intro) OfferContinue();
    if (state == State::Continued) AcceptContinue();
    if (state == State::GameOver) EndGame();
    prevState = state;
    stateFrames = 0;
}

void CMLGameOver::OfferContinue() {
    ShowLine(kContinueOfferedList);
    PlayBgm(bgm::kContinue);
    Speak(CharaVoice::ContinueOffer);
}

void CMLGameOver::AcceptContinue() {
    scene.look = GameOverLook::Continued;
    scene.frames = phaseFrames = 0;
    ShowLine(kContinuedList);
    Speak(CharaVoice::Continued);
    CGameStatus::RestoreScore(side);
    CGameStatus::CountInScore(side);
    if (!CGameStatus::IsFreePlay()) StartWithCredit(side);
}

void CMLGameOver::EndGame() {
    scene.look = GameOverLook::GameOver;
    phaseFrames = 0;
    // Only a game over that had no countdown before it and is not instant waits 60 frames before
    // its clock, and with it the window cues, starts.
    hold = continueOffered || instant ? 0 : kHoldFrames;

    // A cleared story has had its name entry in the ending.
    const PlayerStatus& player = CGameStatus::GetPlayer(side);
    const bool clearedStory = player.playKind == PlayKind::Story && HasCleared(player);
    if (!clearedStory && !GetNameEntry().IsOpen(side)) GetNameEntry().Start(side);
    PlayBgm(bgm::kGameOver);
    if (continueOffered) Speak(CharaVoice::GameOver);
}

void CMLGameOver::Speak(CharaVoice voice) const {
    StopAllSE();
    PlayCharaVoice(scene.chara, voice, side);
}

void CMLGameOver::ShowLine(GameOverList list) {
    scene.window.SetMessage(GetEventMessage(scene.chara, list), MessageStyle::Normal);
    scene.window.Open();
}

void CMLGameOver::RunState() {
    switch (state) {
        case State::Intro:
            if (stateFrames >= kIntroFrames) state = State::Countdown;
            break;
        case State::Countdown: RunCountdown(); break;
        case State::Continued:
            if (stateFrames >= kContinuedFrames) state = State::FadeOut;
            break;
        case State::GameOver:
            // Both sides are asked, so an entry that the other player still has open also keeps
            // the screen up.
            if (stateFrames < kGameOverFrames || IsAnyoneNaming()) break;
            // Replaces the 60 that CountFrame has built up. The same Update already lowers it to
            // 159, so it is 0 after 159 more, and the one after that returns Ended.
            fadeCounter = kGameOverFadeFrames;
            state = State::FadeOut;
            break;
        case State::FadeOut: break;
    }
}

void CMLGameOver::RunCountdown() {
    int& countdown = scene.countdown;
    // Start leaves the countdown as it is, and it is at least 1 in this state, so the test at the
    // end cannot turn an accepted continue into a game over.
    if (GetBios().IsTrigger(side, button::kStart) && HasCredits(side, 1)) {
        state = State::Continued;
    } else {
        const bool hurries = GetBios().IsTrigger(side, button::kAnyAttack) && countdown >= kFramesPerSecond;
        // Drops to the whole second, and the decrement below carries on into the next: 5 *
        // kFramesPerSecond + 20 becomes 5 * kFramesPerSecond - 1, so Second() falls from 5 to 4.
        // In the last second a press changes nothing.
        if (hurries) countdown -= countdown % kFramesPerSecond;
        --countdown;
    }
    // Must come before the test for zero, so that a coin on the last frame still saves the
    // countdown.
    WatchCoins();
    if (countdown <= 0) state = State::GameOver;
}

// A player who is feeding in coins gets the full time again.
void CMLGameOver::WatchCoins() {
    const std::array totals = {GetCoinTotal(0), GetCoinTotal(1)};
    if (totals[side] != coinTotals[side]) scene.countdown = kCountdownAfterCoin;
    coinTotals = totals;
}

void CMLGameOver::CountFrame() {
    if (hold > 0) {
        --hold;
    } else {
        fadeCounter = Approach(fadeCounter, state == State::FadeOut ? 0 : kContinueFadeFrames, 1);
        ++scene.frames;
        ++stateFrames;
    }
    ++drawFrames;

    if (state == State::FadeOut) {
        AddBrightness(scene.look == GameOverLook::Continued ? -kQuickFadeStep : -kSlowFadeStep, kFullBrightness, 0);
    } else if (state != State::GameOver) {
        AddBrightness(kQuickFadeStep, kFullBrightness, 0);
    }
}

void CMLGameOver::CueWindow() {
    if (scene.look == GameOverLook::Countdown) return;
    const bool continued = scene.look == GameOverLook::Continued;
    const WindowCues& cues = continued ? kContinuedCues : kGameOverCues;
    const int frame = continued ? phaseFrames : GameOverFrame();
    // Cues fire on equality, so each needs its frame to come up exactly once. A held clock stands
    // at 0 and the fade at 255, and neither is a cue.
    if (frame == WindowCues::kFolds || frame == cues.foldsAgain) scene.window.BeginClose();
    if (frame == WindowCues::kReopens) ShowLine(cues.list);
    if (frame == cues.leaves) scene.window.Close();
}

int CMLGameOver::FrameInSecond() const {
    // The frame rises while the countdown falls: 4 * kFramesPerSecond - 1 gives 0, and 3 *
    // kFramesPerSecond gives kFramesPerSecond - 1. The intro subtracts 1 because stateFrames is
    // already 1 when it is first drawn.
    return state == State::Intro ? stateFrames - 1 : kFramesPerSecond - 1 - scene.countdown % kFramesPerSecond;
}

// While the screen fades, it stands at a frame on which everything is at rest.
int CMLGameOver::GameOverFrame() const {
    constexpr int kAtRest = 255;
    return state == State::GameOver ? stateFrames : kAtRest;
}

void CMLGameOver::Draw() {
    DrawScreenEffect(scene.look == GameOverLook::GameOver);
    smoke.Draw();
    crest.Draw();
    portrait.Draw(drawFrames);
    switch (scene.look) {
        case GameOverLook::Countdown:
            kContinueTitle.Draw();
            effect.Draw(FrameInSecond());
            count.Draw(FrameInSecond());
            mask.Draw(drawFrames);
            break;
        case GameOverLook::Continued:
            count.Draw(FrameInSecond());
            effect.Draw(FrameInSecond());
            mask.Draw(phaseFrames);
            break;
        case GameOverLook::GameOver:
            effect.Draw(GameOverFrame());
            mask.Draw(phaseFrames);
            DrawGameOverTitle();
            break;
    }
}

void CMLGameOver::DrawGameOverTitle() const {
    constexpr int kAppears = 390;
    static constexpr ValueKey kBandFade[] = {{0, 0}, {20, 100}};
    static constexpr ValueKey kWordsFade[] = {{10, 0}, {50, 100}};
    // Timed by phaseFrames, so a hold does not delay the title and it stays up through the fade.
    // The band reaches 100 at frame 410; the words start at 400 and get there at 440.
    if (phaseFrames <= kAppears) return;
    AnimAlpha(kBandFade, kGameOverTitle.run[0], phaseFrames - kAppears);
    AnimAlpha(kWordsFade, kGameOverTitle.run[1], phaseFrames - kAppears);
    kGameOverTitle.Draw();
}
