/*
 * Paints mountains, rocks and plants in two ways. Mountains, Rock and Trunk compute a colour for
 * each point from noise, returning a clear one outside their outline; the plants are piled up from
 * many small filled shapes, dark ones first. Foliage is built of Clumps and in turn serves Thicket
 * and Tree, while Limb draws the wood of Tree, Pine and Palm. Rows grow downwards, so up is
 * negative and an angle of -90 points at the sky.
 */
#include "content/stages/art/nature.h"

#include "content/stages/art/shapes.h"

namespace content::scenery {
namespace {

// 0 along sharp crests, rising to about 1 between them.
float Valleys(float x, float y) {
    // Folding the noise at zero turns its smooth zero crossings into sharp creases, which serve as
    // ridges.
    return std::abs(Noise(x, y)) * 1.7f;
}

Path Leaf(float size, float degrees) {
    // A lozenge with its long axis across, from -size to size, and its widest part a little behind
    // the middle.
    return Polygon({{-size, 0}, {-0.2f * size, -0.55f * size}, {size, 0}, {-0.1f * size, 0.55f * size}})
        .Rotated(degrees);
}

// One rounded bunch of leaves: dark behind and below, lit on top.
void Clump(Painting& p, Point center, Point radii, Color color, float leaf) {
    // The count follows the area in leaves: radii of 20 and 10 with a leaf of 6 give 25 + 4 = 29.
    // The 4 keeps tiny clumps from being bare.
    const int count = static_cast<int>(radii.x * radii.y / (leaf * leaf) * 4.5f) + 4;
    p.Fill(Ellipse(center, radii.x * 0.8f, radii.y * 0.75f), p.Tone(color, -0.6f));
    for (int i = 0; i < count; ++i) {
        // The root spreads the leaves evenly over the oval; a plain chance would crowd them in the
        // middle.
        const Point on = Polar(std::sqrt(p.Chance(0, 1)), p.Chance(0, 360));
        const float light = 0.3f * on.x * p.LightSide() - 0.48f * on.y + p.Chance(-0.3f, 0.12f);
        const Point at = center + Point{on.x * radii.x, on.y * radii.y};
        p.Fill(Leaf(leaf * p.Chance(0.7f, 1.2f), p.Chance(-50, 70)).Moved(at), p.Tone(color, light));
    }
}

void Limb(Painting& p, const std::vector<Point>& course, float firstWidth, float lastWidth, Color bark) {
    const Path limb = Taper(course, firstWidth, lastWidth);
    p.Fill(limb, p.Tone(bark, -0.5f));
    // Measured by the thin end, since a shift that suits the thick end would push the lit layers
    // off the limb where it tapers.
    const Point toLight = Point{p.LightSide(), -0.4f} * (lastWidth * 0.28f);
    p.Fill(Taper(course, firstWidth * 0.55f, lastWidth * 0.5f).Moved(toLight), bark);
    p.Fill(Taper(course, firstWidth * 0.14f, lastWidth * 0.12f).Moved(toLight * 1.5f), p.Tone(bark, 0.45f));
    if (firstWidth > 9) p.Weather(limb, 0.8f, {9, 40});
}

struct Bough {
    Point from;
    float degrees;
    float length;
    float width;
    // How many more times it splits; 0 ends the growth.
    int forks;
};

// NOLINTNEXTLINE(misc-no-recursion): as deep as the bough has forks
void Grow(Painting& p, const Bough& bough, Color bark, std::vector<Point>& tips) {
    const Point end = bough.from + Polar(bough.length, bough.degrees);
    const Point bend = bough.from + Polar(bough.length / 2, bough.degrees + p.Chance(-16, 16));
    // The last two generations carry leaves. With 4 forks that makes 8 + 16 = 24 tips.
    if (bough.forks < 2) tips.push_back(end);
    for (const float side : {-1.0f, 1.0f}) {
        if (bough.forks == 0) break;
        // The clamp keeps boughs from growing below the horizontal, however often they turn the
        // same way.
        const float degrees = std::clamp(bough.degrees + side * p.Chance(18, 44), -178.0f, -2.0f);
        Grow(p, {end, degrees, bough.length * p.Chance(0.6f, 0.82f), bough.width * 0.62f, bough.forks - 1}, bark, tips);
    }
    // Painted after its children, so that it covers the joints. Its end, 0.68 of its width, is
    // also a little wider than the 0.62 at which they start.
    Limb(p, {bough.from, bend, end}, bough.width, bough.width * 0.68f, bark);
}

void NeedlePad(Painting& p, Point center, float radius, Color needles, Color cap) {
    const int tufts = static_cast<int>(radius * 1.3f);
    p.Fill(Ellipse(center, radius * 0.9f, radius * 0.16f), p.Tone(needles, -0.7f));
    for (int i = 0; i < tufts; ++i) {
        const float across = p.Chance(-1, 1);
        // Falls from tuft to tuft, so the pad is laid from its top down and lower tufts overlap
        // higher ones. The factor of `across` makes the pad a dome, thin at its sides.
        const float up = (1 - static_cast<float>(i) / tufts) * (1 - across * across);
        const Point at = center + Point{across, 0.12f - 0.42f * up} * radius;
        const Color color = Mix(p.Tone(needles, up - 0.5f), cap, Ease(0.3f, 0.6f, up + p.Chance(-0.15f, 0.15f)));
        p.Fill(Star({}, 9, 0.5f, 1).Scaled(radius * 0.17f, radius * 0.11f).Moved(at),
               p.Tone(color, p.Chance(-0.2f, 0)));
    }
}

void Frond(Painting& p, Point root, float length, float degrees, Color color) {
    const Point out = Polar(length, degrees);
    const std::vector<Point> rib = Trace(
        {root, root + out * 0.45f, root + out * 0.8f + Point{0, length * 0.1f}, root + out + Point{0, length * 0.32f}});
    Path leaflets = Polyline(rib);
    // The first stretches of the rib stay bare as a stalk.
    for (size_t i = 3; i < rib.size(); ++i) {
        const float share = static_cast<float>(i) / rib.size();
        const Point along = rib[i] - rib[i - 1];
        // A perpendicular to the rib, brought to the leaflet's length. The lengths swell to about
        // 0.14 of the frond near its middle and shrink towards both ends. Adding `along` slants
        // the leaflets to the tip. Neighbouring points of the rib must differ, as their distance
        // is the divisor.
        const Point across = Point{-along.y, along.x} * (length * 0.5f * share * (1.05f - share) / Length(along));
        leaflets.MoveTo(rib[i] + across + along).LineTo(rib[i]).LineTo(rib[i] - across + along);
    }
    p.Stroke(leaflets, p.Tone(color, p.Chance(-0.55f, 0.3f)), length * 0.024f);
}

}  // namespace

void Mountains(Painting& p, const Range& range) {
    // Picks another line through the noise for each crest height, so ranges behind one another get
    // different outlines.
    const float seed = range.crest * 0.37f;
    p.Spray(Rows(range.crest, range.bottom), [&](Point at) {
        const float crest = range.crest + range.relief * Valleys(at.x / range.width / 2, seed);
        if (at.y < crest) return Color{.a = 0};
        // Averages the depth below the local ridge and below the highest peak, so passes are
        // hazier than summits. At a summit the haze is already about 0.14, and it is full once the
        // average reaches `hazeDepth`.
        const float hazy = Ease(-0.3f, 1, ((at.y - crest) + (at.y - range.crest)) / 2 / range.hazeDepth);
        if (hazy >= 1) return range.haze;
        const Point on = {at.x / range.width * 1.6f + seed, at.y / range.width * 1.3f};
        const float gully = Valleys(on.x, on.y);
        // Compares the ground one small step towards the light with the ground here. If it falls
        // away that way, the slope faces the light and the result is positive.
        const float facing = Valleys(on.x + 0.05f * p.LightSide(), on.y - 0.02f) - gully;
        // The limits are reversed, so snow is full up to 0.8 and gone at 1. On a ridge, where
        // `gully` is 0, it reaches 1.5 times `snow` below the crest; where `gully` is 1, only half
        // of it.
        const float snowy = range.snow > 0 ? Ease(1, 0.8f, (at.y - range.crest) / range.snow + gully - 0.5f) : 0;
        const Color rock = Mix(range.color, Rgb(0xC8D4E8), snowy);
        const Color lit = p.Tone(rock, std::clamp(facing * 1.3f - 0.1f, -0.35f, 0.3f));
        // The first unit below the crest fades in, which smooths the outline.
        return Mix(lit, range.haze, hazy).WithAlpha(std::min(at.y - crest, 1.0f));
    });
}

void Rock(Painting& p, Box box, Color color, Color cap) {
    const float grain = std::sqrt(box.width * box.height) * 0.6f;
    p.Spray(box, [&](Point at) {
        const float across = 2 * (at.x - box.Center().x) / box.width;
        const float up = (box.Bottom() - at.y) / box.height;
        const Point on = at * (1 / grain);
        const float lump = Noise(on.x, on.y);
        // The cubes give a blocky shape with rounded shoulders, and the lump roughens it. Without
        // a lump, the base reaches 0.9 of the half width and the top 0.9 of the height.
        const float inside = 0.72f - std::abs(across * across * across) - up * up * up + 0.3f * lump;
        if (inside < 0) return Color{.a = 0};
        // The same slope test as for mountains; the second term is Valleys at this point, taken
        // from the noise already at hand.
        const float facet = Valleys(on.x + 0.06f * p.LightSide(), on.y - 0.08f) - std::abs(lump) * 1.7f;
        const float light = 0.3f * across * p.LightSide() + 0.55f * up - 0.5f + std::clamp(facet, -0.25f, 0.25f);
        // A clear cap has an alpha of 0, which makes this 0 everywhere and leaves the bare stone.
        const float capped = cap.a * Ease(0.5f, 0.62f, up + 0.4f * Noise(on.x * 2, on.y * 2));
        return p.Tone(Mix(color, cap, capped), light).WithAlpha(std::min(inside * grain / 2, 1.0f));
    });
}

void Foliage(Painting& p, Box box, Color color, float leaf) {
    // Low boxes shrink the clumps, so that they still fit. A box of 84 by 42 with a leaf of 6
    // gives a radius of 18.9 and 6 clumps.
    const float radius = std::min(leaf * 6, box.height * 0.45f);
    const int clumps = static_cast<int>(box.width * box.height / (radius * radius) * 0.55f) + 1;
    const Box inner = box.Inset(radius * 0.8f, radius * 0.6f);
    for (int i = 0; i < clumps; ++i) {
        const Point on = Polar(0.5f * std::sqrt(p.Chance(0, 1)), p.Chance(0, 360));
        // Later clumps lie on top and are lighter, from about -0.45 up to 0.05 before the height
        // in the crown is added.
        const float light = -0.45f + 0.5f * (i + 1) / clumps - 0.4f * on.y;
        const Point radii = Point{radius * 1.1f, radius * 0.62f} * p.Chance(0.7f, 1.1f);
        Clump(p, Within(inner, 0.5f + on.x, 0.5f + on.y), radii, p.Tone(color, light), leaf);
    }
}

void Thicket(Painting& p, Box box, std::span<const Color> colors, float leaf) {
    // A dark band over the lowest 0.4 of the box closes the gaps between bushes. `colors` must not
    // be empty.
    const Box core = {box.x, box.Center().y + box.height * 0.1f, box.width, box.height * 0.4f};
    p.Fill(core, p.Tone(colors.front(), -0.65f));
    Spread(box.x, box.Right(), box.height * 0.55f, [&](float x) {
        const float height = box.height * p.Chance(0.65f, 1.1f);
        Foliage(p, Standing({x, box.Bottom()}, box.height * 1.2f, height), p.AnyOf(colors), leaf);
    });
}

void Tree(Painting& p, Point foot, float height, const TreeLook& look) {
    const bool isBare = look.leaves.a == 0;
    std::vector<Point> tips;
    // A lean of 0.1 tips the trunk 6 degrees from upright. Bare trees fork more often, as no
    // leaves fill out their crown.
    Grow(p, {foot, -90 + look.lean * 60, height * 0.36f, height * 0.075f, isBare ? 6 : 4}, look.bark, tips);
    if (isBare) return;
    for (const Point tip : tips) {
        // The product of two chances keeps gold rare: at most 0.3, and 0.075 on average.
        const Color leaves = Mix(look.leaves, kGold, p.Chance(0, 0.5f) * p.Chance(0, 0.6f));
        Foliage(p, Around(tip, height * 0.14f, height * 0.07f), p.Tone(leaves, p.Chance(-0.25f, 0.1f)), look.leaf);
    }
}

void Pine(Painting& p, Point foot, float height, const TreeLook& look, Color cap) {
    constexpr int kBoughs = 7;
    const auto trunkAt = [&](float up) {
        // The sine bends the trunk into an S and is 0 at the foot, which therefore stays in place.
        // Boughs start from the same curve, so they stay attached.
        return foot + Point{look.lean * up + 0.07f * std::sin(up * 8), -up} * height;
    };
    Limb(p, {foot, trunkAt(0.2f), trunkAt(0.4f), trunkAt(0.6f), trunkAt(0.8f), trunkAt(0.92f)}, height * 0.11f,
         height * 0.03f, look.bark);
    for (int i = 0; i < kBoughs; ++i) {
        const float up = 0.4f + 0.52f * i / (kBoughs - 1);
        // Boughs alternate sides and shorten upwards, from at most 0.53 of the height at the
        // lowest to 0.01 at the top.
        const float reach = (i % 2 == 0 ? 1 : -1) * (0.93f - up) * height * p.Chance(0.7f, 1);
        const Point end = trunkAt(up) + Point{reach, 0};
        Limb(p, {trunkAt(up - 0.05f), (trunkAt(up) + end) * 0.5f + Point{0, height * 0.04f}, end}, height * 0.035f,
             height * 0.015f, look.bark);
        NeedlePad(p, end - Point{reach * 0.45f, height * 0.02f}, height * 0.11f, look.leaves, cap);
        NeedlePad(p, end, height * p.Chance(0.14f, 0.19f), look.leaves, cap);
    }
}

void Trunk(Painting& p, Point foot, float width, float top, Color bark) {
    const float lean = p.Chance(-0.05f, 0.05f);
    p.Spray(Standing(foot, width * 3.4f, foot.y - top), [&](Point at) {
        const float up = foot.y - at.y;
        // Widens the trunk 2.1 times at the ground, but only about 1.14 times at one width up. The
        // painted strip of 3.4 widths leaves room for this and the lean.
        const float flare = 1 + 1.1f / (1 + up / width * 3) / (1 + up / width);
        const float across = (at.x - foot.x - lean * up) / (width / 2 * flare) + 0.08f * Noise(foot.x, at.y / 160);
        if (std::abs(across) >= 1) return Color{.a = 0};
        // Taken across the flared trunk, so the furrows spread with the roots; the long vertical
        // scale stretches them into grooves.
        const float furrow = Noise(across * width / 36 + foot.x, at.y / 260);
        const float light =
            0.42f * across * p.LightSide() - 0.3f + 0.4f * furrow + 0.4f * Ease(0.7f, 1, across * p.LightSide());
        // The reversed limits add moss near the ground, fading out at 1.5 widths up.
        const float moss = Ease(0.1f, 0.5f, Noise(at.x / 70, at.y / 110) + 0.5f * Ease(width * 1.5f, 0, up));
        return p.Tone(Mix(bark, Rgb(0x3E6028), moss * 0.8f), light)
            .WithAlpha(std::min((1 - std::abs(across)) * width / 2, 1.0f));
    });
}

void Palm(Painting& p, Point foot, float height, const TreeLook& look) {
    constexpr int kFronds = 15;
    const Point crown = foot + Point{look.lean, -1} * height;
    Limb(p, {foot, foot + Point{look.lean * 0.25f, -0.5f} * height, crown}, height * 0.055f, height * 0.035f,
         look.bark);
    for (int i = 0; i < kFronds; ++i) {
        // As 7 and 15 share no factor, each of the 15 directions comes up once, but in a mixed
        // order, so neighbouring fronds do not overlap like a fan. They run from -205 to 9
        // degrees.
        Frond(p, crown, height * p.Chance(0.32f, 0.44f), -205.0f + 230 * (i * 7 % kFronds) / kFronds, look.leaves);
    }
}

void Grass(Painting& p, Box area, int tufts, float height, Color color) {
    constexpr int kBlades = 6;
    for (int i = 0; i < tufts * kBlades; i += kBlades) {
        const Point root = Within(area, p.Chance(0, 1), p.Chance(0, 1));
        for (int blade = 0; blade < kBlades; ++blade) {
            const Point tip = root + Polar(height * p.Chance(0.4f, 1), p.Chance(-125, -55));
            // The control point lies straight above the root at the height of the tip, so a blade
            // rises first and then bends over.
            const Path shape =
                Path().MoveTo(root - Point{1.5f, 0}).QuadTo({root.x, tip.y}, tip).LineTo(root + Point{1.5f, 0});
            p.Fill(shape, p.Tone(color, p.Chance(-0.5f, 0.35f)));
        }
    }
}

void Fern(Painting& p, Point root, float size, Color color) {
    // Upright fronds come first and the low, outer ones are laid over them.
    for (const float degrees : {-95.0f, -70.0f, -118.0f, -48.0f, -138.0f, -26.0f, -157.0f}) {
        Frond(p, root, size * p.Chance(0.75f, 1), degrees, color);
    }
}

void Vines(Painting& p, Box box, int strands, Color color) {
    constexpr float kLeafSpacing = 5;
    for (int i = 0; i < strands; ++i) {
        const Point top = Within(box, p.Chance(0, 1), 0);
        const float length = box.height * p.Chance(0.25f, 1);
        p.Line(top, top + Point{0, length}, p.Tone(color, -0.6f), 1.5f);
        Spread(0, length, kLeafSpacing, [&](float down) {
            const Path leaf = Leaf(p.Chance(3, 6), p.Chance(30, 150));
            p.Fill(leaf.Moved(top + Point{p.Chance(-3, 3), down}), p.Tone(color, p.Chance(-0.5f, 0.3f)));
        });
    }
}

void Litter(Painting& p, Box area, int count, std::span<const Color> colors, float flatness) {
    for (int i = 0; i < count; ++i) {
        const Point at = Within(area, p.Chance(0, 1), p.Chance(0, 1));
        // The noise is stretched to long, shallow drifts, and the chance in the threshold frays
        // their edges. Leaves outside are dropped, so `count` is the number tried and not the
        // number painted.
        const bool isInDrift = Noise(at.x / 200, at.y / 50) > p.Chance(-0.4f, 0.3f);
        // Turned before it is flattened, so that it lies in the plane of the floor whichever way
        // it points.
        const Path leaf = Star({}, 5, 0.5f, 1).Rotated(p.Chance(0, 72)).Scaled(1, flatness);
        const float size = p.Chance(3, 6.5f);
        const Color color = p.AnyOf(colors);
        if (isInDrift) p.Fill(leaf.Scaled(size, size).Moved(at), p.Tone(color, p.Chance(-0.4f, 0.15f)));
    }
}

}  // namespace content::scenery
