/*
 * Draws decorative motifs from paths, strokes and gradients, and builds some of the paths they
 * share. Plates, panels and medallions go through Plate, which lays down face, ink and rim in that
 * order, while Sparkle, Streak and Flare combine a Glow with shapes drawn in a frame scaled to
 * their box. Irregular shapes take their numbers from a Scatter made afresh from the seed, so the
 * same arguments repeat the same shape. The order of the scatter calls is therefore part of the
 * look: adding or moving one changes the numbers that follow it.
 */
#include "content/kit/ornaments.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr float kInkWidth = 1.5f;

Point Radii(Box box) {
    return {box.width / 2, box.height / 2};
}

// Draws in a frame where the box is the square from -1 to 1.
void InUnitBox(Canvas& canvas, Box box, const Canvas::Drawing& draw) {
    // The translation comes before the scale so that it is measured in the caller's pixels.
    // Gradients used inside `draw` are given in the same units, so a radius of 1 meets the sides
    // of the box.
    canvas.Scoped([&] {
        canvas.Translate(box.Center());
        canvas.Scale(box.width / 2, box.height / 2);
        draw();
    });
}

Paint WhiteHot(Color color) {
    return Radial({}, 1, {{0.05f, kWhite}, {0.4f, color}, {1, color.WithAlpha(0)}});
}

void ScriptRing(Canvas& canvas, Point center, float radius, float size, const Paint& paint) {
    // Gives a sign about 1.37 times its size along the circle. For the band in Seal, 0.84 * 4.6 /
    // 0.125 is 30.9, which makes 30 signs whatever the radius.
    const int count = static_cast<int>(radius * 4.6f / size);
    for (int i = 0; i < count; ++i) {
        // The sign is built above the origin and turned there before it moves to the center,
        // because Rotated turns about the origin.
        canvas.Stroke(Rune({0, -radius}, size, i).Rotated(360.0f * i / count).Moved(center), paint, size * 0.13f,
                      Joint::Sharp);
    }
}

}  // namespace

float Scatter::operator()(float low, float high) {
    // These shifts would leave a state of zero at zero for good. The 1 added in the constructor
    // gives seed 0 a state of 1.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, so the fraction stays below 1. Rune relies on this when
    // it casts scatter(0, 6) to an index from 0 to 5.
    return low + (high - low) * static_cast<float>(state_ >> 8) / (1 << 24);
}

// Built in a frame from -1 to 1 and scaled at the end. Six flourishes at three heights make 216
// signs. At size 40 the spine runs 20 pixels up and down from the center, and a flourish reaches
// at most 15 to either side.
Path Rune(Point center, float size, int seed) {
    // A spine with a flourish chosen for its head, its waist and its foot.
    static const std::array<Path, 6> kFlourishes = {
        Polyline({{-1, 0}, {1, 0}}),
        Polyline({{-1, 0.35f}, {-1, -0.15f}, {1, -0.15f}, {1, 0.35f}}),
        Polyline({{-1, -0.3f}, {0, 0.25f}, {1, -0.3f}}),
        Polyline({{-1, 0.3f}, {0, -0.25f}, {1, 0.3f}}),
        Path().Arc({0, -0.45f}, 0.85f, 15, 165),
        Diamond({}, 0.8f, 0.35f),
    };
    Scatter scatter(seed);
    Path rune = Polyline({{0, -1}, {0, 1}});
    for (const float y : {-0.72f, 0.0f, 0.72f}) {
        rune.Add(kFlourishes[static_cast<size_t>(scatter(0, kFlourishes.size()))].Scaled(0.75f, 0.8f).Moved({0, y}));
    }
    return rune.Scaled(size / 2, size / 2).Moved(center);
}

// Tooth 0 is centred on +x. The sloped flanks come from Arc, which joins its start to the open
// figure with a straight line, and Close adds the last one. With 20 teeth the pitch is 18 degrees:
// 6.12 for the tip, 7.2 for the root and 2.34 for each flank.
Path Gear(Point center, int teeth, float rootRadius, float tipRadius) {
    const float pitch = 360.0f / teeth;
    Path gear;
    for (int i = 0; i < teeth; ++i) {
        gear.Arc(center, tipRadius, (i - 0.17f) * pitch, (i + 0.17f) * pitch);
        gear.Arc(center, rootRadius, (i + 0.3f) * pitch, (i + 0.7f) * pitch);
    }
    return gear.Close();
}

