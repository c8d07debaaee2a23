/*
 * Paints small pictures from curves and polygons straight onto the canvas handed in, layer by
 * layer, so the order of calls inside a function decides what covers what. Most bodies go through
 * one helper that outlines and shades a shape, while leaves, sparks and petals share one curve. No
 * function keeps state or moves the canvas. Tails, steam and glows reach past the square that the
 * shading is measured by.
 */
#include "content/screens/keepsakes.h"

#include "content/kit/ornaments.h"

namespace content::keepsake {
namespace {

constexpr Box kReach = {-20, -20, 40, 40};

// Lit from above and outlined in ink, as the fighters are.
void Solid(Canvas& canvas, const Path& shape, Color color) {
    // Stroked before the fill, which then hides the inner half of the line and leaves about 2
    // pixels of ink around the shape. Parts joined into one path therefore show no ink where they
    // overlap.
    canvas.Stroke(shape, kInk, 4);
    // The shading spans kReach and not the shape, so a part low in a picture comes out darker than
    // one high up; at y = 0 the colour is unchanged.
    canvas.Fill(shape, Vertical(kReach.y, kReach.Bottom(), {{0, color.Shaded(1.25f)}, {1, color.Shaded(0.75f)}}));
}

void Line(Canvas& canvas, const std::vector<Point>& points, Color color, float width = 1.5f) {
    canvas.Stroke(Spline(points), color, width);
}

// Pointing up from the origin.
Path Petal(float length, float width) {
    // A quadratic curve gets only halfway to its control point, so the petal is width across at
    // its widest, not twice that.
    return Path().MoveTo({}).QuadTo({-width, -length / 2}, {0, -length}).QuadTo({width, -length / 2}, {}).Close();
}

}  // namespace

void MapleLeaf(Canvas& canvas) {
    Path leaf;
    for (int lobe = -3; lobe <= 3; ++lobe) {
        // The lobes shorten as they turn: 25 long at 0 degrees, 23.5 at 38, 19 at 76 and 11.5 at
        // 114, which leaves the bottom free for the stem.
        leaf.Add(Petal(25 - 1.5f * lobe * lobe, 8).Rotated(38.0f * lobe).Moved({0, 5}));
    }
    Line(canvas, {{0, 5}, {1, 13}, {4, 20}}, kInk, 2.5f);
    Solid(canvas, leaf, kVermilion);
}

void Bell(Canvas& canvas) {
    Path bell;
    bell.MoveTo({-18, 13}).CurveTo({-8, 4}, {-15, -16}, {0, -16}).CurveTo({15, -16}, {8, 4}, {18, 13}).Close();
    Solid(canvas, Circle({0, 15}, 4), kBronze);
    Solid(canvas, Circle({0, -18}, 3), kBronze);
    Solid(canvas, bell, kGold);
    Line(canvas, {{-12, 7}, {0, 5}, {12, 7}}, kBronze);
}

void Comet(Canvas& canvas) {
    constexpr Color kIce = Rgb(0x8FE8FF);
    canvas.Fill(Polygon({{-3, -5}, {70, -34}, {3, 5}}), Horizontal(0, 70, {{0, kIce}, {1, kIce.WithAlpha(0)}}));
    Sparkle(canvas, kReach, kIce);
}

void Firework(Canvas& canvas) {
    constexpr int kSparks = 18;
    Glow(canvas, kReach.Inset(-30), kEmber.WithAlpha(0.5f));
    for (int spark = 0; spark < kSparks; ++spark) {
        const float angle = 360.0f * spark / kSparks;
        const float reach = spark % 2 == 0 ? 42 : 30;
        // The petal starts out pointing up, so a quarter turn is added to bring it in line with
        // the dot, which sits 4 beyond its tip.
        canvas.Fill(Petal(reach, 2.5f).Rotated(angle + 90), spark % 2 == 0 ? kPaleGold : Rgb(0xFF6A9A));
        canvas.Fill(Circle(Polar(reach + 4, angle), 1.8f), kWhite);
    }
}

void Note(Canvas& canvas) {
    Path note = Polygon({{-5, 11}, {-5, -13}, {16, -19}, {16, 6}, {13, 6}, {13, -10}, {-2, -6}, {-2, 11}});
    Solid(canvas, note.Add(Ellipse({-9, 12}, 7, 5)).Add(Ellipse({9, 7}, 7, 5)), Rgb(0x7DF9FF));
}

void Mask(Canvas& canvas) {
    Solid(canvas, Blob({{-14, -14}, {0, -17}, {14, -14}, {13, 7}, {0, 20}, {-13, 7}}), kPaper);
    for (const float side : {-1.0f, 1.0f}) {
        Line(canvas, {{3 * side, -3}, {7 * side, -6}, {11 * side, -3}}, kInk, 2.5f);
    }
    Line(canvas, {{-7, 7}, {0, 12}, {7, 7}}, kVermilion, 3);
}

void GreenLeaf(Canvas& canvas) {
    Solid(canvas, Petal(36, 17).Moved({0, 16}), Rgb(0x78C850));
    Line(canvas, {{0, -12}, {1, 6}, {-1, 22}}, Rgb(0x285020));
}

void Snowflake(Canvas& canvas) {
    Glow(canvas, kReach.Inset(-6), kAzure.WithAlpha(0.6f));
    const Path arm = Polyline({{0, 0}, {0, -18}}).Add(Polyline({{-5, -14}, {0, -9}, {5, -14}}));
    for (int turn = 0; turn < 6; ++turn) {
        canvas.Stroke(arm.Rotated(60.0f * turn), kWhite, 2);
    }
}

void Pear(Canvas& canvas) {
    Solid(canvas, Petal(14, 7).Rotated(65).Moved({0, -17}), Rgb(0x58B030));
    Solid(canvas, Blob({{0, -16}, {6, -9}, {13, 8}, {7, 18}, {-7, 18}, {-13, 8}, {-6, -9}}), Rgb(0xD8D048));
    Line(canvas, {{-8, 10}, {-7, 4}, {-4, -1}}, kPaleGold, 2);
}

void Lantern(Canvas& canvas) {
    Glow(canvas, kReach.Inset(-24), kGold.WithAlpha(0.7f));
    Solid(canvas, Rectangle({-6, -19, 12, 38}), kOxblood);
    Solid(canvas, Ellipse({}, 14, 15), kEmber);
    Glow(canvas, kReach.Inset(6), kPaleGold);
    canvas.Stroke(Ellipse({}, 7, 15), kVermilion.WithAlpha(0.6f), 1);
}

void Loaf(Canvas& canvas) {
    Solid(canvas, Blob({{-20, 6}, {-13, -8}, {0, -11}, {13, -8}, {20, 6}, {0, 11}}), Rgb(0xD08C3C));
    for (const float x : {-9.0f, 0.0f, 9.0f}) {
        Line(canvas, {{x + 3, -8}, {x, -4}, {x - 2, 2}}, kPaleGold, 2.5f);
    }
    Line(canvas, {{0, -17}, {4, -23}, {-2, -30}, {2, -37}}, kPaper.WithAlpha(0.6f), 2);
}

void Coin(Canvas& canvas) {
    Solid(canvas, Circle({}, 14), kGold);
    canvas.Stroke(Circle({}, 10.5f), kBronze, 1.2f);
    canvas.Fill(Rectangle({-4, -4, 8, 8}), kInk);
    Sparkle(canvas, {0, -20, 20, 20}, kPaleGold);
}

void Lily(Canvas& canvas) {
    for (int petal = 0; petal < 6; ++petal) {
        // Each petal is painted by itself to keep its outline; joined into one path they would
        // lose the ink between them.
        Solid(canvas, Petal(20, 10).Rotated(60.0f * petal), Rgb(0xF0E4FF));
    }
    canvas.Fill(Star({}, 6, 2, 8), kGold);
}

void Gust(Canvas& canvas) {
    const Color air = kWhite.WithAlpha(0.85f);
    Line(canvas, {{-50, 4}, {-10, 2}, {16, -2}, {21, -13}, {11, -17}, {8, -10}}, air, 3);
    Line(canvas, {{-34, 12}, {0, 10}, {26, 10}, {31, 18}, {24, 21}}, air, 2);
}

void Flame(Canvas& canvas) {
    Path flame;
    flame.MoveTo({2, -20}).CurveTo({4, -6}, {18, 10}, {0, 15}).CurveTo({-16, 10}, {-6, -4}, {2, -20}).Close();
    Glow(canvas, kReach.Inset(-14), kVermilion.WithAlpha(0.8f));
    canvas.Fill(flame, kEmber);
    // Halving about the origin and lowering by 6 puts the inner tip at -4 and the inner foot at
    // 13.5, just above the outer foot at 15.
    canvas.Fill(flame.Scaled(0.5f, 0.5f).Moved({0, 6}), kPaleGold);
}

void MendedCup(Canvas& canvas) {
    Solid(canvas, Rectangle({-7, 10, 14, 5}), kPaper);
    Solid(canvas, Path().MoveTo({-18, -11}).CurveTo({-17, 19}, {17, 19}, {18, -11}).Close(), kPaper);
    canvas.Stroke(Polyline({{-17, -7}, {17, -7}}), kAzure, 2.5f);
    // The crack runs from the rim at -11 down to 11, just short of the bowl's lowest point at
    // 11.5.
    canvas.Stroke(Polyline({{5, -11}, {0, -3}, {5, 2}, {-2, 11}}), kGold.Shaded(0.9f), 2.5f, Joint::Sharp);
}

}  // namespace content::keepsake
