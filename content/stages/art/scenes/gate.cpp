// A great lacquered gate among autumn maples: at sunrise, and burning by night.
#include "content/stages/art/kit.h"

namespace content::scenery {
namespace {

// Paints one gate in two moods, with a pair of painters for each scene. PaintPrecinct and
// PaintForecourt hold what both share, the buildings, steps, trees and lanterns, so a change there
// shows at dawn and in the fire alike. Each scene paints its own background first, calls
// PaintPrecinct over it, treats the floor and then adds the forecourt. The gate's middle bay has
// no backing, so whatever was painted earlier shows through it.
constexpr float kFloorBack = 1345;
// The gate and cloisters stand on this row, 27 above the back of the floor, and the stairs make up
// the difference.
constexpr float kThreshold = 1318;
constexpr Point kSunrise = {1050, 1196};
constexpr BuildingLook kGateLook = {.timber = Rgb(0x9C2C1C), .wall = Rgb(0x9A7A68), .tiles = Rgb(0x3A3C4C)};
constexpr Color kStone = Rgb(0x75625C);
constexpr Color kBark = Rgb(0x38222A);
constexpr Color kMaples[] = {Rgb(0xA02C1C), Rgb(0xB8541C), Rgb(0x7C1E24), Rgb(0xB07424)};
constexpr Color kFire = Rgb(0xFF6A20);

void PaintGateway(Painting& p) {
    constexpr float kLintel = 1092;
    for (const float side : {-1.0f, 1.0f}) {
        // The niche reaches from 147 to 317 off the middle, so its sides end behind the pillars at
        // 146 and 318, which are 30 wide and painted afterwards. Inside, boards, glow, guardian
        // and railing follow from back to front.
        const Box niche = Standing({kMiddle + side * 232, kThreshold}, 170, kThreshold - kLintel);
        Boards(p, niche, 17, p.Tone(kGateLook.timber, -0.62f));
        Illuminate(p, niche.Inset(-20), kLamplight, 1.2f);
        Guardian(p, Within(niche, 0.5f, 0.98f), 186, Rgb(0x5E6658), kLamplight);
        Balustrade(p, Standing(Within(niche, 0.5f, 1), 140, 40), p.Tone(kGateLook.timber, -0.25f));
    }
    for (const float offset : {-318.0f, -146.0f, 146.0f, 318.0f}) {
        Pillar(p, Standing({kMiddle + offset, kThreshold}, 30, kThreshold - kLintel), kGateLook.timber);
    }
    p.ShadowBelow(Around({kMiddle - 232, kLintel + 40}, 100, 40));
    p.ShadowBelow(Around({kMiddle + 232, kLintel + 40}, 100, 40));
    SacredRope(p, {{kMiddle - 140, kLintel + 8}, {kMiddle + 140, kLintel + 8}, 22}, 11);
    Frieze(p, Standing({kMiddle, kLintel + 4}, 720, 26), kGateLook.timber, kBrass);
    Brackets(p, Standing({kMiddle, kLintel - 22}, 730, 34), kGateLook);
    // From here the gate is stacked upwards. The upper storey's foot at 962 sinks 10 into this
    // roof, whose top is at 952, and the railing then covers the joint. The wide skirt roof comes
    // last, over the joint at row 846.
    Roof(p, Standing({kMiddle, 1030}, 900, 78), kGateLook);
    Storey(p, Standing({kMiddle, 962}, 560, 116), kGateLook);
    Balustrade(p, Standing({kMiddle, 966}, 640, 34), kGateLook.timber);
    Roof(p, Standing({kMiddle, 846}, 500, 150), kGateLook);
    Roof(p, Standing({kMiddle, 862}, 760, 62), kGateLook);
    p.Relief(RoundedRectangle(Around({kMiddle, 1052}, 44, 26), 5), kBrass, 3);
    p.Fill(Around({kMiddle, 1052}, 37, 19), kLacquer);
    // Signs -1, 0 and 1 put runes 4, 5 and 6 at 23 left, centre and 23 right of the plaque, which
    // has to be painted before them.
    for (const int sign : {-1, 0, 1}) {
        p.Stroke(Rune({kMiddle + sign * 23, 1052}, 17, 5 + sign), kGold, 2.4f);
    }
}

void PaintPrecinct(Painting& p) {
    for (const float left : {-20.0f, kMiddle + 330}) {
        const Box cloister = {left, 1222, 716, kThreshold - 1222};
        Hall(p, cloister, kGateLook);
        // The terrace runs to row 1348, just past kFloorBack, so the floor painted below trims it
        // to a clean edge.
        Masonry(p, Rectangle({left, kThreshold, 716, 30}), kStone, {46, 15});
    }
    PaintGateway(p);
    // The top step reaches row 1316, 2 above the threshold, and the foot goes 1 past kFloorBack,
    // so neither end shows a gap.
    Stairs(p, Standing({kMiddle, kFloorBack + 1}, 760, 30), 4, 26, kStone);
    Floor(p, {.back = kFloorBack, .paving = Paving::Slabs, .color = kStone, .second = Rgb(0x6A5456)});
}

// Passing a colour with zero alpha gives bare trees, which is how the burning scene uses the same
// trunks.
void PaintForecourt(Painting& p, Color leaves) {
    Tree(p, {250, 1356}, 640, {.bark = kBark, .leaves = leaves, .lean = 0.25f});
    Tree(p, {1800, 1356}, 580, {.bark = kBark, .leaves = leaves, .lean = -0.2f});
    for (const float x : {70.0f, 440.0f, 625.0f, 1407.0f, 1592.0f, 1962.0f}) {
        StoneLantern(p, {x, 1362}, 128, kStone);
    }
}

void PaintDawnSky(Painting& p) {
    Sky(p, {{100, Rgb(0x2C2450)}, {700, Rgb(0x6A3E6E)}, {1000, Rgb(0xC46C68)}, {1220, Rgb(0xF0A060)}});
    Clouds(p,
           {.area = Rows(150, 760), .lit = Rgb(0xE08878), .dark = Rgb(0x48305C), .sun = kSunrise, .size = {520, 170}});
    Clouds(p,
           {.area = Rows(690, 1030), .lit = Rgb(0xFFC088), .dark = Rgb(0x8A4C6C), .sun = kSunrise, .size = {480, 70}});
    Birds(p, {1350, 800, 300, 110}, 12, Rgb(0x40243C));
    Sun(p, kSunrise, 40, Rgb(0xFFB060));
}

void PaintDawnGate(Painting& p) {
    constexpr Color kMorningHaze = Rgb(0xD88868);
    Mountains(
        p, {.crest = 1196, .relief = 50, .width = 300, .color = Rgb(0xA8606C), .haze = kMorningHaze, .hazeDepth = 80});
    Mountains(
        p, {.crest = 1236, .relief = 40, .width = 220, .color = Rgb(0x70405C), .haze = Rgb(0xB06C60), .hazeDepth = 80});
    Pagoda(p, {945, 1296}, 34, 5, {.timber = Rgb(0x70384C), .wall = Rgb(0x84505C), .tiles = Rgb(0x583850)});
    // These maples and the small pagoda before them sit behind the gate's open bay, so they have
    // to precede PaintPrecinct.
    Thicket(p, {840, 1280, 360, 44}, kMaples, 2.5f);
    Haze(p, {840, 1200, 360, 130}, kMorningHaze, 0, 0.4f);
    Pagoda(p, {520, 1230}, 110, 5, kGateLook);
    Thicket(p, {-20, 1080, 680, 140}, kMaples, 4.5f);
    Thicket(p, {1380, 1070, 700, 150}, kMaples, 4.5f);
    Mist(p, Rows(1090, 1300), kMorningHaze, 0.3f);
    PaintPrecinct(p);
    Reflect(p, {.area = Rows(kFloorBack, 1536), .strength = 0.2f, .sky = kMorningHaze});
    Haze(p, Rows(1100, kFloorBack), Rgb(0x6A3C50), 0, 0.3f);
    Illuminate(p, Around({1030, 1410}, 420, 120), Rgb(0xFFB070), 0.9f);
    FrameFloor(p, kFloorBack, Rgb(0x241428));
    Litter(p, Rows(kFloorBack + 4, 1536), 1500, kMaples);
    PaintForecourt(p, kMaples[0]);
    CastShafts(
        p,
        {.source = kSunrise, .direction = 100, .spread = 100, .reach = 520, .color = Rgb(0xFFB070), .strength = 0.28f});
    // A second, sparser scattering goes over the finished picture from row 1090 down, so these
    // leaves seem to fall in front of the gate, while the earlier 1500 lie on the floor.
    Litter(p, Rows(1090, 1400), 110, kMaples, 0.8f);
}

void PaintBurningSky(Painting& p) {
    Sky(p, {{200, Rgb(0x100810)}, {850, Rgb(0x380E10)}, {1120, Rgb(0x8C2410)}, {1280, Rgb(0xD85818)}});
    // The clouds take their light from row 1400, far below them, so the fire seems to glow on
    // their undersides.
    Clouds(p, {.area = Rows(100, 1060),
               .lit = Rgb(0x9C2C14),
               .dark = Rgb(0x160A0E),
               .sun = {kMiddle, 1400},
               .size = {340, 230},
               .cover = 0.65f});
    Streaks(p, Rows(200, 1100), 700, {11, -7}, kEmber);
}

void PaintBurningGate(Painting& p) {
    constexpr Color kNight = Rgb(0x1C0A0C);
    // Flames 260 wide at steps of 150 overlap into an unbroken wall of fire behind the buildings.
    Spread(0, kStageArea.width, 150, [&](float x) { Flames(p, Standing({x, 1310}, 260, p.Chance(170, 260)), kFire); });
    Town(p, {800, 1276, 440, 50}, 44, {.timber = kNight, .wall = kNight, .tiles = Rgb(0x30100E), .window = kFire});
    // The pagoda keeps its place and width from the dawn scene but has 3 storeys in place of 5,
    // and flames rise where the rest stood.
    Pagoda(p, {520, 1230}, 110, 3, kGateLook);
    Flames(p, Standing({520, 1110}, 170, 260), kFire);
    PaintPrecinct(p);
    // Night haze dims all that is painted so far. The fires come after it to keep their full
    // brightness.
    Haze(p, kStageArea, kNight, 0.55f, 0.4f);
    for (const Box fire :
         {Box{720, 790, 190, 200}, Box{1130, 800, 150, 190}, Box{1300, 900, 140, 130}, Box{570, 920, 110, 110},
          Box{1560, 1040, 200, 170}, Box{120, 1060, 180, 150}, Box{900, 650, 170, 190}}) {
        Shine(p, Within(fire, 0.5f, 0.8f), fire.width * 1.7f, kFire, 1.3f);
        Flames(p, fire, kFire);
    }
    Reflect(p, {.area = Rows(kFloorBack, 1536), .strength = 0.25f, .sky = kNight});
    Illuminate(p, Around({kMiddle, 1390}, 700, 200), kFire, 1.2f);
    FrameFloor(p, kFloorBack, kNight);
    PaintForecourt(p, {.a = 0});
    for (const float x : {340.0f, 740.0f, 1330.0f, 1690.0f}) {
        // The beam and rock go over the flame's foot, so the fire appears to burn behind the
        // rubble.
        Flames(p, Standing({x, 1352}, 90, 90), kFire);
        Beam(p, {x - 70, 1356}, {x + 50, 1316}, 15, Rgb(0x301814));
        Rock(p, Standing({x + 20, 1364}, 90, 30), Rgb(0x483430));
        Shine(p, {x, 1340}, 170, kFire);
    }
    // A negative second value means upwards, so the sparks blow up and to the right, much as they
    // do in the sky.
    Streaks(p, Rows(800, 1480), 520, {13, -8}, kEmber);
    Motes(p, Rows(1350, 1536), 260, 1.8f, kFire);
}

}  // namespace

extern const Scene kVermilionGate = {
    {.sun = Rgb(0xFFC088), .shade = Rgb(0x201028), .side = 1}, PaintDawnSky, PaintDawnGate};
extern const Scene kBurningGate = {{.sun = Rgb(0xFF8038), .shade = Rgb(0x120608)}, PaintBurningSky, PaintBurningGate};

}  // namespace content::scenery
