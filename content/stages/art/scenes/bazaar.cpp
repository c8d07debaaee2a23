// A desert caravan market under balloons, in the late afternoon.
#include "content/stages/art/kit.h"

namespace content::scenery {
namespace {

constexpr float kFloorBack = 1344;
// Shared by the sun, the clouds and the light shafts, which must agree on where the light comes
// from.
constexpr Point kLowSun = {860, 1120};
constexpr Color kDustHaze = Rgb(0xD8A870);
constexpr Color kSandstone = Rgb(0xA07048);
constexpr Color kTurquoise = Rgb(0x2C8488);
constexpr Color kLinen = Rgb(0xC0A880);
// PaintMarket takes one for each of its five stalls by index, so there must be at least five.
constexpr Color kDyes[] = {Rgb(0x9C3428), kTurquoise, Rgb(0xB88028), Rgb(0x583874), Rgb(0x30508C)};
constexpr Color kWares[] = {kBrass, kTurquoise, Rgb(0xA05830), Rgb(0xB8B098)};

void PaintDesert(Painting& p) {
    Sky(p, {{0, Rgb(0x1C4C68)}, {750, Rgb(0x3C8490)}, {1040, Rgb(0x98B098)}, {1210, Rgb(0xE8B878)}});
    Sun(p, kLowSun, 24, Rgb(0xE8B878));
    Clouds(p, {.area = Rows(420, 1100),
               .lit = Rgb(0xF8D8A0),
               .dark = Rgb(0x88908C),
               .sun = kLowSun,
               .size = {620, 80},
               .cover = 0.38f});
    Mountains(p,
              {.crest = 1170, .relief = 60, .width = 330, .color = Rgb(0xB08068), .haze = kDustHaze, .hazeDepth = 80});
    // The towers stand on row 1280, but the wall painted next begins at 1262 and hides their feet.
    // About four in ten are slender, and those are 50 taller.
    Spread(0, kStageArea.width, 62, [&](float x) {
        const bool isSlender = p.Chance(0, 1) < 0.4f;
        const Box box =
            Standing({x, 1280}, isSlender ? 17 : p.Chance(36, 60), p.Chance(80, 110) + (isSlender ? 50 : 0));
        Minaret(p, box, kSandstone, p.Chance(0, 1) < 0.5f ? kTurquoise : kBrass);
    });
    Masonry(p, Rectangle(Rows(1262, 1536)), kSandstone, {22, 10});
    Haze(p, Rows(1080, 1330), kDustHaze, 0.15f, 0.6f);
    // Distant balloons are mixed with the haze colour by hand, because they are painted after
    // Haze.
    Spread(0, kStageArea.width, 130, [&](float x) {
        Balloon(p, {x, p.Chance(700, 1120)}, p.Chance(9, 20), Mix(p.AnyOf(kDyes), kDustHaze, 0.4f), kDustHaze);
    });
    // The boxes merely carry a centre and a radius: a half width of 42 comes back as width / 2.
    for (const Box balloon : {Around({1090, 1062}, 42, 0), Around({690, 900}, 74, 0), Around({300, 960}, 56, 0),
                              Around({1180, 640}, 110, 0), Around({1800, 880}, 70, 0), Around({420, 520}, 90, 0)}) {
        Balloon(p, balloon.Center(), balloon.width / 2, p.AnyOf(kDyes), kLinen);
    }
}

void PaintRug(Painting& p, Box box) {
    const Color ground = p.Tone(p.AnyOf(kDyes), -0.2f);
    Drape(p, Rectangle(box), ground, box.width * 0.7f);
    p.Stroke(Rectangle(box.Inset(5)), kLinen.WithAlpha(0.6f), 2.5f);
    // On a rug 52 wide the stars are about 29 across at a spacing of 31, so they just clear each
    // other. The diamond repeats the ground colour to open each star's middle.
    Spread(box.y + 8, box.Bottom() - 8, box.width * 0.6f, [&](float y) {
        p.Fill(Star({box.Center().x, y}, 8, box.width * 0.17f, box.width * 0.28f), kLinen.WithAlpha(0.55f));
        p.Fill(Diamond({box.Center().x, y}, box.width * 0.12f, box.width * 0.12f), ground);
    });
}

// Works from the back cloth forwards. The figure is 122 tall and painted before the counter, which
// is 42 high, so it seems to stand behind it. The lamp comes last, to light the finished stall.
void PaintStall(Painting& p, Box box, Color dye) {
    Drape(p, Rectangle(box), p.Tone(dye, -0.6f), 24);
    // Centred on x, hence the 26: rugs 52 wide at a spacing of 66 let the back cloth show between
    // them.
    Spread(box.x, box.Right(), 66, [&](float x) { PaintRug(p, {x - 26, box.y, 52, box.height * 0.62f}); });
    p.ShadowBelow(box, 0.75f);
    Onlooker(p, Within(box, p.Chance(0.3f, 0.7f), 1), 122, p.AnyOf(kDyes));
    const Box counter = Standing(Within(box, 0.5f, 1), box.width, 42);
    Frieze(p, counter, p.Tone(dye, -0.3f), p.Tone(kLinen, -0.3f));
    Wares(p, {counter.x, counter.y - 32, counter.width, 32}, kWares);
    for (const float x : {box.x, box.Right()}) {
        p.Rod(Polyline({{x, box.y}, {x, box.Bottom()}}), Rgb(0x6C4828), 7);
    }
    Awning(p, Standing(Within(box, 0.5f, 0.12f), box.width + 56, 72), dye, kLinen);
    PaperLantern(p, Within(box, 0.15f, 0.3f), 8, kLamplight);
}

// The great dome's base at 1100 lies behind the wall, which starts at 1010. The two towers come
// last and cover the wall's corners.
void PaintCaravanserai(Painting& p) {
    constexpr Box kFront = {1330, 1010, 380, 334};
    const Box portal = Standing(Within(kFront, 0.5f, 1), 170, 250);
    Minaret(p, Standing({1520, 1100}, 250, 400), kSandstone, kTurquoise);
    Masonry(p, Rectangle(kFront), kSandstone, {40, 19});
    Frieze(p, {kFront.x, kFront.y, kFront.width, 34}, kTurquoise, kLinen);
    Lattice(p, Arch(portal), Rgb(0x985828), Rgb(0x40281C), 20);
    ArchStones(p, portal, 20, kTurquoise);
    Minaret(p, Standing({kFront.x, kFloorBack}, 62, 520), kSandstone, kBrass);
    Minaret(p, Standing({kFront.Right(), kFloorBack}, 62, 520), kSandstone, kBrass);
}

// Palms and caravanserai end at or just above kFloorBack, where the floor begins. Mist follows the
// rear crowd and precedes the stalls, so only what is behind them is veiled.
void PaintMarket(Painting& p) {
    constexpr TreeLook kDatePalm = {.bark = Rgb(0x6C4C30), .leaves = Rgb(0x446838), .lean = -0.12f};
    Palm(p, {1190, 1340}, 250, kDatePalm);
    Palm(p, {520, 1340}, 230, kDatePalm);
    Palm(p, {1900, 1340}, 226, kDatePalm);
    PaintCaravanserai(p);
    Floor(p, {.back = kFloorBack,
              .paving = Paving::Cobbles,
              .color = Rgb(0x8C6444),
              .second = Rgb(0x7C5840),
              .size = {64, 64},
              .growth = Rgb(0x9C7448, 0.75f)});
    Crowd(p, {860, 1344, 300, 4}, 92, 26, kDyes);
    Mist(p, Rows(1200, 1400), kDustHaze, 0.3f);
    int dye = 0;
    for (const float left : {-10.0f, 290.0f, 610.0f, 1190.0f, 1790.0f}) {
        p.ShadowBelow({left - 20, 1350, 280, 50}, 0.5f);
        PaintStall(p, {left, 1190, 240, 162}, kDyes[dye++]);
    }
    FrameFloor(p, kFloorBack, Rgb(0x301828));
    Crowd(p, {1470, 1358, 290, 8}, 136, 46, kDyes);
    for (const float x : {262.0f, 570.0f}) {
        Crate(p, Standing({x, 1364}, 56, 46), Rgb(0x7C5834));
        // The urn's foot is the crate's top: 1364 less 46 is 1318.
        Urn(p, {x, 1318}, 60, p.AnyOf(kWares), kLinen);
    }
    Bunting(p, {{830, 1136}, {1310, 1030}, 36}, 17, kDyes);
    // The sunlight goes over the finished market, so anything added after it would miss that
    // light.
    Illuminate(p, Around({980, 1410}, 520, 100), Rgb(0xFFD090), 0.45f);
    CastShafts(
        p, {.source = kLowSun, .direction = 75, .spread = 80, .reach = 600, .color = Rgb(0xFFD090), .strength = 0.2f});
}

}  // namespace

// `extern` gives the constant external linkage, which scene_list.cpp needs to refer to it. The
// side is left at its default, so light comes from the left.
extern const Scene kBazaar = {{.sun = Rgb(0xFFD090), .shade = Rgb(0x28142C)}, PaintDesert, PaintMarket};

}  // namespace content::scenery
