// A festival bridge at night, with lanterns on the water.
#include "content/stages/art/kit.h"

namespace content::scenery {
namespace {

// Paints a night festival in two halves: PaintCanal makes the sky, the far shore and the lit
// water, and PaintBridge adds the teahouses and the near deck. kWaterline fixes where the sky's
// gradient ends, where the far bridge stands and where the water begins. PaintTeahouse is reused
// at three sizes to give depth, and kLanterns colours the strings, the floating lights and the
// litter alike.
constexpr float kFloorBack = 1352;
constexpr float kWaterline = 1226;
constexpr Color kFestivalGlow = Rgb(0x9C4438);
constexpr Color kLanterns[] = {Rgb(0xE84C24), Rgb(0xF08C30), Rgb(0xE84C24), Rgb(0xE8B058)};
constexpr Color kRobes[] = {Rgb(0x6C2C48), Rgb(0x304470), Rgb(0x2C5854), Rgb(0x7C4824), Rgb(0x50346C)};
constexpr BuildingLook kTeahouse = {
    .timber = Rgb(0x542420), .wall = Rgb(0x54383C), .tiles = Rgb(0x2C2844), .window = Rgb(0xF09848)};

void PaintFarBridge(Painting& p) {
    // The path grows in place: the deck's upper curve first, then back along the waterline with an
    // arch cut into it. The curve's control point is 84 up, so the opening itself peaks 42 above
    // the water.
    Path span = Cord({740, kWaterline - 14}, {1100, kWaterline - 14}, -44);
    span.LineTo({1100, kWaterline}).LineTo({1010, kWaterline}).QuadTo({920, kWaterline - 84}, {830, kWaterline});
    Masonry(p, span.LineTo({740, kWaterline}).Close(), Rgb(0x583848), {14, 7});
    // The string has the deck's ends and bend but starts 20 higher, so it runs parallel to it.
    LanternString(p, {{740, kWaterline - 34}, {1100, kWaterline - 34}, -44}, 3, kLanterns);
}

void PaintCanal(Painting& p) {
    Sky(p, {{0, Rgb(0x0C0A20)}, {850, Rgb(0x241440)}, {1080, Rgb(0x54244C)}, {kWaterline, kFestivalGlow}});
    Stars(p, Rows(0, 1050), 1100);
    Firework(p, {800, 760}, 130, Rgb(0xF0609C));
    Firework(p, {1060, 560}, 170, Rgb(0x60C8E8));
    Firework(p, {1040, 1030}, 84, kGold);
    Mountains(
        p,
        {.crest = 1110, .relief = 70, .width = 260, .color = Rgb(0x301C44), .haze = Rgb(0x70344C), .hazeDepth = 120});
    Pagoda(p, {850, 1190}, 48, 5, kTeahouse);
    Town(p, {480, 1176, 840, 40}, 30, kTeahouse);
    Mist(p, Rows(1130, 1270), kFestivalGlow, 0.45f);
    PaintFarBridge(p);
    Water(p, Rows(kWaterline, 1536), Rgb(0x181430), kFestivalGlow);
    for (int i = 0; i < 60; ++i) {
        // Squaring nearness crowds the lights towards the far shore. The first floats at row 1234,
        // the thirty-first at 1264 and the last near 1350, while size grows from 2 to almost 7.
        // Going from far to near lets closer lanterns overlap distant ones.
        const float nearness = i / 60.0f;
        const Point at = {p.Chance(600, 1260), kWaterline + 8 + 120 * nearness * nearness};
        const float size = 2 + 5 * nearness;
        Aura(p, Around(at + Point{0, size * 2}, size * 2, size * 6), kLamplight, 0.7f);
        p.Fill(Standing(at, size * 1.4f, size * 1.5f), Mix(p.AnyOf(kLanterns), kPaleGold, 0.4f));
    }
}

void PaintTeahouse(Painting& p, Box groundFloor, int storeys) {
    // The footing has a fixed depth of 110, which for the smallest house reaches row 1372. It has
    // to pass kFloorBack, so that the floor painted afterwards hides its end.
    Masonry(p, Rectangle({groundFloor.x - 10, groundFloor.Bottom(), groundFloor.width + 20, 110}), Rgb(0x443848),
            {30, 14});
    Tower(p, groundFloor, storeys, 0.88f, kTeahouse);
    Balustrade(p, Standing(Within(groundFloor, 0.5f, 1), groundFloor.width + 16, groundFloor.height * 0.24f),
               kTeahouse.timber);
    LanternString(p, {Within(groundFloor, 0, 0.1f), Within(groundFloor, 1, 0.1f), 4}, groundFloor.height * 0.07f,
                  kLanterns);
}

void PaintBridge(Painting& p) {
    constexpr Color kNight = Rgb(0x140C20);
    PaintTeahouse(p, {540, 1196, 190, 66}, 3);
    PaintTeahouse(p, {1190, 1196, 200, 66}, 2);
    // Haze falls between the far pair of houses and the nearer ones, so only the far pair is
    // dimmed by it.
    Haze(p, kStageArea, Rgb(0x54244C), 0, 0.3f);
    PaintTeahouse(p, {290, 1180, 310, 106}, 3);
    PaintTeahouse(p, {1370, 1180, 320, 106}, 3);
    PaintTeahouse(p, {-60, 1160, 360, 140}, 3);
    PaintTeahouse(p, {1710, 1160, 380, 140}, 3);
    Floor(p, {.back = kFloorBack,
              .paving = Paving::Slabs,
              .color = Rgb(0x583C38),
              .second = Rgb(0x4A3034),
              .size = {520, 44}});
    Balustrade(p, Rows(kFloorBack - 58, kFloorBack + 1), Rgb(0x84281E));
    Reflect(p, {.area = Rows(kFloorBack, 1536), .strength = 0.3f, .sky = Rgb(0x54244C)});
    FrameFloor(p, kFloorBack, kNight);
    Crowd(p, {20, 1358, 640, 10}, 138, 44, kRobes);
    Crowd(p, {1370, 1358, 650, 10}, 138, 44, kRobes);
    for (const float x : {30.0f, 700.0f, 1332.0f, 2002.0f}) {
        Pillar(p, Standing({x, 1362}, 13, 350), Rgb(0x84281E));
        // The banner, 34 wide, hangs 12 from the post on the side facing the middle: 712 to 746
        // for the post at 700, and 1286 to 1320 for the one at 1332.
        Banner(p, {x + (x < kMiddle ? 12 : -46), 1100, 34, 150}, Rgb(0x2C3468), kPaper);
    }
    for (const float left : {30.0f, 700.0f, 1332.0f}) {
        LanternString(p, {{left, 1020}, {left + 650, 1020}, 62}, 14, kLanterns);
        Illuminate(p, Around({left + 325, 1410}, 420, 100), kLamplight, 1);
    }
    Litter(p, Rows(kFloorBack + 10, 1536), 260, kLanterns);
}

}  // namespace

extern const Scene kLanternCanal = {{.sun = Rgb(0xFFA860), .shade = Rgb(0x100A1C), .side = 1}, PaintCanal, PaintBridge};

}  // namespace content::scenery
