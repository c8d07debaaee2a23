/*
 * Paints floors in perspective, and what lies on them. Stage points are projected to a flat floor,
 * where paving, wear and growth are worked out pixel by pixel; shapes drawn in floor units take
 * the opposite way back to the stage. Reflections read what is already painted above their area,
 * so the scenery to be mirrored must come first. Shading towards the edges is a separate step that
 * darkens what lies beneath it.
 */
#include "content/stages/art/ground.h"

#include "content/stages/art/air.h"

namespace content::scenery {
namespace {

// Higher than any scene's horizon, so that the joints do not lie too flat in the corners of the stage.
constexpr float kVanishingRow = 1090;
constexpr float kEyeDistance = 950;
constexpr float kFullTurn = 6.2831853f;

// Depth is 1 on kGroundRow and grows towards kVanishingRow, where the division would fail, so
// points must lie below that row. Halfway between the two depth is 2: a point 100 right of the
// middle lands at 200 across and 950 back.
Point ToFloor(Point at) {
    const float depth = (kGroundRow - kVanishingRow) / (at.y - kVanishingRow);
    return {(at.x - kMiddle) * depth, (depth - 1) * kEyeDistance};
}

// The inverse of ToFloor. `on.y` must stay above -kEyeDistance, where depth reaches 0.
Point FromFloor(Point on) {
    const float depth = 1 + on.y / kEyeDistance;
    return {kMiddle + on.x / depth, kVanishingRow + (kGroundRow - kVanishingRow) / depth};
}

struct Stone {
    int column;
    int row;
    float edge;  // the distance to the nearest joint
    bool isSecond;
};

// `cell` counts stones along each axis.
Stone InGrid(Point cell, Point size) {
    const Point corner = {std::floor(cell.x), std::floor(cell.y)};
    const Point off = cell - corner - Point{0.5f, 0.5f};
    const auto column = static_cast<int>(corner.x);
    const auto row = static_cast<int>(corner.y);
    // Distances along the depth count 0.6, which widens the joints that run across the view, the
    // ones perspective flattens.
    const float edge = std::min((0.5f - std::abs(off.x)) * size.x, (0.5f - std::abs(off.y)) * size.y * 0.6f);
    return {column, row, edge, CellChance(row, column) > 0.7f};
}

// Each cell holds one random point, and the stone is the cell whose point is nearest. Points
// jitter within their cells, so the neighbours on each side are searched too.
Stone InCobbles(Point cell, float size) {
    Stone stone{};
    float nearest = 9;
    float next = 9;
    for (int i = 0; i < 9; ++i) {
        const int column = static_cast<int>(std::floor(cell.x)) + i % 3 - 1;
        const int row = static_cast<int>(std::floor(cell.y)) + i / 3 - 1;
        const float distance =
            Length(Point{column + CellChance(column, row), row + CellChance(row, column + 1)} - cell);
        // Must run before `nearest` changes, so that a beaten nearest becomes the next. With 0.5
        // and 0.8 held, a distance of 0.3 makes `next` 0.5 and then `nearest` 0.3.
        next = std::min(next, std::max(distance, nearest));
        if (distance < nearest) stone = {column, row, 0, CellChance(row, column) > 0.7f};
        nearest = std::min(nearest, distance);
    }
    // Zero where two points are equally near, which is the joint.
    stone.edge = (next - nearest) * size * 0.4f;
    return stone;
}

Stone StoneAt(const FloorLook& look, Point on) {
    const Point cell = {on.x / look.size.x, on.y / look.size.y + 0.5f};
    switch (look.paving) {
        case Paving::Slabs:
            // Each row slides by its own amount, so the joints do not run on from row to row.
            return InGrid(cell + Point{CellChance(static_cast<int>(std::floor(cell.y)), 1), 0}, look.size);
        case Paving::Planks:
            return InGrid(cell + Point{0, CellChance(static_cast<int>(std::floor(cell.x)), 1)}, look.size);
        case Paving::Cobbles: return InCobbles(cell, look.size.x);
        case Paving::Diamonds: {
            Stone stone = InGrid({cell.x + cell.y, cell.x - cell.y}, look.size);
            stone.isSecond = ((stone.column + stone.row) & 1) != 0;
            return stone;
        }
        case Paving::Rings: {
            const float ring = Length(on) / look.size.y;
            // A whole number of stones, so that the joints match where the angle wraps round. With
            // stones 100 by 100, ring 2 has a middle radius of 250 and takes round(15.7) = 16.
            const float stones = std::round(kFullTurn * (std::floor(ring) + 0.5f) * look.size.y / look.size.x);
            Stone stone = InGrid({std::atan2(on.x, on.y) / kFullTurn * stones, ring}, look.size);
            stone.isSecond = (stone.row & 1) != 0;
            return stone;
        }
        case Paving::Earth: break;
    }
    // Bare earth is one stone without joints, as long as `size.x` is well above the 10 units
    // within which edges have an effect.
    return {0, 0, look.size.x, false};
}

Color FloorColor(const Painting& p, const FloorLook& look, Point on) {
    const Stone stone = StoneAt(look, on);
    const float own = CellChance(stone.column, stone.row);
    const Point grain = look.paving == Paving::Planks ? Point{16, 420} : Point{70, 80};
    const float wear = Noise(on.x / 330, on.y / 300);
    const float texture = Noise(on.x / grain.x + own * 7, on.y / grain.y);
    const float joint = Ease(2.6f, 0.6f, stone.edge + texture);
    // Near a joint, a second look a few units towards the light tells which side this is: if the
    // edge is farther there the lip is dark or bright accordingly, 1 for farther and -0.7
    // otherwise.
    const float lip =
        Ease(7, 3, stone.edge) * (StoneAt(look, on + Point{-3 * p.LightSide(), -6}).edge > stone.edge ? 1 : -0.7f);
    const float light = 0.2f * (own - 0.6f) + 0.2f * texture + 0.18f * wear + 0.16f * lip;
    const Color paved = p.Tone(stone.isSecond ? look.second : look.color, std::lerp(light, -0.72f, joint));
    // The alpha of `growth` is its amount. With the noise at 0, an amount of 0.5 gives -0.25 on
    // open stone, which stays bare, but 0 at a joint, which is partly covered; so growth starts in
    // the joints.
    const float spread =
        look.growth.a - 0.75f - wear + 0.3f * Noise(on.x / 24, on.y / 36) + 0.25f * Ease(10, 0, stone.edge);
    const float covered = look.growth.a > 0 ? Ease(-0.1f, 0.2f, spread) : 0;
    return Mix(paved, p.Tone(look.growth, 0.25f * texture), covered).WithAlpha(1);
}

}  // namespace

void Floor(Painting& p, const FloorLook& look) {
    constexpr Point kQuarterPixel = {0.25f, 0.25f};
    p.Spray(Rows(look.back, kStageArea.height), [&](Point at) {
        // Two samples half a pixel apart on the diagonal are averaged to soften thin joints.
        return Mix(FloorColor(p, look, ToFloor(at - kQuarterPixel)), FloorColor(p, look, ToFloor(at + kQuarterPixel)),
                   0.5f);
    });
}

// Moves the points of each segment one by one. Straight lines stay exact, while curves are
// approximate.
Path OnFloor(const Path& shape) {
    Path laid;
    for (const auto& [verb, p] : shape.Segments()) {
        switch (verb) {
            case Path::Verb::Move: laid.MoveTo(FromFloor(p[0])); break;
            case Path::Verb::Line: laid.LineTo(FromFloor(p[0])); break;
            case Path::Verb::Curve: laid.CurveTo(FromFloor(p[0]), FromFloor(p[1]), FromFloor(p[2])); break;
            case Path::Verb::Close: laid.Close(); break;
        }
    }
    return laid;
}

// Centred on the stage's middle at kGroundRow. `radius` must stay below kEyeDistance, or the near
// side would reach the eye.
void FloorSeal(Painting& p, float radius, Color metal, int points) {
    constexpr int kSigns = 26;
    constexpr int kRingCorners = 72;
    Path strips = Star({}, points, radius * 0.32f, radius * 0.76f);
    for (const float share : {1.0f, 0.96f, 0.76f, 0.3f}) {
        // Equal inner and outer radii turn the star into a 72-sided ring, whose straight sides
        // project exactly.
        strips.Add(Star({}, kRingCorners / 2, radius * share, radius * share));
    }
    for (int i = 0; i < kSigns; ++i) {
        strips.Add(Rune({0, radius * 0.86f}, radius * 0.12f, i).Rotated(360.0f * i / kSigns));
    }
    p.Stroke(OnFloor(strips).Moved({0, 1}), p.Tone(metal, -0.9f).WithAlpha(0.6f), 2.6f);
    p.Stroke(OnFloor(strips), metal, 1.8f);
}

void Reflect(Painting& p, const Reflection& reflection) {
    constexpr int kTaps = 4;
    const Box area = reflection.area;
    p.Retouch(area, [&](Point at, Color under) {
        const float down = at.y - area.y;
        const float waver = Noise(at.x / 90, at.y / (4 + down * 0.04f)) * reflection.ripple * (1 + down / 40);
        Color seen = reflection.sky;
        for (int tap = 0; tap < kTaps; ++tap) {
            // The samples lie above the area, so the reflection does not feed on itself. Each tap
            // reaches 5% farther, so the blur grows with distance: 100 rows down they read 101,
            // 106, 111 and 116 rows above the edge.
            const Color above = p.Sample({at.x + waver + tap - 1.5f, area.y - 1 - down * (1 + 0.05f * tap)});
            // Shares of 1, 1/2, 1/3 and 1/4 give the plain average of the four taps.
            seen = Mix(seen, Mix(reflection.sky, above, above.a), 1.0f / (tap + 1));
        }
        const Point on = ToFloor(at);
        const float wet = 1 - reflection.puddles * Ease(0.1f, -0.05f, Noise(on.x / 260 + 4, on.y / 200));
        return Mix(under, seen, reflection.strength * wet * Ease(420, -60, down));
    });
}

void Water(Painting& p, Box area, Color deep, Color sky) {
    // The deep colour must lie there first, since the reflection is mixed into it and the waves
    // are then cut from the result.
    p.Fill(area, deep);
    Reflect(p, {.area = area, .strength = 0.8f, .sky = sky, .ripple = 6});
    p.Retouch(area, [&](Point at, Color under) {
        const float wave = Noise(at.x / 46, at.y / 5);
        return Mix(under, wave > 0 ? p.Tone(under, 0.6f) : deep, Ease(0.15f, 0.6f, std::abs(wave)) * 0.7f);
    });
}

void FrameFloor(Painting& p, float back, Color shade) {
    constexpr float kEnds = 0.16f;
    Haze(p, Rows(back, back + 26), shade, 0.55f, 0);
    Haze(p, Rows(kGroundRow + 10, kStageArea.height), shade, 0, 0.75f);
    const Color edge = shade.WithAlpha(0.35f);
    // The clear stops keep the shade's own colour, so just the alpha changes across the outer 16%
    // on each side.
    const Ramp ends = {{0, edge}, {kEnds, edge.WithAlpha(0)}, {1 - kEnds, edge.WithAlpha(0)}, {1, edge}};
    p.Glazed([&] { p.Fill(Rows(back, kStageArea.height), Horizontal(0, kStageArea.width, ends)); });
}

}  // namespace content::scenery
