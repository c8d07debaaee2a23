/*
 * Runs the staff roll from one clock, `frame`: scroll, fades, music and the closing picture all
 * follow from it. Update moves the clock and fires the music events; Draw paints the background,
 * the credits, the closing words and logo, then the picture. Draw also moves the clock, jumping
 * ahead once the logo is at rest, and the credits' height that it measures places the closing
 * pieces.
 */
#include "mode/ending/staff_roll_mode.h"

#include <algorithm>
#include <ranges>

#include "battle/interface/interface.h"
#include "battle/interface/screen_overlays.h"
#include "gfx/banks.h"
#include "gfx/brightness.h"
#include "gfx/pattern.h"
#include "gfx/renderer.h"
#include "io/bios.h"
#include "mode/cutscene/cutscene_layout.h"
#include "mode/ending/staff_roll_layout.h"
#include "snd/sound.h"
#include "snd/sound_mgr.h"
#include "status/game_status.h"

namespace {

// The clock, in frames.
constexpr int kClosingFrame = 6000;  // it jumps here once the logo is at rest, and cannot be hurried further
constexpr int kTextFadeFrame = 6120;
constexpr int kMusicFadeFrame = 6121;
// The text fade before it lasts 6248 - 6120 = 128 frames at 2 a frame, so the words and logo are
// gone when the picture begins.
constexpr int kPictureFrame = 6248;
constexpr int kPictureFadeOutFrame = 6460;
constexpr int kScreenFadeFrame = 6432;
constexpr int kLastFrame = 6492;
constexpr int kHurriedStep = 8;

// The scroll, in pixels.
constexpr int kScrollSpeed = 2;
constexpr int kDimScroll = 390;
constexpr int kBlackoutScroll = 10362;
constexpr int kLogoAtRestScroll = 11370;
constexpr int kGapBeforeWords = 540;
constexpr int kGapBeforeLogo = 560;

constexpr int kDimLevel = 128;
constexpr int kCourseFadeInStep = 15;
constexpr int kScreenFadeStep = 4;
constexpr int kTextFadeStep = 2;
constexpr int kPictureFadeStep = 8;

// One level is lost for each pixel scrolled: the dimming starts at 390, holds at 128 through the
// credits, then goes on from 10362 and reaches black at 10490, which is frame 5245.
int BackgroundLevel(int scroll) {
    if (scroll < kBlackoutScroll) return std::clamp(kOpaqueAlpha - (scroll - kDimScroll), kDimLevel, kOpaqueAlpha);
    return std::max(kDimLevel - (scroll - kBlackoutScroll), 0);
}

uint32_t FadedWhite(int alpha) {
    return WithAlpha(kArgbWhite, std::clamp(alpha, 0, kOpaqueAlpha));
}

}  // namespace

int ClosingPictureAlpha(int frame) {
    // Frame 6252 gives 8 * 4 = 32. The fade-out starts at 6460 and its 32 frames end on
    // kLastFrame.
    if (frame < kPictureFadeOutFrame) return std::clamp(kPictureFadeStep * (frame - kPictureFrame), 0, kOpaqueAlpha);
    return std::max(kOpaqueAlpha - kPictureFadeStep * (frame - kPictureFadeOutFrame), 0);
}

void CMLStaffRoll::Init() {
    side = CGameStatus::GetMainSide();
    chara = CGameStatus::GetPlayer(side).chara;
    course = CGameStatus::GetPlayer(side).playKind == PlayKind::RandomCourse;
    frame = 0;
    ResetInterface();
    SetScreenEffectMode(ScreenEffectMode::StaffRoll, 0);
    ResetBankSlots("Staff Roll");
    SetSharedActorSprites(false);
    LoadBankSync(kBankEnding);
    LoadBankSync(kBankStaffRoll);
    // Sets the brightness and moves the clock off 0 before the first draw.
    Update();
}

void CMLStaffRoll::End() {
    StopMusic();
}

