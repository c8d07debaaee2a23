// Inside the king's clock, before its burning dial.
#include "content/stages/art/kit.h"

namespace content::scenery {
namespace {

// Paints the works of a giant clock with a glowing dial, and before it a hall with a throne. The
// far painter layers gears, haze and chains and then builds the dial from the glass outward to rim
// and hands; the hall painter sets the throne and side piers, lays the floor, and then puts
// figures and braziers on it. The dial's centre and radius drive its glass, spokes, rim, script
// and hands, so it can be moved or resized largely from there. Some inner measures are fixed
// numbers.
constexpr float kFloorBack = 1342;
constexpr Point kDial = {kMiddle, 1100};
constexpr float kDialRadius = 290;
constexpr Color kFurnace = Rgb(0xF04818);
constexpr Color kIron = Rgb(0x342830);
constexpr Color kOldGold = Rgb(0x906428);
constexpr Color kVelvet = Rgb(0x701418);

void PaintHand(Painting& p, float length, float degrees) {
    // The hand is drawn at length 1, pointing up from a pivot at the origin, with a tail of 0.3. A
    // length of 250 gives a tip 250 out and a tail of 75. Turning must come before moving, or the
    // hand would swing round the stage's corner and not round the dial.
    const Path hand = Symmetric(
        {{0, -1}, {0.06f, -0.76f}, {0.015f, -0.7f}, {0.035f, -0.1f}, {0.02f, 0.15f}, {0.06f, 0.22f}, {0, 0.3f}});
    p.Relief(hand.Scaled(length, length).Rotated(degrees).Moved(kDial), kIron, 2);
}

void PaintDial(Painting& p) {
    constexpr int kHours = 12;
    p.Spray(Around(kDial, kDialRadius, kDialRadius), [](Point at) {
        const float out = Length(at - kDial) / kDialRadius;
        // The glass is hottest at the centre and cools outward. Without noise the heat is 0.85 in
        // the middle, full red and well on the way to orange, and 0.25 at the rim, halfway from
        // dark to red with no orange at all.
        const float heat = 0.85f - 0.6f * out + 0.4f * Noise(at.x / 70, at.y / 150);
        const Color glass =
            Mix(Mix(Rgb(0x500C0C), Rgb(0xC02C14), Ease(0, 0.5f, heat)), Rgb(0xF89838), Ease(0.45f, 1.05f, heat));
        // The sprayed area is a square, so alpha 0 beyond the radius makes it round. The cut is
        // abrupt, and the iron rim painted later starts at the same radius.
        return glass.WithAlpha(out < 1 ? 1 : 0);
    });
    for (int hour = 0; hour < kHours; ++hour) {
        // Twelve steps of 30 degrees. Petal and rune are drawn upright about the origin, then
        // turned and moved, while the spoke sits half a step on: for hour 3 the petal points to 90
        // and the spoke to 105.
        const float degrees = 360.0f * hour / kHours;
        const Path petal = Path().MoveTo({0, -50}).QuadTo({62, -130}, {0, -186}).QuadTo({-62, -130}, {0, -50});
        p.Stroke(petal.Rotated(degrees).Moved(kDial), kIron, 3.5f);
        p.Stroke(Rune({0, -224}, 42, hour + 3).Rotated(degrees).Moved(kDial), kInk, 7);
        p.Line(kDial + Polar(188, degrees + 15), kDial + Polar(kDialRadius, degrees + 15), kIron, 4);
    }
    // The ring at 188 closes off the petals, whose tips reach 186, and covers the inner ends of
    // the spokes.
    p.Rod(Circle(kDial, 188), kIron, 8);
    // The arc traced back from 360 to 0 gives the gear an inner edge at the dial's own radius, so
    // the iron forms a toothed rim and leaves the glass visible.
    p.Relief(Gear(kDial, 60, kDialRadius + 34, kDialRadius + 54).Arc(kDial, kDialRadius, 360, 0), kIron, 3);
    ScriptBand(p, kDial, kDialRadius + 20, 46, p.Tone(kOldGold, -0.3f), kEmber);
    PaintHand(p, 170, -52);
    PaintHand(p, 250, 64);
    // Covers the pivot where the two hands cross, so it has to follow them.
    Cog(p, kDial, 40, kOldGold);
}

void PaintMovement(Painting& p) {
    Sky(p, {{0, Rgb(0x100810)}, {900, Rgb(0x300C10)}, {1350, Rgb(0x701C10)}});
    Clockwork(p, Rows(100, 1350), 30, 250, p.Tone(kOldGold, -0.45f));
    Haze(p, kStageArea, Rgb(0x280A10), 0.6f, 0.3f);
    Spread(0, kStageArea.width, 170, [&](float x) { Chain(p, {{x, 0}, {x, p.Chance(600, 1300)}, 0}, 13, kIron); });
    // Smaller and brighter gears, added after the haze, stand in front of the first set, which the
    // haze has dulled.
    Clockwork(p, Rows(700, 1320), 20, 150, p.Tone(kOldGold, -0.15f));
    // The glow comes before the dial, so it shows only round the rim and through the works behind.
    Shine(p, kDial, 950, kFurnace, 0.9f);
    PaintDial(p);
    Mist(p, Rows(1200, 1460), Rgb(0x601410), 0.8f);
    Motes(p, Rows(300, 1350), 420, 2, kEmber);
}

void PaintThrone(Painting& p) {
    constexpr Point kSeat = {kMiddle, 1290};
    const Path back =
        Symmetric({{0, -150}, {13, -118}, {30, -134}, {33, -100}, {50, -112}, {42, -44}, {58, -50}, {54, 0}});
    p.Relief(back.Moved(kSeat), p.Tone(kOldGold, -0.25f), 2.5f);
    // The velvet stands on 1264, the top of the 26-high seat painted next, and rises 78 against
    // the back.
    Drape(p, Arch(Standing(kSeat - Point{0, 26}, 52, 78)), kVelvet, 14);
    Frieze(p, Standing(kSeat, 84, 26), kIron, kOldGold);
    Stairs(p, Standing({kMiddle, kFloorBack}, 520, kFloorBack - kSeat.y), 6, 150, kIron);
    // The carpet repeats the flight beneath it with the same foot, height and six steps, and only
    // the width differs. Change one and the other must match, or the treads will no longer line
    // up.
    Stairs(p, Standing({kMiddle, kFloorBack}, 130, kFloorBack - kSeat.y), 6, 22, kVelvet);
}

void PaintHall(Painting& p) {
    Balustrade(p, Rows(kFloorBack - 56, kFloorBack), kIron, kOldGold);
    PaintThrone(p);
    for (const float side : {-1.0f, 1.0f}) {
        const Box pier = Standing({kMiddle + side * 880, kFloorBack}, 340, 510);
        Masonry(p, Rectangle(pier), kIron, {60, 28});
        Frieze(p, {pier.x - 10, pier.y - 30, pier.width + 20, 44}, kVelvet, kOldGold);
        const Box grate = Standing(Within(pier, 0.5f, 0.96f), 130, 300);
        Lattice(p, Arch(grate), Rgb(0xC03814), kInk, 22);
        ArchStones(p, grate, 20, kIron);
        Shine(p, grate.Center(), 260, kFurnace, 0.8f);
        // The pipe starts 710 from the middle, at the inner face of the pier (880 less half of
        // 340), then bends and runs down beside it.
        Pipe(p, {{kMiddle + side * 710, 1000}, {kMiddle + side * 640, 1000}, {kMiddle + side * 640, 1330}}, 16,
             kOldGold);
        Pillar(p, Standing({kMiddle + side * 530, kFloorBack}, 58, 500), kIron, kOldGold);
        // The pillar is 500 high on 1342, so its top is at 842. The flames stand on 838, just
        // above it.
        Flames(p, Standing({kMiddle + side * 530, 838}, 70, 66), kFurnace);
        Banner(p, Standing({kMiddle + side * 530, 1170}, 66, 250), kVelvet, kGold);
    }
    Floor(p, {.back = kFloorBack,
              .paving = Paving::Diamonds,
              .color = Rgb(0x483438),
              .second = Rgb(0x241820),
              .size = {190, 230}});
    FloorSeal(p, 290, kOldGold, 12);
    Reflect(p, {.area = Rows(kFloorBack, 1536), .strength = 0.42f, .sky = Rgb(0x601810), .ripple = 0.6f});
    Illuminate(p, Around({kMiddle, 1400}, 560, 130), Rgb(0xFF7840), 1.2f);
    FrameFloor(p, kFloorBack, Rgb(0x0E060A));
    // A second loop over the sides is needed because these stand on the floor, with feet from 1356
    // to 1362. Painted in the first loop, they would be covered from 1342 down when the floor is
    // laid.
    for (const float side : {-1.0f, 1.0f}) {
        Guardian(p, {kMiddle + side * 395, 1356}, 270, Rgb(0x584440), kEmber);
        Brazier(p, {kMiddle + side * 280, 1358}, 112);
        Brazier(p, {kMiddle + side * 720, 1362}, 130);
    }
}

}  // namespace

extern const Scene kThroneOfHours = {{.sun = Rgb(0xFF9050), .shade = Rgb(0x0E060C)}, PaintMovement, PaintHall};

}  // namespace content::scenery
