/*
 * Runs the winner's screen as a small state machine. A versus win goes through Intro, WinCount,
 * Message and FadeOut; other wins replace the count with a Tally after the message. Update moves
 * the state and the counters, and Draw picks what to show from them. A new state is set in one
 * Update and entered in the next, which compares it with prevState.
 */
#include "mode/winner/winner_mode.h"

#include <algorithm>

#include "act/chara_id.h"
#include "base/math.h"
#include "battle/interface/caption_plates.h"
#include "battle/interface/portrait_layout.h"
#include "battle/interface/screen_overlays.h"
#include "battle/round/match_setup.h"
#include "gfx/brightness.h"
#include "gfx/draw2d.h"
#include "gfx/motion.h"
#include "gfx/sprite_group.h"
#include "mode/message/dialogue.h"
#include "mode/portrait/portrait_banks.h"
#include "mode/winner/score_tally.h"
#include "snd/sound.h"
#include "status/game_status.h"

using namespace winner_layout;

namespace {

constexpr int kIntroFrames = 50;
constexpr int kWinCountFrames = 600;
constexpr int kVersusMessageFrames = 180;
constexpr int kStoryMessageFrames = 300;
constexpr int kTallyFrames = 600;
constexpr int kWindowLeavesTally = 30;
constexpr int kFadeOutFrames = 16;

}  // namespace

void CMLWinner::Init() {
    side = CGameStatus::GetMainSide();
    const PlayerStatus& player = CGameStatus::GetPlayer(side);
    chara = player.chara;
    // Set by the transitions: true after a versus, false after other battles.
    versusWinner = player.playsOn;
    straightWins = player.straightWins;
    LoadPortraitScreenBanks("Winner", chara, {kBankWinner0, kBankWinner1});

    const int stage = GetMatchSetup().background;
    place.Reset();
    place.captionId = stage;
    // A random course isn't a versus, but it shares the versus effect and uses the win quote
    // instead of a line about the beaten opponent.
    const bool isStoryWin = !versusWinner && player.playKind != PlayKind::RandomCourse;
    SetScreenEffectMode(isStoryWin ? ScreenEffectMode::StoryWinner : ScreenEffectMode::VersusWinner, stage);

    const MessageRow* line =
        GetStoryMessage(chara, isStoryWin ? kFirstOpponentWinnerList + player.matchEnemy : player.winQuote);
    window.Reset();
    window.SetMessage(line, MessageStyle::Normal);
    face = line->face;

    // The last scene follows the boss's fall directly.
    const bool beatBoss = !versusWinner && player.matchEnemy == Chara::kVortan;
    // After the boss the screen starts in FadeOut with fadeCounter at 0, so it stays black. The
    // Update below enters the state, and the next one finds the counter at 0 and ends the mode.
    state = beatBoss ? State::FadeOut : State::Intro;
    // An empty prevState equals no state, so the first Update enters even the initial one.
    prevState.reset();
    stateFrames = frames = fadeCounter = 0;
    belts.Init();
    circle.Init();
    SetScreenBrightness(kFullBrightness);
    if (!beatBoss) PlayBgm(bgm::kWinner);
    // Has to come last, as it already runs the window, the place caption and the first state on
    // what was set up above.
    Update();
}

ModeResult CMLWinner::Update() {
    UpdateScreenEffects();
    window.Update();
    place.Update();

    // A frame either enters a state or runs it, so RunState first sees stateFrames at 1.
    if (state != prevState) {
        EnterState();
    } else if (RunState() == ModeResult::Ended) {
        return ModeResult::Ended;
    }

    const bool leaving = state == State::FadeOut;
    // Climbs by 1 per frame to 50 and stays there until the fade-out brings it down to 0. It both
    // times the intro and sets the darkness in DrawFade.
    fadeCounter = Approach(fadeCounter, leaving ? 0 : kIntroFrames, 1);
    AddBrightness(leaving ? -1 : 1, kFullBrightness, 0);
    ++frames;
    return ModeResult::Running;
}

void CMLWinner::EnterState() {
    if (state == State::Intro) {
        window.Open();
        if (!versusWinner) place.Open();
    } else if (state == State::FadeOut) {
        window.Close();
        if (!versusWinner) place.Close();
    }
    prevState = state;
    stateFrames = 0;
}

ModeResult CMLWinner::RunState() {
    ++stateFrames;
    switch (state) {
        case State::Intro:
            if (fadeCounter == kIntroFrames) state = versusWinner ? State::WinCount : State::Message;
            break;
        case State::WinCount:
            if (IsPressed() || stateFrames >= kWinCountFrames) state = State::Message;
            break;
        case State::Message:
            if (IsStartTriggered(side)) return ModeResult::Ended;
            RunMessage();
            break;
        case State::Tally: RunTally(); break;
        case State::FadeOut:
            if (fadeCounter > 0) break;
            // The tally is rebuilt from the player's rounds on each frame, so they can't be
            // cleared before it is over.
            if (!versusWinner) CGameStatus::ClearRounds(side);
            return ModeResult::Ended;
    }
    return ModeResult::Running;
}

void CMLWinner::RunMessage() {
    const int patience = versusWinner ? kVersusMessageFrames : kStoryMessageFrames;
    if (!IsAttackTriggered(side) && stateFrames < patience) return;
    if (versusWinner) return StartFadeOut();
    window.BeginClose();
    // Must come before the tally, whose margin row is computed from bonusCount.
    CGameStatus::UpdateBonusCount(side);
    state = State::Tally;
    stateFrames = 0;  // This frame already draws the tally.
}

