// A mountain terrace of lightning rods under a storm.
#include "content/stages/art/kit.h"

namespace content::scenery {
namespace {

// Paints a storm over mountains and a wet terrace with four copper rods. The far painter
// sandwiches its lightning between two banks of cloud; the near one goes from crags to floor to
// the figures and rods on it. Each rod hands back a point near its top, and the strings of flags
// are hung from these points, so the rods have to be painted first. Bolt colour and rain slant are
// the same in both painters, which keeps them one storm.
constexpr float kFloorBack = 1346;
constexpr Point kStrike = {1130, 960};
constexpr Color kBolt = Rgb(0xA8B8FF);
constexpr Color kRainHaze = Rgb(0x586488);
constexpr Color kGranite = Rgb(0x545C6C);
constexpr Color kCopper = Rgb(0x8C5C3C);
constexpr BuildingLook kMonastery = {.timber = Rgb(0x3C3444), .wall = Rgb(0x60647C), .tiles = Rgb(0x2C4450)};

void PaintStorm(Painting& p) {
    Sky(p, {{0, Rgb(0x10121E)}, {850, Rgb(0x282C48)}, {1200, Rgb(0x707CA4)}});
    Clouds(p, {.area = Rows(760, 1250),
               .lit = Rgb(0x98A0CC),
               .dark = Rgb(0x303654),
               .sun = kStrike,
               .size = {330, 120},
               .cover = 0.7f});
    Aura(p, Around(kStrike + Point{0, 100}, 420, 260), kBolt, 0.45f);
    Lightning(p, kStrike, {1190, 1200}, kBolt, 3);
    Lightning(p, {420, 860}, {330, 1220}, kBolt, 2);
    Lightning(p, {1650, 560}, {1760, 1200}, kBolt, 3);
    // This second bank reaches down to 1110 and is painted over the bolts, which run on to 1200 or
    // 1220. Their upper parts are therefore mostly hidden and they seem to break out of the cloud.
    Clouds(p, {.area = Rows(-200, 1110),
               .lit = Rgb(0x626894),
               .dark = Rgb(0x141626),
               .sun = kStrike,
               .size = {430, 240},
               .cover = 0.85f});
    Mountains(p, {.crest = 1130,
                  .relief = 130,
                  .width = 260,
                  .color = Rgb(0x404868),
                  .haze = kRainHaze,
                  .hazeDepth = 150,
                  .snow = 50});
    Tower(p, Standing({850, 1186}, 84, 26), 3, 0.7f, kMonastery);
    // The rock's box begins at 1155, which is 31 above the tower's foot at 1186. Painting it
    // second lets it hide the tower's base, so the building looks rooted in it.
    Rock(p, Standing({850, 1380}, 250, 225), Rgb(0x444C68));
    Mist(p, Rows(1190, 1400), kRainHaze, 0.9f);
    Mountains(
        p,
        {.crest = 1240, .relief = 110, .width = 200, .color = Rgb(0x282E48), .haze = Rgb(0x444E70), .hazeDepth = 130});
    Streaks(p, Rows(0, 1400), 3200, {-14, 44}, kBolt.WithAlpha(0.2f));
}

// Answers the tip.
Point PaintRod(Painting& p, Point foot, float height) {
    constexpr int kInsulators = 5;
    // Smaller y is higher. The point given back at the end is not this one but the centre of the
    // glowing ball 36 below it: a foot at 1364 with height 480 gives a tip at 884 and a result at
    // 920.
    const Point tip = foot - Point{0, height};
    p.ShadowAround(foot, 34);
    p.Rod(Polyline({foot, tip}), kCopper, 7);
    // The windings run from half the height down to 70 above the foot, which is where the stone
    // base starts. The height has to be over 140 for that range to hold anything; the shortest
    // rod, 290, still has windings from 1219 to 1294.
    Spread(foot.y - height * 0.5f, foot.y - 70, 6, [&](float y) {
        p.Rod(Cord({foot.x - 11, y}, {foot.x + 11, y - 3}, 2), kCopper, 4.5f);
    });
    for (int i = 0; i < kInsulators; ++i) {
        // The discs begin at 0.54 of the height, just above the windings, and climb 13 at a time
        // while their radius goes 24, 21, 18, 15, 12. More than eight of them would bring the
        // radius down to zero.
        p.Ball(Ellipse(foot - Point{0, height * 0.54f + i * 13}, 24 - 3.0f * i, 6), Rgb(0x98A4B8));
    }
    Hoop(p, tip + Point{0, 36}, {26, 26}, 0, 4, kCopper);
    p.Relief(Diamond(tip, 6, 22), kBrass, 1);
    p.Ball(Circle(tip + Point{0, 36}, 10), kBolt);
    // The half outline is mirrored into a block 40 wide on top, 60 at the bottom and 70 high. It
    // is painted after the rod to hide the rod's lower end, and the cap that follows covers the
    // block's upper edge.
    Masonry(p, Symmetric({{20, -70}, {30, 0}}).Moved(foot), kGranite, {22, 14});
    p.Block(Standing(foot - Point{0, 66}, 54, 10), kGranite);
    Shine(p, tip + Point{0, 36}, 90, kBolt);
    return tip + Point{0, 36};
}

void PaintTerrace(Painting& p) {
    constexpr Color kFlags[] = {Rgb(0x885038), Rgb(0x486888), Rgb(0x8C8460), Rgb(0x487060)};
    constexpr TreeLook kWindPine = {.bark = Rgb(0x3C3440), .leaves = Rgb(0x284448), .lean = 0.3f};
    Rock(p, Standing({90, 1350}, 560, 470), kGranite);
    Pine(p, {300, 1230}, 280, kWindPine, Rgb(0x486C6C));
    Rock(p, Standing({330, 1350}, 330, 190), kGranite);
    Tower(p, Standing({1990, 1310}, 260, 130), 3, 0.76f, kMonastery);
    Masonry(p, Rectangle({1840, 1310, 220, 40}), kGranite, {40, 18});
    Floor(
        p,
        {.back = kFloorBack, .paving = Paving::Rings, .color = kGranite, .second = Rgb(0x485060), .size = {150, 110}});
    FloorSeal(p, 280, kCopper, 8);
    // Goes 1 below the floor's back edge and is painted after the floor, so no line of background
    // shows beneath it.
    Balustrade(p, Rows(kFloorBack - 50, kFloorBack + 1), kGranite, kCopper);
    // Runs while only the crags, the tower, the floor and the balustrade are there. The figures
    // and rods are added later and are not yet in the picture at this point.
    Reflect(p, {.area = Rows(kFloorBack, 1536), .strength = 0.55f, .sky = Rgb(0x7884B0), .puddles = 0.8f});
    FrameFloor(p, kFloorBack, Rgb(0x0E101C));
    Guardian(p, {590, 1358}, 250, kGranite, kBolt);
    Guardian(p, {1442, 1358}, 250, kGranite, kBolt);
    const Point outerLeft = PaintRod(p, {170, 1364}, 480);
    const Point left = PaintRod(p, {760, 1358}, 320);
    const Point right = PaintRod(p, {1272, 1358}, 320);
    const Point outerRight = PaintRod(p, {1660, 1364}, 290);
    // The offsets drop the string below the glowing balls: it runs from {170, 960} to {760, 1104}.
    // The second string begins at the third rod, so the span between the two middle rods stays
    // open.
    Bunting(p, {outerLeft + Point{0, 40}, left + Point{0, 30}, 50}, 20, kFlags);
    Bunting(p, {right + Point{0, 30}, outerRight + Point{0, 30}, 30}, 20, kFlags);
    Illuminate(p, Around({1100, 1400}, 560, 120), kBolt, 0.6f);
    Streaks(p, Rows(780, 1536), 1500, {-14, 44}, kBolt.WithAlpha(0.22f));
    for (int i = 0; i < 150; ++i) {
        const float radius = p.Chance(4, 11);
        // Rings of rain on the wet floor. One radius serves both axes, with the height a quarter
        // of the width, so every ring is seen at the same low angle. Braces evaluate their parts
        // from left to right, so x is drawn before y.
        p.Stroke(Ellipse({p.Chance(0, 2048), p.Chance(1366, 1520)}, radius, radius / 4), kBolt.WithAlpha(0.25f), 1);
    }
}

}  // namespace

extern const Scene kThunderheadTerrace = {
    {.sun = Rgb(0xC0CCFF), .shade = Rgb(0x0C0E1A), .side = 1}, PaintStorm, PaintTerrace};

}  // namespace content::scenery
