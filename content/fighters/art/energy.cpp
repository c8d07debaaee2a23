/*
 * Turns strikes and shots into layered polygons in the glow material. Most builders follow one
 * path: Traced samples a function of t from 0 to 1 into a spine, Band or Spindle gives the spine
 * its width, and Flat or Radiant colours the outline. Shapes are joined with +, and the later ones
 * lie over the earlier, so the sums run from dark and wide to bright and narrow. SmearShapes picks
 * a builder by the smear's trail and GlyphShapes by the glyph. No state is kept between calls, so
 * movement comes purely from the pose or phase passed in.
 */
#include "content/fighters/art/energy.h"

#include "content/fighters/kit/boxes.h"

namespace content {
namespace {

// The default number of intervals in a traced curve. Arc records this many plus one edges and
// Swept scales by it to find its place among them, so the two have to keep using the same
// constant.
constexpr int kSteps = 28;

// Samples both ends, so it returns one point more than `steps`: 10 steps give 11 points at t = 0,
// 0.1 and so on to 1. `steps` must be above zero, as it is the divisor. The function is called
// once per point in rising order, which Lightning depends on.
template <typename PointAt>
Polygon Traced(PointAt pointAt, int steps = kSteps) {
    Polygon points;
    for (int step = 0; step <= steps; ++step)
        points.push_back(pointAt(static_cast<float>(step) / static_cast<float>(steps)));
    return points;
}

// A repeatable scatter in -1..1.
float Scatter(int a, int b) {
    // The integers are hashed to one of 97 shares of a wave, so equal arguments give equal results
    // and nothing flickers between redraws. For a = 1 and b = 1 the sum is 320, which leaves 29,
    // and the result is Wave(29 / 97).
    return Wave(static_cast<float>((a * 73 + b * 151 + a * a * 37 + a * b * 59) % 97) / 97);
}

// A straight sliver, pointed at both ends and `width` across in the middle. The line is traced in
// 10 steps although it is straight, because Band needs points along the way at which to swell.
Polygon Spindle(Vec from, Vec to, float width) {
    return Band(Traced([&](float t) { return Mix(from, to, t); }, 10), 0, width, 0);
}

// The band that the outer `depth` of the edge sweeps, swelling from nothing at share `start` of the way.
Polygon Swept(const std::vector<Edge>& path, float start, float outer, float depth) {
    // Finds the point at share t of the visible sweep, `inward` units from the tip towards the
    // base; a negative value lies beyond the tip. With start 0.2 and t 0.5 the position is 0.6 *
    // 28 = 16.8, so it mixes edges 16 and 17 with share 0.8.
    const auto at = [&](float t, float inward) {
        const float position = Mix(start, 1, t) * kSteps;
        // At t = 1 the position is 28, the last entry. Holding the step at 27 lets the share
        // become 1 instead of reading past the end, and needs a path of at least two edges.
        const std::size_t step = std::min(static_cast<std::size_t>(position), path.size() - 2);
        const float share = position - static_cast<float>(step);
        const Vec tip = Mix(path[step].tip, path[step + 1].tip, share);
        return tip + Unit(Mix(path[step].base, path[step + 1].base, share) - tip) * inward;
    };
    Polygon band = Traced([&](float t) { return at(t, outer); });
    // Runs from the end back to the start, so that appending it to the outer side closes the
    // outline without crossing it. The depth falls to zero at the start of the sweep, and halfway
    // along it is about a third of the full value.
    const Polygon inner = Traced([&](float t) { return at(1 - t, outer + depth * std::pow(1 - t, 1.6F)); });
    band.insert(band.end(), inner.begin(), inner.end());
    return band;
}

// Follows one edge from the smear's old pose to the present one. The skeleton is solved anew for
// each blended pose, so the path curves as the limb really swings instead of cutting straight
// across. `edge` has to exist in every blended pose, or at() throws.
Shapes Arc(const Smear& smear, const Pose& pose, const Build& build, std::size_t edge) {
    std::vector<Edge> path;
    for (int step = 0; step <= kSteps; ++step) {
        const Pose between = Blend(smear.from, pose, static_cast<float>(step) / kSteps);
        path.push_back(EdgesOf(Solve(between, build), smear.limb).at(edge));
    }
    // The smear's depth follows the final length of the edge within limits: a length of 100 gives
    // 62, while 60 is raised to 46 and 200 is held at 110.
    const float depth = std::clamp(Length(path.back().tip - path.back().base) * 0.62F, 46.0F, 110.0F);
    // A fading smear drops the gleam, starts later and keeps only thin bands near the tip, so just
    // the last part of the sweep lingers.
    if (smear.fading) {
        return Flat(kGlow, kShadow, Swept(path, 0.45F, -4, depth * 0.22F)) +
               Flat(kGlow, kLit, Swept(path, 0.6F, -4, depth * 0.1F));
    }
    // With a depth of 100 the layers end up covering 45 to 85, -8 to 72 and -6 to 36 units inward
    // from the tip. The shadow therefore shows only as an inner rim beyond the lit band.
    return Flat(kGlow, kShadow, Swept(path, 0.2F, depth * 0.45F, depth * 0.4F)) +
           Flat(kGlow, kLit, Swept(path, 0.1F, -8, depth * 0.8F)) +
           Flat(kGlow, kGleam, Swept(path, 0.16F, -6, depth * 0.42F));
}

Shapes Streak(const Edge& edge) {
    const Vec along = Unit(edge.tip - edge.base);
    const Vec across = LeftOf(along);
    // Short edges are treated as 90 long so that their streak still reads.
    const float length = std::max(Length(edge.tip - edge.base), 90.0F);
    Shapes shapes = Flat(kGlow, kLit, Spindle(edge.tip - along * length, edge.tip + along * 26, 30)) +
                    Flat(kGlow, kGleam, Spindle(edge.tip - along * (length * 0.7F), edge.tip + along * 20, 15));
    // The side lines close in towards the tip: the one that starts 27 across ends at 21.6, and
    // stops 14 short of the tip.
    for (const float side : {-25.0F, 27.0F})
        shapes = shapes + Flat(kGlow, kGleam,
                               Spindle(edge.tip + across * side - along * (length * 1.1F),
                                       edge.tip + across * side * 0.8F - along * 14, 4));
    return shapes;
}

// Draws flat rings around the figure's own axis, taking only the reach and height of the edge's
// tip. The sweep covers 265 degrees, from 110 to 375, so the ring stays open and tapers in at its
// beginning.
Shapes Whirl(const Edge& edge) {
    const auto ring = [&](float radius, float drop, float width) {
        return Band(Traced(
                        [&](float t) {
                            const Vec way = Heading(Mix(110, 375, t));
                            return Vec{way.x * radius, edge.tip.y + drop + way.y * radius * 0.2F};
                        },
                        2 * kSteps),
                    0, width, 2);
    };
    return Flat(kGlow, kShadow, ring(edge.tip.x * 0.8F, -34, 9)) + Flat(kGlow, kLit, ring(edge.tip.x, 0, 30)) +
           Flat(kGlow, kGleam, ring(edge.tip.x, -4, 13));
}

// An arc of 210 degrees, squeezed to 0.62 of its height across x. The band is thickest in the
// middle and runs to a point at both ends.
Polygon CrescentOutline(float x, float height, float belly) {
    return Band(Traced([&](float t) {
                    const Vec way = Heading(Mix(-105, 105, t));
                    return Vec{x + way.x * height * 0.62F, way.y * height};
                }),
                0, belly, 0);
}

// A tongue of fire from `root` to `tip`.
Polygon Tongue(Vec root, Vec tip, float width, float cycle) {
    // The sway is multiplied by t, so the root stays put while the tip swings furthest.
    // Subtracting the cycle makes the ripple travel from root to tip.
    const Vec across = LeftOf(Unit(tip - root));
    return Band(
        Traced([&](float t) { return Mix(root, tip, t) + across * (Wave(t * 1.2F - cycle) * width * 0.22F * t); }),
        width * 0.7F, width * 0.8F, 0);
}

Shapes Tails(float cycle, float reach, float spread) {
    Shapes shapes;
    for (int tail = -2; tail <= 2; ++tail) {
        const float y = static_cast<float>(tail) * spread / 2;
        // Outer tails lose their own offset in length, which rounds off the group. With a spread
        // of 26 the offsets are -26, -13, 0, 13 and 26.
        const float length = reach * (0.8F + 0.25F * Wave(cycle + static_cast<float>(tail) * 0.37F)) - std::abs(y);
        shapes = shapes +
                 Flat(kGlow, tail % 2 == 0 ? kLit : kShadow, Tongue({0, y}, {-length, y * 0.8F}, spread * 0.7F, cycle));
    }
    return shapes;
}

Shapes RingOf(Vec centre, Vec radii, float width, Shade shade) {
    return Flat(kGlow, shade,
                Band(Traced(
                         [&](float t) {
                             // Goes 4 degrees past the full turn so that the band's two ends
                             // overlap and leave no seam.
                             const Vec way = Heading(t * 364);
                             return centre + Vec{way.x * radii.x, way.y * radii.y};
                         },
                         2 * kSteps),
                     width, width, width));
}

Shapes Lightning(int phase) {
    Shapes shapes;
    for (int strand = 0; strand < 2; ++strand) {
        // Counts the points as Traced asks for them. Eight points use 0 to 7 for the first strand
        // and 9 to 16 for the second, so the strands never share a scatter input, and a new phase
        // gives a new zigzag.
        int joint = 0;
        const Polygon spine = Traced(
            [&](float t) {
                return Vec{Mix(-55, 55, t), Scatter(joint++ + strand * 9, phase) * 22};
            },
            7);
        shapes = shapes + Radiant(Band(spine, 1, strand == 0 ? 5 : 11, 1));
    }
    return shapes;
}

Shapes Column(float cycle, Vec way, float length, float width) {
    Shapes shapes;
    for (int lick = 0; lick < 6; ++lick) {
        const float side = lick % 2 == 0 ? 1 : -1;
        // The licks climb by a third of the range per cycle and wrap around. That moves each one
        // exactly two places on, onto a lick of the same side, so the loop closes without a jump.
        const Vec root = way * (std::fmod(static_cast<float>(lick) / 6 + cycle / 3, 1.0F) * length * 0.7F) +
                         LeftOf(way) * (side * width * 0.52F);
        shapes = shapes + Flat(kGlow, kShadow, Spindle(root, root + way * (length * 0.35F), 9));
    }
    // Ragged layers, each narrower and hotter than the last.
    for (const Shade shade : {kShadow, kLit, kGleam}) {
        const float share = shade == kShadow ? 1.05F : shade == kLit ? 0.82F : 0.46F;
        const auto edge = [&](float t, float side) {
            // Opens over the first fourteenth of the length and closes over the last two sevenths.
            // Being zero at both ends, it makes the two sides meet.
            const float swell = std::sqrt(std::min(t * 14, 1.0F) * std::min((1 - t) * 3.5F, 1.0F));
            const float ripple = 1 + 0.1F * Wave(t * 4 - cycle + side * 0.2F + share);
            return way * (t * length) + LeftOf(way) * (side * width * 0.5F * share * swell * ripple);
        };
        Polygon outline = Traced([&](float t) { return edge(t, -1); }, 3 * kSteps);
        const Polygon back = Traced([&](float t) { return edge(1 - t, 1); }, 3 * kSteps);
        outline.insert(outline.end(), back.begin(), back.end());
        shapes = shapes + Flat(kGlow, shade, outline);
    }
    return shapes;
}

Shapes Flames(float cycle) {
    Shapes shapes;
    // The middle tongue comes last so that it stands in front of the lower side ones. The offsets
    // by x keep the three from moving in step.
    for (const float x : {-30.0F, 30.0F, 0.0F}) {
        const float height = (x == 0 ? 190 : 125) + 16 * Wave(cycle + x / 90);
        shapes = shapes + Radiant(Tongue({x * 0.7F, 0}, {x * 1.3F, height}, x == 0 ? 66 : 42, cycle + x / 100));
    }
    return shapes;
}

Shapes Spikes(int phase) {
    Shapes shapes;
    for (const Vec tip : {Vec{-52, 90}, Vec{58, 110}, Vec{-24, 150}, Vec{14, 200}}) {
        const float foot = tip.x * 0.4F;
        // The feet sit at 0.4 of the tip's x, so the spikes fan out from a narrow base. Their
        // outlines never change; only the shade of the narrow face alternates with the phase.
        shapes = shapes + Flat(kGlow, kShadow, {{foot - 22, 0}, {foot + 22, 0}, tip}) +
                 Flat(kGlow, phase % 2 == 0 ? kGleam : kLit, {{foot, 0}, {foot + 20, 0}, tip});
    }
    return shapes;
}

Shapes Burst(int phase) {
    Shapes shapes =
        phase < 2 ? Radiant(StarOutline({}, phase == 0 ? 26 : 16, 52, 9, 0, static_cast<float>(phase) * 20)) : Shapes{};
    // The rays keep their direction between phases and burn away from the centre: they begin at
    // 14, 28, 42 and so on, and end around 58. The ring meanwhile grows and thins, its width
    // staying above zero up to phase 4.
    const float inner = 14 * static_cast<float>(phase);
    for (int ray = 0; phase > 0 && ray < 10; ++ray) {
        const Vec way = Heading(static_cast<float>(ray) * 36 + Scatter(ray, 1) * 10);
        shapes = shapes + Flat(kGlow, kGleam, Spindle(way * inner, way * (58 + Scatter(ray, 2) * 8), 6));
    }
    return phase > 0 ? shapes + RingOf({}, Vec{1, 1} * (24 + inner * 0.6F), 7 - 1.5F * static_cast<float>(phase), kLit)
                     : shapes;
}

Shapes Cloud(float cycle) {
    Shapes shapes;
    for (const Shade shade : {kDeep, kShadow, kLit}) {
        const auto layer = static_cast<float>(shade);
        for (int puff = 0; puff < 6; ++puff) {
            // Six puffs sit 60 degrees apart, so a full cycle carries each into the next one's
            // place and the loop is seamless.
            const Vec way = Heading((static_cast<float>(puff) + cycle) * 60);
            const float radius = 23 - layer * 5.5F + 3 * Wave(cycle + static_cast<float>(puff) / 3);
            shapes =
                shapes + Flat(kGlow, shade, Ellipse(Vec{way.x * 28, way.y * 21} + Vec{2, 4} * layer, {radius, radius}));
        }
    }
    return shapes;
}

Shapes Seal() {
    Shapes shapes =
        RingOf({}, {49, 49}, 2.4F, kGleam) + RingOf({}, {39, 39}, 1.4F, kLit) + RingOf({}, {19, 19}, 1.4F, kLit);
    for (int mark = 0; mark < 24; ++mark) {
        const Vec way = Heading(static_cast<float>(mark) * 15);
        shapes = shapes + Flat(kGlow, kLit, Spindle(way * 40, way * 48, mark % 3 == 0 ? 4 : 1.6F));
        // Eight chords, each joining points 135 degrees apart on the middle ring, close into one
        // eight-pointed star.
        if (mark % 3 == 0) shapes = shapes + Flat(kGlow, kGleam, Spindle(way * 39, Turned(way, 135) * 39, 1.8F));
    }
    return shapes;
}

}  // namespace

// The outline is turned anticlockwise before anything is derived from it, so all three layers
// share one winding whichever way the caller traced it. The core shrinks in proportion to the
// outline's thickness, so thin and thick shapes keep a similar rim.
Shapes Radiant(Polygon outline) {
    outline = Anticlockwise(std::move(outline));
    return Flat(kGlow, kShadow, Swollen(outline, 2)) + Flat(kGlow, kLit, outline) +
           Shapes{{ShapeKind::Flat, kGlow, Swollen(outline, -0.42F * Thickness(outline)), kBare, kGleam}};
}

Shapes SmearShapes(const Smear& smear, const Pose& pose, const Build& build) {
    const std::vector<Edge> edges = EdgesOf(Solve(pose, build), smear.limb);
    Shapes shapes;
    for (std::size_t edge = 0; edge < edges.size(); ++edge) {
        // Arc gets the index rather than the edge, since it must look up the same edge in every
        // blended pose. Streak and Whirl need only the present one.
        if (smear.trail == Trail::Arc) shapes = shapes + Arc(smear, pose, build, edge);
        if (smear.trail == Trail::Streak && smear.limb != Limb::Body) shapes = shapes + Streak(edges[edge]);
        if (smear.trail == Trail::Whirl) shapes = shapes + Whirl(edges[edge]);
    }
    return shapes;
}

Shapes GlyphShapes(Glyph glyph, int phase) {
    // Phases from 0 to kGlyphPhases - 1 give a cycle from 0 to just under 1, so the phase after
    // the last would coincide with the first.
    const float cycle = static_cast<float>(phase) / kGlyphPhases;
    const float pulse = 1 + 0.06F * Wave(cycle);
    switch (glyph) {
        case Glyph::Crescent:
            return Flat(kGlow, kDeep, CrescentOutline(-52 - 10 * cycle, 30, 7)) +
                   Flat(kGlow, kShadow, CrescentOutline(-32 - 10 * cycle, 42, 11)) +
                   Radiant(CrescentOutline(-12, 52 * pulse, 25));
        case Glyph::Orb:
            return Flat(kGlow, kShadow, StarOutline({}, 36, 50, 12, 0, cycle * 30)) +
                   Radiant(Ellipse({}, Vec{35, 35} * pulse));
        case Glyph::Comet: return Tails(cycle, 120, 26) + Radiant(Ellipse({10, 0}, Vec{38, 33} * pulse));
        case Glyph::Ring:
            return RingOf({-34 - 8 * cycle, 0}, {9, 27}, 4, kShadow) + RingOf({-12 - 8 * cycle, 0}, {13, 38}, 6, kLit) +
                   RingOf({14, 0}, Vec{17, 48} * pulse, 11, kLit) + RingOf({15, 0}, Vec{17, 48} * pulse, 5, kGleam);
        case Glyph::Arrow:
            return Tails(cycle, 90, 7) + Radiant(Spindle({-70, 0}, {40, 0}, 8)) +
                   Radiant(ClosedCurve("56,0! 20,15! 28,0! 20,-15!"));
        case Glyph::Shard: return Tails(cycle, 70, 9) + Radiant(ClosedCurve("50,0! 8,16! -40,0! 8,-16!"));
        case Glyph::Bolt: return Lightning(phase);
        case Glyph::Beam: return Column(cycle, {1, 0}, 200, 54);
        case Glyph::Flame: return Flames(cycle);
        case Glyph::Pillar: return Column(cycle, {0, 1}, 200, 70);
        case Glyph::Spikes: return Spikes(phase);
        case Glyph::Burst: return Burst(phase);
        case Glyph::Cloud: return Cloud(cycle);
        case Glyph::Seal: return Seal();
        // A glyph without a case draws nothing and raises no error, so a new one needs its case
        // here.
        default: return {};
    }
}

}  // namespace content
