/*
 * Turns one key of an act into textured quads in the graphics queue. DrawFrame and DrawShadow walk
 * the key's pieces, DrawActPiece settles pose and spin, and QueuePiece takes the piece through
 * colour, layout, mirroring, rotation, placement, texture and paint, giving up where nothing would
 * show. Corners stay relative to the object, with y up, until PlaceOnScreen turns them into screen
 * positions. The spin counters are the one state kept between calls, so the angle of a spinning
 * piece depends on how many were drawn before it.
 */
#include "act/frame_draw.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <utility>

#include "act/act_bank.h"
#include "base/math.h"
#include "battle/camera/camera.h"
#include "battle/presentation/height_tint.h"
#include "gfx/argb.h"
#include "gfx/banks.h"
#include "gfx/brightness.h"

namespace {

constexpr std::uint32_t kShadowColor = 0x50000000;
constexpr float kShadowSquash = 0.3f;
constexpr float kEyeDistance = 1024;

// The presets are two series over the same tilts; each series turns by a counter of its own.
struct SpinTilt {
    float aboutX;
    float aboutY;
};

struct SpinSeries {
    int step;
    float scale;
};

constexpr auto kSpinTilts = std::to_array<SpinTilt>(
    {{10, 20}, {30, 45}, {15, 15}, {-20, 30}, {45, 20}, {5, 120}, {-30, 187}, {140, 105}, {18, 20}, {20, 0}});
constexpr auto kSpinSeries = std::to_array<SpinSeries>({{5, 1.0f}, {-5, 0.7f}});
static_assert(kSpinTilts.size() * kSpinSeries.size() == kSpinPresetCount);
constexpr int kSpinCounterRange = 3600;
// At 5 counts a degree, a series moves one degree per piece. The range of 3600 counts is two full
// turns, so the wrap does not show.
constexpr int kSpinCountsPerDegree = 5;

std::array<int, kSpinSeries.size()> spinCounters{};

// Relative to the object, y up.
struct Point {
    float x = 0;
    float y = 0;
};
using Corners = std::array<Point, kQuadCorners>;

// What of a piece can change between two keys.
struct Pose {
    Point offset;
    Point scale;
    int angle = 0;
    int alpha = 0;
};

float Lerp(float from, float to, float fraction) {
    return from + (to - from) * fraction;
}

// The flag decides the way round: 350 to 10 upwards runs to 370, and 10 to 350 downwards starts
// from 370, both passing 360 half-way. The result may exceed a full turn, which is wrapped when
// the corners are turned. Equal angles stay put, as a piece that is its own target needs.
int BlendAngle(const ActPile& pile, const ActPile& target, float fraction) {
    float from = pile.angle;
    float to = target.angle;
    if (pile.effects.Test(PileEffect::LerpAngleDown)) {
        if (from < to) from += kFullTurn;
    } else if (to < from) {
        to += kFullTurn;
    }
    return ToInt(Lerp(from, to, fraction));
}

Pose BlendPose(const ActPile& pile, const ActPile& target, float fraction) {
    // A part whose effect is not set gets a fraction of 0 and so keeps the piece's own value. Of
    // the colour, only alpha is blended.
    const auto share = [&](auto... effects) { return pile.effects.TestAny(effects...) ? fraction : 0; };
    const float offset = share(PileEffect::LerpOffset);
    const float scale = share(PileEffect::LerpScale);
    const float alpha = Lerp(static_cast<float>(AlphaOf(pile.color)), static_cast<float>(AlphaOf(target.color)),
                             share(PileEffect::LerpAlpha));
    return {.offset = {Lerp(pile.x, target.x, offset), Lerp(pile.y, target.y, offset)},
            .scale = {Lerp(pile.scaleX, target.scaleX, scale), Lerp(pile.scaleY, target.scaleY, scale)},
            .angle = BlendAngle(pile, target, share(PileEffect::LerpAngleDown, PileEffect::LerpAngleUp)),
            .alpha = ToInt(alpha)};
}

// Every piece that is drawn turns its series a little further.
FrameDraw WithSpin(FrameDraw draw, int preset) {
    // Presets count from 1, so 0 must not get here. Preset 12 gives series 1 and tilt 1: the
    // backward series, scaled by 0.7, tilted by 30 and 45 degrees.
    const std::size_t series = (preset - 1) / kSpinTilts.size();
    int& counter = spinCounters[series];
    if (!draw.flags.Test(DrawFlag::ShadowPass)) {
        // Adding the range keeps the backward series from going negative: 0 - 5 becomes 3595. The
        // shadow pass only reads the counter, so drawing a shadow does not speed up the spin.
        counter = (counter + kSpinSeries[series].step + kSpinCounterRange) % kSpinCounterRange;
    }

    const SpinTilt& tilt = kSpinTilts[(preset - 1) % kSpinTilts.size()];
    const int degrees = counter / kSpinCountsPerDegree;
    // The spin replaces the object's own angles and post scale instead of adding to them. As draw
    // is a copy, the object's other pieces keep theirs.
    draw.angle = static_cast<float>(degrees);
    draw.angleAboutX = tilt.aboutX;
    draw.angleAboutY = tilt.aboutY;
    draw.postScaleX = draw.postScaleY = kSpinSeries[series].scale;
    return draw;
}

// Anticlockwise, in the plane of the two axes.
void Turn(float& first, float& second, int degrees) {
    const float sine = SinDeg(WrapDeg(degrees));
    const float cosine = CosDeg(WrapDeg(degrees));
    const float turnedFirst = first * cosine - second * sine;
    second = first * sine + second * cosine;
    first = turnedFirst;
}

Point CentreOf(const Corners& corners) {
    return {std::midpoint(corners[kTopLeft].x, corners[kBottomRight].x),
            std::midpoint(corners[kTopLeft].y, corners[kBottomRight].y)};
}

void Move(Corners& corners, float dx, float dy) {
    for (Point& corner : corners)
        corner = {corner.x + dx, corner.y + dy};
}

// The piece as it lies on an upright object that faces right.
Corners LayOut(const FrameDraw& draw, const ActPile& pile, const Pose& pose, const CellRecord& cell) {
    Point size{static_cast<float>(cell.width + draw.extraWidth), static_cast<float>(cell.height + draw.extraHeight)};
    // MapTexture swaps u and v for the same flag, so the two places must change together or the
    // picture is stretched.
    if (pile.flags.Test(PileFlag::QuarterTurn)) std::swap(size.x, size.y);

    // The offset places the top left corner, and the pose's scale makes the piece grow from there
    // to the right and down. At scale 1, an offset of (-10, 30) and a 20 by 10 cell give x from
    // -10 to 10 and y from 30 down to 20.
    const float left = pose.offset.x * draw.pieceScaleX;
    const float top = pose.offset.y * draw.pieceScaleY;
    const float right = left + size.x * draw.pieceScaleX * pose.scale.x;
    const float bottom = top - size.y * draw.pieceScaleY * pose.scale.y;
    Corners corners{{{left, top}, {right, top}, {left, bottom}, {right, bottom}}};
    if (WrapDeg(pose.angle) == 0) return corners;

    const Point centre = CentreOf(corners);
    // The pivot is measured from the piece's centre. The negated angle below makes piece angles
    // run clockwise, against those of the object.
    const Point pivot{centre.x + pile.pivotX * draw.pieceScaleX, centre.y + pile.pivotY * draw.pieceScaleY};
    Move(corners, -pivot.x, -pivot.y);
    for (Point& corner : corners)
        Turn(corner.x, corner.y, -pose.angle);
    Move(corners, pivot.x, pivot.y);
    return corners;
}

// The texture goes with the corners, so mirroring these mirrors the picture too.
void Mirror(Corners& corners, DrawFlags flags) {
    // Mirroring works about the object's origin and comes before TurnWithObject, so the object's
    // own rotation is not mirrored.
    const bool horizontally = flags.Test(DrawFlag::FacingLeft) && !flags.Test(DrawFlag::NotMirrored);
    for (Point& corner : corners) {
        if (horizontally) corner.x = -corner.x;
        if (flags.Test(DrawFlag::FlippedV)) corner.y = -corner.y;
    }
}

// False when the piece reaches the eye, where it has no picture.
bool TurnWithObject(Corners& corners, const FrameDraw& draw, Point pivot) {
    Move(corners, -pivot.x, -pivot.y);
    for (Point& corner : corners) {
        float z = 0;
        Turn(corner.x, corner.y, ToInt(draw.angle));
        Turn(corner.x, z, ToInt(draw.angleAboutY));
        Turn(corner.y, z, ToInt(draw.angleAboutX));
        // Past this test the divisor below is at least 1. A depth of 1024 halves the piece, and a
        // depth of 0 leaves its size alone.
        if (z + kEyeDistance < 1) return false;

        const float perspective = kEyeDistance / (z + kEyeDistance);
        corner = {corner.x * perspective * draw.postScaleX, corner.y * perspective * draw.postScaleY};
    }
    Move(corners, pivot.x, pivot.y);
    return true;
}

float GetPixelsPerUnit(const FrameDraw& draw) {
    // Unscaled sets aside both the object's scale and the zoom, and wins over IgnoreZoom.
    if (draw.flags.Test(DrawFlag::Unscaled)) return 1;
    return draw.flags.Test(DrawFlag::IgnoreZoom) ? draw.scale : draw.scale * GetCamera().zoom;
}

void PlaceOnScreen(QuadSlot& quad, const Corners& corners, const FrameDraw& draw) {
    const CameraPoint origin =
        draw.flags.Test(DrawFlag::ScreenSpace) ? CameraPoint{draw.x, draw.y} : WorldToScreen(draw.x, draw.y, 0);
    const float pixelsPerUnit = GetPixelsPerUnit(draw);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        quad.vertices[i].x = origin.x + corners[i].x * pixelsPerUnit - kHalfPixel;
        // Screen y runs down, hence the minus. The scale applies to distances from the origin, not
        // to the origin itself.
        quad.vertices[i].y = origin.y - corners[i].y * pixelsPerUnit - kHalfPixel;
        quad.vertices[i].rhw = 1;
    }
}