Path BrushStroke(Box box, int seed) {
    // A height of 70 gives 14 bristles 5 pixels thick; a height of 20 still gets 8, of 2.5 pixels.
    const int bristles = std::max(8, static_cast<int>(box.height / 5));
    const float thickness = box.height / bristles;
    Scatter scatter(seed);
    Path stroke;
    for (int i = 0; i < bristles; ++i) {
        // Near 0 in the middle of the stroke and near 1 at its upper and lower edges. Squared
        // below, it pulls in the ends of the outer bristles.
        const float offCenter = std::abs(2 * (i + 0.5f) / bristles - 1);
        const float y = box.y + (i + 0.5f) * thickness;
        // The last term shifts the start in proportion to the height above the bottom of the box.
        // The right end has no such term but varies more, falling short by up to 27 percent of the
        // width.
        const float left =
            box.x + box.width * (0.05f * offCenter * offCenter + scatter(0, 0.04f)) + (box.Bottom() - y) * kSlant;
        const float right = box.Right() - box.width * (0.14f * offCenter * offCenter + scatter(0, 0.13f));
        // Inner bristles reach a full thickness up and down, so they overlap their neighbours and
        // leave no gaps. The first and last reach half as far, which keeps the stroke within the
        // box's height.
        const float half = i == 0 || i == bristles - 1 ? thickness / 2 : thickness;
        const float taper = (right - left) * 0.2f;
        stroke.Add(Polygon({{left, y},
                            {left + taper / 4, y - half},
                            {right - taper, y - half},
                            {right, y},
                            {right - taper, y + half},
                            {left + taper / 4, y + half}}));
    }
    return stroke;
}

void Plate(Canvas& canvas, const Path& shape, const Paint& face, float rimWidth, Metal rim) {
    canvas.Fill(shape, face);
    // The ink is wider than the rim by kInkWidth on both sides and has to come first: the rim then
    // covers its middle and leaves an outline inside and out.
    canvas.Stroke(shape, kInk, rimWidth + 2 * kInkWidth, Joint::Sharp);
    canvas.Stroke(shape, MetalPaint(rim, shape.Bounds()), rimWidth, Joint::Sharp);
}

void Panel(Canvas& canvas, Box box, Metal face, Metal rim) {
    // Rim and ink reach 0.75 + 1.5 = 2.25 pixels past the shape, which the vertical inset of 2.5
    // takes in. The slanted ends reach further sideways and get 3.5.
    const Box inner = box.Inset(3.5f, 2.5f);
    Plate(canvas, Parallelogram(inner, inner.height * kSlant), MetalPaint(face, inner), 1.5f, rim);
}

void Medallion(Canvas& canvas, Point center, float radius, const Paint& face) {
    constexpr int kStuds = 16;
    const float rim = std::max(1.5f, radius * 0.11f);
    // Chosen so that the ink ends exactly at the radius. For a radius of 50 the rim is 5.5 and the
    // middle 45.75, and 45.75 + 2.75 + 1.5 is 50.
    const float middle = radius - kInkWidth - rim / 2;
    Plate(canvas, Circle(center, middle), face, rim);
    // Below a radius of about 27 the studs would be less than a pixel and a half across, so they
    // are left out.
    if (rim < 3) return;
    for (int i = 0; i < kStuds; ++i) {
        canvas.Fill(Circle(center + Polar(middle, 360.0f * i / kStuds), rim * 0.24f), kOxblood);
    }
}

