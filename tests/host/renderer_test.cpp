// The renderer and the OpenGL device together, on real pixels.
#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/renderer.h"
#include "host/gl/gl_renderer.h"
#include "host/sim/sim_host.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;

// Deriving from DXL_3D lets the tests call the renderer's own methods unqualified. Tests queue
// quads and then call Show, which ends the frame.
struct Renderer : testing::Test, DXL_3D {
    Renderer() { Create({}); }

    host::Screenshot Show() {
        Flip();
        return host::SimHost::Current().window.Capture();
    }

    // The whole texture over the rectangle.
    QuadSlot& Put(const Texture* texture, PixelRect at, uint32_t color = kWhite) {
        PutSprite({texture, 1, at, {0, 0, 1, 1}}, color);
        // The quad is drawn only at the flip, so a test may still set its blend, stencil or flags
        // through this reference until Show is called.
        return const_cast<QuadSlot&>(QueuedQuads().back());
    }

    // The words are raw texture data in the given format, not colours: a 2x1 texture takes two,
    // and a 4x4 Dxt1 block takes four for all its 16 texels.
    Texture* Make(int width, int height, TextureFormat format, const std::vector<uint16_t>& words) {
        Texture* texture = textureMgr.Create(width, height, format);
        std::ranges::copy(words, texture->LockTexels().begin());
        return texture;
    }
};

// Compares the low 24 bits channel by channel and allows a difference of 9 in each, because
// blending and channels of few bits round: one step of a five-bit channel is already about 8.
testing::AssertionResult IsNear(uint32_t rgb, uint32_t wanted) {
    for (const int shift : {0, 8, 16}) {
        if (std::abs(int(rgb >> shift & 0xFF) - int(wanted >> shift & 0xFF)) > 9)
            return testing::AssertionFailure() << std::hex << rgb;
    }
    return testing::AssertionSuccess();
}

TEST_F(Renderer, ARectangleCoversExactlyItsPixelsAndTheNextFrameStartsBlack) {
    PutRect(10, 20, 3, 1, kWhite);
    const host::Screenshot shot = Show();
    EXPECT_EQ(std::ranges::count(shot.pixels, 0xFFFF), 3);
    EXPECT_EQ(shot.RgbAt(10, 20) & shot.RgbAt(12, 20), 0xFFFFFFu);
    EXPECT_EQ(Show().RgbAt(10, 20), 0u);
}

TEST_F(Renderer, EachBlendKindMixesAsItShould) {
    PutRect(0, 0, 3, 1, 0xFF8080FF);
    for (int kind = 0; kind < 3; ++kind)
        Put(nullptr, {kind, 0, 1, 1}, 0x80FF0080).blend = BlendKind(kind);
    const host::Screenshot shot = Show();
    // Kind 0 mixes by alpha, here about one half: red (FF + 80) / 2 = C0, green (00 + 80) / 2 =
    // 40, blue (80 + FF) / 2 = C0.
    EXPECT_TRUE(IsNear(shot.RgbAt(0, 0), 0xC040C0));
    // Kind 1 adds and stops at FF, so red and blue saturate, while green gains nothing and stays
    // 80.
    EXPECT_TRUE(IsNear(shot.RgbAt(1, 0), 0xFF80FF));
    // Kind 2 multiplies: red 80 x FF gives 80, green 80 x 00 gives 0, blue FF x 80 gives 80.
    EXPECT_TRUE(IsNear(shot.RgbAt(2, 0), 0x800080));
}

TEST_F(Renderer, AMaskCoversTransparentPixelsTooAndLastsUntilItIsCleared) {
    // Colour 0 is fully transparent, yet the quad must still mark column 0 of rows 0 to 2.
    Put(nullptr, {0, 0, 1, 3}, 0).stencil = StencilKind::WriteMask;
    Put(nullptr, {0, 0, 2, 1}).stencil = StencilKind::InsideMask;
    QuadSlot& outside = Put(nullptr, {0, 1, 2, 1});
    outside.stencil = StencilKind::OutsideMask;
    // The mask is cleared after this quad is drawn. Cleared before it, pixel (0, 1) would turn
    // white as well.
    outside.flags = QuadFlag::ClearStencil;
    // Column 0 of this row was marked, but the mask is gone by now, so nothing is drawn here.
    Put(nullptr, {0, 2, 2, 1}).stencil = StencilKind::InsideMask;
    Put(nullptr, {0, 3, 2, 1}).flags = QuadFlag::Skip;
    const host::Screenshot shot = Show();
    EXPECT_EQ(std::ranges::count(shot.pixels, 0xFFFF), 2);
    EXPECT_EQ(shot.RgbAt(0, 0) & shot.RgbAt(1, 1), 0xFFFFFFu);
}