bool IsOnScreen(const QuadSlot& quad) {
    const auto [left, right] = std::ranges::minmax(quad.vertices, {}, &QuadVertex::x);
    const auto [top, bottom] = std::ranges::minmax(quad.vertices, {}, &QuadVertex::y);
    return GetGraphics().IsOnScreen(left.x, right.x, top.y, bottom.y);
}

// The inset keeps a scaled or turned piece from showing its neighbours on the page.
void MapTexture(QuadSlot& quad, const FrameDraw& draw, const ActPile& pile, const CellRecord& cell) {
    const bool turned = draw.angle != 0 || draw.angleAboutX != 0 || draw.angleAboutY != 0;
    // A cell 16 wide at x 32 maps 33 to 47 with the inset; unscaled and unturned, it maps the full
    // 32 to 48.
    const int inset = draw.flags.Test(DrawFlag::Unscaled) && !turned ? 0 : 1;
    const auto width = static_cast<float>(quad.texture->Width());
    const auto height = static_cast<float>(quad.texture->Height());

    for (int corner = 0; corner < kQuadCorners; ++corner) {
        bool farU = corner == kTopRight || corner == kBottomRight;
        bool farV = corner == kBottomLeft || corner == kBottomRight;
        // The swap comes before the flips, so FlipH and FlipV act on the page's axes whichever way
        // the piece lies.
        if (pile.flags.Test(PileFlag::QuarterTurn)) std::swap(farU, farV);
        farU = farU != pile.flags.Test(PileFlag::FlipH);
        farV = farV != pile.flags.Test(PileFlag::FlipV);
        quad.vertices[corner].u = static_cast<float>(cell.x + (farU ? cell.width - inset : inset)) / width;
        quad.vertices[corner].v = static_cast<float>(cell.y + (farV ? cell.height - inset : inset)) / height;
    }
}

