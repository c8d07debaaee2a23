/*
 * Checks how key lists become element values at a given frame, and how a track template expands
 * into separate keys for each item. The animation tests pass keys, an element and a frame, then
 * read back the fields; the template test compares the arrays that BuildLayout fills.
 */
#include "gfx/keyframes.h"

#include <gtest/gtest.h>

#include "gfx/motion.h"

namespace {

TEST(Keyframes, PositionsRunBetweenKeysAndHoldOutsideThem) {
    // Two keys share frame 20: the ramp heads for the first and the last takes over on arrival.
    // Frame 13 is 3/10 of the way, so y is 100 - 30 = 70.
    constexpr PairKey kKeys[] = {{10, 0, 100}, {20, 100, 0}, {20, 500, 500}};
    const struct {
        int frame, x, y;
    } cases[] = {{-5, 0, 100}, {10, 0, 100}, {13, 30, 70}, {15, 50, 50}, {20, 500, 500}, {999, 500, 500}};
    for (const auto [frame, x, y] : cases) {
        LayoutElement element;
        AnimPosition(kKeys, element, frame);
        EXPECT_EQ(std::pair(int{element.x}, int{element.y}), std::pair(x, y)) << "frame " << frame;
    }
}

TEST(Keyframes, AnElementTrackTurnsTheElementWhiteButAnAlphaTrackKeepsItsColour) {
    constexpr ElementKey kElementKeys[] = {{0, 0, 0, 100, 200, 0, 0}, {10, 10, 20, 200, 100, 90, 100}};
    LayoutElement element = {.color = 0xFF123456};
    AnimAlpha(KeyList<ValueKey>{{0, 0}, {10, 100}}, element, 5);
    // Half of 255 is 127.5, which the alpha track cuts to 0x7F and the element track below rounds
    // to 0x80.
    EXPECT_EQ(element.color, 0x7F123456u);
    AnimAlpha(KeyList<ValueKey>{{0, 255}}, element, 5);
    EXPECT_EQ(element.color, 0xFF123456u);

    AnimElement(kElementKeys, element, 5);
    EXPECT_EQ(element.color, 0x80FFFFFFu);
    EXPECT_EQ(element.angleZ, 45);
    EXPECT_FLOAT_EQ(element.scaleX, 1.5f);
    AnimElement(kElementKeys, element, 10);
    EXPECT_EQ(element.color, kArgbWhite);
}

TEST(Keyframes, OnlyTheTrimsInUseAreAnimated) {
    LayoutElement element = {.flags = ElementFlag::TrimBottom};
    // With just the bottom trim flagged, the key's 9 reaches b and its 7 is dropped.
    AnimSize(KeyList<PairKey>{{0, 7, 9}}, element, 0);
    EXPECT_EQ(element.a, 0);
    EXPECT_EQ(element.b, 9);
}

TEST(Keyframes, PlainValuesTruncateTowardsTheEarlierKey) {
    // The change is truncated, not the result: 1.5 becomes 1, giving 10 + 1 going up and 15 - 1
    // going down.
    EXPECT_EQ(InterpKeys(KeyList<ValueKey>{{0, 10}, {10, 15}}, 3), 11);
    EXPECT_EQ(InterpKeys(KeyList<ValueKey>{{0, 15}, {10, 10}}, 3), 14);
    const FloatPairKey middle = InterpKeys2f(KeyList<FloatPairKey>{{0, 0, 10}, {10, 10, 0}}, 4);
    EXPECT_FLOAT_EQ(middle.a, 4);
    EXPECT_FLOAT_EQ(middle.b, 6);
}

TEST(Keyframes, ATemplateGivesEachItemItsOwnKeys) {
    constexpr TrackTemplate::Item kItems[] = {{.x = 30, .y = 5}, {.isReference = true, .width = 21, .height = 10}};
    constexpr PairKey kPath[] = {{40, 100, 200}, {60, 110, 210}};
    constexpr ValueKey kFades[] = {{20, 1}, {50, 2}, {70, 3}, {80, 4}};
    std::array<PairKey, 6> paths;
    std::array<ValueKey, 6> fades;
    const TrackTemplate::Track tracks[] = {TrackTemplate::SharedPath{kPath, paths},
                                           TrackTemplate::PerItem<ValueKey>{kFades, fades},
                                           TrackTemplate::SharedPath{kPath, {}}};
    BuildLayout({.frameOffset = 30, .leadingKey = true, .items = kItems, .tracks = tracks});

    // Frames lose the offset of 30, and a leading key at 0 repeats the first value. The first
    // item's x is 100 + 30 - 21 / 2 = 120, half the reference's width being taken off; the
    // reference itself keeps the path as written.
    constexpr PairKey kPaths[] = {{0, 120, 200}, {10, 120, 200}, {30, 130, 210},
                                  {0, 100, 200}, {10, 100, 200}, {30, 110, 210}};
    // Each item takes two of the four fades. Frame 20 - 30 would be negative and is held at 0,
    // hence the two equal keys at the start.
    constexpr ValueKey kAlphas[] = {{0, 1}, {0, 1}, {20, 2}, {0, 3}, {40, 3}, {50, 4}};
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(std::tie(paths[i].frame, paths[i].a, paths[i].b), std::tie(kPaths[i].frame, kPaths[i].a, kPaths[i].b))
            << i;
        EXPECT_EQ(std::tie(fades[i].frame, fades[i].value), std::tie(kAlphas[i].frame, kAlphas[i].value)) << i;
    }
}

}  // namespace