void CMLWinner::RunTally() {
    // RunMessage has only begun the closing. If the tally is skipped before frame 30, entering
    // FadeOut closes the window instead.
    if (stateFrames == kWindowLeavesTally) window.Close();
    if (IsPressed() || stateFrames >= kTallyFrames) StartFadeOut();
}

void CMLWinner::StartFadeOut() {
    state = State::FadeOut;
    // Cuts the counter from 50 to 16, so that leaving takes far fewer frames than the intro.
    fadeCounter = kFadeOutFrames;
}

// Painted from back to front: the fade comes last to cover everything, and the window stays out
// until the intro is over.
void CMLWinner::Draw() {
    DrawScreenEffect(/*continueTitle=*/false);
    DrawMahou();
    DrawPortrait();
    DrawPortraitZoom();
    DrawTitle();
    if (versusWinner) DrawWinCount();
    if (state != State::Intro) window.Draw(MessageStyle::Normal);
    if (state == State::Tally) DrawScore();
    DrawFade();
}

void CMLWinner::DrawMahou() {
    // This call moves the belts as well as drawing them, and the circle turns in its own Draw, so
    // the backdrop's speed follows the number of Draw calls.
    belts.Update();
    circle.Draw();
    // DrawMahou, DrawTitle and the tally share this run. Each hides it all first and then shows
    // only its own elements.
    kSceneRun.HideAll();
    ShowElements(kSceneRun.first + kFirstPanel, kPanels);
    kSceneRun.Draw();
}

void CMLWinner::DrawPortrait() {
    // Without an open window or a face in the message, the portrait keeps its last expression.
    if (window.open && window.GetCurrentFace() != kNoFace) face = window.GetCurrentFace();
    SelectPlate(chara, face);
    DrawPlate(side, 0, kArgbWhite, /*slide=*/false, /*hideExtra=*/false);
}

// A ghost of the portrait flies in from the viewer and settles on it.
void CMLWinner::DrawPortraitZoom() const {
    constexpr float kStartScale = 5.5f;
    constexpr float kShrinkPerFrame = 0.2f;
    constexpr int kLastFrame = 22;
    constexpr int kGhostAlpha = 128;
    if (frames > kLastFrame) return;

    const BustUpRow plate = kAltPortraits[chara];
    // Runs backwards, so the plate's first element is drawn last and ends up on top.
    for (int item = plate.count - 1; item >= 0; --item) {
        const LayoutElement& element = GetLayoutElement(plate.first + item);
        CSprite ghost = SpriteOfElement(element);
        // Shrinks from 5.5 by 0.2 per frame: 3.5 at frame 10, and 1.1 at frame 22, the last one
        // drawn.
        ghost.SetScale(kStartScale - kShrinkPerFrame * frames);
        ghost.SetScaledPos(element.x, element.y);
        ghost.color = WithAlpha(kArgbWhite, kGhostAlpha);
        ghost.linearFilter = true;
        ghost.Draw();
    }
}

void CMLWinner::DrawTitle() const {
    // The word fades in from frame 30 to 35, just as the glint finishes its run to the left and
    // the line begins to fade.
    static constexpr Motion kWord = {.alpha = {{30, 0}, {35, 100}}};
    static constexpr Motion kLine = {
        .position = {{0, 0, 79}}, .scale = {{0, 100, 20}}, .alpha = {{10, 0}, {30, 100}, {45, 0}}};
    static constexpr Motion kGlint = {.position = {{0, 640, 69}, {30, -60, 69}}};

    kSceneRun.HideAll();
    Animate(kSceneRun[kTitleBand].Show(), kWord, frames);
    Animate(kSceneRun[kTitleWord].Show(), kWord, frames);
    Animate(kSceneRun[kTitleLine].Show(), kLine, frames);
    Animate(kSceneRun[kTitleGlint].Show(), kGlint, frames);
    kSceneRun.Draw();
}

void CMLWinner::DrawWinCount() const {
    static constexpr ValueKey kFadeIn[] = {{50, 0}, {110, 255}};

    int length = 1;
    // Counts the digits to show, at least one and at most three. A count of 0 still shows a 0.
    for (int rest = straightWins / kDecimal; rest > 0 && length < kWinCountDigits; rest /= kDecimal) {
        ++length;
    }
    kWinCountRun.HideAll();
    int rest = straightWins;
    // Goes from the units up. For 47 the length is 2, so element 1 gets the 7, element 2 the 4,
    // and element 0 stays hidden. Above 999 only the last three digits appear.
    for (int digit = kWinCountDigits - length; digit < kWinCountDigits; ++digit, rest /= kDecimal) {
        kWinCountRun[digit].Show(rest % kDecimal);
    }
    kWinCountRun[kWinCountLabel].Show();
    for (LayoutElement& element : kWinCountRun.Elements()) {
        AnimAlpha(kFadeIn, element, frames);
    }
    kWinCountRun.Draw();
}

void CMLWinner::DrawScore() const {
    ScoreTally(CGameStatus::GetPlayer(side)).Draw(stateFrames);
}

void CMLWinner::DrawFade() const {
    constexpr int kClearFrom = 15;
    constexpr int kAlphaPerFrame = 20;
    if (fadeCounter >= kClearFrom) return;
    // At a counter of 14 the alpha is 20, at 5 it is 200. From 2 down it would pass 255 and is
    // capped, so the screen is fully black before the mode ends.
    FillScreen(WithAlpha(kArgbBlack, std::min((kClearFrom - fadeCounter) * kAlphaPerFrame, kOpaqueAlpha)));
}