// Nothing for a piece that would not show.
std::optional<std::uint32_t> MixColor(const FrameDraw& draw, const ActPile& pile, int pileAlpha) {
    const bool masked = pile.flags.Test(PileFlag::Masked);
    // A masked piece ignores the object's colour and alpha, and brightness is skipped for it
    // below.
    const std::uint32_t tint = masked ? kOpaqueWhite : draw.color;
    const int alpha = pileAlpha * AlphaOf(tint) / kOpaqueAlpha;
    const bool alwaysDrawn = masked || pile.blend == PileBlend::Additive || pile.effects.Test(PileEffect::ClearMask);
    if (alpha < kFaintestAlpha && !alwaysDrawn) return std::nullopt;

    std::uint32_t rgb = 0;
    for (const int shift : {16, 8, 0}) {
        // Half intensity is neutral: 0x80 and above saturate to full, while 0x40 doubles to 0x80
        // and about halves the tint.
        const std::uint32_t doubled = std::min(2 * (pile.color >> shift & 0xFF), 0xFFu);
        rgb |= doubled * (tint >> shift & 0xFF) / 0xFF << shift;
    }
    if (!masked && !draw.flags.Test(DrawFlag::IgnoreBrightness)) rgb = ApplyBrightness(rgb);
    // A shadow is black by nature and has to pass. Elsewhere a black result drops the piece,
    // whatever its blend.
    if (rgb == 0 && !draw.flags.Test(DrawFlag::ShadowPass)) return std::nullopt;
    return WithAlpha(rgb, alpha);
}

