/*
 * Turns a pattern into one textured quad of the frame's batch. SetPattern copies the pattern's
 * texture number and rectangle into the sprite; Draw follows that number through the texture
 * entry, bank and cell to a page, and draws nothing if a step fails. PlaceCorners then sets
 * positions, texture coordinates and colour, and Rotate turns the finished corners in place. The
 * turns find the centre from two opposite corners, so they need the corners already placed.
 */
#include "gfx/sprite.h"

#include <cmath>
#include <utility>

#include "base/math.h"
#include "gfx/banks.h"
#include "gfx/brightness.h"
#include "gfx/pattern.h"

namespace {

using Corners = std::array<QuadVertex, kQuadCorners>;

// A turn about an axis that lies in the screen shortens the picture along the other one.
void Foreshorten(Corners& corners, float QuadVertex::*axis, int degrees) {
    // Leaving here also spares an unturned quad the truncation below, so it keeps its half-pixel
    // offset.
    if (degrees == 0) return;
    const int angle = WrapDeg(degrees);
    // Centre and distances are cut to whole pixels. Edges at 9.5 and 13.5 give centre 11 and
    // distances -1 and 2, so a turn of 60 degrees puts them at 10.5 and 12.
    const float center = std::trunc((corners[kTopLeft].*axis + corners[kBottomRight].*axis) / 2);
    for (QuadVertex& corner : corners) {
        corner.*axis = std::trunc(corner.*axis - center) * CosDeg(angle) + center;
    }
    // Seen from behind, the triangles would wind the wrong way and be culled.
    if (angle > kQuarterTurn && angle < kFullTurn - kQuarterTurn) {
        // Each vertex takes its texture coordinates along, so the swap changes the winding but not
        // the picture.
        std::swap(corners[kTopLeft], corners[kTopRight]);
        std::swap(corners[kBottomLeft], corners[kBottomRight]);
    }
}

void Spin(Corners& corners, int degrees) {
    if (degrees == 0) return;
    const float cosine = CosDeg(degrees);
    const float sine = SinDeg(degrees);
    const float centerX = (corners[kTopLeft].x + corners[kBottomRight].x) / 2;
    const float centerY = (corners[kTopLeft].y + corners[kBottomRight].y) / 2;
    for (QuadVertex& corner : corners) {
        const float dx = corner.x - centerX;
        const float dy = corner.y - centerY;
        // As y grows downwards, a positive angle turns anticlockwise on the screen: at 90 degrees
        // a point right of the centre moves above it.
        corner.x = dx * cosine + dy * sine + centerX;
        corner.y = dy * cosine - dx * sine + centerY;
    }
}

void Rotate(Corners& corners, const CSprite& sprite) {
    const RotationOrder order = sprite.rotationOrder;
    // The names give the order of the turns, so ZXY spins first. The order matters because
    // Foreshorten squeezes along the screen's axes, and after a spin that skews the picture.
    if (order != RotationOrder::XYZ) Spin(corners, sprite.angleZ);
    if (order != RotationOrder::ZYX) Foreshorten(corners, &QuadVertex::y, sprite.angleX);
    Foreshorten(corners, &QuadVertex::x, sprite.angleY);
    if (order == RotationOrder::ZYX) Foreshorten(corners, &QuadVertex::y, sprite.angleX);
    if (order == RotationOrder::XYZ) Spin(corners, sprite.angleZ);
}

Corners PlaceCorners(const CSprite& sprite, const CellRecord& cell, const Texture& page, float width, float height) {
    const SpriteTrims& trim = sprite.trim;
    float uLeft = static_cast<float>(cell.x + sprite.x0 + trim.left) / page.Width();
    float uRight = static_cast<float>(cell.x + sprite.x1 - trim.right) / page.Width();
    float vTop = static_cast<float>(cell.y + sprite.y0 + trim.top) / page.Height();
    float vBottom = static_cast<float>(cell.y + sprite.y1 - trim.bottom) / page.Height();
    if (sprite.flipH) std::swap(uLeft, uRight);
    if (sprite.flipV) std::swap(vTop, vBottom);

    // Trims belong to the unflipped picture, so in a flipped one the right trim is what is missing
    // on the left. With left 8 and right 2, a flipped sprite starts 2 pixels in.
    const float left = (sprite.flipH ? trim.right : trim.left) + sprite.x - kHalfPixel;
    const float top = (sprite.flipV ? trim.bottom : trim.top) + sprite.y - kHalfPixel;
    const bool fades = !sprite.noFade && sprite.blend != BlendKind::Multiply;
    const uint32_t color = fades ? ApplyBrightness(sprite.color) : sprite.color;
    return {{{left, top, 1, 1, color, uLeft, vTop},
             {left + width, top, 1, 1, color, uRight, vTop},
             {left, top + height, 1, 1, color, uLeft, vBottom},
             {left + width, top + height, 1, 1, color, uRight, vBottom}}};
}

}  // namespace

