/*
 * Runs the screen that follows a challenge as a small state machine on top of one long animation.
 * With a defender it goes from Wait through Line, WindowIn, WindowOut and Fade to Dim; without
 * one, Wait leads straight to Dim. Update compares state with prevState, so a state chosen by
 * RunState is entered one update later. The animation lives at file scope because the painter
 * given out in the constructor and the mode's own Draw share it, and Init does not restart it.
 */
#include "mode/challenger/challenger_mode.h"

#include <algorithm>

#include "battle/interface/caption_plates.h"
#include "battle/interface/interface.h"
#include "battle/interface/screen_overlays.h"
#include "gfx/argb.h"
#include "gfx/brightness.h"
#include "gfx/draw2d.h"
#include "mode/challenger/challenger_effects.h"
#include "mode/message/dialogue.h"
#include "mode/portrait/portrait_banks.h"
#include "status/game_status.h"

namespace {

constexpr int kPortraitFrames = 20;
constexpr int kFramesWithoutDefender = 381;
constexpr int kLineFrames = 16;
constexpr int kWindowOutFrames = 10;
constexpr int kFadeAlphaPerFrame = 17;
constexpr int kDimFrames = 10;
constexpr int kDimPerFrame = 26;

// The overlay starts the animation, and the mode carries it on.
clsClgMgr animation;

}  // namespace

CMLChallenger::CMLChallenger() {
    SetChallengerPainter({.init = [] { animation.Init(); }, .draw = [](int frame) { animation.Draw(frame); }});
}

void CMLChallenger::Init() {
    ResetInterface();
    SetScreenEffectMode(ScreenEffectMode::Spin, 0);
    CGameStatus::SetSharedRandom();
    state = State::Wait;
    prevState.reset();
    countdown = fadeStep = fadeAlpha = frames = 0;

    chara = FindDefenderChara();
    window.Reset();
    if (HasDefender()) {
        LoadChallengerBanks();
        message = GetRandomMessage(chara);
        SelectPlate(chara, 0);
    }
    SetScreenBrightness(kFullBrightness - 1);
    // An empty prevState differs from any state, so this call enters Wait, sets its countdown and
    // leaves frames at 1.
    Update();
}

void CMLChallenger::LoadChallengerBanks() const {
    LoadPortraitScreenBanks("Charllenger", chara, {kBankEffect});
}

ModeResult CMLChallenger::Update() {
    const bool lineRead = window.Update();
    UpdateScreenEffects();
    if (state != prevState) {
        // The update that enters a state neither checks for a skip nor runs the state. A countdown
        // of 20 is therefore used up by the next 20 updates, and the one after them changes the
        // state.
        EnterState();
    } else if (IsSkipped() || RunState(lineRead) == ModeResult::Ended) {
        return ModeResult::Ended;
    }
    ++frames;
    return ModeResult::Running;
}

// The defender's entrance and the fade cannot be cut short.
bool CMLChallenger::IsSkipped() const {
    const bool mustPlay = (state == State::Wait && HasDefender()) || state == State::Line || state == State::Fade;
    return !mustPlay && (IsStartTriggered(0) || IsStartTriggered(1));
}

void CMLChallenger::EnterState() {
    switch (state) {
        case State::Wait: countdown = HasDefender() ? kPortraitFrames : kFramesWithoutDefender; break;
        case State::Line:
            countdown = kLineFrames;
            window.SetMessage(message, MessageStyle::Normal);
            break;
        case State::WindowIn: window.Open(); break;
        case State::WindowOut:
            countdown = kWindowOutFrames;
            window.Close();
            break;
        case State::Fade: break;
        case State::Dim: countdown = kDimFrames; break;
    }
    prevState = state;
}

// False once the countdown has run out.
bool CMLChallenger::CountDown() {
    if (countdown == 0) return false;
    --countdown;
    return true;
}

ModeResult CMLChallenger::RunState(bool lineRead) {
    switch (state) {
        case State::Wait:
            if (!CountDown()) state = HasDefender() ? State::Line : State::Dim;
            break;
        case State::Line:
            if (!CountDown()) state = State::WindowIn;
            break;
        case State::WindowIn:
            if (lineRead) state = State::WindowOut;
            break;
        case State::WindowOut:
            if (!CountDown()) state = State::Fade;
            break;
        case State::Fade:
            if (fadeAlpha == kOpaqueAlpha) state = State::Dim;
            // Alpha goes 0, 17, 34 and so on. The cap lets the equality test above come true, and
            // as that test runs before the raise, full black is reached one update before the
            // state turns to Dim.
            fadeAlpha = std::min(kFadeAlphaPerFrame * fadeStep++, kOpaqueAlpha);
            break;
        case State::Dim:
            if (!CountDown()) return ModeResult::Ended;
            // Reached 10 times, 260 in all; the next update ends the mode before dimming again.
            AddBrightness(-kDimPerFrame, kFullBrightness, 0);
            break;
    }
    return ModeResult::Running;
}

void CMLChallenger::Draw() {
    // Continues where the overlay's 120 frames stop: with frames at 5 this draws frame 125.
    animation.Draw(clsClgMgr::kOverlayFrames + frames);
    if (HasDefender()) window.Draw(MessageStyle::Normal);
    if (fadeAlpha > 0) FillScreen(WithAlpha(kArgbBlack, fadeAlpha));
}