ModeResult CMLStaffRoll::Update() {
    UpdateBrightness();
    const bool hurried = frame < kClosingFrame && GetBios().IsOn(side, button::kStart);
    // Holding start adds 8 instead of 1 but stops at 6000: from 5996 it goes to 6000, not 6004.
    // From there the clock moves by single frames, so the equality tests below cannot be stepped
    // over.
    frame = hurried ? std::min(frame + kHurriedStep, kClosingFrame) : frame + 1;

    if (frame == kMusicFadeFrame) SoundMgr::FadeOutBGM(1);
    if (frame == kPictureFrame) {
        SoundMgr::StopBGM();
        SoundMgr::CancelBGMFade();
    }
    if (frame <= kLastFrame) return ModeResult::Running;
    // Held here, so that a draw after the end still finds the picture faded out, and another
    // update ends again.
    frame = kLastFrame;
    return ModeResult::Ended;
}

// Runs before the clock moves, so it goes by the frame of the last update. The closing fade takes
// a little off each time, which is why the full brightness must not be set again in that branch.
void CMLStaffRoll::UpdateBrightness() const {
    if (frame >= kScreenFadeFrame) {
        AddBrightness(-kScreenFadeStep, kFullBrightness, 0);
    } else if (course) {
        AddBrightness(kCourseFadeInStep, kFullBrightness, 0);
        UpdateScreenEffects();
    } else {
        SetScreenBrightness(kFullBrightness);
    }
}

int CMLStaffRoll::GetScroll() const {
    return kScrollSpeed * frame;
}

void CMLStaffRoll::Draw() {
    // The logo is clamped to its resting place, so the leap in the scroll does not move it. A
    // clock already past 6000 is kept.
    if (GetScroll() >= kLogoAtRestScroll) frame = std::max(frame, kClosingFrame);
    DrawBackground();
    DrawClosingPieces(DrawCredits());
    DrawClosingPicture();
}

void CMLStaffRoll::DrawBackground() const {
    const int level = BackgroundLevel(GetScroll());
    GetBackgroundRun(EndingBackground(chara)).DrawTinted(OpaqueGrey(level));
    kStaffRollCoverRun.DrawTinted(WithAlpha(kArgbBlack, kOpaqueAlpha - level));
}

// Each credit starts where the heights before it add up to. With heights of 100 and 80, a scroll
// of 150 puts the first 150 pixels above the bottom edge and the second 50. Only one element is
// shown for each draw, because each needs its own offset. The sum covers the credits that have not
// started too, so the answer is the same on every frame.
int CMLStaffRoll::DrawCredits() const {
    int top = 0;
    for (LayoutElement& credit : kCreditsRun.Elements() | std::views::reverse) {
        if (GetScroll() > top) {
            kCreditsRun.HideAll();
            credit.Show();
            kCreditsRun.Draw(0, static_cast<float>(kScreenHeight - (GetScroll() - top)));
        }
        top += GetPattern(credit.pattern).Height();
    }
    return top;
}

void CMLStaffRoll::DrawClosingPieces(int creditsHeight) const {
    // Takes off the pieces' own depth in their runs, so that they come in at the bottom edge of
    // the screen. The logo stops at offset 0, while the words keep rising.
    constexpr int kEntryY = kScreenHeight - kClosingPieceTop;
    const uint32_t color = FadedWhite(kOpaqueAlpha - kTextFadeStep * (frame - kTextFadeFrame));
    const int wordsRisen = GetScroll() - creditsHeight - kGapBeforeWords;
    const int logoRisen = wordsRisen - kGapBeforeLogo;
    if (wordsRisen > 0) kClosingWordsRun.DrawTinted(color, 0, static_cast<float>(kEntryY - wordsRisen));
    if (logoRisen > 0) kClosingLogoRun.DrawTinted(color, 0, static_cast<float>(std::max(kEntryY - logoRisen, 0)));
}

void CMLStaffRoll::DrawClosingPicture() const {
    if (frame >= kPictureFrame) kClosingPictureRun.DrawTinted(FadedWhite(ClosingPictureAlpha(frame)));
}
