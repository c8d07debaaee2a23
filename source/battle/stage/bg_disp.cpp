/*
 * Draws the stage backdrop from two layers of square tiles, and a separate scrolling floor and
 * ceiling band. Init has to come first, since it stores the renderer and creates the textures that
 * later loads refill in place. A stage change goes through a check on the last request, then loads
 * both layers; a layer that fails to load is left out when drawing. Tile positions arrive as 16.16
 * fixed point, are snapped to pixels, shifted for parallax and clipped to the screen before they
 * become quads.
 */
#include "battle/stage/bg_disp.h"

#include <algorithm>
#include <cstdio>

#include "base/byte_reader.h"
#include "base/file_loader.h"
#include "base/math.h"
#include "base/trace.h"
#include "battle/camera/camera.h"
#include "gfx/argb.h"
#include "gfx/brightness.h"
#include "gfx/game_graphics.h"

namespace {

// At 8 per draw the scroll comes round after 32 draws.
constexpr int kScrollPeriod = 256;
constexpr int kScrollSpeed = 8;

// The backdrop's floor runs from under the eye into the dark; its ceiling is the same, upside down.
constexpr std::uint32_t kDistanceColour = 0xFF080808;
// The u coordinate runs along the depth, 0 far away and 3 near the eye, so adding to u slides the
// texture towards or away from the viewer.
constexpr std::array<WorldVertex, 4> kFloorBand{{
    {-2.0f, -0.1f, 2.078f, kDistanceColour, 0.0f, 0.0f},
    {2.0f, -0.1f, 2.078f, kDistanceColour, 0.0f, 3.0f},
    {-2.0f, -0.7f, 0.0f, kArgbWhite, 3.0f, 0.0f},
    {2.0f, -0.7f, 0.0f, kArgbWhite, 3.0f, 3.0f},
}};

CBgDisp bgDisp;
StageId requestedStage = kNoStageLoaded;

// The nearest pixel boundary of a 16.16 coordinate. Neighbouring tiles share it, so there are no seams.
float SnapToPixel(int fixed) {
    // Adding half before the shift rounds to nearest: 10.5 is 688128, plus 32768 is 720896, which
    // shifts down to 11.
    return static_cast<float>((fixed + kFixedOne / 2) >> 16) - kHalfPixel;
}

// A tile's extent on one axis, and the part of its texture that shows there.
struct TileSpan {
    float low;
    float high;
    float texLow = 0.0f;
    float texHigh = 1.0f;
};

// Cuts the texture in proportion to the tile. A span from -32 to 96 starts at 0 with texLow 32 /
// 128 = 0.25. Only one end is cut, so a tile is expected to cross at most one screen edge per
// axis.
TileSpan ClipSpan(float low, float high, int screenSize) {
    const auto limit = static_cast<float>(screenSize);
    if (low < 0.0f) return {.low = 0.0f, .high = high, .texLow = -low / (high - low)};
    if (high > limit) return {.low = low, .high = limit, .texHigh = (limit - low) / (high - low)};
    return {low, high};
}

void FillCorners(QuadSlot& quad, const TileSpan& x, const TileSpan& y, std::uint32_t colour) {
    quad.vertices = {{{x.low, y.low, 1.0f, 1.0f, colour, x.texLow, y.texLow},
                      {x.high, y.low, 1.0f, 1.0f, colour, x.texHigh, y.texLow},
                      {x.low, y.high, 1.0f, 1.0f, colour, x.texLow, y.texHigh},
                      {x.high, y.high, 1.0f, 1.0f, colour, x.texHigh, y.texHigh}}};
}

}  // namespace

void CBgDisp::Init(DXL_3D& target) {
    *this = CBgDisp{};
    renderer = &target;
    for (Layer& layer : layers) {
        for (Texture*& tile : layer.tiles) {
            tile = renderer->textureMgr.Create(kStageTileSize, kStageTileSize, TextureFormat::Dxt1);
        }
    }
    for (CObject3DInfo*& overlay : overlays) {
        overlay = renderer->objectMgr.Create(kFloorBand.size());
        overlay->flags.Set(QuadFlag::LinearFilter);
    }
    SetViewMatrix();
}

bool CBgDisp::LoadLayer(StageId stage, StageLayer layer) {
    std::array<char, 32> path{};
    std::snprintf(path.data(), path.size(), "flashrom\\bg\\stage%02d_%c.pk3", stage, GetStageLayerLetter(layer));
    const std::span<std::uint8_t> buffer = GetGraphics().WorkBuffer();
    const std::optional<size_t> size = LoadPackedFile(path.data(), buffer);
    if (!size) return false;

    ByteReader file(buffer.first(*size));
    file.Seek(kStageFormatOffset);
    // Format and size are checked before any tile is locked, so a rejected file leaves the old
    // tile contents untouched.
    if (file.U32() != kStageFormatDxt1 || file.Remaining() < size_t{kStageTileCount} * kStageTileBytes) {
        CmnTrace("%s: not a whole layer of DXT1 tiles\n", path.data());
        return false;
    }
    for (Texture* tile : layers[ToIndex(layer)].tiles) {
        // Tiles follow one another in the file, row by row, in the same numbering that DrawLayer
        // splits into row and column.
        std::ranges::copy(file.Bytes(kStageTileBytes), tile->Lock().begin());
    }
    return true;
}

