/*
 * Draws the screen effects, curtain, side wipe and challenger overlay from one shared `overlays`
 * object. Setting or starting something only stores its mode, timers or painter;
 * UpdateScreenEffects counts the curtain, wipe and interface frames, and the draw calls turn those
 * numbers into positions and alpha. The strip's scroll and the spin's angles advance in the
 * drawing itself, so drawing twice in a frame moves them twice. The challenger overlay has its own
 * tick.
 */
#include "battle/interface/screen_overlays.h"

#include "base/math.h"
#include "battle/interface/overlay_layout.h"
#include "battle/interface/title_logo.h"
#include "gfx/draw2d.h"
#include "gfx/motion.h"
#include "gfx/sprite_group.h"

using namespace overlay;

namespace {

constexpr int kFrameCounterPeriod = 1'474'560;
constexpr int kEffectFrames = 16;
constexpr int kSpinEffectFrames = 30;
// Less the 30 frames that DrawSpinEffect subtracts, a start at 40 puts the lights and seals at
// frame 10 of their 60-frame fade, so they do not begin from nothing.
constexpr int kSpinStartFrame = 40;
constexpr int kWipeFramesPerUnit = 30;
constexpr int kIntrusionFrames = 120;

// The elapsed frame is `total` less `remaining`. A curtain of 216 frames or fewer shows nothing,
// and one of fewer than 328 is cut off before the band has closed.
struct Curtain {
    int kind = 0;
    int total = 0;
    int remaining = 0;
};

// The frames the interface layer has run, wrapping after about seven hours.
struct InterfaceFrameCounter {
    int frames = 0;
    void Count() { frames = (frames + 1) % kFrameCounterPeriod; }
};

struct SideWipe {
    int timer = 0;  // frames
};

// The strip effect's pattern slides left a pixel a frame and starts again from the right.
struct StripScroll {
    int pixels = 0;
    void Step() {
        if (--pixels < 0) pixels = kScreenWidth;
    }
};

struct ChallengerIntrusion {
    bool active = false;
    int countdown = 0;
};

struct Overlays {
    ScreenEffectMode mode = ScreenEffectMode::None;
    int modeParam = 0;
    int effectTimer = 0;
    InterfaceFrameCounter frameCounter;
    Curtain curtain;
    SideWipe sideWipe;
    ChallengerIntrusion intrusion;
    ChallengerPainter challengerPainter;
    StripScroll stripScroll;
    std::array<int, 2> spinAngles{};
    int spinFrame = 0;
} overlays;

void CountDown(int& timer) {
    if (timer > 0) --timer;
}

void DrawStripEffect() {
    constexpr uint32_t kStripColor = 0x20FFFFFF;
    kStripBackdropRun[0].Show();
    kStripBackdropRun[1].Hide();
    kStripBackdropRun.Draw();
    for (const int x : {overlays.stripScroll.pixels, overlays.stripScroll.pixels - kScreenWidth}) {
        DrawPattern(kStripPattern, x, 0, 1, kStripColor, BlendKind::Multiply);
    }
    overlays.stripScroll.Step();
}

// Two copies of one seal turn against each other.
void DrawSpinEffect() {
    struct Wheel {
        int turn;
        int16_t scale;
    };
    static constexpr Wheel kWheels[] = {{1, 70}, {-1, 140}};
    static constexpr KeyList<ValueKey> kFadeIn = {{0, 0}, {60, 100}};
    const int frame = std::max(overlays.frameCounter.frames - kSpinEffectFrames, 0);

    kSpinBackdropRun.Draw();
    kSpinLightsRun.HideAll();
    for (int light = 1; light <= kSpinLights; ++light) {
        AnimAlpha(kFadeIn, kSpinLightsRun[light].Show(), frame);
    }
    kSpinLightsRun.Draw();

    for (int i = 0; i < std::ssize(kWheels); ++i) {
        int& angle = overlays.spinAngles[i];
        // Both wheels step on even draws only, a degree at a time, so a full turn takes 720 draws.
        // The angles are kept when the mode changes.
        if (overlays.spinFrame % 2 == 0) angle = WrapDeg(angle + kWheels[i].turn);
        // One seal element serves both wheels, so it has to be drawn before the next pass changes
        // its angle and scale.
        LayoutElement& seal = kSpinSealRun[0];
        seal.angleZ = static_cast<int16_t>(angle);
        Animate(seal, {.scale = {EvenScale(0, kWheels[i].scale)}, .alpha = kFadeIn}, frame);
        PlaceLayoutElement(seal, kScreenWidth / 2, kScreenHeight / 2);
        kSpinSealRun.DrawFiltered();
    }
    ++overlays.spinFrame;
}

void DrawScreenEffectByMode(bool continueTitle) {
    // Modes that draw nothing need a case of their own, because the default draws the strip.
    switch (overlays.mode) {
        case ScreenEffectMode::None:
        case ScreenEffectMode::Blank:
        case ScreenEffectMode::Unused:
        case ScreenEffectMode::StaffRoll: break;
        case ScreenEffectMode::StoryWinner:
        case ScreenEffectMode::VersusWinner: FillScreen(kArgbBlack); break;
        case ScreenEffectMode::GameOverBackdrop: kGameOverBackdropRun.Draw(); break;
        case ScreenEffectMode::Spin: DrawSpinEffect(); break;
        case ScreenEffectMode::TitleOpening: PlayTitleOpening(continueTitle); break;
        default: DrawStripEffect(); break;
    }
}

// A dark band opens across the screen, stays, and closes again.
void DrawCurtain() {
    constexpr int kOpens = 216;
    constexpr int kFullyOpen = 231;
    constexpr int kCloses = 313;
    constexpr int kClosed = 327;
    constexpr float kPixelsPerFrame = 5.785f;
    constexpr int kCenterY = 222;
    constexpr PixelRect kFullBand = {0, 181, 660, 81};
    static constexpr ValueKey kShade[] = {{0, 0}, {9, 0}, {14, 40}, {97, 40}, {104, 0}};

    const auto [kind, total, remaining] = overlays.curtain;
    const int frame = total - remaining;
    if (kind != kBandCurtain || remaining <= 0 || frame < kOpens || frame > kClosed) return;
    PixelRect band = kFullBand;
    // Frame 230 gives 14 x 5.785, about 81 pixels, which meets the full band at 231. Closing runs
    // the same 14 steps back, to a height of 0 at frame 327.
    if (frame < kFullyOpen || frame >= kCloses) {
        band.h = ToInt((frame < kFullyOpen ? frame - kOpens : kClosed - frame) * kPixelsPerFrame);
        band.y = kCenterY - band.h / 2;
    }
    // This element is not drawn; it only carries the colour whose alpha AnimAlpha sets. The shade
    // is gone at frame 320, seven frames before the band closes.
    LayoutElement shade = {.color = kArgbBlack};
    AnimAlpha(kShade, shade, frame - kOpens);
    FillRectGradH(band.x, band.y, band.w, band.h, shade.color, shade.color);
}

void DrawSideWipe() {
    // A timer above 30 keeps the screen fully black, and the last 30 frames uncover it. At 15,
    // `covered` is 0.5, so the black begins at half the width and its alpha is halved too.
    const float covered = std::min(static_cast<float>(overlays.sideWipe.timer) / kWipeFramesPerUnit, 1.0f);
    if (covered <= 0) return;
    const int x = ToInt(-covered * kScreenWidth);
    const int alpha = ToInt(kOpaqueAlpha * covered);
    SetLayoutColor(kWipeEdgeRun.first, WithAlpha(kArgbWhite, alpha));
    kWipeEdgeRun.Draw(x, 0);
    const uint32_t black = WithAlpha(kArgbBlack, alpha);
    FillRectGradH(x + kScreenWidth, 0, kScreenWidth, kScreenHeight, black, black);
}

}  // namespace

