// Drying silks and a water wheel under a huge moon.
#include "content/stages/art/kit.h"

namespace content::scenery {
namespace {

// Paints a moonlit sky and a dyer's yard beside a mill pond. The yard painter starts with the
// hills and water, adds a hazed rack and the mill, lays the paving, and then sets the near racks,
// barrels and lanterns on it. The moon's position is shared: it lights the clouds and centres both
// the glitter on the pond and the pale light on the ground. Each rack is built from its box alone,
// with cloths of random length, drift and colour.
constexpr float kFloorBack = 1350;
constexpr float kWaterline = 1262;
constexpr Point kMoon = {980, 1062};
constexpr Color kMoonlight = Rgb(0xC8C0F0);
constexpr Color kNightHaze = Rgb(0x605C9C);
constexpr Color kWood = Rgb(0x504460);
constexpr Color kSilks[] = {Rgb(0x8C4880), Rgb(0x4C5CA4), Rgb(0x9C90B8), Rgb(0x3C7C8C), Rgb(0x6C449C)};
constexpr Color kWillows[] = {Rgb(0x2C3858), Rgb(0x30305C)};
constexpr BuildingLook kMill = {.timber = Rgb(0x3C3050), .wall = Rgb(0x686488), .tiles = Rgb(0x303458)};

void PaintMoonrise(Painting& p) {
    Sky(p, {{0, Rgb(0x0E0C28)}, {800, Rgb(0x201C50)}, {1200, Rgb(0x48448C)}});
    Stars(p, Rows(0, 1150), 1800);
    Moon(p, kMoon, 165, Rgb(0xD0C8E8));
    Clouds(p, {.area = Rows(780, 1200),
               .lit = Rgb(0xA8A0D8),
               .dark = Rgb(0x302C64),
               .sun = kMoon,
               .size = {560, 60},
               .cover = 0.36f,
               .opacity = 0.8f});
    Birds(p, {900, 1060, 160, 60}, 6, Rgb(0x302C58));
}

void PaintMillpond(Painting& p) {
    Mountains(
        p, {.crest = 1150, .relief = 50, .width = 300, .color = Rgb(0x38386C), .haze = kNightHaze, .hazeDepth = 110});
    Thicket(p, Rows(1228, kWaterline + 4), kWillows, 3);
    Town(p, {780, 1244, 170, 10}, 26, kMill);
    Mist(p, Rows(1200, 1290), kNightHaze, 0.55f);
    // The water goes 2 below the floor's back edge, and the paving laid later covers the overlap,
    // so no seam opens between them.
    Water(p, Rows(kWaterline, kFloorBack + 2), Rgb(0x20204C), kNightHaze);
    // The box covers 1262 to 1350, exactly from waterline to paving. Its 44 and the centre 1306
    // are plain numbers, so they need changing if either level moves.
    p.Retouch(Around({kMoon.x, 1306}, 200, 44), [](Point at, Color under) {
        // Dividing x by 30 and y by 3.5 stretches the noise sideways into flat ripples. The last
        // term narrows the glitter away from the moon: 85 to the side takes off 0.5, leaving the
        // noise less 0.15, so only its stronger patches still shine.
        const float glint = Noise(at.x / 30, at.y / 3.5f) + 0.35f - std::abs(at.x - kMoon.x) / 170;
        return Mix(under, kMoonlight, 0.7f * Ease(0, 0.5f, glint));
    });
}

void PaintMill(Painting& p) {
    Masonry(p, Rectangle({1400, 1250, 660, 102}), Rgb(0x4C4C70), {44, 20});
    Tower(p, {1420, 1110, 600, 140}, 2, 0.7f, kMill);
    p.Spray({1168, 1130, 70, 220}, [](Point at) {
        // The stream moves left with the square root of its fall, as water does when it leaves a
        // ledge at a steady sideways speed: x is 1226 at the top, 1194 after a drop of 100 and
        // about 1178 at the bottom. The 1130 must match the top of the sprayed box, since a
        // smaller y would put a negative number under the root.
        const float course = 1226 - 3.2f * std::sqrt(at.y - 1130);
        // The limits are given in falling order, so the sheet is full within 3 of the course and
        // gone at 13. Noise stretched along y draws long streaks down the water.
        const float sheet = Ease(13, 3, std::abs(at.x - course)) * (0.7f + Noise(at.x / 4, at.y / 90));
        // The clamp keeps the alpha between 0 and 0.8 whatever the noise adds. The last factor
        // fades the stream in between 1170 and 1230, so its upper end has no hard edge.
        return kMoonlight.WithAlpha(std::clamp(sheet, 0.0f, 0.8f) * Ease(1170, 1230, at.y));
    });
    WaterWheel(p, {1350, 1210}, 170, kWood);
    Aura(p, Around({1240, 1340}, 150, 50), kMoonlight, 0.6f);
}

// A length of silk thrown over a pole, drifting to the right.
void PaintSilk(Painting& p, Point top, float length) {
    const float drift = p.Chance(4, 34);
    const Color color = p.AnyOf(kSilks);
    // Most of the drift comes low down, so the cloth hangs almost straight from the pole and
    // swings out at the hem. With a drift of 20 and a length of 300 the points lie at {2, 120},
    // {14, 225} and {20, 300} from the top.
    const std::vector<Point> fall = {top, top + Point{drift * 0.1f, length * 0.4f},
                                     top + Point{drift * 0.7f, length * 0.75f}, top + Point{drift, length}};
    Drape(p, Taper(fall, 44, 40), color, 19);
    // The four stars sit at 0.2, 0.4, 0.575 and 0.75 of the length, which leaves the hem plain.
    for (const Point at : {fall[1], fall[2], (fall[0] + fall[1]) * 0.5f, (fall[1] + fall[2]) * 0.5f}) {
        p.Fill(Star(at, 6, 4, 10), p.Tone(color, 0.5f).WithAlpha(0.6f));
    }
}

void PaintRack(Painting& p, Box box) {
    for (const float x : {box.x, box.Right()}) {
        p.Rod(Polyline({{x, box.y - 24}, {x, box.Bottom()}}), kWood, 10);
    }
    p.Rod(Polyline({{box.x - 24, box.y}, {box.Right() + 24, box.y}}), kWood, 8);
    // Cloths about 44 wide are hung every 54, so they part at the pole yet may overlap lower down,
    // as each drifts by its own amount. At no more than 0.88 of the rack's height they end above
    // the foot of the posts.
    Spread(box.x + 6, box.Right() - 16, 54, [&](float x) {
        PaintSilk(p, {x, box.y - 5}, box.height * p.Chance(0.6f, 0.88f));
    });
}

void PaintYard(Painting& p) {
    PaintMillpond(p);
    Tree(p, {120, 1340}, 640, {.bark = Rgb(0x282040), .leaves = kWillows[0]});
    PaintRack(p, {180, 960, 400, 390});
    // Only the pond, the tree and the first rack are painted by now, so they alone take this haze
    // and fall back behind the mill.
    Haze(p, kStageArea, kNightHaze, 0, 0.15f);
    PaintMill(p);
    Floor(p, {.back = kFloorBack,
              .paving = Paving::Slabs,
              .color = Rgb(0x545078),
              .second = Rgb(0x484468),
              .size = {190, 80}});
    Reflect(p, {.area = Rows(kFloorBack, 1536), .strength = 0.3f, .sky = kNightHaze, .puddles = 0.7f});
    FrameFloor(p, kFloorBack, Rgb(0x100E28));
    Grass(p, {760, kFloorBack, 420, 3}, 26, 44, Rgb(0x384468));
    PaintRack(p, {500, 1040, 300, 320});
    PaintRack(p, {-10, 1090, 290, 272});
    PaintRack(p, {1720, 1130, 290, 232});
    for (const float x : {350.0f, 430.0f, 1560.0f, 1640.0f}) {
        Barrel(p, Standing({x, 1366}, 72, 56), kWood);
        // The barrel is 56 high on 1366, so its top is at 1310. This flat ellipse lies there as
        // the surface of the dye.
        p.Fill(Ellipse({x, 1311}, 28, 4), p.Tone(p.AnyOf(kSilks), 0.3f));
    }
    PaperLantern(p, {826, 1066}, 13, Rgb(0xE89850));
    PaperLantern(p, {1560, 1150}, 15, Rgb(0xE89850));
    Illuminate(p, Around({kMoon.x, 1410}, 460, 100), kMoonlight, 0.9f);
    Motes(p, Rows(1150, 1400), 90, 2, Rgb(0xD8F0A8));
}

}  // namespace

extern const Scene kSilkMill = {{.sun = kMoonlight, .shade = Rgb(0x0C0A24)}, PaintMoonrise, PaintYard};

}  // namespace content::scenery
