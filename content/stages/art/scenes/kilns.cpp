// A pottery yard of climbing kilns that breathe green fire.
#include "content/stages/art/kit.h"

namespace content::scenery {
namespace {

// Fills a smoky yard with kilns built from two reusable parts: PaintKiln draws a dome with its
// fire and calls PaintChimney for the stack on top. PaintHillside repeats the kilns on three
// terraces, and PaintYard sets larger ones, two sheds and free-standing chimneys before them. Both
// parts derive their measurements from one size, so they keep their shape from the far slope to
// the front. kGreenFire colours flames, glow and sparks throughout.
constexpr float kFloorBack = 1346;
constexpr Color kGreenFire = Rgb(0x68E048);
constexpr Color kFumes = Rgb(0x385430);
constexpr Color kBrick = Rgb(0x60443A);
constexpr Color kTimber = Rgb(0x443428);
constexpr Color kGlazes[] = {Rgb(0x588868), Rgb(0x8C5838), Rgb(0xA0A890), Rgb(0x2C5C50), Rgb(0x6C3C2C)};
constexpr BuildingLook kShed = {.timber = kTimber, .wall = kBrick, .tiles = Rgb(0x344038)};

void PaintFumes(Painting& p) {
    Sky(p, {{0, Rgb(0x0A100E)}, {650, Rgb(0x18281C)}, {1000, Rgb(0x446C2C)}});
    Clouds(p, {.area = Rows(0, 980),
               .lit = Rgb(0x5C8C34),
               .dark = Rgb(0x101814),
               .sun = {kMiddle, 1300},
               .size = {380, 200},
               .cover = 0.65f});
    for (const float x : {330.0f, 820.0f, 1290.0f, 1750.0f}) {
        Smoke(p, Standing({x, 900}, 460, 800), Rgb(0x70A840), Rgb(0x182018));
    }
    Motes(p, Rows(200, 950), 300, 1.8f, kGreenFire);
}

void PaintChimney(Painting& p, Point foot, float height) {
    const float width = height * 0.16f;
    // The profile is mirrored about its foot. A height of 520 gives width 83.2, so the stack is
    // about 63 across at the rim and 100 at the base.
    const Path stack = Symmetric({{width * 0.38f, -height}, {width * 0.6f, 0}}).Moved(foot);
    // The flame starts 4 below the rim and is painted first, so the stack hides its lower end.
    Flames(p, Standing(foot - Point{0, height - 4}, width * 1.1f, width * 2.2f), kGreenFire);
    Masonry(p, stack, kBrick, {width * 0.3f, width * 0.16f});
    p.Fill(stack,
           Horizontal(foot.x - width / 2, foot.x + width / 2, {{0.2f, kInk.WithAlpha(0)}, {1, kInk.WithAlpha(0.7f)}}));
    // The collar ends level with the rim. It is as wide as width, while the stack is only 0.76 of
    // that there, so it juts out on both sides.
    p.Cylinder(Rectangle(Standing(foot - Point{0, height - width * 0.25f}, width, width * 0.25f)), kBrick);
    Shine(p, foot - Point{0, height + width * 0.4f}, width * 3, kGreenFire, 0.7f);
}

void PaintKiln(Painting& p, Point foot, float width) {
    const Box box = Standing(foot, width, width * 0.72f);
    const Path dome = Lathe(box, {{0.16f, 0}, {0.55f, 0.13f}, {0.9f, 0.5f}, {1, 1}});
    const Box mouth = Standing(foot, width * 0.28f, width * 0.33f);
    // The chimney's foot lies a tenth of the way down the box and is painted before the dome,
    // which hides it.
    PaintChimney(p, Within(box, 0.5f, 0.1f), width * 0.5f);
    // The added 3 and 2 keep courses readable on small kilns: a width of 90 gives bricks of about
    // 11 by 5.6.
    Masonry(p, dome, kBrick, {width * 0.09f + 3, width * 0.04f + 2});
    // The bands run the full width of the box, so clipping is what ends them at the curved
    // outline.
    p.Clipped(dome, [&] {
        for (const float down : {0.2f, 0.42f}) {
            p.Rod(Cord(Within(box, 0, down), Within(box, 1, down), -width * 0.03f), Rgb(0x3C3830), width * 0.022f);
        }
    });
    p.Fill(dome, Oval(Within(box, 0.42f, 0.7f), {width * 0.62f, width * 0.8f},
                      {{0.3f, kInk.WithAlpha(0)}, {1, kInk.WithAlpha(0.8f)}}));
    // The mouth follows the dome's shading, or that dark layer would dull the fire.
    p.Fill(Arch(mouth), Vertical(mouth.y, mouth.Bottom(), {{0, Rgb(0x0C2810)}, {1, Rgb(0x389028)}}));
    Flames(p, mouth, kGreenFire);
    ArchStones(p, mouth, width * 0.05f, p.Tone(kBrick, 0.2f));
    Shine(p, Within(mouth, 0.5f, 0.7f), width * 0.62f, kGreenFire, 0.8f);
}

void PaintHillside(Painting& p) {
    struct Tier {
        float foot;
        float kiln;
        float shift;
    };
    Mountains(p, {.crest = 800, .relief = 60, .width = 420, .color = Rgb(0x1C2A1E), .haze = Rgb(0x243824)});
    for (const Tier tier : {Tier{990, 90, 30}, {1100, 124, -60}, {1220, 160, 0}}) {
        // Steps of one and a half kiln widths leave space between domes, and shift staggers the
        // columns from one terrace to the next.
        Spread(tier.shift - 40, kStageArea.width + 24, tier.kiln * 1.5f, [&](float x) {
            PaintKiln(p, {x, tier.foot + p.Chance(0, 8)}, tier.kiln * p.Chance(0.85f, 1.1f));
        });
        // The wall hides kiln feet that chance has lowered by up to 8. Its depth of 130 passes the
        // next tier's foot, 1120 against 1100 for the first, so no gap opens between terraces.
        Masonry(p, Rectangle(Rows(tier.foot, tier.foot + 130)), Rgb(0x383C30), {tier.kiln * 0.22f, tier.kiln * 0.1f});
        // Being inside the loop, this haze falls three times on the farthest terrace and once on
        // the nearest, which makes distance fade.
        Haze(p, Rows(860, kFloorBack), Rgb(0x1C2C1C), 0.1f, 0.4f);
        Mist(p, Rows(tier.foot - 60, tier.foot + 130), kFumes, 0.5f);
    }
}

void PaintDryingShed(Painting& p, Box box) {
    Boards(p, box, 22, p.Tone(kTimber, -0.4f));
    Spread(box.y + 30, box.Bottom() + 24, 50, [&](float y) {
        // Wares end exactly on their board. Of the 50 between shelves they take 38 and the board
        // above 6, which leaves 6 clear.
        Wares(p, {box.x + 8, y - 38, box.width - 16, 38}, kGlazes);
        p.Block({box.x, y, box.width, 6}, kTimber);
    });
    for (const float across : {0.0f, 0.5f, 1.0f}) {
        p.Block(Standing(Within(box, across, 1), 12, box.height), kTimber);
    }
    p.ShadowBelow({box.x, box.y, box.width, 70});
    Roof(p, Standing(Within(box, 0.5f, 0), box.width + 100, 56), kShed);
    // The lantern comes after the shadow under the roof, so it stays bright.
    PaperLantern(p, Within(box, 0.5f, 0.2f), 12, Rgb(0xE89040));
}

void PaintYard(Painting& p) {
    PaintHillside(p);
    PaintChimney(p, {640, kFloorBack}, 520);
    PaintChimney(p, {1420, kFloorBack}, 600);
    PaintKiln(p, {kMiddle, kFloorBack}, 330);
    PaintKiln(p, {150, kFloorBack}, 380);
    PaintKiln(p, {1890, kFloorBack}, 380);
    // The sheds span 400 to 780 and 1260 to 1640, hiding the feet of the chimneys at 640 and 1420.
    PaintDryingShed(p, {400, 1180, 380, 166});
    PaintDryingShed(p, {1260, 1180, 380, 166});
    Floor(p, {.back = kFloorBack,
              .paving = Paving::Slabs,
              .color = Rgb(0x5C483C),
              .second = Rgb(0x4C4034),
              .size = {76, 56},
              .growth = Rgb(0x44443A, 0.5f)});
    Reflect(p, {.area = Rows(kFloorBack, 1536), .strength = 0.3f, .sky = kFumes, .puddles = 0.7f});
    FrameFloor(p, kFloorBack, Rgb(0x0A100C));
    for (const float x : {350.0f, 830.0f, 1205.0f, 1690.0f}) {
        Urn(p, {x, 1358}, 96, p.AnyOf(kGlazes), kGlazes[3]);
        Wares(p, Standing({x, 1366}, 130, 46), kGlazes);
    }
    // These are the positions of the three large kilns above. Move a kiln and its pool of light
    // together.
    for (const float x : {150.0f, kMiddle, 1890.0f}) {
        Illuminate(p, Around({x, 1390}, 380, 110), Rgb(0x90F070), 1.3f);
    }
    Motes(p, Rows(950, 1400), 220, 1.8f, kGreenFire);
}

}  // namespace

extern const Scene kEmeraldKilns = {{.sun = Rgb(0xB0E880), .shade = Rgb(0x080E0A)}, PaintFumes, PaintYard};

}  // namespace content::scenery
