/*
 * Runs the select screen as a chain of states: an intro, the choice under a time limit, the wait
 * for the decision poses, and a fade to black. In each frame the menu updates and ticks first, and
 * the current state then acts on the menu's report. Init resets the battle's systems before the
 * menu takes its figures, and may go straight to the outro. The outro commits whatever is still
 * unwritten, and the mode ends when its timer runs out. End puts back the act bank and the sprite
 * sharing that Init changed.
 */
#include "mode/select/select_mode.h"

#include <algorithm>

#include "act/act_bank.h"
#include "act/game_speed.h"
#include "battle/camera/camera.h"
#include "battle/interface/interface.h"
#include "battle/interface/screen_overlays.h"
#include "battle/interface/screen_pieces.h"
#include "battle/objects/battle_objects.h"
#include "effect/particles.h"
#include "gfx/banks.h"
#include "gfx/brightness.h"
#include "gfx/draw2d.h"
#include "gfx/keyframes.h"
#include "snd/sound.h"
#include "status/game_status.h"

namespace {

constexpr int kIntroFrames = 150;
constexpr int kSelectFrames = 2100;
constexpr int kOutroFrames = 40;
constexpr int kFramesPerCount = 70;
constexpr int kCurtainFrames = 1410;

constexpr int kBrightnessStep = 10;
constexpr int kFigureFadeStep = 16;
constexpr int kOutroFadeStep = 8;

constexpr ValueKey kOpeningFlashAlpha[] = {{0, kOpaqueAlpha}, {15, 0}};
constexpr ValueKey kShutterHeight[] = {{1, 240}, {22, 0}};

PlayerRecords FindRecords() {
    PlayerRecords records{};
    for (int side = 0; side < kPlayerCount; ++side) {
        // A side gets no record when the play mode says that the other side plays alone.
        if (CGameStatus::GetPlayMode() != AloneOn(1 - side)) records[side] = &CGameStatus::GetPlayer(side);
    }
    return records;
}

// The figures borrow the sprite pool of a side that has no fighter yet, and the act bank of the effects.
void LoadBanks() {
    ResetBankSlots("Chara Select");
    LoadBankSync(kBankSelect0);
    LoadBankSync(kBankEffect, kBankEffect, /*arg=*/1, CGameStatus::GetPlayer(1).committed ? 0 : 1);
    SetSharedActorSprites(true);
    CActMgr::SetAct(kEffectActBank, Chara::kSelectBank);
}

}  // namespace

void CMLCharaSel::Init() {
    LoadBanks();
    SetGameSpeed(1);
    ResetTimeScales(kTicksPerFrame);  // A challenger may have cut into a battle whose time stood still.
    ResetInterface();
    ResetCamera();
    ResetTcbLists();
    ResetParticles();
    menu.Reset();

    records = FindRecords();
    selectTimer = kSelectFrames;
    // A lone player whose fighter is already committed has nothing to pick. Outside versus one
    // record may be null, so the test takes the one that exists.
    const bool nothingToChoose = !CGameStatus::IsVersus() && (records[0] ? records[0] : records[1])->committed;
    nothingToChoose ? EnterOutro() : EnterIntro();
    // This first update leaves the intro timer at 149, so the opening stands at frame 1, where the
    // keys of the shutters begin.
    Update();
}

void CMLCharaSel::End() {
    CActMgr::SetAct(kEffectActBank, Chara::kEffectBank);
    SetSharedActorSprites(false);
    ResetParticles();
    ResetTcbLists();
    CActMgr::Init();
}

void CMLCharaSel::EnterIntro() {
    state = State::Intro;
    timer = kIntroFrames;
    PlayBgm(bgm::kSelect);
    SetScreenEffectMode(ScreenEffectMode::Strip, 0);
    StartCurtain(0, kCurtainFrames);
    menu.SetupPlayers(records);
}

void CMLCharaSel::EnterSelect() {
    state = State::Select;
    // The entries go in before input starts, because they mark empty and committed seats as
    // decided.
    menu.ApplyEntries(records);
    menu.StartSelect();
}

void CMLCharaSel::EnterOutro() {
    state = State::Outro;
    timer = kOutroFrames;
    // This writes the choices made by the time-out, which ForceDecide does not commit itself.
    menu.CommitChoices(records);
    menu.StartOutro();
}

ModeResult CMLCharaSel::Update() {
    const CMenuCharaSel::Report report = menu.Update();
    menu.Tick();
    UpdateScreenEffects();
    switch (state) {
        case State::Intro:
            AddBrightness(kBrightnessStep, kFullBrightness, 0);
            if (--timer == 0) EnterSelect();
            break;
        case State::Select: UpdateSelect(report); break;
        case State::Poses:
            if (!menu.IsPosing()) EnterOutro();
            break;
        case State::Outro:
            if (--timer < 1) return ModeResult::Ended;
    }
    return ModeResult::Running;
}

// When the timer reaches 0 the state stays Select for one more frame. The next menu update reports
// BothDecided, and that branch comes first, so the timer does not go below 0.
void CMLCharaSel::UpdateSelect(CMenuCharaSel::Report report) {
    if (report == CMenuCharaSel::Report::BothDecided) {
        state = State::Poses;
    } else if (--selectTimer == 0) {
        menu.ForceDecide();
    }
}

void CMLCharaSel::Draw() {
    DrawScreenEffect(false);
    // The select timer stands still during the intro, so the figures stay invisible until the
    // choice begins. Five frames in, their alpha is 80.
    menu.Draw(std::min((kSelectFrames - selectTimer) * kFigureFadeStep, kOpaqueAlpha));
    DrawScreenOverlay();
    if (state == State::Outro) {
        return FillScreen(WithAlpha(kArgbBlack, std::min((kOutroFrames - timer) * kOutroFadeStep, kOpaqueAlpha)));
    }
    // Rounding up shows 30 for the first 70 frames, and 1 until the timer is really at 0.
    DrawSelectTimer((selectTimer + kFramesPerCount - 1) / kFramesPerCount);
    state == State::Intro ? DrawOpening() : menu.DrawCursors();
}

// A flash, and two shutters that draw back to the top and bottom edges.
void CMLCharaSel::DrawOpening() const {
    const int frame = kIntroFrames - timer;
    const int flash = InterpKeys(kOpeningFlashAlpha, frame);
    if (flash > 0) FillScreen(WithAlpha(kArgbWhite, flash));
    const auto height = static_cast<float>(InterpKeys(kShutterHeight, frame));
    if (height == 0) return;
    for (const float top : {0.0f, kViewHeight - height})
        FillRectGradH(0, top, kViewWidth, height, kArgbBlack, kArgbBlack);
}
