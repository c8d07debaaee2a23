// An observatory floor under turning brass planets: by starlight, and during a golden eclipse.
#include "content/stages/art/kit.h"

namespace content::scenery {
namespace {

// Paints one observatory for two scenes that differ in their sky and in an Hour, which carries the
// colours and a function for the body at the centre. PaintObservatory builds the room from back to
// front and passes the Hour on to PaintArcade and PaintMachine. PaintMachine calls paintHub
// midway, so pedestal, sun, hoops and planets overlap in the right order. kHub centres the machine
// and also lights the eclipse clouds.
constexpr float kFloorBack = 1340;
constexpr float kCornice = 900;
constexpr Point kHub = {kMiddle, 1112};

// Both scenes fill this by position, and its four colours share one type, so the compiler would
// not notice two of them swapped.
struct Hour {
    Color stone;
    Color air;
    Color tiles;
    Color otherTiles;
    void (*paintHub)(Painting&);
};

void PaintDomeRibs(Painting& p) {
    constexpr Point kCrown = {kMiddle, 60};
    const Color rib = p.Tone(kBrass, -0.4f);
    for (const float row : {420.0f, 680.0f}) {
        // The lower hoop reaches wider, about 982 to each side against 820 for the upper,
        // following the spread of the dome.
        const float reach = row * 0.62f + 560;
        p.Rod(Cord({kMiddle - reach, row + 50}, {kMiddle + reach, row + 50}, -70), rib, 10);
    }
    // The control point is straight above the rib's foot, so a rib leaves the cornice upright and
    // then bends in to the crown. The cog painted next covers the spot where the ribs meet.
    Spread(-170, 2202, 339, [&](float x) { p.Rod(Path().MoveTo({x, kCornice}).QuadTo({x, 260}, kCrown), rib, 16); });
    Cog(p, kCrown, 150, rib);
}

void PaintArcade(Painting& p, const Hour& hour) {
    constexpr float kBay = 339;
    // The openings are centred half a bay off the middle, so a pier stands in the middle itself.
    // That is why the pillars below run over whole bays.
    Spread(kMiddle - 3.5f * kBay, kMiddle + 3.5f * kBay, kBay, [&](float x) {
        const Box opening = {x - 140, 985, 280, kFloorBack - 985};
        Path wall = Polyline({{x - kBay / 2, kFloorBack},
                              {x - kBay / 2, kCornice},
                              {x + kBay / 2, kCornice},
                              {x + kBay / 2, kFloorBack},
                              {opening.Right(), kFloorBack}});
        // The outline passes up round the arch from right to left and down again, so the opening
        // is left outside the shape and needs no separate hole. It begins at row 985 and is 280
        // wide, as is the railing painted behind it.
        wall.Arc({x, opening.y + 140}, 140, 360, 180).LineTo({opening.x, kFloorBack}).Close();
        Balustrade(p, Standing({x, kFloorBack}, 280, 52), hour.stone);
        Masonry(p, wall, hour.stone, {48, 24});
        ArchStones(p, opening, 22, p.Tone(hour.stone, 0.15f));
    });
    Spread(kMiddle - 3 * kBay, kMiddle + 3 * kBay, kBay, [&](float x) {
        Pillar(p, {x - 19, 1120, 38, kFloorBack - 1118}, hour.stone);
        Banner(p, {x - 21, kCornice + 20, 42, 170}, hour.otherTiles, kBrass);
    });
    // The band spans rows 876 to 922, covering the wall tops and rib feet at 900 and the banner
    // tops at 920.
    Frieze(p, Rows(kCornice - 24, kCornice + 22), hour.otherTiles, kBrass);
}

void PaintMachine(Painting& p, const Hour& hour) {
    struct Orbit {
        Point radii;
        float tilt;
        float at;  // degrees round the hoop
        float size;
        Color first;
        Color second;
    };
    constexpr Orbit kOrbits[] = {
        {{720, 190}, -7, 168, 62, Rgb(0xA86838), Rgb(0xD8B888)}, {{570, 130}, 6, -22, 48, Rgb(0x387C88), Rgb(0x98C8B8)},
        {{410, 100}, -12, 48, 34, Rgb(0x9C3828), Rgb(0xC87848)}, {{290, 66}, 10, 150, 27, Rgb(0x3858A8), Rgb(0xC8D0E0)},
        {{190, 44}, -18, 8, 16, Rgb(0x78589C), Rgb(0xC8A8C8)},
    };
    Clockwork(p, {760, 1290, 512, 40}, 9, 74, p.Tone(kBrass, -0.2f));
    p.Cylinder(Lathe({kMiddle - 60, kHub.y, 120, 210},
                     {{0.2f, 0}, {0.16f, 0.4f}, {0.45f, 0.52f}, {0.2f, 0.64f}, {0.5f, 0.85f}, {1, 1}}),
               kBrass);
    ScriptBand(p, kHub, 128, 26, p.Tone(kBrass, -0.25f), kGold);
    // The central body goes in before the hoops and planets, so they can pass in front of it.
    hour.paintHub(p);
    for (const Orbit& orbit : kOrbits) {
        // Raising the hoop by three quarters of its smaller radius leaves the hub near its lower
        // edge. The outermost, with 190, is lifted by 142.5. The planets below must use the same
        // lift.
        Hoop(p, kHub - Point{0, orbit.radii.y * 0.75f}, orbit.radii, orbit.tilt, 4 + orbit.size * 0.1f,
             p.Tone(kBrass, -0.15f));
    }
    for (const Orbit& orbit : kOrbits) {
        // The angle gives a point on a unit circle, which is stretched to both radii and turned by
        // the tilt. For the orbit with radii 410 and 100, tilt -12 and angle 48, the planet lands
        // about 284 right of the hub and 59 above it.
        const Point on = Polar(1, orbit.at);
        const Point at = kHub - Point{0, orbit.radii.y * 0.75f} + Polar(on.x * orbit.radii.x, orbit.tilt) +
                         Polar(on.y * orbit.radii.y, orbit.tilt + 90);
        // Planets have a loop of their own, so no hoop is painted across one.
        Planet(p, at, orbit.size, orbit.first, orbit.second);
        p.Ball(Circle(at - Point{0, orbit.size + 3}, 5), kBrass);
    }
    Frieze(p, Standing({kMiddle, kFloorBack - 10}, 560, 26), hour.otherTiles, kBrass);
    // The plinth covers rows 1329 to 1341, overlapping the band above and the floor's back edge by
    // 1 each.
    p.Block(Standing({kMiddle, kFloorBack + 1}, 620, 12), hour.stone);
}

void PaintObservatory(Painting& p, const Hour& hour) {
    constexpr Color kRobes[] = {Rgb(0x384478), Rgb(0x583C6C), Rgb(0x305860)};
    Mountains(p, {.crest = 1230,
                  .relief = 70,
                  .width = 280,
                  .color = p.Tone(hour.air, -0.6f),
                  .haze = p.Tone(hour.air, -0.25f),
                  .hazeDepth = 100});
    PaintDomeRibs(p);
    PaintArcade(p, hour);
    // Haze comes between arcade and machine, so the walls recede and the brass stays crisp.
    Haze(p, Rows(1000, kFloorBack), hour.air, 0, 0.22f);
    PaintMachine(p, hour);
    Floor(p, {.back = kFloorBack,
              .paving = Paving::Rings,
              .color = hour.tiles,
              .second = hour.otherTiles,
              .size = {170, 130}});
    FloorSeal(p, 300, p.Tone(kBrass, 0.1f), 12);
    Reflect(p, {.area = Rows(kFloorBack, 1536), .strength = 0.36f, .sky = hour.air, .ripple = 0.6f});
    Illuminate(p, Around({kMiddle, 1400}, 640, 130), kLamplight, 0.9f);
    FrameFloor(p, kFloorBack, p.Tone(hour.air, -0.9f));
    for (const float side : {-1.0f, 1.0f}) {
        Armillary(p, {kMiddle + side * 680, 1362}, 210, kBrass, Rgb(0x387C88));
        // The fire takes its tint from the air, blended with white and brightened, so it suits
        // either scene without a colour of its own.
        Brazier(p, {kMiddle + side * 440, 1358}, 110, Mix(hour.air, kWhite, 0.3f).Shaded(1.5f));
        Crowd(p, Around({kMiddle + side * 890, 1358}, 90, 4), 140, 50, kRobes);
    }
    Motes(p, Rows(900, 1400), 160, 1.6f, kPaleGold.WithAlpha(0.7f));
}

void PaintNightSky(Painting& p) {
    Sky(p, {{0, Rgb(0x080A24)}, {900, Rgb(0x101C50)}, {1280, Rgb(0x305098)}});
    Nebula(p, {0, 200, 2048, 1100}, Rgb(0x8C90D8), Rgb(0x482C88));
    Stars(p, Rows(0, 1320), 3600);
}

void PaintLampSun(Painting& p) {
    Shine(p, kHub, 420, kLamplight, 1.1f);
    p.Relief(Star(kHub, 16, 54, 92), kGold.Shaded(0.8f));
    p.Fill(Circle(kHub, 52), Radial(kHub, 52, {{0, kPaleGold}, {0.7f, Rgb(0xF0B050)}, {1, Rgb(0xC06820)}}));
    Hoop(p, kHub, {54, 18}, -20, 4, kBrass);
}

void PaintByStarlight(Painting& p) {
    PaintObservatory(p, {Rgb(0x40446C), Rgb(0x305098), Rgb(0x3C4064), Rgb(0x20244C), PaintLampSun});
}

void PaintEclipseSky(Painting& p) {
    // No sun is painted here. PaintEclipse adds it at kHub, the same point that lights these
    // clouds.
    Sky(p, {{0, Rgb(0x140C08)}, {850, Rgb(0x3C2008)}, {1150, Rgb(0x8C5414)}, {1290, Rgb(0xD09838)}});
    Stars(p, Rows(0, 900), 700);
    Clouds(p, {.area = Rows(300, 900),
               .lit = Rgb(0xB07828),
               .dark = Rgb(0x24140C),
               .sun = kHub,
               .size = {520, 120},
               .cover = 0.45f});
    Clouds(p, {.area = Rows(1100, 1320), .lit = Rgb(0xF0C060), .dark = Rgb(0x6C3C14), .sun = kHub, .size = {360, 50}});
}

// The machine's ring frames the real sun.
void PaintEclipse(Painting& p) {
    // Glow and shafts go down first and the discs over them. The pale disc is 2.5 larger than the
    // dark one, which leaves a thin bright rim, and the white star sits on that rim at the upper
    // right.
    constexpr float kRadius = 70;
    CastShafts(p, {.source = kHub, .direction = 90, .spread = 330, .reach = 620, .color = kGold, .strength = 0.6f});
    Shine(p, kHub, 380, kGold, 1.2f);
    Aura(p, Around(kHub, kRadius * 2.4f, kRadius * 2.4f), kPaleGold, 1.6f);
    p.Fill(Circle(kHub, kRadius + 2.5f), kPaleGold);
    p.Fill(Circle(kHub, kRadius), Radial(kHub, kRadius, {{0.7f, Rgb(0x100808)}, {1, Rgb(0x30180C)}}));
    p.Fill(Star(kHub + Polar(kRadius, -45), 4, 4, 30), kWhite);
}

void PaintInEclipse(Painting& p) {
    PaintObservatory(p, {Rgb(0x54402C), Rgb(0x9C6820), Rgb(0x584028), Rgb(0x30180F), PaintEclipse});
}

}  // namespace

// A namespace-level const is private to its source file by default, so extern is needed for other
// files to refer to the scene. The last value works out at 940, and it follows the cornice if that
// moves.
extern const Scene kOrrery = {
    {.sun = Rgb(0xE8D8C0), .shade = Rgb(0x0A0A20)}, PaintNightSky, PaintByStarlight, kCornice + 40};
extern const Scene kEclipsedOrrery = {
    {.sun = Rgb(0xFFC860), .shade = Rgb(0x120804)}, PaintEclipseSky, PaintInEclipse, kCornice + 40};

}  // namespace content::scenery
