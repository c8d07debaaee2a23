/*
 * Steps and draws the moving parts of a cut-scene: portraits, background scroll and shake, fades,
 * the free sprite and the black bars. Each part is a plain struct with its own counters. A setter
 * fills in the range and the frames, Step advances it, and a Draw method or the caller reads the
 * result. Positions and covers are worked out anew from whole counters, so rounding does not add
 * up along the way.
 */
#include "mode/cutscene/scene_props.h"

#include <algorithm>

#include "base/math.h"
#include "base/random.h"
#include "battle/interface/caption_plates.h"
#include "battle/interface/screen_pieces.h"
#include "gfx/brightness.h"
#include "gfx/draw2d.h"
#include "gfx/sprite.h"
#include "mode/message/message_row.h"

namespace {

constexpr int kMaxDim = 16;
constexpr int kDimStep = 6;

constexpr float kOpeningBarHeight = 0.48f;  // per percent, as is the next
constexpr float kBandAlpha = 2.08f;
constexpr int kBandTop = 282;
constexpr int kBandHeight = 100;
constexpr int kBandEdgeFalloff = 21;  // alpha per line
constexpr int kEndingTopBar = 32;
constexpr int kEndingBottomBar = 88;

float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

void FillBlackRows(float top, float height, int alpha = kOpaqueAlpha) {
    const uint32_t black = WithAlpha(kArgbBlack, alpha);
    FillRectGradH(0, top, kScreenWidth, height, black, black);
}

// The bottom bar takes a row more, so that rounding leaves no gap at the edge.
void DrawBars(float top, float bottom) {
    FillBlackRows(0, top);
    FillBlackRows(kScreenHeight - bottom, bottom + 1);
}

// Portraits kCharaCount apart share a speaker; those from the first extra portrait on map one to
// one onto the extra speakers.
int SpeakerOf(int portrait) {
    if (portrait < kFirstExtraSpeakerPortrait) return portrait % kCharaCount;
    return portrait - kFirstExtraSpeakerPortrait + kFirstExtraSpeaker;
}

struct SpritePos {
    float x;
    float y;
};

SpritePos PositionOf(const SceneSprite& sprite) {
    const int frame = sprite.length - sprite.remaining;
    const auto between = [&](int from, int to) {
        return InterpolateByFrame(frame, 0, sprite.length, static_cast<float>(from), static_cast<float>(to));
    };
    return {between(sprite.from.x, sprite.to.x), between(sprite.from.y, sprite.to.y)};
}

}  // namespace

void PortraitSlot::StepDim(bool lit) {
    dim = Approach(dim, lit ? 0 : kMaxDim, 1);
}

// An empty slot draws nothing, nor does one that has slid right into a wing, at -32 or 16. A full
// dim takes 16 * 6 = 96 off the grey, and the light level then scales what is left.
void PortraitSlot::Draw(int slot, int lightLevel) const {
    if (portrait == kNoPortrait || position <= kFarWing || position >= kOwnWing) return;
    const uint32_t color = OpaqueGrey((kOpaqueAlpha - kDimStep * dim) * lightLevel / kOpaqueAlpha);
    if (portrait >= kFirstExtraSpeakerPortrait) {
        DrawPlateByIndexA(portrait - kFirstExtraSpeakerPortrait, face, slot, position, color);
    } else {
        SelectPlate(portrait, face);
        DrawPlate(std::min(slot, 1), position, color, /*slide=*/true, /*hideExtra=*/true);
    }
}

bool IsSpeakerSlot(int portrait, int speaker, bool noSpeaker) {
    if (portrait == kNoPortrait || noSpeaker) return false;
    return speaker == kSpeakerOfEveryPortrait || speaker == SpeakerOf(portrait);
}

void SceneScroll::SetRange(int from, int to) {
    start = current = from;
    end = to;
}

void SceneScroll::SetPeriod(int frames) {
    period = frames;
    elapsed = 0;
}

// Worked back from the end: from 0 to 100 in 4 frames, the first running step gives 100 + 100 *
// (1/4 - 1) = 25. A finished period returns before the division, so a period of 0 is allowed.
// After SetRange, SetPeriod must restart the count, or the next step of a finished scroll jumps to
// the new end.
void SceneScroll::Step(bool running) {
    if (elapsed >= period) {
        current = end;
        return;
    }
    if (running) ++elapsed;
    current = end + ToInt(static_cast<float>(end - start) * (Share(elapsed, period) - 1));
}

void SceneShake::Step() {
    // With an amplitude of 3 the offset runs from -3 to 2. The step that uses up the last frame
    // still shakes; the one after it puts the offset back to 0.
    offset = on ? RandBelow(2 * amplitude) - amplitude : 0;
    if (on && length > 0) on = --remaining > 0;
}

void SceneFade::Start(Kind newKind, Direction newDirection, int frames) {
    // Leaves a running fade as it is, and keeps Step from dividing by a length of 0.
    if (frames <= 0) return;
    kind = newKind;
    direction = newDirection;
    counter = length = frames;
}

void SceneFade::Step() {
    if (!IsRunning()) return;
    --counter;
    const bool in = direction == Direction::In;
    // The counter has already gone down, so a fade-in of 4 frames covers 3/4, 1/2, 1/4 and 0, and
    // a fade-out ends at exactly 1. The overlay then keeps that value until another fade of its
    // kind.
    const float cover = Share(in ? counter : length - counter, length);
    if (kind == Kind::White) white = cover;
    if (kind == Kind::Wipe) wipe = cover;
    if (kind == Kind::Back) back = cover;

    const int step = kFullBrightness / length;
    // White brightens in both directions, as its overlay does the hiding. A wipe or back fade
    // going out leaves the brightness alone.
    if (in || kind == Kind::White) {
        AddBrightness(step, kFullBrightness, 0);
    } else if (kind == Kind::Plain) {
        AddBrightness(-step, kFullBrightness, 0);
    }
}

void SceneSprite::Place(ScreenPoint at) {
    from = to = at;
    remaining = 0;
}

void SceneSprite::Move(ScreenPoint destination, int frames) {
    // Read before the fields change, so that a move which interrupts another starts from where the
    // sprite is now.
    const SpritePos now = PositionOf(*this);
    from = {ToInt(now.x), ToInt(now.y)};
    to = destination;
    remaining = length = std::max(frames, 1);
}

void SceneSprite::Draw() const {
    const SpritePos now = PositionOf(*this);
    if (shown) DrawPattern(pattern, now.x, now.y);
}

void Letterbox::Step() {
    bars = std::clamp(bars + barSpeed, 0, kFull);
    band = std::clamp(band + bandSpeed, 0, kFull);
}

void Letterbox::DrawOpening() const {
    const float height = static_cast<float>(bars) * kOpeningBarHeight;
    DrawBars(height, height);

    int alpha = ToInt(static_cast<float>(band) * kBandAlpha);
    FillBlackRows(kBandTop, kBandHeight, alpha);
    // At full, alpha is about 208 and loses 21 a line, which makes ten ever fainter lines on each
    // side of the band.
    for (float line = 0; alpha > 0; ++line, alpha -= kBandEdgeFalloff) {
        FillBlackRows(kBandTop - 1 - line, 1, alpha);
        FillBlackRows(kBandTop + kBandHeight + line, 1, alpha);
    }
}

void Letterbox::DrawEnding() const {
    const int top = bars * kEndingTopBar / kFull;
    const int bottom = bars * kEndingBottomBar / kFull;
    DrawBars(static_cast<float>(top), static_cast<float>(bottom));
}
