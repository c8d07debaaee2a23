// The open top of a bell tower, high above morning roofs.
#include "content/stages/art/kit.h"

namespace content::scenery {
namespace {

// Builds the scene from two painters that kBelfry bundles, one for the sky and one for the city,
// the tower and its bells. Later strokes cover earlier ones, so PaintBelfry works from far to
// near: city, floor, timber frame, bells, then people, props and sunbeams. Rows grow downwards.
// kBeamRow ties the frame to the bells that hang from it, and kMorningSun gives the disc, the
// clouds and the shafts one common light source.
constexpr float kFloorBack = 1348;
constexpr float kBeamRow = 1000;
constexpr Point kMorningSun = {620, 1060};
constexpr Color kMorningHaze = Rgb(0xA8BCC8);
constexpr Color kOak = Rgb(0x5C4230);
constexpr Color kBellMetal = Rgb(0x6E7448);
constexpr BuildingLook kTowerLook = {
    .timber = kOak, .wall = Rgb(0x8C8474), .tiles = Rgb(0x3C6660), .window = Rgb(0x506070)};
constexpr BuildingLook kTownLook = {
    .timber = Rgb(0x9A5438), .wall = Rgb(0xB8B0A0), .tiles = Rgb(0x48607C), .window = Rgb(0x404858)};

void PaintSky(Painting& p) {
    Sky(p, {{0, Rgb(0x204880)}, {800, Rgb(0x4478AC)}, {1080, Rgb(0x7CA4C4)}, {1220, Rgb(0xD0CCB8)}});
    Sun(p, kMorningSun, 26, Rgb(0xFFE0A8));
    Clouds(p, {.area = Rows(60, 800),
               .lit = Rgb(0xF0E8DC),
               .dark = Rgb(0x7490B4),
               .sun = kMorningSun,
               .size = {480, 220},
               .cover = 0.42f});
    // This lower bank spans the sun's own row, 1060, and is painted after the disc, so its clouds
    // can drift in front of it.
    Clouds(p, {.area = Rows(1010, 1260),
               .lit = Rgb(0xF4E4CC),
               .dark = Rgb(0x88A0BC),
               .sun = kMorningSun,
               .size = {300, 100}});
}

void PaintCity(Painting& p) {
    Mountains(p, {.crest = 1160,
                  .relief = 70,
                  .width = 330,
                  .color = Rgb(0x6884A8),
                  .haze = kMorningHaze,
                  .hazeDepth = 90,
                  .snow = 30});
    // Three rows of town step down the picture with mist laid between them, which leaves the
    // farther ones paler. The last row ends at 1350, 2 below kFloorBack, where the floor painted
    // later hides its edge.
    Town(p, Rows(1232, 1262), 17, kTownLook);
    Haze(p, Rows(1205, 1350), kMorningHaze, 0.2f, 1);
    Mist(p, Rows(1190, 1280), kMorningHaze, 0.8f);
    for (const float x : {180.0f, 560.0f, 905.0f, 1290.0f, 1720.0f}) {
        Pagoda(p, {x, 1274}, p.Chance(24, 34), 5, kTownLook);
    }
    Town(p, Rows(1262, 1296), 28, kTownLook);
    Mist(p, Rows(1200, 1350), kMorningHaze, 0.45f);
    Tower(p, Standing({1120, 1312}, 120, 36), 3, 0.72f, kTownLook);
    Town(p, Rows(1300, 1350), 46, kTownLook);
    Mist(p, Rows(1220, 1420), Rgb(0x7C94AC), 0.35f);
    Birds(p, {780, 1130, 240, 70}, 11, Rgb(0xE8E8E0));
}

void PaintFrame(Painting& p) {
    // Neighbouring pillars stand 340 apart except for the middle pair, whose gap of 560 leaves
    // room for the great bell.
    for (const float offset : {-960.0f, -620.0f, -280.0f, 280.0f, 620.0f, 960.0f}) {
        const float x = kMiddle + offset;
        Beam(p, {x - 90, kBeamRow + 10}, {x, kBeamRow + 100}, 16, p.Tone(kOak, -0.25f));
        Beam(p, {x, kBeamRow + 100}, {x + 90, kBeamRow + 10}, 16, p.Tone(kOak, -0.25f));
        // The shadow's corners are measured from the middle, hence offset and not x. For offset
        // 280 it spans 324 to 376 on one edge and 540 to 600 on the other. The floor must already
        // be painted, or it would cover the shadows.
        p.Fill(OnFloor(Polygon({{offset * 1.25f - 26, 250},
                                {offset * 1.25f + 26, 250},
                                {offset * 1.25f + 250, -240},
                                {offset * 1.25f + 190, -240}})),
               p.Tone(kOak, -1).WithAlpha(0.35f));
        Pillar(p, {x - 22, kBeamRow, 44, kFloorBack + 10 - kBeamRow}, Rgb(0x743424));
    }
    Storey(p, Rows(830, kBeamRow - 30), kTowerLook);
    // Rows 964 to 1016 overlap the storey's lower edge at 970 and the pillar tops at 1000, so one
    // band hides both joints.
    Frieze(p, Rows(kBeamRow - 36, kBeamRow + 16), Rgb(0x28484C), kBrass);
    Roof(p, {-180, 680, 2400, 150}, kTowerLook);
    Tower(p, Standing({640, 690}, 300, 120), 2, 0.7f, kTowerLook);
    Tower(p, Standing({1560, 690}, 300, 120), 1, 0.7f, kTowerLook);
}

void PaintBells(Painting& p) {
    // The bell is painted last to cover the ends of its chain and cord. With drop 22 and width 140
    // it spans rows 1022 to 1176, and the cord ends near 1245. Keep drop above 12, or the chain's
    // lower end would rise past its start at 1016.
    const auto hang = [&](float x, float drop, float width) {
        const Box bell = {x - width / 2, kBeamRow + drop, width, width * 1.1f};
        Chain(p, {{x, kBeamRow + 16}, {x, bell.y + 4}, 0}, 9, kBrass);
        p.Rod(Cord(Within(bell, 0.5f, 1), Within(bell, 0.52f, 1.45f), 0), Rgb(0x9C3424), 4);
        Bell(p, bell, kBellMetal);
    };
    hang(kMiddle, 22, 140);
    for (const float side : {-1.0f, 1.0f}) {
        Cog(p, {kMiddle + side * 280, kBeamRow - 4}, 62, kBrass);
        hang(kMiddle + side * 160, 56, 72);
        hang(kMiddle + side * 400, 62, 84);
        hang(kMiddle + side * 505, 40, 64);
        hang(kMiddle + side * 790, 34, 150);
    }
}

void PaintBelfry(Painting& p) {
    constexpr Color kRobes[] = {Rgb(0x9C6428), Rgb(0x7C4C24), Rgb(0x4C5468)};
    PaintCity(p);
    Floor(p, {.back = kFloorBack,
              .paving = Paving::Planks,
              .color = Rgb(0x70543C),
              .second = Rgb(0x604634),
              .size = {52, 520}});
    Balustrade(p, Rows(kFloorBack - 52, kFloorBack + 1), Rgb(0x643022));
    Reflect(p, {.area = Rows(kFloorBack, 1536), .strength = 0.2f, .sky = kMorningHaze});
    Illuminate(p, Around({900, 1410}, 700, 110), Rgb(0xFFE0B0), 0.55f);
    PaintFrame(p);
    PaintBells(p);
    FrameFloor(p, kFloorBack, Rgb(0x181C2C));
    // People and props stand on fixed rows, so they must be moved by hand if kFloorBack changes.
    Crowd(p, {120, 1358, 200, 8}, 140, 60, kRobes);
    Crowd(p, {1700, 1358, 220, 8}, 140, 60, kRobes);
    Barrel(p, Standing({500, 1364}, 56, 66), kOak);
    Crate(p, Standing({1500, 1364}, 70, 56), kOak);
    CastShafts(p, {.source = kMorningSun,
                   .direction = 40,
                   .spread = 45,
                   .reach = 900,
                   .color = Rgb(0xFFE0A8),
                   .strength = 0.22f});
}

}  // namespace

extern const Scene kBelfry = {{.sun = Rgb(0xFFE8C0), .shade = Rgb(0x141A2C)}, PaintSky, PaintBelfry, kBeamRow - 100};

}  // namespace content::scenery