void CBgDisp::LoadStage(StageId stage) {
    if (stage == currentStage || !CMN_MINMAXLT_ASSERT(0, stage, kStageLayoutCount)) return;
    for (const StageLayer layer : {StageLayer::Far, StageLayer::Near}) {
        // A failed layer is only marked as not loaded. The stage still becomes current, so asking
        // for it again does not retry the load.
        layers[ToIndex(layer)].loaded = LoadLayer(stage, layer);
    }
    currentStage = stage;
}

void CBgDisp::DrawLayer(StageLayer layer, int x, int y, int tileSize) {
    const bool far = layer == StageLayer::Far;
    const StageParallax parallax = far ? GetStageParallax(currentStage) : StageParallax{};
    // The shift is rounded to whole pixels, so it moves every column equally and keeps the edges
    // on the boundaries that SnapToPixel chose.
    const auto shift = static_cast<float>(ToInt((GetCamera().position.x - kStageCentreX) * parallax.x + 0.5f));
    const auto columnEdge = [&](int column) { return SnapToPixel(x + column * tileSize) + shift; };
    const auto rowEdge = [&](int row) {
        // Rows are scaled towards the top of the screen instead of shifted: with a parallax.y of
        // 0.25, an edge at 200 pixels lands at 150.
        return SnapToPixel(ToInt(static_cast<float>(y + row * tileSize) * (1.0f - parallax.y)));
    };

    for (int tile = 0; tile < kStageTileCount; ++tile) {
        const int row = tile / kStageTileColumns;
        const int column = tile % kStageTileColumns;
        const float left = columnEdge(column);
        const float right = columnEdge(column + 1);
        const float top = rowEdge(row);
        const float bottom = rowEdge(row + 1);
        if (!HasStageTile(currentStage, layer, row, column) || !IsRectVisible(left, right, top, bottom)) continue;

        QuadSlot* quad = renderer->AllocQuad();
        // When no quad is left the tile is dropped for this draw and the rest are still tried.
        if (quad == nullptr) continue;
        quad->texture = layers[ToIndex(layer)].tiles[tile];
        quad->flags = {far ? QuadFlag::LinearFilter : QuadFlag::NoAlphaTest, QuadFlag::ClampEdges};
        FillCorners(*quad, ClipSpan(left, right, renderer->Width()), ClipSpan(top, bottom, renderer->Height()), tint);
    }
}

void CBgDisp::Draw(int x, int y, int zoom, std::uint32_t colour) {
    // Alpha is forced to opaque, so the caller's colour can tint the layers but not fade them.
    tint = ApplyBrightness(colour | kArgbBlack);
    for (const StageLayer layer : {StageLayer::Far, StageLayer::Near}) {
        // Zoom is 16.16 as well, so a zoom of kFixedOne gives tiles their natural size on screen.
        if (layers[ToIndex(layer)].loaded) DrawLayer(layer, x, y, zoom * kStageTileSize);
    }
}

void CBgDisp::DrawOverlay() {
    std::array<WorldVertex, 4> band = kFloorBand;
    for (WorldVertex& vertex : band) {
        // A full period adds exactly 1 to u, one whole texture, so a repeating texture shows no
        // jump when the scroll wraps to 0.
        vertex.u += static_cast<float>(scroll) / kScrollPeriod;
    }
    scroll = (scroll + kScrollSpeed) % kScrollPeriod;

    for (CObject3DInfo* overlay : overlays) {
        overlay->texture = extraTextures[kBackdropSlot];
        overlay->SetVertices(band);
        renderer->PushObject(overlay);
        // Negating both x and y turns the band half round the view axis, which makes the ceiling
        // from the floor and keeps the winding of its triangles.
        for (WorldVertex& vertex : band) {
            vertex.x = -vertex.x;
            vertex.y = -vertex.y;
        }
    }
}

void CBgDisp::SetExtraTexture(int slot, const Texture* texture) {
    // Slots out of range are ignored. Only the pointer is kept, so the texture must outlive its
    // use here.
    if (IsBetween<int>(slot, 0, kBackdropSlot)) extraTextures[slot] = texture;
}

void CBgDisp::SetViewMatrix() {
    // Does nothing before Init has supplied a renderer.
    if (renderer != nullptr) renderer->SetView({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}, {0.0f, 1.0f, 0.0f});
}

bool CBgDisp::IsRectVisible(float left, float right, float top, float bottom) const {
    return renderer->IsOnScreen(left, right, top, bottom);
}

CBgDisp& GetBgDisp() {
    return bgDisp;
}

void SetBgStage(StageId stage) {
    // Compares requests, not what is loaded, so a stage that failed is not tried again on every
    // call.
    if (stage == requestedStage) return;
    requestedStage = stage;
    bgDisp.LoadStage(stage);
}

void ForgetBgStage() {
    // Init resets the display but not this request. Without forgetting it, asking for the same
    // stage afterwards would return early and load nothing.
    requestedStage = kNoStageLoaded;
}