bool UsesMask(const ActPile& pile) {
    return pile.flags.TestAny(PileFlag::Mask, PileFlag::Masked);
}

void Paint(QuadSlot& quad, const FrameDraw& draw, const ActPile& pile, std::uint32_t color) {
    for (QuadVertex& vertex : quad.vertices)
        vertex.color = color;
    const bool lit = draw.heightTint && !draw.silhouette && !draw.flags.Test(DrawFlag::ShadowPass) && !UsesMask(pile);
    // Has to follow the loop above, which would overwrite the tint.
    if (lit && AlphaOf(pile.color) > 0) TintByHeight(quad.vertices);

    // Relies on PileBlend and BlendKind being numbered alike.
    quad.blend = static_cast<BlendKind>(pile.blend);
    if (pile.flags.Test(PileFlag::Mask) || draw.silhouette) {
        quad.stencil = StencilKind::WriteMask;
    } else if (pile.flags.Test(PileFlag::Masked)) {
        quad.stencil = StencilKind::InsideMask;
    }
    if (draw.flags.Test(DrawFlag::FlatColor)) quad.flags.Set(QuadFlag::VertexColorOnly, QuadFlag::LinearFilter);
    if (pile.flags.Test(PileFlag::LinearFilter)) quad.flags.Set(QuadFlag::LinearFilter);
    if (pile.effects.Test(PileEffect::ClearMask)) quad.flags.Set(QuadFlag::ClearStencil);
}

// A piece that is mirrored, or turned to show its back, winds the wrong way and would be culled.
void FaceViewer(QuadSlot& quad) {
    auto& [topLeft, topRight, bottomLeft, bottomRight] = quad.vertices;
    const float winding =
        (topRight.x - topLeft.x) * (bottomLeft.y - topLeft.y) - (topRight.y - topLeft.y) * (bottomLeft.x - topLeft.x);
    // With screen y running down, a quad that faces the viewer gives a positive product. Swapping
    // whole vertices reverses the winding but keeps each texture point at its place on screen. It
    // must follow MapTexture, which goes by corner index.
    if (winding < 0) std::swap(topRight, bottomLeft);
}

