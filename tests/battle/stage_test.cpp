// The stage's files and tiles, its light, and its darkening.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "base/pk3.h"
#include "battle/camera/camera.h"
#include "battle/presentation/height_tint.h"
#include "battle/stage/bg_disp.h"
#include "gfx/game_graphics.h"
#include "host/sim/sim_host.h"

namespace {

// Builds a valid packed file without a compressor. A flag word of zero marks the items after it as
// literals of two bytes each, so a new word is due after twice as many bytes as it has items.
std::vector<std::uint8_t> PackAsLiterals(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> packed;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % (2 * kPk3ItemsPerFlagWord) == 0) packed.insert(packed.end(), {0, 0});
        packed.push_back(bytes[i]);
    }
    return packed;
}

class Stage : public testing::Test {
protected:
    static constexpr int kStage = 5;
    static constexpr size_t kLayerBytes = kStageHeaderBytes + kStageTileCount * kStageTileBytes;

    // The graphics must exist before the background is set up on them. Stage 0 is installed beside
    // the tested one so that a test can switch away and make the layers load afresh.
    Stage() {
        host.echoLog = false;
        GetGraphics().Create({});
        GetBgDisp().Init(GetGraphics());
        ResetStageAndCamera();
        SetCameraView(kStageCentreX, kViewHeight / 2, kViewWidth);
        for (const char letter : {'a', 'b'}) {
            Install(kStage, letter);
            Install(0, letter);
        }
    }

    ~Stage() override { GetGraphics().Destroy(); }

    static std::string PathOf(int stage, char letter) {
        return "flashrom\\bg\\stage0" + std::to_string(stage) + "_" + letter + ".pk3";
    }

    // Writes a layer that is all zeros but for its format, stored with the lowest byte first.
    // Installing again replaces the earlier file, which is how a test damages a layer or mends it.
    void Install(int stage, char letter, size_t size = kLayerBytes, std::uint32_t format = kStageFormatDxt1) {
        std::vector<std::uint8_t> bytes(size);
        for (int i = 0; i < 4; ++i) {
            bytes[kStageFormatOffset + i] = static_cast<std::uint8_t>(format >> 8 * i);
        }
        host.files.Replace(PathOf(stage, letter), PackAsLiterals(bytes));
    }

    // The far layer is the filtered one.
    static std::vector<QuadSlot> DrawLayer(StageLayer layer) {
        // Flip starts a new frame, so the queue holds the quads of this one draw. Each call
        // therefore also counts as a frame for the darkening.
        GetGraphics().Flip();
        DrawBattleStage();
        std::vector<QuadSlot> quads;
        for (const QuadSlot& quad : GetGraphics().QueuedQuads()) {
            if (quad.flags.Test(QuadFlag::LinearFilter) == (layer == StageLayer::Far)) quads.push_back(quad);
        }
        return quads;
    }

    host::SimHost& host = host::SimHost::Current();
};

TEST_F(Stage, TheTilesCoverTheScreenExactlyFromEveryView) {
    SetBgStage(kStage);
    for (const CameraView view :
         {CameraView{320, 240, 640}, {1712, 240, 640}, {528.32f, 396.24f, 1056.64f}, {1000.3f, 500, 777}}) {
        SetCameraView(view.x, view.y, view.width);
        float area = 0;
        for (const QuadSlot& quad : DrawLayer(StageLayer::Near)) {
            const QuadVertex& corner = quad.vertices[kTopLeft];
            area += (quad.vertices[kBottomRight].x - corner.x) * (quad.vertices[kBottomRight].y - corner.y);
        }
        // The view may lie at an end of the stage, at its widest or between whole pixels, and the
        // tiles must still be cut to the screen: a gap makes the sum smaller than 640 times 480,
        // an overlap makes it larger.
        EXPECT_EQ(area, kScreenWidth * kScreenHeight) << view.x;
    }
}

TEST_F(Stage, TheFarLayerLagsBehindTheCamera) {
    SetBgStage(0);
    SetCameraView(1712, 240, 640);
    const auto hasEdgeAt = [](const std::vector<QuadSlot>& quads, float x) {
        return std::ranges::any_of(quads, [&](const QuadSlot& quad) { return quad.vertices[kTopLeft].x == x; });
    };
    // The view's left edge is at 1712 - 320 = 1392, and the near layer moves by all of it.
    constexpr float kSixthColumn = 6 * kStageTileSize - (1712 - 320) - kHalfPixel;
    EXPECT_TRUE(hasEdgeAt(DrawLayer(StageLayer::Near), kSixthColumn));
    // The far layer trails by a tenth of 1392, with the fraction dropped, so the same column
    // stands 139 pixels further right.
    EXPECT_TRUE(hasEdgeAt(DrawLayer(StageLayer::Far), kSixthColumn + 139));
}

TEST_F(Stage, ABadLayerIsNamedOnceAndLeftOut) {
    constexpr std::uint32_t kTwoByteFormat = 25;
    const std::function<void()> damages[] = {
        [&] { Install(kStage, 'b', kLayerBytes - 2); },
        [&] { Install(kStage, 'b', kLayerBytes, kTwoByteFormat); },
        [&] { host.files.Hide(PathOf(kStage, 'b')); },
    };
    for (int reports = 0; const auto& damage : damages) {
        // Going to stage 0 first makes the next SetBgStage load the damaged file. Each damage
        // starts from the state the last one left, and hiding the file comes last.
        SetBgStage(0);
        damage();
        SetBgStage(kStage);
        // The log is not cleared between the passes, so the count must rise by exactly one for
        // each load.
        EXPECT_EQ(host.CountLogLines("stage05_b.pk3"), ++reports);
        EXPECT_TRUE(DrawLayer(StageLayer::Far).empty());
        EXPECT_FALSE(DrawLayer(StageLayer::Near).empty());
    }
}

TEST_F(Stage, TheBackdropOutlastsItsRequestAndTheStageFadesBackIn) {
    SetBgStage(kStage);
    // The request lasts 40 frames and the backdrop 16 more, during which the stage is not drawn at
    // all.
    for (int frame = 0; frame < 40 + 16; ++frame) {
        GetCamera().darkenRequested = frame < 40;
        ASSERT_TRUE(DrawLayer(StageLayer::Near).empty()) << frame;
        ASSERT_TRUE(GetCamera().backdropShown);
    }
    // The first frame of the stage has a brightness of 15, and each one after it adds 16, so the
    // 16th reaches 15 + 15 * 16 = 255.
    EXPECT_EQ(DrawLayer(StageLayer::Near).at(0).vertices[0].color, 0xFF0F0F0F);
    for (int frame = 0; frame < 14; ++frame) {
        DrawLayer(StageLayer::Near);
    }
    EXPECT_EQ(DrawLayer(StageLayer::Near).at(0).vertices[0].color, 0xFFFFFFFF);
}

TEST_F(Stage, ItsLightDimsTheFeetButNotTheHead) {
    SetBgStage(kStage);
    // All corners start at ground level and one is raised to 250 before the tint. The raised
    // corner keeps its colour, a corner on the ground drops to A4, and the alpha of 80 stays in
    // both.
    std::array<QuadVertex, 4> quad;
    quad.fill({.y = WorldToScreen(0, 0, 0).y, .color = 0x80FFFFFF});
    quad[kTopLeft].y = WorldToScreen(0, 250, 0).y;
    TintByHeight(quad);
    EXPECT_EQ(quad[kTopLeft].color, 0x80FFFFFF);
    EXPECT_EQ(quad[kBottomLeft].color, 0x80A4A4A4);
}

}  // namespace