void Talisman(Canvas& canvas, Box box, int seed) {
    const Box paper = box.Inset(kInkWidth);
    const float line = std::max(1.0f, paper.width / 14);
    canvas.Fill(Rectangle(box), kInk);
    canvas.Fill(Rectangle(paper), MetalPaint(Metal::Paper, paper));
    canvas.Stroke(Rectangle(paper.Inset(line * 1.4f)), kVermilion, line * 0.7f, Joint::Sharp);
    const float size = paper.width * 0.58f;
    // Dividing by 1.3 sizes but spacing the signs by 1.15 leaves a margin at both ends. A box of
    // 60 x 190 has paper of 57 x 187 and signs of 33 pixels, so it holds 4. Short paper still gets
    // one.
    const int signs = std::max(1, static_cast<int>(paper.height / (size * 1.3f)));
    for (int i = 0; i < signs; ++i) {
        const Point at = {paper.Center().x, paper.Center().y + (i - (signs - 1) / 2.0f) * size * 1.15f};
        // Multiplying by 7 keeps the signs of neighbouring seeds apart for up to seven signs.
        canvas.Stroke(Rune(at, size, seed * 7 + i), kVermilion.Shaded(0.85f), line, Joint::Sharp);
    }
}

void Seal(Canvas& canvas, Point center, float radius, const Paint& paint, int points) {
    constexpr int kTicks = 72;
    const float line = std::max(1.0f, radius / 110);
    for (const auto& [share, weight] :
         {std::pair{0.98f, 2.5f}, {0.93f, 1.0f}, {0.75f, 1.0f}, {0.68f, 2.0f}, {0.3f, 1.0f}}) {
        canvas.Stroke(Circle(center, radius * share), paint, line * weight);
    }
    // The signs span 0.78 to 0.90 of the radius, between the circles at 0.75 and 0.93.
    ScriptRing(canvas, center, radius * 0.84f, radius * 0.125f, paint);
    for (int i = 0; i < kTicks; ++i) {
        const float angle = 360.0f * i / kTicks;
        canvas.Stroke(Polyline({center + Polar(radius * 0.68f, angle), center + Polar(radius * 0.75f, angle)}), paint,
                      line);
    }
    // Each corner is joined to the next but one, and the angle wraps by itself past the last.
    // Eight points make two squares, which is why the lines are separate and not one closed
    // outline.
    for (int i = 0; i < points; ++i) {
        const auto corner = [&](int n) { return center + Polar(radius * 0.68f, 360.0f * n / points - 90); };
        canvas.Stroke(Polyline({corner(i), corner(i + 2)}), paint, line * 1.3f);
    }
    canvas.Stroke(Gear(center, points * 2, radius * 0.36f, radius * 0.42f), paint, line * 1.3f, Joint::Sharp);
    canvas.Stroke(Rune(center, radius * 0.36f, points), paint, line * 3, Joint::Sharp);
}

void Waves(Canvas& canvas, Box box, float period, Color line, Color ground) {
    constexpr int kArcs = 4;
    const float radius = period / 2;
    canvas.Clipped(Rectangle(box), [&] {
        // Rows run from top to bottom because the ground disc of each row hides the lower part of
        // the arcs above it. With a period of 80, rows are 20 apart, odd ones are shifted by 40,
        // and the arcs have radii of 9, 19, 29 and 39. The period must be above zero or the loops
        // would not advance.
        for (int row = -1; row * radius / 2 <= box.height + radius; ++row) {
            for (float x = row % 2 == 0 ? 0 : -radius; x <= box.width + radius; x += period) {
                const Point center = {box.x + x, box.y + row * radius / 2};
                canvas.Fill(Circle(center, radius), ground);
                for (int arc = 1; arc <= kArcs; ++arc) {
                    canvas.Stroke(Path().Arc(center, radius * arc / kArcs - 1, 180, 360), line, period / 36);
                }
            }
        }
    });
}

void Sunburst(Canvas& canvas, Point center, float radius, int rays, const Paint& paint) {
    Path burst;
    // A ray fills half of its share of the circle: 18 rays are 10 degrees wide with gaps of 10.
    for (int i = 0; i < rays; ++i) {
        burst.Add(Polygon(
            {center, center + Polar(radius, 360.0f * i / rays), center + Polar(radius, 360.0f * (i + 0.5f) / rays)}));
    }
    canvas.Fill(burst, paint);
}