// The curtain, the challenger intrusion and its painter, the frame counter and the spin angles
// carry on through a reset.
void ResetScreenOverlays() {
    overlays.mode = ScreenEffectMode::None;
    overlays.sideWipe.timer = 0;
}

void CountInterfaceFrame() {
    overlays.frameCounter.Count();
}

// This already counts the interface frame, so calling CountInterfaceFrame as well in the same
// frame counts it twice. The challenger countdown is left to TickChallengerIntrusion.
void UpdateScreenEffects() {
    CountDown(overlays.curtain.remaining);
    CountDown(overlays.effectTimer);
    CountDown(overlays.sideWipe.timer);
    CountInterfaceFrame();
}

void SetScreenEffectMode(ScreenEffectMode mode, int param) {
    overlays.mode = mode;
    overlays.modeParam = param;
    overlays.effectTimer = mode == ScreenEffectMode::Spin ? kSpinEffectFrames : kEffectFrames;
    if (mode == ScreenEffectMode::Spin) overlays.frameCounter.frames = kSpinStartFrame;
}

void DrawScreenEffect(bool continueTitle) {
    DrawScreenEffectByMode(continueTitle);
}

void DrawScreenOverlay() {
    DrawCurtain();
    DrawSideWipe();
}

void StartCurtain(int kind, int frames) {
    overlays.curtain = {kind, frames, frames};
}
void StartSideWipe(float units) {
    overlays.sideWipe.timer = ToInt(units * kWipeFramesPerUnit);
}

void StartChallengerIntrusion() {
    overlays.intrusion = {true, kIntrusionFrames};
}
void StopChallengerIntrusion() {
    overlays.intrusion = {};
}
void TickChallengerIntrusion() {
    CountDown(overlays.intrusion.countdown);
}
void SetChallengerPainter(ChallengerPainter painter) {
    overlays.challengerPainter = painter;
}

// The first draw has to come before the first tick, because `init` runs only while the countdown
// is still at 120. Once the countdown is at 0, the painter keeps getting frame 120 until the
// intrusion is stopped.
void DrawChallengerOverlay() {
    const ChallengerPainter& painter = overlays.challengerPainter;
    if (!overlays.intrusion.active || painter.draw == nullptr) return;
    const int frame = kIntrusionFrames - overlays.intrusion.countdown;
    if (frame == 0) painter.init();
    painter.draw(frame);
}