void QueuePiece(const FrameDraw& draw, const ActPile& pile, const Pose& pose) {
    if (draw.silhouette && UsesMask(pile)) return;
    const SpriteBank& sprites = GetCurrentSpriteBank();
    const CellRecord* cell = sprites.Cell(pile.cell - 1);
    const std::optional<std::uint32_t> color = MixColor(draw, pile, pose.alpha);
    QuadSlot quad;
    quad.texture = cell != nullptr ? sprites.PageOf(*cell) : nullptr;
    if (quad.texture == nullptr || !color) return;

    Corners corners = LayOut(draw, pile, pose, *cell);
    Mirror(corners, draw.flags);
    // A spinning piece turns about its own centre, any other about the object's origin.
    if (!TurnWithObject(corners, draw, pile.spinPreset != 0 ? CentreOf(corners) : Point{})) return;
    PlaceOnScreen(quad, corners, draw);
    if (!IsOnScreen(quad)) return;

    MapTexture(quad, draw, pile, *cell);
    Paint(quad, draw, pile, *color);
    FaceViewer(quad);
    // With no slot free the piece is dropped.
    if (QuadSlot* slot = GetGraphics().AllocQuad()) *slot = quad;
}

bool IsShown(const ActPile& pile) {
    return pile.flags.Test(PileFlag::Present) && pile.cell != 0;
}

}  // namespace

void DrawActPiece(const FrameDraw& draw, const ActPile& pile, const ActPile& target, float fraction) {
    // The spin advances here, before the piece is known to be visible, so it goes on turning off
    // screen.
    QueuePiece(pile.spinPreset != 0 ? WithSpin(draw, pile.spinPreset) : draw, pile, BlendPose(pile, target, fraction));
}

int CAct::DrawFrame(const FrameDraw& draw) const {
    if (draw.scale <= 0 || AlphaOf(draw.color) == 0) return 0;

    const ActKey& key = GetKey(draw.act, draw.frame);
    const ActKey& nextKey = GetKey(draw.act, draw.frame + 1);
    const float fraction =
        key.duration > 0 ? static_cast<float>(draw.frameTime) / static_cast<float>(FramesToTicks(key.duration)) : 0;

    int pieces = 0;
    for (int slot = 0; slot < kKeySlotCount; ++slot) {
        const ActPile& pile = GetPile(key.piles[slot]);
        if (!IsShown(pile)) continue;
        // Pieces are paired by slot. One without a partner in the next key is its own target and
        // so holds still.
        const bool hasTarget = nextKey.duration > 0 && nextKey.piles[slot] != 0;
        // The cap keeps a piece at its target when frameTime runs past the key's end.
        DrawActPiece(draw, pile, hasTarget ? GetPile(nextKey.piles[slot]) : pile, std::min(fraction, 1.0f));
        ++pieces;
    }
    return pieces;
}

int CAct::DrawShadow(const FrameDraw& draw) const {
    if (draw.scale <= 0) return 0;

    FrameDraw shadow = draw;
    shadow.flags.Set(DrawFlag::ShadowPass);
    // Replaces the object's colour and alpha, so the shadow of a faded object is no fainter.
    shadow.color = kShadowColor;
    shadow.pieceScaleY *= kShadowSquash;

    int pieces = 0;
    for (const int number : GetKey(draw.act, draw.frame).piles) {
        const ActPile& pile = GetPile(number);
        if (!IsShown(pile) || UsesMask(pile)) continue;
        // With itself as target the piece casts the key's own pose, without blending towards the
        // next key.
        DrawActPiece(shadow, pile, pile, 0);
        ++pieces;
    }
    return pieces;
}