TEST_F(Renderer, EveryTextureFormatShowsItsColoursAndItsAlpha) {
    PutRect(0, 0, 4, 5, 0xFF0000FF);
    // The top bit is alpha: 0xFC00 is opaque red, and 0x7C00 is the same red but transparent, so
    // the blue behind it shows.
    Put(Make(2, 1, TextureFormat::A1R5G5B5, {0xFC00, 0x7C00}), {0, 0, 2, 1});
    // Here the top bit means nothing, so 0x03E0 is solid green although that bit is clear.
    Put(Make(2, 1, TextureFormat::X1R5G5B5, {0xFC00, 0x03E0}), {0, 1, 2, 1});
    // The alpha of 0x8F00 is 8 of 15: red 255 x 8 / 15 = 136 (0x88) over blue 255 x 7 / 15 = 119
    // (0x77).
    Put(Make(2, 1, TextureFormat::A4R4G4B4, {0xFF00, 0x8F00}), {0, 2, 2, 1});
    // One block of blue-to-red in which the first column is red and the rest transparent.
    Put(Make(4, 4, TextureFormat::Dxt1, {0x001F, 0xF800, 0xFDFD, 0xFDFD}), {0, 3, 4, 1});
    // The colour comes from the vertex and the alpha from the texture: the green texel comes out
    // red, and the transparent one leaves the blue.
    Put(Make(2, 1, TextureFormat::A1R5G5B5, {0x83E0, 0}), {0, 4, 2, 1}, 0xFFFF0000).flags = QuadFlag::VertexColorOnly;
    const host::Screenshot shot = Show();
    const uint32_t secondPixels[] = {0x0000FF, 0x00FF00, 0x880077, 0x0000FF, 0x0000FF};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(shot.RgbAt(0, row), 0xFF0000u) << row;
        EXPECT_TRUE(IsNear(shot.RgbAt(1, row), secondPixels[row])) << row;
    }
}

TEST_F(Renderer, FilteringBlendsTexelsAndWrapsUnlessClampedAndAChangedTextureIsSeen) {
    Texture* texture = Make(2, 1, TextureFormat::X1R5G5B5, {0, 0x7FFF});
    Put(texture, {0, 0, 100, 1});
    Put(texture, {0, 1, 100, 1}).flags = QuadFlag::LinearFilter;
    Put(texture, {0, 2, 100, 1}).flags = {QuadFlag::LinearFilter, QuadFlag::ClampEdges};
    const host::Screenshot shot = Show();
    EXPECT_EQ(shot.RgbAt(49, 0), 0u);
    // Pixel 49 lies just left of the middle, so it takes nearly equal parts of black and white.
    EXPECT_TRUE(IsNear(shot.RgbAt(49, 1), 0x808080));
    // At the left edge the filter reaches past the first texel and wraps round to the white one.
    // With ClampEdges it finds black again.
    EXPECT_TRUE(IsNear(shot.RgbAt(0, 1), 0x808080));
    EXPECT_EQ(shot.RgbAt(0, 2), 0u);

    // The texture has been drawn already, so the new texel shows only if locking makes the
    // renderer refresh its device copy.
    texture->LockTexels()[0] = 0x7C00;
    Put(texture, {0, 0, 100, 1});
    EXPECT_EQ(Show().RgbAt(0, 0), 0xFF0000u);
}

