/*
 * Paints the pictures that effect pieces show, and a separate backdrop. PaintPicture looks up the
 * picture's row in kPictures, makes a surface of that size, maps the painters' square onto it
 * inside a margin and runs the row's painter. The lights, and the smoke in part, are painted in
 * white so that a piece's tint can colour them later. GetPictureInfo hands out the same row's size
 * and medium, from which MakePile takes its scale and blending, so a change of size or medium
 * there reaches both.
 */
#include "content/effects/art/effect_pictures.h"

#include <array>
#include <cmath>

#include "content/kit/art/surface.h"
#include "content/kit/ornaments.h"

namespace content::effects {
namespace {

// Painters work in a square from -100 to 100, which is stretched over the picture.
constexpr float kEdge = 100;
// The origin is the middle and y grows downwards, so a flame's tip has a negative y, unlike the
// places in an act.
constexpr Box kSquare{-kEdge, -kEdge, 2 * kEdge, 2 * kEdge};
constexpr int kMargin = 3;  // pixels; the outermost one is never drawn
// White rather than black, so that a gradient between this and Light changes in alpha alone.
constexpr Color kClear = kWhite.WithAlpha(0);

Color Light(float strength) {
    return kWhite.WithAlpha(strength);
}

// A shape with a soft light round it.
void Shine(Canvas& canvas, const Path& shape, const Paint& paint, float blur) {
    // The blurred copy also shows through a translucent paint and strengthens it: away from the
    // edges, an alpha of 0.5 over a copy of 0.5 * 0.8 comes to 0.7.
    canvas.Layer({.opacity = 0.8f, .blur = blur}, [&] { canvas.Fill(shape, paint); });
    canvas.Fill(shape, paint);
}

// Pointed at both ends, lying along x.
Path Lens(float from, float to, float halfWidth) {
    const float middle = (from + to) / 2;
    // A quadratic curve gets only halfway to its control point, hence the doubling: a half width
    // of 34 puts the controls at 68 and the edge at 34.
    return Path()
        .MoveTo({from, 0})
        .QuadTo({middle, -2 * halfWidth}, {to, 0})
        .QuadTo({middle, 2 * halfWidth}, {from, 0})
        .Close();
}

// ---- Lights

void PaintGlow(Canvas& canvas) {
    Glow(canvas, kSquare, kWhite);
}

void PaintRing(Canvas& canvas) {
    canvas.Fill(
        Rectangle(kSquare),
        Radial({}, kEdge, {{0.6f, kClear}, {0.86f, Light(0.35f)}, {0.92f, kWhite}, {0.95f, kWhite}, {1, kClear}}));
}

void PaintTwinkle(Canvas& canvas) {
    Sparkle(canvas, kSquare, kWhite);
}

void PaintStreak(Canvas& canvas) {
    Glow(canvas, kSquare, Light(0.5f));
    canvas.Fill(Lens(-kEdge, kEdge, 34),
                Horizontal(-kEdge, kEdge, {{0, Light(0.3f)}, {0.5f, kWhite}, {1, Light(0.3f)}}));
}

void PaintComet(Canvas& canvas) {
    const Path drop = Path().MoveTo({0, -kEdge}).LineTo({60, 72}).QuadTo({0, 115}, {-60, 72}).Close();
    Shine(canvas, drop, Vertical(-kEdge, kEdge, {{0, Light(0.1f)}, {0.7f, kWhite}}), 2);
}

void PaintRays(Canvas& canvas) {
    constexpr int kRays = 40;
    Scatter scatter(5);
    for (int i = 0; i < kRays; ++i) {
        const Path ray = Lens(scatter(8, 30), scatter(55, kEdge), scatter(0.4f, 1.7f));
        // Rays are 9 degrees apart and each is turned by up to 0.8 of that, so neighbours keep
        // their order and at least 1.8 degrees between their directions.
        canvas.Fill(ray.Rotated(360.0f * (i + scatter(0, 0.8f)) / kRays), Light(scatter(0.6f, 1)));
    }
}

void PaintShards(Canvas& canvas) {
    constexpr int kShards = 13;
    Scatter scatter(11);
    Path shards;
    for (int i = 0; i < kShards; ++i) {
        const float tip = scatter(76, 96);
        shards.Add(
            Lens(tip - scatter(20, 40), tip, scatter(1.3f, 2.6f)).Rotated(360.0f * (i + scatter(0, 0.7f)) / kShards));
    }
    Shine(canvas, shards, kWhite, 3);
}

void PaintSeal(Canvas& canvas) {
    canvas.Layer({.opacity = 0.9f, .blur = 5}, [&] { Seal(canvas, {}, 96, kWhite); });
    Seal(canvas, {}, 96, kWhite);
}

Path GetCrescent(float thickness) {
    // Halfway along, the outer edge is at x = (2 * -80 + 6 * 140) / 8 = 85, whatever the
    // thickness, and the inner one at 85 - 0.75 * thickness. So 50 gives a blade 37.5 thick there,
    // while 170 brings the inner edge back to -42.5 and makes a broad wall.
    return Path()
        .MoveTo({-80, -96})
        .CurveTo({140, -70}, {140, 70}, {-80, 96})
        .CurveTo({140 - thickness, 56}, {140 - thickness, -56}, {-80, -96})
        .Close();
}

void PaintCrescent(Canvas& canvas) {
    Shine(canvas, GetCrescent(50), Horizontal(-80, 85, {{0, Light(0.2f)}, {0.8f, kWhite}}), 4);
}

// A curved wall of hexagonal plates.
void PaintShield(Canvas& canvas) {
    constexpr float kRowPitch = 19;
    constexpr float kColumnPitch = 40;
    const Path wall = GetCrescent(170);
    canvas.Clipped(wall, [&] {
        canvas.Flood(Horizontal(-60, 85, {{0, kClear}, {1, Light(0.6f)}}));
        for (int column = -2; column <= 2; ++column) {
            for (int row = -5; row <= 5; ++row) {
                // Odd columns shift by half a row so that the plates interlock. Column -1 shifts
                // up and column 1 down, since the remainder keeps its sign, but both land on the
                // same half rows.
                const Point centre{column * kColumnPitch, (row + (column % 2) / 2.0f) * kRowPitch};
                // With both radii equal, the star's six corners lie on one circle and make a
                // hexagon. The path is scaled before it is stroked, so the line keeps an even
                // width in the square.
                const Path plate = Star({}, 3, 1, 1).Rotated(30).Scaled(kColumnPitch * 0.6f, kRowPitch * 0.52f);
                canvas.Stroke(plate.Moved(centre), Horizontal(-70, 50, {{0, kClear}, {1, kWhite}}), 2);
            }
        }
    });
    // Shares its outer curve with the wall, so it becomes the bright front edge. It is drawn
    // outside the clip to let its glow spill over.
    Shine(canvas, GetCrescent(24), kWhite, 5);
}

void PaintFlame(Canvas& canvas) {
    const Path tongue = Path()
                            .MoveTo({0, 90})
                            .CurveTo({-95, 85}, {-85, 25}, {-52, -22})
                            .QuadTo({-42, 2}, {-26, 6})
                            .CurveTo({-40, -35}, {20, -50}, {4, -94})
                            .CurveTo({62, -56}, {36, -26}, {46, -2})
                            .QuadTo({62, -8}, {66, -26})
                            .CurveTo({96, 30}, {84, 86}, {0, 90})
                            .Close();
    // The heart is low in the flame, at y 50. The tip at -94 is 144 of 150 away, a share of 0.96,
    // and so has a strength of only about 0.38.
    Shine(canvas, tongue, Oval({0, 50}, {110, 150}, {{0.1f, kWhite}, {0.6f, Light(0.65f)}, {1, Light(0.35f)}}), 4);
}

void PaintBolt(Canvas& canvas) {
    const Path bolt = Polyline({{-94, 0},
                                {-68, -38},
                                {-52, 22},
                                {-26, -52},
                                {-10, 34},
                                {18, -14},
                                {34, 56},
                                {60, -28},
                                {72, 12},
                                {94, -8}})
                          .Add(Polyline({{18, -14}, {38, -66}, {54, -58}}))
                          .Add(Polyline({{-52, 22}, {-40, 64}}));
    canvas.Layer({.opacity = 0.8f, .blur = 5}, [&] { canvas.Stroke(bolt, kWhite, 10); });
    canvas.Stroke(bolt, kWhite, 4, Joint::Sharp);
}

void PaintPillar(Canvas& canvas) {
    // The mask has to act on the pillar alone. Without a layer of its own, it would also cut into
    // the black that PaintPicture has laid below.
    canvas.Layer({}, [&] {
        canvas.Fill(Rectangle(kSquare),
                    Horizontal(-kEdge, kEdge,
                               {{0, kClear}, {0.3f, Light(0.6f)}, {0.5f, kWhite}, {0.7f, Light(0.6f)}, {1, kClear}}));
        canvas.Layer({.mixing = Mixing::Mask}, [&] {
            canvas.Flood(Vertical(-kEdge, kEdge, {{0, kClear}, {0.55f, kWhite}, {0.94f, kWhite}, {1, kClear}}));
        });
    });
}

void PaintCrystal(Canvas& canvas) {
    const Path shard = Polygon({{0, -92}, {62, -20}, {0, 92}, {-62, -20}});
    Shine(canvas, shard, Light(0.5f), 2);
    canvas.Fill(Polygon({{0, -92}, {62, -20}, {0, 92}, {10, -14}}), kWhite);
}

void PaintBubble(Canvas& canvas) {
    canvas.Fill(Circle({}, 94), Radial({}, 94, {{0.3f, Light(0.25f)}, {0.8f, Light(0.6f)}, {0.92f, kWhite}}));
    canvas.Fill(Circle({-32, -36}, 20), kWhite);
}

void PaintSunburst(Canvas& canvas) {
    constexpr int kRays = 56;
    Scatter scatter(3);
    for (int i = 0; i < kRays; ++i) {
        const float halfWidth = scatter(0.5f, 3);
        const Path ray = Polygon({{scatter(10, 34), 0}, {kEdge, -halfWidth}, {kEdge, halfWidth}});
        canvas.Fill(ray.Rotated(360.0f * (i + scatter(0, 0.9f)) / kRays),
                    Radial({}, kEdge, {{0.85f, kWhite}, {1, kClear}}));
    }
}

// Speed lines about a bright horizon. It tiles from side to side.
void PaintBand(Canvas& canvas) {
    constexpr int kLines = 46;
    canvas.Flood(
        Vertical(-kEdge, kEdge,
                 {{0.2f, kClear}, {0.44f, Light(0.2f)}, {0.5f, Light(0.5f)}, {0.56f, Light(0.2f)}, {0.8f, kClear}}));
    Scatter scatter(8);
    for (int i = 0; i < kLines; ++i) {
        // Multiplying by its own size below crowds the lines towards the horizon: 0.5 ends up at
        // 92 * 0.25 = 23, not 46.
        const float height = scatter(-1, 1);
        const float start = scatter(-kEdge, kEdge);
        const Path line =
            Lens(start, start + scatter(50, 150), scatter(0.15f, 0.7f)).Moved({0, 92 * height * std::abs(height)});
        const Color light = Light(scatter(0.3f, 0.9f));
        canvas.Fill(line, light);
        // What runs out at the right comes in again at the left. A line from 60 to 160 is repeated
        // from -140 to -40, which fills -100 to -40.
        canvas.Fill(line.Moved({-2 * kEdge, 0}), light);
    }
}

// ---- Solid things

// Spikes of uneven length, joined by hollow curves.
Path GetJaggedStar(int spikes, int seed) {
    Scatter scatter(seed);
    const float step = 360.0f / spikes;
    Path star;
    star.MoveTo(Polar(94, 0));
    for (int i = 1; i <= spikes; ++i) {
        // The last tip is the starting point again, without jitter, so the outline closes exactly.
        // Long and short spikes alternate all the way round only if their number is even, as 14
        // is.
        const Point tip =
            i == spikes ? Polar(94, 0)
                        : Polar(i % 2 == 0 ? scatter(80, 94) : scatter(50, 66), (i + scatter(-0.2f, 0.2f)) * step);
        const Point valley = Polar(scatter(26, 34), (i - 0.5f) * step);
        star.LineTo(valley).LineTo(tip);
    }
    return star.Close();
}

// From a dark rim through vermilion and gold to white, as the fighters are inked.
void FillWhiteHot(Canvas& canvas, const Path& shape, Point heart = {}) {
    // Shrinks towards the heart by moving it to the origin and back. With the spear's heart at x
    // -32, a share of 0.66 takes the tip from 97 to about 53.
    const auto shrunk = [&](float share) { return shape.Moved(heart * -1).Scaled(share, share).Moved(heart); };
    canvas.Stroke(shape, kOxblood, 2.5f);
    canvas.Fill(shape, kVermilion);
    canvas.Fill(shrunk(0.86f), Rgb(0xFFC23C));
    canvas.Fill(shrunk(0.66f), kWhite);
}

void PaintBurst(Canvas& canvas) {
    FillWhiteHot(canvas, GetJaggedStar(14, 2).Rotated(-12));
}

void PaintSpear(Canvas& canvas) {
    const std::vector<Point> upper = {{97, 0},    {8, -14},   {62, -52},  {-12, -32}, {12, -92},
                                      {-38, -36}, {-56, -74}, {-56, -22}, {-84, -26}, {-66, -4}};
    std::vector<Point> outline = upper;
    // Goes back along the upper edge to keep the outline in one direction, and stops before the
    // first point so that the tip occurs once. The factors make the lower half a little different:
    // {12, -92} becomes {8.04, 86.48}.
    for (auto corner = upper.rbegin(); corner + 1 != upper.rend(); ++corner) {
        outline.push_back({corner->x * 0.92f - 3, -corner->y * 0.94f});
    }
    FillWhiteHot(canvas, Polygon(outline), {-32, 0});
}

void PaintBlade(Canvas& canvas) {
    // Three lenses instead of FillWhiteHot, which would shorten the core as much as it narrows it;
    // here the white still reaches 92 of 100.
    canvas.Fill(Lens(-kEdge, kEdge, 88), kVermilion);
    canvas.Fill(Lens(-97, 97, 66), Rgb(0xFFC23C));
    canvas.Fill(Lens(-92, 92, 46), kWhite);
}

void FillInked(Canvas& canvas, const Path& shape, const Paint& paint) {
    // The fill covers the inner half of the stroke, so 11 units of ink show outside the shape. A
    // shape must leave that much room: the chip reaches 82, and with ink 93.
    canvas.Stroke(shape, kInk, 22);
    canvas.Fill(shape, paint);
}

void PaintChip(Canvas& canvas) {
    FillInked(canvas, Polygon({{-80, -20}, {-20, -78}, {70, -46}, {82, 34}, {4, 80}, {-56, 48}}), Rgb(0x6A5E58));
    canvas.Fill(Polygon({{-80, -20}, {-20, -78}, {70, -46}, {6, 2}}), Rgb(0xB4A698));
}

void PaintGear(Canvas& canvas) {
    FillInked(canvas, Gear({}, 8, 62, 86), Vertical(-80, 80, {{0, kPaleGold}, {0.5f, kGold}, {1, kBronze}}));
    canvas.Fill(Circle({}, 24), kInk);
}

void PaintPetal(Canvas& canvas) {
    const Path petal = Path()
                           .MoveTo({0, 92})
                           .CurveTo({-110, 20}, {-70, -90}, {-16, -88})
                           .LineTo({0, -58})
                           .LineTo({16, -88})
                           .CurveTo({70, -90}, {110, 20}, {0, 92});
    canvas.Fill(petal, Vertical(-90, 90, {{0, Rgb(0xFFE6EA)}, {1, Rgb(0xF06A86)}}));
}

void PaintCharm(Canvas& canvas) {
    // Undoes most of the squeeze into a narrow picture. Inside the margin, 26 by 66 pixels hold
    // 200 by 200 units, so x goes from 0.13 to 0.312 pixels a unit, against 0.33 for y.
    canvas.Scale(2.4f, 1);
    Talisman(canvas, {-36, -94, 72, 188}, 4);
}

// ---- Dust and smoke

struct Billow {
    Point centre;
    float radius;
};

// Flat shadow below, flat light above.
void PaintBillows(Canvas& canvas, const std::vector<Billow>& billows, float squash) {
    // Later balls cover earlier ones, so the order of the list is their depth; the puff's middle
    // ball comes last and lies on top.
    for (const auto& [centre, radius] : billows) {
        const Path ball = Ellipse(centre, radius * squash, radius);
        canvas.Fill(ball, Rgb(0xA8A2A4));
        canvas.Clipped(ball, [&] { canvas.Fill(ball.Moved({-radius * squash * 0.14f, -radius * 0.26f}), kWhite); });
    }
}

void PaintPuff(Canvas& canvas) {
    PaintBillows(canvas,
                 {{{8, -52}, 42},
                  {{-46, -26}, 44},
                  {{52, -14}, 42},
                  {{-52, 34}, 36},
                  {{44, 42}, 40},
                  {{-6, 54}, 40},
                  {{0, 0}, 50}},
                 1);
}

void PaintWisp(Canvas& canvas) {
    canvas.Fill(Polygon({{-60, 40}, {98, 94}, {-60, 94}}), Rgb(0xD2CED0));
    // The squash makes up for the wide picture: a radius of 62 comes to about 33 pixels both ways.
    PaintBillows(canvas,
                 {{{56, 76}, 18}, {{34, 66}, 28}, {{6, 52}, 42}, {{-44, -28}, 62}, {{-26, 38}, 56}, {{-68, 30}, 62}},
                 0.46f);
}

void PaintShade(Canvas& canvas) {
    // Painted like PaintGlow, but its row is Translucent, so it gets no black ground and is
    // blended by alpha; a dark tint can therefore darken.
    Glow(canvas, kSquare, kWhite);
}

void PaintFlat(Canvas& canvas) {
    canvas.Flood(kWhite);
}

// Rows are found by the value of Picture, so kPictures must follow the order of its enumerators. A
// row too many does not compile, but a row too few does, and leaves a null painter at the end.
struct PictureRow {
    PictureInfo info;
    void (*paint)(Canvas&);
    int margin = kMargin;
};

// clang-format off
constexpr std::array<PictureRow, kPictureCount> kPictures{{
    {{128, 128, Medium::Light}, PaintGlow},
    {{320, 320, Medium::Light}, PaintRing},
    {{192, 192, Medium::Light}, PaintTwinkle},
    {{256, 32, Medium::Light}, PaintStreak},
    {{24, 128, Medium::Light}, PaintComet},
    {{384, 384, Medium::Light}, PaintRays},
    {{320, 320, Medium::Light}, PaintShards},
    {{448, 448, Medium::Light}, PaintSeal},
    {{144, 320, Medium::Light}, PaintShield},
    {{96, 144, Medium::Light}, PaintFlame},
    {{192, 96, Medium::Light}, PaintBolt},
    {{96, 256, Medium::Light}, PaintPillar},
    {{128, 256, Medium::Light}, PaintCrescent},
    {{40, 72, Medium::Light}, PaintCrystal},
    {{48, 48, Medium::Light}, PaintBubble},
    {{640, 640, Medium::Light}, PaintSunburst},
    {{512, 400, Medium::Light}, PaintBand, 1},
    {{320, 320, Medium::Solid}, PaintBurst},
    {{360, 280, Medium::Solid}, PaintSpear},
    {{512, 40, Medium::Solid}, PaintBlade},
    {{32, 32, Medium::Solid}, PaintChip},
    {{48, 48, Medium::Solid}, PaintGear},
    {{28, 32, Medium::Solid}, PaintPetal},
    {{32, 72, Medium::Solid}, PaintCharm},
    {{160, 160, Medium::Translucent}, PaintPuff},
    {{240, 112, Medium::Translucent}, PaintWisp},
    {{128, 128, Medium::Translucent}, PaintShade},
    {{8, 8, Medium::Translucent}, PaintFlat, 0},
}};
// clang-format on

}  // namespace

PictureInfo GetPictureInfo(Picture picture) {
    return kPictures[static_cast<int>(picture)].info;
}

Image PaintPicture(Picture picture) {
    const PictureRow& row = kPictures[static_cast<int>(picture)];
    Surface surface(row.info.width, row.info.height);
    // Lights are added to what is behind them, where black adds nothing.
    if (row.info.medium == Medium::Light) surface.Flood(kBlack);
    const Box inner = surface.Area().Inset(static_cast<float>(row.margin));
    // The move comes first so that it is in pixels, unscaled. A streak of 256 by 32 has 250 by 26
    // inside its margin, which gives scales of 1.25 and 0.13.
    surface.Translate(inner.Center());
    surface.Scale(inner.width / kSquare.width, inner.height / kSquare.height);
    row.paint(surface);
    return surface.ToImage();
}

// Works in pixels, without the painters' square or a margin. Its opposite edges match: the
// gradient ends in the colour it starts with, and the seals, at 128 and 384 with a radius of 104,
// stay clear of the border.
Image PaintSuperBackdrop() {
    constexpr int kSide = 512;
    constexpr int kLines = 70;
    constexpr float kSealRadius = 104;
    Surface surface(kSide, kSide);
    surface.Flood(Vertical(0, kSide, {{0, Rgb(0x2A0A1E)}, {0.5f, Rgb(0x6A1018)}, {1, Rgb(0x2A0A1E)}}));

    Scatter scatter(21);
    for (int i = 0; i < kLines; ++i) {
        const float start = scatter(0, kSide);
        const Path line = Lens(start, start + scatter(160, 420), scatter(0.5f, 2.4f)).Moved({0, scatter(4, kSide - 4)});
        const Color colour = Mix(kVermilion, kGold, scatter(0, 1)).WithAlpha(scatter(0.3f, 0.8f));
        surface.Fill(line, colour);
        // One copy is enough, because a line ends before 512 + 420 = 932, short of a second width.
        // Up and down none is needed: lines keep 4 pixels from the edge and are at most 2.4 to
        // either side.
        surface.Fill(line.Moved({-kSide, 0}), colour);
    }
    for (const Point centre : {Point{kSide / 4, kSide / 4}, Point{3 * kSide / 4, 3 * kSide / 4}}) {
        Seal(surface, centre, kSealRadius, kGold.WithAlpha(0.8f));
    }
    return surface.ToImage();
}

}  // namespace content::effects