void Vignette(Canvas& canvas, float strength) {
    // Measured in half sizes, a corner lies 1.41 from the middle, just inside the oval's 1.45, so
    // it gets nearly the full strength. The middle of a side gets about half.
    canvas.Flood(Oval(canvas.Center(), Radii(canvas.Area()) * 1.45f,
                      {{0.4f, kInk.WithAlpha(0)}, {1, kInk.WithAlpha(strength)}}));
}

void Backdrop(Canvas& canvas, Color light) {
    Waves(canvas, canvas.Area(), 80, Mix(kInk, light, 0.3f), Mix(kInk, light, 0.16f));
    // The glow is laid out 80 pixels beyond the canvas so that it has not yet faded to nothing at
    // the edges. The vignette follows it and darkens it too.
    canvas.Layer({.opacity = 0.45f, .mixing = Mixing::Add}, [&] { Glow(canvas, canvas.Area().Inset(-80), light); });
    Vignette(canvas, 0.95f);
}

void Glow(Canvas& canvas, Box box, Color color) {
    // Scales the alpha that the color came with, so a faint color gives a faint glow throughout:
    // an alpha of 0.5 becomes 0.3 at the second stop.
    const auto faded = [&](float share) { return color.WithAlpha(color.a * share); };
    canvas.Fill(Rectangle(box), Oval(box.Center(), Radii(box),
                                     {{0, color}, {0.35f, faded(0.6f)}, {0.7f, faded(0.15f)}, {1, faded(0)}}));
}

void Halo(Canvas& canvas, const Path& shape, Color color, float reach) {
    canvas.Layer({.blur = reach * 0.55f}, [&] {
        canvas.Fill(shape, color);
        // The stroke straddles the edge and widens the shape by 0.3 of the reach before the blur
        // spreads it: 3 pixels for a reach of 10.
        canvas.Stroke(shape, color, reach * 0.6f);
    });
}

void Sparkle(Canvas& canvas, Box box, Color color) {
    // Glow takes pixels, so it is called outside the unit frame. Its box is two thirds of the full
    // one, and the points of the larger star stand out beyond it.
    Glow(canvas, box.Inset(box.width / 6, box.height / 6), color.WithAlpha(0.8f));
    InUnitBox(canvas, box, [&] {
        canvas.Fill(Star({}, 4, 0.1f, 0.55f).Rotated(45), WhiteHot(color));
        canvas.Fill(Star({}, 4, 0.13f, 1), Radial({}, 1, {{0.3f, kWhite}, {1, color}}));
    });
}

void Streak(Canvas& canvas, Box box, Color color) {
    Glow(canvas, box, color);
    InUnitBox(canvas, box, [&] { canvas.Fill(Diamond({}, 1, 0.16f), Radial({}, 1, {{0.4f, kWhite}, {1, color}})); });
}

void ShockRing(Canvas& canvas, Box box, Color color) {
    // The light rises slowly from inside and drops quickly outside the white crest, so the ring
    // seems to push outwards.
    const Ramp ring = {{0.45f, color.WithAlpha(0)},
                       {0.82f, color.WithAlpha(0.7f)},
                       {0.89f, kWhite},
                       {0.93f, color},
                       {1, color.WithAlpha(0)}};
    canvas.Fill(Rectangle(box), Oval(box.Center(), Radii(box), ring));
}

void Flare(Canvas& canvas, Box box, Color color, int seed) {
    constexpr int kRays = 36;
    Scatter scatter(seed);
    Glow(canvas, box, color.WithAlpha(0.7f));
    InUnitBox(canvas, box, [&] {
        for (int i = 0; i < kRays; ++i) {
            const float width = scatter(0.015f, 0.06f);
            const Path ray = Polygon({{0, -width}, {scatter(0.5f, 1), 0}, {0, width}});
            // A ray strays by up to 0.8 of its 10 degree slot, so neighbours keep their order and
            // stay at least 2 degrees apart.
            canvas.Fill(ray.Rotated(360.0f * (i + scatter(0, 0.8f)) / kRays),
                        Radial({}, 1, {{0.15f, kWhite}, {0.6f, color}}));
        }
    });
}

}  // namespace content
