// A forest shrine of stone guardians in shafts of green light.
#include "content/stages/art/kit.h"

namespace content::scenery {
namespace {

// Paints a forest and, before it, a shrine on a terrace flanked by stone figures. The forest
// painter lays down ever thicker trunks with green haze between them; the sanctum painter then
// goes from shrine to floor to the figures standing on it. One set of sunbeams serves both
// painters, so the shafts line up between the far and the near picture. Two heights carry the
// layout: the terrace's top edge and the line where the floor begins.
constexpr float kFloorBack = 1346;
constexpr float kTerrace = 1262;
constexpr Color kGreenAir = Rgb(0x6C9C68);
constexpr Color kStone = Rgb(0x5C6858);
constexpr Color kMoss = Rgb(0x48702C);
constexpr Color kBark = Rgb(0x4C4030);
constexpr Color kSpirit = Rgb(0xB0F0A0);
constexpr Color kLeaves[] = {Rgb(0x2C5430), Rgb(0x3C682C), Rgb(0x244838)};
constexpr BuildingLook kShrine = {
    .timber = Rgb(0x584430), .wall = Rgb(0x404834), .tiles = Rgb(0x3C6440), .window = Rgb(0xA8D880)};
constexpr Shafts kSunbeams = {
    .source = {1500, 330}, .direction = 116, .spread = 36, .reach = 1700, .color = Rgb(0xD8F8A0), .strength = 0.55f};

void PaintForest(Painting& p) {
    Sky(p, {{0, Rgb(0x1C3C28)}, {650, Rgb(0x78A868)}, {1000, Rgb(0xA8C880)}, {1300, Rgb(0x4C7C58)}});
    // Thin trunks stand for distant ones and come first, so they end up under three coats of haze
    // and the thickest under one. Spacing grows with width: 102, about 181 and about 332.
    for (const float width : {20.0f, 42.0f, 84.0f}) {
        Spread(0, kStageArea.width, width * 3.6f + 30, [&](float x) {
            Trunk(p, {x + p.Chance(-1, 1) * width, 1400}, width * p.Chance(0.7f, 1.2f), 0, kBark);
        });
        Spread(0, kStageArea.width, 260, [&](float x) {
            Foliage(p, Around({x, p.Chance(620, 1050) - width * 4}, 150, 56), p.AnyOf(kLeaves), 5 + width / 24);
        });
        // The second strength falls as the trunks thicken, from about 0.48 to 0.41 to 0.27, so the
        // nearest row is veiled least.
        Haze(p, kStageArea, kGreenAir, 0.1f, 0.55f - width / 300);
    }
    Thicket(p, Rows(-60, 300), kLeaves, 13);
    Vines(p, Rows(240, 900), 46, kLeaves[1]);
    CastShafts(p, kSunbeams);
}

void PaintShrine(Painting& p) {
    // The thicket runs 10 below the terrace edge, and the masonry painted later from kTerrace down
    // covers that overlap, which leaves no gap between them.
    Thicket(p, Rows(1105, kTerrace + 10), kLeaves, 5);
    Mist(p, Rows(1060, 1340), kGreenAir, 0.5f);
    Tower(p, Standing({kMiddle, kTerrace}, 220, 104), 2, 0.6f, kShrine);
    Vines(p, {860, 1150, 312, 60}, 16, kMoss);
    SacredRope(p, {{920, 1178}, {1112, 1178}, 12}, 7);
    Masonry(p, Rectangle(Rows(kTerrace, kFloorBack)), kStone, {56, 22});
    Grass(p, Rows(kTerrace, kTerrace + 4), 420, 14, kMoss);
    Vines(p, Rows(kTerrace, kFloorBack - 10), 130, kMoss);
    // The height is the difference of the two levels, 1346 - 1262 = 84, so the flight spans the
    // terrace wall exactly. It comes after the masonry and its vines so that neither shows across
    // the steps.
    Stairs(p, Standing({kMiddle, kFloorBack}, 260, kFloorBack - kTerrace), 8, 44, kStone);
    Mist(p, Rows(1150, 1420), Rgb(0x487458), 0.4f);
}

void PaintGiants(Painting& p) {
    Rock(p, Standing({150, 1350}, 760, 560), kStone, kMoss);
    Trunk(p, {470, 1356}, 190, 420, kBark);
    Foliage(p, {290, 300, 480, 280}, kLeaves[0], 9);
    // The rope runs from 364 to 578, slightly past both sides of the trunk, which is 190 thick
    // about x = 470 and so spans 375 to 565. Move the trunk and the rope must move with it.
    SacredRope(p, {{364, 1090}, {578, 1090}, 18}, 15);
    Rock(p, Standing({1930, 1350}, 480, 400), kStone, kMoss);
    Tree(p, {1700, 1350}, 470, {.bark = kBark, .leaves = kLeaves[1]});
}

void PaintSanctum(Painting& p) {
    PaintShrine(p);
    Floor(p, {.back = kFloorBack,
              .paving = Paving::Cobbles,
              .color = Rgb(0x68705C),
              .second = Rgb(0x586254),
              .size = {110, 110},
              .growth = kMoss.WithAlpha(0.55f)});
    FrameFloor(p, kFloorBack, Rgb(0x0C1C14));
    // Painted after the floor because the trunk and the rocks reach down to between 1350 and 1356,
    // below the floor's back edge at 1346. The floor would otherwise cut off their feet.
    PaintGiants(p);
    for (const float side : {-1.0f, 1.0f}) {
        Guardian(p, {kMiddle + side * 250, 1354}, 290, kStone, kSpirit);
        Guardian(p, {kMiddle + side * 830, 1360}, 240, kStone, kSpirit);
        // The vines hang over the inner pair of figures, from 1134 to 1246, so they have to be
        // painted after them.
        Vines(p, Around({kMiddle + side * 290, 1190}, 26, 56), 5, kMoss);
        StoneLantern(p, {kMiddle + side * 400, 1362}, 118, kStone, kSpirit);
    }
    for (const float x : {40.0f, 290.0f, 560.0f, 690.0f, 860.0f, 1180.0f, 1345.0f, 1530.0f, 1720.0f, 1980.0f}) {
        // Shifting the centre by half the width puts the rock's left edge at x, where the fern is
        // then planted in front of it.
        Rock(p, Standing({x + 30, 1362}, 60, 28), kStone, kMoss);
        Fern(p, {x, 1360}, p.Chance(46, 76), Rgb(0x548838));
    }
    Grass(p, Rows(1350, 1366), 200, 15, kMoss);
    for (const float x : {380.0f, 880.0f, 1130.0f, 1560.0f}) {
        Illuminate(p, Around({x, p.Chance(1390, 1440)}, 190, 44), kSunbeams.color, 0.9f);
    }
    // Repeated here over the finished foreground, so the light also falls across the figures and
    // not just the forest.
    CastShafts(p, kSunbeams);
    Motes(p, Rows(950, 1420), 200, 2, kSpirit);
}

}  // namespace

extern const Scene kMossySanctum = {
    {.sun = Rgb(0xD8F0A0), .shade = Rgb(0x081812), .side = 1}, PaintForest, PaintSanctum};

}  // namespace content::scenery
