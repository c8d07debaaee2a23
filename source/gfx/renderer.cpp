// The main thread's side of the renderer: filling the batch.
#include "gfx/renderer.h"

#include <algorithm>
#include <utility>

bool CObject3DInfo::SetVertices(std::span<const WorldVertex> source) {
    if (source.size() > vertices.size()) return false;
    // A shorter source overwrites only the front. The vertices behind it keep their old values,
    // and Vertices() still returns the full count.
    std::ranges::copy(source, vertices.begin());
    return true;
}

CObject3DInfo* CObject3DMgr::Create(int vertexCount) {
    // A list never moves its elements, so pointers handed out earlier stay valid as more objects
    // are added.
    return vertexCount > 0 ? &objects.emplace_back(vertexCount) : nullptr;
}

void CObject3DMgr::ReleaseAll() {
    objects.clear();
}

// Quads and objects share one capacity and one draw order. A null entry stands for a quad, so
// every successful Reserve(nullptr) must be matched by one new element in quads, or later entries
// would pair with the wrong quads.
bool DXL_3D::Reserve(const CObject3DInfo* entry) {
    if (drawing || drawList.size() >= capacity) {
        ++refusedCount;
        return false;
    }
    drawList.push_back(entry);
    return true;
}

// The slot lies inside the quads vector, so fill it in at once and don't keep the pointer beyond
// the frame.
QuadSlot* DXL_3D::AllocQuad() {
    return Reserve(nullptr) ? &quads.emplace_back() : nullptr;
}

bool DXL_3D::PushObject(const CObject3DInfo* object) {
    // A null object has to stop here, because in drawList it would be taken for a quad. It does
    // not count as refused. Only the pointer is queued, so the object must outlive its entry.
    return object != nullptr && Reserve(object);
}

const Texture* DXL_3D::GetLastTexture() const {
    return quads.empty() ? nullptr : quads.back().texture;
}

QuadSlot* DXL_3D::PutColoredRect(const PixelRect& rect, const std::array<uint32_t, kQuadCorners>& colors) {
    QuadSlot* quad = AllocQuad();
    if (quad == nullptr) return nullptr;
    // With x = 10 and w = 4 the edges fall at 9.5 and 13.5, which takes in the pixel centres 10 to
    // 13.
    const float left = rect.x - kHalfPixel;
    const float top = rect.y - kHalfPixel;
    const float right = left + rect.w;
    const float bottom = top + rect.h;
    // The texture coordinates stay zero here; PutSprite fills them in afterwards.
    quad->vertices = {{
        {left, top, 1, 1, colors[kTopLeft]},
        {right, top, 1, 1, colors[kTopRight]},
        {left, bottom, 1, 1, colors[kBottomLeft]},
        {right, bottom, 1, 1, colors[kBottomRight]},
    }};
    return quad;
}

void DXL_3D::PutRect(int x, int y, int w, int h, uint32_t color) {
    PutColoredRect({x, y, w, h}, {color, color, color, color});
}

void DXL_3D::PutRectGradH(int x, int y, int w, int h, uint32_t left, uint32_t right) {
    PutColoredRect({x, y, w, h}, {left, right, left, right});
}

void DXL_3D::PutRectGradV(int x, int y, int w, int h, uint32_t top, uint32_t bottom) {
    PutColoredRect({x, y, w, h}, {top, top, bottom, bottom});
}

void DXL_3D::PutRectFrame(int x, int y, int w, int h, int thickness, uint32_t color) {
    PutRect(x, y, w, thickness, color);
    PutRect(x, y + h - thickness, w, thickness, color);
    // The sides leave out the rows that the top and bottom bars cover, so a translucent colour is
    // not blended twice at the corners. With h = 20 and thickness 2 they are 16 high.
    PutRect(x, y + thickness, thickness, h - 2 * thickness, color);
    PutRect(x + w - thickness, y + thickness, thickness, h - 2 * thickness, color);
}

void DXL_3D::PutSprite(const SpriteDesc& sprite, uint32_t color, FlagSet<SpriteFlip> flip) {
    QuadSlot* quad = PutColoredRect(sprite.destination, {color, color, color, color});
    if (quad == nullptr) return;

    // A float, so that the divisions below keep their fractions: x = 64 and w = 32 on a 256
    // texture give 0.25 and 0.375. The one size serves both axes.
    const float size = sprite.textureSize;
    float left = sprite.source.x / size;
    float right = (sprite.source.x + sprite.source.w) / size;
    float top = sprite.source.y / size;
    float bottom = (sprite.source.y + sprite.source.h) / size;
    // Exchanging texture coordinates mirrors the picture while the corners, and so the winding,
    // stay as they are.
    if (flip.Test(SpriteFlip::Horizontal)) std::swap(left, right);
    if (flip.Test(SpriteFlip::Vertical)) std::swap(top, bottom);

    quad->texture = sprite.texture;
    auto& corners = quad->vertices;
    corners[kTopLeft].u = corners[kBottomLeft].u = left;
    corners[kTopRight].u = corners[kBottomRight].u = right;
    corners[kTopLeft].v = corners[kTopRight].v = top;
    corners[kBottomLeft].v = corners[kBottomRight].v = bottom;
}

bool DXL_3D::IsOnScreen(float left, float right, float top, float bottom) const {
    return left <= width && right >= 0 && top <= height && bottom >= 0;
}

void DXL_3D::ClearTexture(Texture* texture) {
    if (texture != nullptr) texture->Clear();
}

bool DXL_3D::CopySurface(Texture* destination, const Texture* source, const PixelRect& sourceRect) {
    if (destination == nullptr || source == nullptr || destination->Format() != source->Format()) return false;
    const auto [x, y, w, h] = sourceRect;
    // Subtracting x from the width, once x is known not to be negative, avoids the overflow that x
    // + w could run into.
    const bool fitsSource = x >= 0 && y >= 0 && w > 0 && h > 0 && w <= source->Width() - x && h <= source->Height() - y;
    if (!fitsSource || w > destination->Width() || h > destination->Height()) return false;

    const bool blocks = source->Format() == TextureFormat::Dxt1;
    const int unitSide = blocks ? Texture::kDxt1BlockSide : 1;
    const size_t unitBytes = blocks ? Texture::kDxt1BlockBytes : sizeof(uint16_t);
    // Divide before multiplying, so that only whole blocks count: in DXT1, w = 10 gives two blocks
    // of 8 bytes, 16 in all.
    const size_t rowBytes = w / unitSide * unitBytes;
    const std::span<const uint8_t> from = source->Bytes();
    const std::span<uint8_t> to = destination->Lock();
    for (int row = 0; row < h / unitSide; ++row) {
        const auto target = to.begin() + row * destination->Pitch();
        // A source that has no bytes counts as all zeros, so the target rectangle is cleared
        // instead of keeping its old content.
        if (from.empty()) {
            std::fill_n(target, rowBytes, 0);
        } else {
            std::copy_n(from.begin() + (y / unitSide + row) * source->Pitch() + x / unitSide * unitBytes, rowBytes,
                        target);
        }
    }
    return true;
}
