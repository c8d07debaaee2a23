/*
 * Draws sprites, sprite groups, debug text and font glyphs on a test screen and checks the quads
 * they queue, or the pixels of a screenshot. Drawn is the usual path: it draws one primitive,
 * takes the queued quads and returns the first. Layout tests work on element 0 of a shared run,
 * which the fixture resets before each test.
 */
#include "battle/interface/overlay_layout.h"
#include "gfx/brightness.h"
#include "gfx/font.h"
#include "gfx/sprite_group.h"
#include "tests/support/screen_test.h"

namespace {

using Edges = std::array<float, 4>;

// A resident pattern of 384 x 384, and the run that holds just that.
constexpr int kSeal = 0;
constexpr LayoutRun kRun = overlay::kSpinSealRun;

class Sprites : public testing::Test {
protected:
    // The run is a constant, but the elements it refers to are not: without this reset, a position
    // or scale set by one test would carry over into the next.
    Sprites() { kRun[0] = {.pattern = kSeal}; }

    QuadSlot Drawn(CPrimitive&& primitive) { return Drawn(primitive); }
    QuadSlot Drawn(CPrimitive& primitive) {
        primitive.Draw();
        // Taking the quads empties the queue, so the next call sees its own quad first; at()
        // throws if nothing was queued.
        return screen.TakeQuads().at(0);
    }

