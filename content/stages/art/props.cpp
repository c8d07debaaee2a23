/*
 * Paints a stage's small objects back to front: later parts cover the raw ends of earlier ones, so
 * the order of calls is part of each shape. Lamps and the balloon switch to a local scale with
 * Placed, while the lamps' glow is laid outside it in stage units. Things that hang share
 * AlongSwag, which repeats one part along a cord. Urn, barrel and balloon are patterned flat, then
 * rounded by ShadeRound. Variety comes from the painting's own scatter, so an added draw alters
 * the picks after it.
 */
#include "content/stages/art/props.h"

#include "content/stages/art/air.h"
#include "content/stages/art/shapes.h"

namespace content::scenery {
namespace {

constexpr Color kIron = Rgb(0x3A343C);
constexpr Color kStraw = Rgb(0xA08850);

// Turns a spacing in units into a share of the straight distance between the ends: 17 units on a
// swag 490 long is a step of about 0.035. Sag is not counted, and the ends must differ, as their
// distance is the divisor.
void AlongSwag(Swag swag, float spacing, const std::function<void(Point)>& place) {
    Spread(0, 1, spacing / Length(swag.to - swag.from),
           [&](float share) { place(AlongCord(swag.from, swag.to, swag.sag, share)); });
}

// Picks a whole number to choose a rune by. It is not negative, so Urn can also reduce it to an
// array index.
int AnySign(Painting& p) {
    return static_cast<int>(p.Chance(0, 1000));
}

// Makes a flat pattern look round.
void ShadeRound(Painting& p, const Path& shape) {
    const Box box = shape.Bounds();
    const Color shade = p.Tone(kBlack, -1);
    // From a faint highlight through almost nothing to deep shade at the rim. It is translucent,
    // so the pattern must already be painted.
    const Ramp ramp = {{0, kWhite.WithAlpha(0.3f)}, {0.25f, shade.WithAlpha(0.05f)}, {1, shade.WithAlpha(0.8f)}};
    // The highlight leans towards the light: 0.28 of the way across when that comes from the left,
    // 0.72 from the right.
    p.Fill(shape, Oval(Within(box, 0.5f + 0.22f * p.LightSide(), 0.33f), {box.width * 0.8f, box.height * 0.9f}, ramp));
}

}  // namespace

void PaperLantern(Painting& p, Point center, float radius, Color color) {
    Shine(p, center, radius * 5, color, 0.75f);
    p.Placed(center, radius, [&] {
        const Path paper = Ellipse({}, 1, 1.22f);
        p.Line({0, -1.7f}, {0, 1.9f}, p.Tone(color, -0.6f), 0.14f);
        p.Fill(paper, Oval({0, 0.15f}, {1.1f, 1.45f},
                           {{0, Mix(color, kPaleGold, 0.75f)}, {0.55f, color}, {1, p.Tone(color, -0.45f)}}));
        p.Clipped(paper, [&] {
            Spread(-1.2f, 1.1f, 0.28f, [&](float y) {
                p.Stroke(Cord({-1, y}, {1, y}, 0.1f), kOxblood.WithAlpha(0.22f), 0.05f);
            });
        });
        if (radius > 11) p.Stroke(Rune({}, 0.9f, AnySign(p)), kOxblood.WithAlpha(0.65f), 0.12f);
        for (const float y : {-1.22f, 1.22f}) {
            p.Fill(Around({0, y}, 0.45f, 0.13f), kLacquer);
        }
    });
}

void LanternString(Painting& p, Swag swag, float radius, std::span<const Color> colors) {
    p.Stroke(Cord(swag.from, swag.to, swag.sag), kLacquer, 1.6f);
    AlongSwag(swag, radius * 4.4f, [&](Point at) {
        // 1.7 radii below the cord is where the lantern's own line begins, so the two meet.
        PaperLantern(p, at + Point{0, radius * 1.7f}, radius, p.AnyOf(colors));
    });
}

void Bunting(Painting& p, Swag swag, float size, std::span<const Color> colors) {
    p.Stroke(Cord(swag.from, swag.to, swag.sag), kLacquer, 1.6f);
    AlongSwag(swag, size, [&](Point at) {
        // Half of a flag's upper edge, parallel to the line between the swag's ends. Flags are
        // 0.84 of `size` wide at a spacing of `size`, which leaves narrow gaps.
        const Point half = (swag.to - swag.from) * (size * 0.42f / Length(swag.to - swag.from));
        const Color color = p.AnyOf(colors);
        p.Fill(Polygon({at - half, at + half, at + Point{p.Chance(0, 0.4f), 1.25f} * size}),
               Vertical(at.y, at.y + size, {{0, p.Tone(color, -0.35f)}, {1, p.Tone(color, 0.15f)}}));
    });
}

void SacredRope(Painting& p, Swag swag, float width) {
    AlongSwag(swag, width * 4.5f, [&](Point at) {
        const Box charm = {at.x - width * 0.45f, at.y, width * 0.9f, width * 3.4f};
        p.Block(charm, p.Tone(kPaper, -0.25f));
        for (const float down : {0.38f, 0.6f, 0.82f}) {
            p.Stroke(Rune(Within(charm, 0.5f, down), width * 0.5f, AnySign(p)), kOxblood, width * 0.08f);
        }
    });
    // The rope is nothing but tilted balls, 1.4 widths long at a spacing of 0.55, whose overlap
    // reads as a twist. They come after the charms to cover their upper edges.
    AlongSwag(swag, width * 0.55f,
              [&](Point at) { p.Ball(Ellipse({}, width * 0.7f, width * 0.36f).Rotated(55).Moved(at), kStraw); });
}

void Chain(Painting& p, Swag swag, float link, Color color) {
    // A ring with its bar is 1.06 links across and rings follow at 1.3, so this thread bridges the
    // gaps between them.
    p.Stroke(Cord(swag.from, swag.to, swag.sag), p.Tone(color, -0.4f), link * 0.25f);
    AlongSwag(swag, link * 1.3f, [&](Point at) { p.Rod(Circle(at, link * 0.4f), color, link * 0.26f); });
}

void StoneLantern(Painting& p, Point foot, float height, Color stone, Color flame) {
    p.ShadowAround(foot, height * 0.22f);
    // One unit is now a hundredth of the height, with the foot at 0 and up negative. Parts overlap
    // slightly to leave no seam: the shaft's top at -50 lies under a slab from -54 to -48, and the
    // roof reaches -72 over a chamber that starts at -73.
    p.Placed(foot, height / 100, [&] {
        p.Cylinder(Lathe({-17, -50, 34, 50},
                         {{0.9f, 0}, {0.42f, 0.16f}, {0.36f, 0.45f}, {0.45f, 0.72f}, {0.9f, 0.86f}, {1, 1}}),
                   stone);
        p.Block({-18, -54, 36, 6}, stone);
        p.Block({-12, -73, 24, 19}, stone);
        Lattice(p, Rectangle({-7, -70, 14, 14}), flame, p.Tone(stone, -0.6f), 8);
        p.Cylinder(Lathe({-5, -101, 10, 13}, {{0, 0}, {1, 0.55f}, {0.5f, 1}}), stone);
        p.Cylinder(Symmetric({{4, -89}, {10, -82}, {19, -78}, {27, -80}, {23, -72}}), stone);
    });
    // 0.63 of the height is the middle of the lit window, which spans -70 to -56 above.
    Shine(p, foot - Point{0, height * 0.63f}, height * 0.7f, flame, 0.8f);
    Illuminate(p, Around(foot + Point{0, 14}, height * 0.9f, height * 0.25f), flame, 0.6f);
}

void Brazier(Painting& p, Point foot, float height, Color flame) {
    const Point bowl = foot - Point{0, height * 0.68f};
    p.ShadowAround(foot, height * 0.2f);
    Flames(p, Standing(bowl, height * 0.42f, height * 0.62f), flame);
    p.Placed(foot, height / 100, [&] {
        // The middle leg comes first, so it passes behind the other two. The bowl is painted after
        // the flames and legs, and hides the base of the one and the tops of the others.
        for (const float side : {0.0f, -1.0f, 1.0f}) {
            p.Rod(Spline({{side * 12, -56}, {side * 5, -36}, {side * 12, -12}, {side * 19, 0}}), kIron, 4);
        }
        p.Cylinder(Lathe({-22, -70, 44, 18}, {{1, 0}, {0.85f, 0.5f}, {0.3f, 1}}), p.Tone(kBrass, -0.3f));
        p.Rod(Polyline({{-22, -70}, {22, -70}}), kBrass, 3.5f);
        p.Rod(Polyline({{-7, -36}, {7, -36}}), kBrass, 4);
    });
    Shine(p, bowl - Point{0, height * 0.15f}, height * 1.25f, flame);
    Illuminate(p, Around(foot + Point{0, 20}, height * 1.4f, height * 0.4f), flame, 0.8f);
}

// Fills the shape with one ramp across its box, whose stops alternate between dark valleys and lit
// ridges. Steps average half a fold, so a valley and a ridge take about one. The loop runs past
// the right edge to put a last stop beyond it, and needs `fold` above zero to end.
void Drape(Painting& p, const Path& shape, Color color, float fold) {
    const Box box = shape.Bounds();
    Ramp folds;
    bool isRidge = false;
    for (float x = 0; x < box.width + fold; x += fold * p.Chance(0.3f, 0.7f), isRidge = !isRidge) {
        folds.push_back({x / box.width, p.Tone(color, isRidge ? p.Chance(0, 0.3f) : p.Chance(-0.6f, -0.25f))});
    }
    p.Fill(shape, Horizontal(box.x, box.Right(), folds));
    p.Weather(shape, 0.4f, {fold, fold * 9});
}

void Banner(Painting& p, Box box, Color color, Color script) {
    const float w = box.width;
    const auto outline = [&](Box b) {
        return Polygon({Within(b, 0, 0), Within(b, 1, 0), Within(b, 1, 1), Within(b, 0.5f, 1) - Point{0, w * 0.4f},
                        Within(b, 0, 1)});
    };
    Drape(p, outline(box), color, w * 0.6f);
    p.Stroke(outline(box.Inset(w * 0.09f, w * 0.16f)), script.WithAlpha(0.6f), w * 0.035f);
    Spread(box.y + w * 0.3f, box.Bottom() - w * 0.7f, w * 0.72f, [&](float y) {
        p.Stroke(Rune({box.Center().x, y}, w * 0.46f, AnySign(p)), script.WithAlpha(0.85f), w * 0.065f);
    });
    p.Rod(Polyline({{box.x - w * 0.15f, box.y}, {box.Right() + w * 0.15f, box.y}}), kBrass, w * 0.12f);
}

void Awning(Painting& p, Box box, Color first, Color second) {
    // Setting the low bit makes the count odd and at least one, so both outer stripes get the
    // first colour: a width of 296 gives 14, then 15.
    const int stripes = static_cast<int>(box.width / 20) | 1;
    const float width = box.width / stripes;
    const Box ridge = box.Inset(box.width * 0.16f, 0);
    const float edge = box.y + box.height * 0.72f;
    for (int i = 0; i < stripes; ++i) {
        const Color color = i % 2 == 0 ? first : second;
        const float left = box.x + i * width;
        const float top = ridge.x + ridge.width * i / stripes;
        Path stripe;
        // Stripes flare from the narrower ridge to the full edge. The extra half unit slips under
        // the next stripe and closes the seam.
        stripe.MoveTo({top, box.y}).QuadTo({top, edge - 12}, {left, edge}).LineTo({left + width + 0.5f, edge});
        stripe.QuadTo({top + ridge.width / stripes + 0.5f, edge - 12}, {top + ridge.width / stripes + 0.5f, box.y});
        p.Fill(stripe, Vertical(box.y, edge, {{0, p.Tone(color, -0.35f)}, {1, p.Tone(color, 0.22f)}}));
        p.Weather(stripe, 0.3f);
        // Straight sides ending in a half circle that touches the box's bottom, so the strip below
        // `edge` must be at least half a stripe deep.
        const Path flap = Path()
                              .MoveTo({left + width, edge})
                              .Arc({left + width / 2, box.Bottom() - width / 2}, width / 2, 0, 180)
                              .LineTo({left, edge});
        p.Fill(flap, p.Tone(color, -0.25f));
    }
    p.Rod(Polyline({{box.x, edge}, {box.Right(), edge}}), kBrass, 2.5f);
}

void Urn(Painting& p, Point foot, float height, Color glaze, Color pattern) {
    // Pairs of half width and distance down, as shares of the box. The third outline bulges
    // slightly beyond it.
    static const std::vector<Point> kProfiles[] = {
        {{0.5f, 0}, {0.35f, 0.1f}, {0.95f, 0.32f}, {0.9f, 0.6f}, {0.5f, 0.93f}, {0.58f, 1}},
        {{0.32f, 0}, {0.2f, 0.15f}, {0.3f, 0.38f}, {0.9f, 0.68f}, {0.5f, 1}},
        {{0.7f, 0}, {0.66f, 0.1f}, {1.1f, 0.42f}, {1, 0.75f}, {0.62f, 1}},
        {{0.2f, 0}, {0.22f, 0.12f}, {0.55f, 0.28f}, {0.32f, 0.46f}, {0.85f, 0.74f}, {0.45f, 1}},
    };
    const Box box = Standing(foot, height * 0.66f, height);
    const Path body = Lathe(box, kProfiles[AnySign(p) % std::size(kProfiles)]);
    p.ShadowAround(foot, height * 0.24f);
    p.Fill(body, glaze);
    p.Clipped(body, [&] {
        for (const float down : {0.04f, 0.3f, 0.36f, 0.86f}) {
            p.Stroke(Cord(Within(box, -0.1f, down), Within(box, 1.1f, down), height * 0.03f), pattern, height * 0.03f);
        }
        for (const float across : {0.14f, 0.5f, 0.86f}) {
            p.Fill(Star(Within(box, across, 0.63f), 7, height * 0.055f, height * 0.115f), pattern);
            p.Fill(Circle(Within(box, across, 0.63f), height * 0.03f), glaze);
        }
    });
    ShadeRound(p, body);
}

void Wares(Painting& p, Box box, std::span<const Color> glazes) {
    Spread(box.x, box.Right(), box.height * 0.62f, [&](float x) {
        const Color glaze = p.AnyOf(glazes);
        // Pale glazes take a blue pattern, since a lighter tone of themselves would hardly show.
        const Color pattern = glaze.g > 0.6f ? Rgb(0x2C4890) : p.Tone(glaze, 0.6f);
        Urn(p, {x, box.Bottom()}, box.height * p.Chance(0.55f, 1), glaze, pattern);
    });
}

void Crate(Painting& p, Box box, Color color) {
    const float batten = std::min(box.width, box.height) * 0.13f;
    p.ShadowAround(Within(box, 0.5f, 1), box.width * 0.45f);
    Boards(p, box, batten * 1.6f, p.Tone(color, -0.25f));
    p.Stroke(Rune(box.Center(), batten * 2.6f, AnySign(p)), kInk.WithAlpha(0.55f), batten * 0.35f);
    // Uprights first, so that the rails across the top and bottom cover their ends.
    for (const float end : {0.0f, 1.0f}) {
        p.Block({box.x + end * (box.width - batten), box.y, batten, box.height}, color);
    }
    for (const float end : {0.0f, 1.0f}) {
        p.Block({box.x, box.y + end * (box.height - batten), box.width, batten}, color);
    }
}

void Barrel(Painting& p, Box box, Color color) {
    const Path body = Lathe(box, {{0.8f, 0}, {1, 0.5f}, {0.8f, 1}});
    p.ShadowAround(Within(box, 0.5f, 1), box.width * 0.45f);
    p.Clipped(body, [&] {
        Boards(p, box, box.width / 7, color);
        for (const float down : {0.08f, 0.28f, 0.68f, 0.88f}) {
            p.Rod(Cord(Within(box, 0, down), Within(box, 1, down), 2), kIron, box.height * 0.06f);
        }
    });
    ShadeRound(p, body);
}

void Bell(Painting& p, Box box, Color metal) {
    const float w = box.width;
    const Path body =
        Lathe(box, {{0.1f, 0.08f}, {0.52f, 0.15f}, {0.68f, 0.36f}, {0.76f, 0.72f}, {0.93f, 0.92f}, {1, 1}});
    p.Rod(Circle(Within(box, 0.5f, 0.04f), w * 0.08f), metal, w * 0.05f);
    p.Ball(Circle(Within(box, 0.5f, 1.03f), w * 0.08f), kIron);
    p.Cylinder(body, metal);
    p.Clipped(body, [&] {
        for (const float down : {0.22f, 0.5f, 0.76f, 0.81f, 0.95f}) {
            const Path band = Cord(Within(box, 0, down), Within(box, 1, down), -w * 0.02f);
            p.Stroke(band.Moved({0, w * 0.015f}), p.Tone(metal, -0.8f).WithAlpha(0.6f), w * 0.018f);
            p.Stroke(band, p.Tone(metal, 0.6f).WithAlpha(0.5f), w * 0.014f);
        }
        Spread(0.2f, 0.8f, 0.1f, [&](float across) {
            for (const float down : {0.29f, 0.36f, 0.43f}) {
                // Studs nearer the light are brighter: with light from the left the tone falls
                // from 0.2 at the left to -0.4 at the right.
                p.Ball(Circle(Within(box, across, down), w * 0.02f), p.Tone(metal, (across - 0.4f) * p.LightSide()));
            }
        });
        Spread(0.17f, 0.83f, 0.16f, [&](float across) {
            p.Stroke(Rune(Within(box, across, 0.62f), w * 0.11f, AnySign(p)), p.Tone(metal, -0.8f).WithAlpha(0.7f),
                     w * 0.016f);
        });
    });
}

void Balloon(Painting& p, Point center, float radius, Color first, Color second) {
    constexpr int kGores = 5;
    p.Placed(center, radius / 50, [&] {
        const auto envelope = [](float share) {
            return Lathe(Around({0, 10}, 50 * share, 60),
                         {{0, 0}, {0.6f, 0.08f}, {1, 0.38f}, {0.75f, 0.7f}, {0.22f, 1}});
        };
        // The lines end inside the basket and the envelope, which are painted later and cover both
        // ends.
        for (const float x : {-1.0f, -0.3f, 0.3f, 1.0f}) {
            p.Line({x * 12, 68}, {x * 9, 88}, kLacquer, 0.9f);
        }
        p.Cylinder(Lathe({-12, 86, 24, 13}, {{1, 0}, {0.95f, 0.6f}, {0.6f, 1}}), kStraw);
        // Each envelope lies over the last and is narrower, by factors of 1, 0.94, 0.76, 0.50 and
        // 0.17. A strip of each earlier one stays visible on either side, so five layers show as
        // nine stripes, crowded towards the rim.
        for (int i = 0; i < kGores; ++i) {
            p.Fill(envelope(std::cos(i * 0.35f)), i % 2 == 0 ? first : second);
        }
        Spread(-49, 49, 14, [&](float x) { p.Stroke(Cord({x - 7, 2}, {x + 7, 2}, 5), kGold, 1.5f); });
        ShadeRound(p, envelope(1));
    });
}

}  // namespace content::scenery