void CPrimitive::SetPos(float left, float top) {
    x = left;
    y = top;
}

void CPrimitive::SetCenterPos(int centerX, int centerY) {
    // Half the size is a whole number before scaling: a width of 5 at scale 1.5 moves the edge 3
    // to the left. Set pattern and scale first, since both are read here.
    SetPos(centerX - std::trunc(Width() / 2 * scaleX), centerY - std::trunc(Height() / 2 * scaleY));
}

void CPrimitive::SetScaledPos(int left, int top) {
    // A width of 40 at scale 2 starts 20 further left and so grows equally on both sides.
    SetPos(left - (Width() * scaleX - Width()) / 2, top - (Height() * scaleY - Height()) / 2);
}

void CSprite::SetPattern(int id) {
    const PatternRecord& record = GetPattern(id);
    pattern = id;
    texture = record.texture;
    x0 = record.x0;
    y0 = record.y0;
    x1 = record.x1;
    y1 = record.y1;
    // Position, scale, flips, colour and blend survive, so a reused sprite carries them over to
    // its next pattern.
    angleX = angleY = angleZ = 0;
    trim = {};
}

void CSprite::Draw() {
    const float width = Width() * scaleX - (trim.left + trim.right) * scaleX;
    const float height = Height() * scaleY - (trim.top + trim.bottom) * scaleY;
    const std::optional<TextureEntry> entry = FindTextureEntry(texture);
    if (!entry || width <= 0 || height <= 0) return;

    const SpriteBank& bank = SelectSpriteBank(entry->bank);
    const CellRecord* cell = bank.Cell(entry->record);
    const Texture* page = cell != nullptr ? bank.PageOf(*cell) : nullptr;
    // Multiply is drawn however low its alpha; other blends are dropped below kFaintestAlpha.
    if (page == nullptr || (AlphaOf(color) < kFaintestAlpha && blend != BlendKind::Multiply)) return;

    // The quad is taken only after every other check, since a slot once queued cannot be given
    // back here.
    QuadSlot* quad = GetGraphics().AllocQuad();
    if (quad == nullptr) return;
    quad->texture = page;
    quad->blend = blend;
    quad->flags.Assign(QuadFlag::LinearFilter, linearFilter);
    quad->vertices = PlaceCorners(*this, *cell, *page, width, height);
    Rotate(quad->vertices, *this);
}

void DrawPattern(int pattern, float x, float y, float scale, uint32_t color, BlendKind blend) {
    CSprite sprite(pattern);
    sprite.SetPos(x, y);
    sprite.SetScale(scale);
    sprite.color = color;
    sprite.blend = blend;
    sprite.Draw();
}

CSprite& ScratchSprite() {
    // One sprite for all callers, which keeps whatever the last one set. Set every field you
    // depend on before drawing.
    static CSprite sprite;
    return sprite;
}