TEST_F(Renderer, ADestroyedTexturesDeviceCopyGoesAtOnceAndAnIdleOneStaysAWhile) {
    Texture* kept = Make(1, 1, TextureFormat::X1R5G5B5, {0x7FFF});
    Texture* dropped = Make(1, 1, TextureFormat::X1R5G5B5, {0x7C00});
    Put(kept, {0, 0, 1, 1});
    Put(dropped, {1, 0, 1, 1});
    Show();
    const host::SimWindow& window = host::SimHost::Current().window;
    EXPECT_EQ(window.ResidentTextureCount(), 2u);
    textureMgr.Release(dropped);
    Show();
    EXPECT_EQ(window.ResidentTextureCount(), 1u);

    // Textures that were never drawn leave nothing behind, however many come and go between frames.
    for (int i = 0; i < 50; ++i)
        textureMgr.Release(Make(1, 1, TextureFormat::X1R5G5B5, {0x001F}));
    // These textures had no device copy, so releasing them puts nothing on the list of copies to
    // delete. The texture released next was drawn, so it waits there until the following frame.
    EXPECT_EQ(host::GlRenderer::RetiredTextureCount(), 0u);
    textureMgr.Release(kept);
    EXPECT_EQ(host::GlRenderer::RetiredTextureCount(), 1u);
    Show();
    EXPECT_EQ(host::GlRenderer::RetiredTextureCount(), 0u);
    EXPECT_EQ(window.ResidentTextureCount(), 0u);
}

TEST_F(Renderer, AFloorInSpaceRunsToItsHorizonBetweenTheQuadsAndItsUndersideIsCulled) {
    CObject3DInfo* floor = objectMgr.Create(4);
    floor->SetVertices(std::array<WorldVertex, 4>{
        {{-2, -0.1f, 2, kWhite}, {2, -0.1f, 2, kWhite}, {-2, -0.7f, 0, kWhite}, {2, -0.7f, 0, kWhite}}});
    // The floor mirrored in y with its vertices in the same order, which reverses the winding seen
    // on the screen.
    CObject3DInfo* underside = objectMgr.Create(4);
    underside->SetVertices(std::array<WorldVertex, 4>{
        {{-2, 0.1f, 2, kWhite}, {2, 0.1f, 2, kWhite}, {-2, 0.7f, 0, kWhite}, {2, 0.7f, 0, kWhite}}});
    PutRect(0, 0, 640, 480, 0xFF0000FF);
    PushObject(floor);
    PushObject(underside);
    PutRect(0, 300, 1, 1, 0xFFFF0000);
    const host::Screenshot shot = Show();
    EXPECT_EQ(shot.RgbAt(320, 268), 0x0000FFu);
    EXPECT_EQ(shot.RgbAt(320, 270), 0xFFFFFFu);
    EXPECT_EQ(shot.RgbAt(320, 200), 0x0000FFu);
    EXPECT_EQ(shot.RgbAt(0, 300), 0xFF0000u);
}

TEST_F(Renderer, AFullBatchRefusesOnlyTheRestOfThatFrame) {
    // Runs one past the capacity and gives each quad a pixel of its own, so the white pixels count
    // the accepted quads.
    for (int i = 0; i <= kQuadCapacity; ++i)
        PutRect(i % 640, i / 640, 1, 1, kWhite);
    EXPECT_EQ(RefusedCount(), 1);
    EXPECT_EQ(std::ranges::count(Show().pixels, 0xFFFF), kQuadCapacity);
    EXPECT_NE(AllocQuad(), nullptr);
}

TEST_F(Renderer, TheLowResolutionModeHalvesTheLinesAndPacesItself) {
    Create({.height = 240, .lowResolution = true});
    PutRect(0, 400, 1, 2, kWhite);
    const host::Screenshot shot = Show();
    EXPECT_EQ(shot.height, 240);
    EXPECT_EQ(shot.RgbAt(0, 200), 0xFFFFFFu);
    const uint64_t start = platform::NowMs();
    for (int frame = 0; frame < 60; ++frame)
        Flip();
    // Sixty waits of a whole 16 ms would give 960, so the pacing has to carry the fraction of
    // 16.67 ms from frame to frame.
    EXPECT_EQ(platform::NowMs() - start, 1000u);
}

}  // namespace
