// The dusty beams of a vast storehouse, hung with stolen things.
#include "content/stages/art/kit.h"

namespace content::scenery {
namespace {

// Builds one storehouse scene from two painters, which the Scene at the end holds as pointers: the
// first for the view out of doors, the second for the hall. The hall is worked from far to near,
// so each call covers or tints what earlier calls left, and the order of calls is the depth order.
// The round window ties the parts together: its centre and radius place the hole, the script round
// it, the gap in the hangings and the shafts of daylight.
constexpr float kFloorBack = 1350;
constexpr Point kWindow = {1255, 1080};
constexpr float kWindowRadius = 92;
constexpr Color kTimber = Rgb(0x64462A);
constexpr Color kDust = Rgb(0x6C5430);
constexpr Color kDaylight = Rgb(0xFFDC98);
constexpr Color kGlazes[] = {Rgb(0xA8A898), Rgb(0x3C7064), Rgb(0x8C3424), Rgb(0xA07C30), Rgb(0x384878)};

void PaintOutside(Painting& p) {
    Sky(p, {{850, Rgb(0xD8B878)}, {1150, Rgb(0xF8E0A0)}});
    Town(p, Rows(1120, 1260), 44, {.timber = kTimber, .wall = kDust, .tiles = kTimber});
    Haze(p, kStageArea, kDaylight, 0.6f, 0.6f);
}

// One roof frame. Those farther down the hall are smaller, and lie nearer the vanishing point.
void PaintTruss(Painting& p, float scale) {
    // Frame coordinates are scaled about {kMiddle, 1250}, which makes that the vanishing point.
    // The ridge at y = -1150 lands on 767 at scale 0.42, on 491 at 0.66 and on 100 at full size,
    // while beam widths shrink by the same factor.
    const auto at = [&](float x, float y) { return Point{kMiddle, 1250} + Point{x, y} * scale; };
    const float width = 46 * scale;
    for (const float side : {-1.0f, 1.0f}) {
        Beam(p, at(0, -1150), at(side * 1700, 50), width * 1.2f, kTimber);
        Beam(p, at(side * 520, -280), at(0, -660), width * 0.7f, kTimber);
        // Each post gets two braces that leave it at -110 and spread 150 to either side, ending at
        // -260, just under the long cross beam at -262.
        for (const float x : {520.0f, 980.0f, 1500.0f}) {
            Beam(p, at(side * x, -110), at(side * (x - 150), -260), width * 0.55f, kTimber);
            Beam(p, at(side * x, -110), at(side * (x + 150), -260), width * 0.55f, kTimber);
            // The post's top follows the slope of the rafter, which drops 1200 over 1700, or about
            // 0.7 for each unit outward. At x = 520 the post ends at -786 and the rafter is at
            // about -783. Change the rafter's ends and this 0.7 must change too.
            Beam(p, at(side * x, 400), at(side * x + 0.1f, x * 0.7f - 1150), width, kTimber);
        }
    }
    Beam(p, at(0, -280), at(0.1f, -1150), width, kTimber);
    Beam(p, at(-760, -660), at(760, -660), width, kTimber);
    Beam(p, at(-1700, -262), at(1700, -262), width * 1.15f, kTimber);
}

void PaintWindow(Painting& p) {
    Shine(p, kWindow, 460, kDaylight, 0.9f);
    // Erasing in a layer cuts a round hole through all that has been painted so far, including the
    // middle of the glow above. The star and ring come afterwards because the cut would remove
    // them as well.
    p.GetCanvas().Layer({.mixing = Mixing::Erase}, [&] { p.Fill(Circle(kWindow, kWindowRadius), kWhite); });
    p.Stroke(Star(kWindow, 8, kWindowRadius * 0.42f, kWindowRadius).Add(Circle(kWindow, kWindowRadius * 0.42f)),
             p.Tone(kTimber, -0.4f), 5);
    ScriptBand(p, kWindow, kWindowRadius + 18, 22, kTimber, kBrass);
}

void PaintHoard(Painting& p, float x) {
    // Drawn once and used for the whole heap, so the pieces keep their proportions. With size 70
    // the lower crate stands on 1358, the upper one on 1288 and the wares on 1239.
    const float size = p.Chance(56, 84);
    Crate(p, Standing({x, 1358}, size * 1.3f, size), kTimber);
    Crate(p, Standing({x - 12, 1358 - size}, size * 0.8f, size * 0.7f), p.Tone(kTimber, 0.15f));
    Wares(p, Standing({x - 12, 1358 - size * 1.7f}, size * 0.8f, 44), kGlazes);
    Barrel(p, Standing({x + size, 1360}, 50, 62), kTimber);
    const Box coins = Standing({x - size * 0.9f, 1366}, 130, 40);
    Rock(p, coins, Rgb(0xC89830));
    Motes(p, coins.Inset(26, 4).Inset(0, 6), 40, 2, kGold);
    Urn(p, {x + size * 0.5f, 1366}, 54, p.AnyOf(kGlazes), kBrass);
}

void PaintHangings(Painting& p) {
    constexpr float kHookRow = 1010;
    int turn = 0;
    Spread(0, kStageArea.width, 82, [&](float x) {
        // Keeps hooks at least 122 from the window's centre, which clears the script band set 18
        // outside its radius. Leaving before turn is raised means that a skipped hook does not use
        // up a kind of hanging.
        if (std::abs(x - kWindow.x) < kWindowRadius + 30) return;
        const Point at = {x, kHookRow + p.Chance(36, 120)};
        Chain(p, {{x, kHookRow}, at, 0}, 5, kDust);
        // The kinds follow each other in a fixed cycle of six, while chain lengths vary. The bare
        // return above makes the lambda void, so each function called in a return here must be
        // void too.
        switch (turn++ % 6) {
            case 0: return Mask(p, at + Point{0, 20}, 50, p.AnyOf(kGlazes), kOxblood);
            case 1: return Bell(p, {x - 24, at.y, 48, 54}, kBrass);
            case 2: return Banner(p, {x - 19, at.y - 20, 38, 120}, p.Tone(p.AnyOf(kGlazes), -0.2f), kPaper);
            case 3: return PaperLantern(p, at + Point{0, 20}, 16, Rgb(0xD88030));
            case 4: return Cog(p, at + Point{0, 26}, 30, kBrass);
            default: return Mask(p, at + Point{0, 18}, 44, kGlazes[0], Rgb(0x284878));
        }
    });
}

void PaintRafters(Painting& p) {
    Boards(p, kStageArea, 44, Rgb(0x382818));
    for (const float shelf : {1190.0f, 1250.0f, 1310.0f}) {
        Wares(p, Rows(shelf - 38, shelf), kGlazes);
        p.Block(Rows(shelf, shelf + 7), kTimber);
    }
    // Haze follows each frame, so the farthest frame is dimmed twice and the second once. The
    // full-size frame further down is painted after the loop and gets neither.
    for (const float scale : {0.42f, 0.66f}) {
        PaintTruss(p, scale);
        Haze(p, kStageArea, Rgb(0x281C10), 0.55f, 0.3f);
    }
    Mist(p, Rows(1050, 1450), kDust, 0.35f);
    // Cut after the boards, shelves, haze and mist so that none of them is left in the opening.
    // The nearest roof frame comes later and may cross in front of it.
    PaintWindow(p);
    PaintTruss(p, 1);
    Floor(p, {.back = kFloorBack,
              .paving = Paving::Planks,
              .color = Rgb(0x60462C),
              .second = Rgb(0x503824),
              .size = {70, 420},
              .growth = kDust.WithAlpha(0.4f)});
    FrameFloor(p, kFloorBack, Rgb(0x140C08));
    for (const float x : {110.0f, 380.0f, 700.0f, 1390.0f, 1680.0f, 1950.0f}) {
        PaintHoard(p, x);
    }
    Guardian(p, {250, 1360}, 230, Rgb(0x98742C), kJade);
    Armillary(p, {1810, 1362}, 170, kBrass, kGlazes[1]);
    Haze(p, Rows(0, 1000), Rgb(0x140C08), 0.6f, 0);
    PaintHangings(p);
    Illuminate(p, Around({960, 1420}, 380, 76), kDaylight, 1.5f);
    // The source lies beyond the window on the line of the light: stepping by {-150, 170} from it
    // reaches the window's centre, an angle of about 131 degrees with y pointing down. Followed on
    // to y = 1420 the line arrives near x = 960, where the pool of light is painted. Move the
    // window and the pool and the motes must follow by hand.
    CastShafts(p, {.source = kWindow + Point{150, -170},
                   .direction = 131,
                   .spread = 27,
                   .reach = 1000,
                   .color = kDaylight,
                   .strength = 0.42f});
    Motes(p, {800, 1080, 480, 340}, 170, 1.4f, kDaylight.WithAlpha(0.7f));
}

}  // namespace

// The extern gives the constant external linkage, which a plain const at namespace scope would
// lack without an earlier extern declaration. The painters stay private to this unit and are
// reached through the pointers stored here.
extern const Scene kHighRafters = {{.sun = kDaylight, .shade = Rgb(0x100A08), .side = 1}, PaintOutside, PaintRafters};

}  // namespace content::scenery