    // Declared before the sprite, so it is built first and destroyed last.
    TestScreen screen{kBankCommonSet};
    CSprite sprite{kSeal};
};

TEST_F(Sprites, TrimsCutThePictureWithoutMovingWhatIsLeft) {
    const QuadSlot whole = Drawn(sprite);
    sprite.SetPos(10, 20);
    sprite.trim = {.left = 100, .bottom = 84};
    const QuadSlot trimmed = Drawn(sprite);
    // Edges run left, top, right, bottom: 10 + 100 = 110, 20, 10 + 384 = 394 and 20 + 384 - 84 =
    // 320.
    EXPECT_EQ(EdgesOf(trimmed), (Edges{110, 20, 394, 320}));
    EXPECT_FLOAT_EQ(trimmed.vertices[kTopLeft].u - whole.vertices[kTopLeft].u, 100.0f / kPageSide);

    sprite.flipH = true;
    const QuadSlot flipped = Drawn(sprite);
    // The trim belongs to the picture, not the screen: flipped, the 100 cut columns lie on the
    // right, so the left edge returns to 10 and the right becomes 294.
    EXPECT_EQ(EdgesOf(flipped), (Edges{10, 20, 294, 320}));
    EXPECT_EQ(flipped.vertices[kTopRight].u, trimmed.vertices[kTopLeft].u);
}

TEST_F(Sprites, BrightnessDimsAllButUnfadingAndMultiplyingSprites) {
    SetScreenBrightness(128);
    EXPECT_EQ(Drawn(sprite).vertices[0].color, 0xFF7F7F7Fu);
    // 128 halves each channel and truncates: 31 becomes 15 and the six-bit green 63 becomes 31.
    EXPECT_EQ(ApplyBrightness565(0xFFFF), 15 << 11 | 31 << 5 | 15);
    sprite.noFade = true;
    EXPECT_EQ(Drawn(sprite).vertices[0].color, kArgbWhite);
    // An alpha of zero does not stop a multiplying sprite from being queued, unlike the faint
    // plain one in the next test.
    DrawPattern(kSeal, 0, 0, 1, 0x00FFFFFF, BlendKind::Multiply);
    EXPECT_EQ(screen.TakeQuads().at(0).vertices[0].color, 0x00FFFFFFu);
}

TEST_F(Sprites, WhatCannotBeSeenIsNotQueued) {
    DrawPattern(kSeal, 0, 0, 1, 0x07FFFFFF);
    DrawPattern(kSeal, 0, 0, 0);
    DrawPattern(-1, 0, 0);
    DrawPattern(2056, 0, 0);
    DrawPattern(overlay::kStripPattern, 0, 0);  // its bank is not loaded
    CSpriteGroup(-1).Draw();
    kRun[0].Show(30000);
    kRun.Draw();
    kRun.HideAll();
    kRun.Draw();
    EXPECT_TRUE(screen.TakeQuads().empty());
}

TEST_F(Sprites, ASpriteTurnedToItsBackKeepsItsWinding) {
    for (int CPrimitive::*angle : {&CPrimitive::angleX, &CPrimitive::angleY, &CPrimitive::angleZ}) {
        for (const int degrees : {30, 150, 200, -60}) {
            sprite.SetPattern(kSeal);
            sprite.*angle = degrees;
            const auto [a, b, c, d] = Drawn(sprite).vertices;
            // The cross product of two edges from the first corner gives the winding. Past 90
            // degrees about X or Y the quad shows its back, which would turn the sign negative if
            // the corners were left in order.
            EXPECT_GT((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0) << degrees;
            EXPECT_NEAR((a.x + d.x) / 2, 191.5f, 1);
        }
    }
}

TEST_F(Sprites, AGroupScalesFlipsAndTurnsItsElementsAboutItself) {
    kRun[0].MoveTo(116, 16);
    CSpriteGroup group(kRun.first);
    // The width is measured from the group's origin to the element's far edge: 116 + 384.
    ASSERT_EQ(group.Width(), 500);
    group.SetScale(0.5f);
    EXPECT_EQ(EdgesOf(Drawn(group)), (Edges{58, 8, 250, 200}));

    SetGroupCentreScaling();
    // Centre scaling shifts the element by half the size it lost, (384 - 192) / 2 = 96, so 58
    // becomes 154 and 8 becomes 104.
    EXPECT_EQ(EdgesOf(Drawn(group)), (Edges{154, 104, 346, 296}));

    group.angleZ = 180;
    // The half turn is about the middle of the scaled 250 x 200 group: the left edge 58 goes to
    // 250 - 58 = 192, the right edge 250 to 0.
    EXPECT_EQ(EdgesOf(Drawn(group)), (Edges{192, 192, 0, 0})) << "and centre scaling lasts for one draw";

    group.angleZ = 0;
    group.flipH = true;
    EXPECT_NEAR(EdgesOf(Drawn(group))[0], 0, 1);
}

TEST_F(Sprites, ElementsAreCentredAndAlignedByTheirPatternsSize) {
    LayoutElement& element = kRun[0];
    element.SetScale(0.5f);
    PlaceLayoutElement(element, 320, 240);
    // Placing centres by the scaled size, 320 - 192 / 2; the aligning below moves by the unscaled
    // one, 224 - 384 / 2 = 32.
    EXPECT_EQ(element.x, 224);
    AlignLayoutElement(element, Anchor::CenterX, Anchor::Left);
    AlignLayoutElement(element, Anchor::Top, Anchor::Bottom);
    // Mixes a vertical with a horizontal anchor, and leaves the element where it is.
    AlignLayoutElement(element, Anchor::Top, Anchor::Right);
    EXPECT_EQ(element.x, 32);
    EXPECT_EQ(element.y, 528);
}

TEST_F(Sprites, DebugTextComesInTwoSizes) {
    InitDebugFont();
    DebugPrintXY(320, 240, "%c%c", 'A', 0xC1);
    SetDebugTextSmall(true);
    DrawDebugString(10, 20, kArgbWhite, "AB");
    const std::vector<QuadSlot> quads = screen.TakeQuads();
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(EdgesOf(quads[1]), (Edges{330, 336, 340, 352}));
    // 0xC1 without its high bit is 0x41, the letter A.
    EXPECT_EQ(quads[1].vertices[0].v, quads[0].vertices[0].v) << "the high bit is ignored";
    EXPECT_EQ(EdgesOf(quads[3]), (Edges{18, 20, 26, 28}));
}

TEST_F(Sprites, TheConsoleKeepsItsLastSixteenLines) {
    for (int line = 1; line <= 36; ++line) {
        ConsolePrintf("line %d", line);
    }
    EXPECT_EQ(GetConsoleLine(3), "line 36");
    EXPECT_EQ(GetConsoleLine(4), "line 21");
}

TEST_F(Sprites, AGlyphIsDrawnInTheTextColourAndAnUnknownCodeIsBlank) {
    constexpr int kBlackSquare = 0x81A1;
    LoadFont();
    SetTextColor(0xFFFF0000);
    int x = 0;
    for (const int code : {kBlackSquare, 0x9000, 0x41, 0xFFFF}) {
        DrawFontChar(code, x++ * kGlyphSize, 0);
    }
    const host::Screenshot shot = screen.Shoot();
    for (int cell = 0; cell < 4; ++cell) {
        // Samples one point inside each cell; the filled square covers it, the three unknown codes
        // leave it black.
        EXPECT_EQ(shot.RgbAt(cell * kGlyphSize + 12, 12), cell == 0 ? 0xFF0000u : 0u);
    }
}

}  // namespace
