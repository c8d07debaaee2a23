// A frozen palace garden of blue-and-white tile.
#include "content/stages/art/kit.h"

namespace content::scenery {
namespace {

// Paints a snowbound court in layers: sky, hills and distant palace first, then side towers, the
// tiled wall, the floor and the garden in front. The palace buildings share kPalace, so its snow
// and glaze stay the same near and far. Snowflakes are scattered twice, once behind the wall and
// once over the finished picture, which puts the viewer inside the snowfall.
constexpr float kFloorBack = 1342;
constexpr float kWallTop = 1216;
constexpr Point kLowSun = {790, 1050};
constexpr Color kFrostHaze = Rgb(0x98ACD0);
constexpr Color kSnow = Rgb(0xBCCAE4);
constexpr Color kCobalt = Rgb(0x28448C);
constexpr Color kGlaze = Rgb(0x9CACC8);
constexpr BuildingLook kPalace = {.timber = kCobalt,
                                  .wall = kGlaze,
                                  .tiles = Rgb(0x2C4C94),
                                  .window = Rgb(0xE8C088),
                                  .trim = Rgb(0xA8A8A0),
                                  .snow = kSnow};

void PaintWinter(Painting& p) {
    Sky(p, {{0, Rgb(0x243868)}, {750, Rgb(0x4C68A4)}, {1050, Rgb(0x8C9CC8)}, {1200, Rgb(0xD0BCC4)}});
    Sun(p, kLowSun, 18, Rgb(0xC8B8A8));
    // A faint ring round the low sun, at only 7 percent opacity, reads as a halo in icy air.
    p.Stroke(Circle(kLowSun, 150), kWhite.WithAlpha(0.07f), 12);
    Clouds(p, {.area = Rows(200, 1000),
               .lit = Rgb(0xC8C8E0),
               .dark = Rgb(0x546CA4),
               .sun = kLowSun,
               .size = {600, 130},
               .cover = 0.45f});
    Mountains(p, {.crest = 1020,
                  .relief = 150,
                  .width = 380,
                  .color = Rgb(0x546C9C),
                  .haze = kFrostHaze,
                  .hazeDepth = 220,
                  .snow = 150});
    // The feet of these buildings, at rows 1220 and 1214, lie below the masonry's top at 1196, so
    // the wall painted later hides them.
    Pagoda(p, {720, 1220}, 50, 5, kPalace);
    Pagoda(p, {1312, 1220}, 50, 5, kPalace);
    Tower(p, Standing({kMiddle, 1214}, 330, 62), 3, 0.66f, kPalace);
    Haze(p, Rows(950, 1300), kFrostHaze, 0, 0.55f);
    Motes(p, Rows(0, 1250), 1300, 2, kWhite.WithAlpha(0.7f));
}

void PaintTiledWall(Painting& p) {
    Masonry(p, Rectangle(Rows(kWallTop - 20, kFloorBack)), kGlaze, {26, 22});
    Spread(kMiddle - 1100, kMiddle + 1100, 200, [&](float x) {
        const Point center = {x, 1272};
        p.Fill(Circle(center, 36), kSnow);
        Seal(p.GetCanvas(), center, 33, kCobalt);
        // The ring is stroked last at radius 37 and width 5, covering 34.5 to 39.5 and with it the
        // edge of the snow disc at 36.
        p.Rod(Circle(center, 37), kCobalt, 5);
        // Half a step of 200 to the side puts the pillar midway between two medallions.
        Pillar(p, Standing({x + 100, kFloorBack}, 18, kFloorBack - kWallTop), kCobalt, kGlaze);
    });
    Frieze(p, Rows(kFloorBack - 24, kFloorBack), kCobalt, kGlaze);
    p.ShadowBelow(Rows(kWallTop, kWallTop + 80), 0.65f);
    // The roof covers rows 1182 to 1218, hiding the raw top of the masonry at 1196 and the pillar
    // heads at 1216. It must follow both.
    Roof(p, {-100, kWallTop - 34, 2248, 36}, kPalace);
}

void PaintCourt(Painting& p) {
    constexpr TreeLook kSnowPine = {.bark = Rgb(0x3C3848), .leaves = Rgb(0x244450), .lean = 0.15f};
    constexpr Color kPlumBlossom[] = {Rgb(0xB83048), Rgb(0xD05868)};
    Tower(p, Standing({270, 1220}, 600, 130), 3, 0.8f, kPalace);
    Tower(p, Standing({1762, 1220}, 600, 130), 3, 0.8f, kPalace);
    PaintTiledWall(p);
    Haze(p, Rows(700, kFloorBack), Rgb(0x546CA4), 0.1f, 0.3f);
    Floor(p, {.back = kFloorBack,
              .paving = Paving::Diamonds,
              .color = Rgb(0x8498BC),
              .second = Rgb(0x38528C),
              .size = {170, 210},
              .growth = kSnow.WithAlpha(0.38f)});
    Reflect(p, {.area = Rows(kFloorBack, 1536), .strength = 0.35f, .sky = kFrostHaze, .ripple = 0.7f});
    FrameFloor(p, kFloorBack, Rgb(0x182448));
    Pine(p, {560, 1354}, 330, kSnowPine, kSnow);
    Pine(p, {1880, 1354}, 380, {.bark = kSnowPine.bark, .leaves = kSnowPine.leaves, .lean = -0.15f}, kSnow);
    // Leaves with zero alpha leave the branches bare. The blossom strewn next fills a box inside
    // the crown, which reaches up to about row 1014.
    Tree(p, {1400, 1354}, 340, {.bark = kSnowPine.bark, .leaves = {.a = 0}, .lean = -0.3f});
    Litter(p, {1230, 1070, 250, 130}, 240, kPlumBlossom, 1);
    // Low drifts, 120 to 220 wide at steps of 130, can run into one another. They come after the
    // trees to bury the foot of the trunks.
    Spread(0, kStageArea.width, 130, [&](float x) {
        Rock(p, Standing({x, 1356}, p.Chance(120, 220), p.Chance(14, 26)), p.Tone(kSnow, 0.3f));
    });
    for (const float offset : {-900.0f, -620.0f, -200.0f, 200.0f, 620.0f}) {
        // The stand's top is at row 1340 and the urn's foot at 1341, an overlap of 1 that leaves
        // no gap between them.
        p.Block(Standing({kMiddle + offset, 1360}, 60, 20), kCobalt);
        Urn(p, {kMiddle + offset, 1341}, 104, kSnow, kCobalt);
    }
    for (const float x : {260.0f, 700.0f, 1332.0f, 1772.0f}) {
        StoneLantern(p, {x, 1362}, 104, kGlaze);
    }
    Motes(p, Rows(700, 1536), 800, 2.4f, kWhite.WithAlpha(0.8f));
}

}  // namespace

extern const Scene kPorcelainCourt = {{.sun = Rgb(0x98908C), .shade = Rgb(0x141C44)}, PaintWinter, PaintCourt};

}  // namespace content::scenery
