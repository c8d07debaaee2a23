// The motifs that all screens share: ringed seals, lacquered plates, brush strokes, waves and lights.
#pragma once

#include "content/kit/lettering.h"

namespace content {

// Chance that is the same in every build.
class Scatter {
public:
    explicit Scatter(int seed) : state_(static_cast<uint32_t>(seed) * 2654435761u + 1) {}
    float operator()(float low, float high);

private:
    uint32_t state_;
};

// ---- Shapes

// The strokes of one sign of the talismans' script, about `size` across. Each seed gives another sign.
Path Rune(Point center, float size, int seed);
Path Gear(Point center, int teeth, float rootRadius, float tipRadius);
// The mark of a wide brush drawn from left to right, ragged where it lifts.
Path BrushStroke(Box box, int seed);

// ---- Solid things, outlined in ink so that they can be cut out

// A face inside a metal rim. The outline reaches 1.5 pixels beyond the rim, which is centred on the shape's edge.
void Plate(Canvas& canvas, const Path& shape, const Paint& face, float rimWidth = 2, Metal rim = Metal::Gold);
// A slanted lacquer plate that fills the box.
void Panel(Canvas& canvas, Box box, Metal face = Metal::Lacquer, Metal rim = Metal::Gold);
// A round boss in a studded gold ring, which fills the radius.
void Medallion(Canvas& canvas, Point center, float radius, const Paint& face);
// An upright paper charm inscribed in vermilion.
void Talisman(Canvas& canvas, Box box, int seed);

// ---- Line work and textures

// The ringed seal: circles, a band of script and a star.
void Seal(Canvas& canvas, Point center, float radius, const Paint& paint, int points = 8);
// Overlapping arcs that repeat every `period` pixels across and every `period / 2` down.
void Waves(Canvas& canvas, Box box, float period, Color line, Color ground);
void Sunburst(Canvas& canvas, Point center, float radius, int rays, const Paint& paint);
// Darkens the canvas towards its corners.
void Vignette(Canvas& canvas, float strength);
// The standard backdrop: dark waves, lit from the middle in the given colour.
void Backdrop(Canvas& canvas, Color light);

// ---- Lights, for pictures that are drawn additively. Each fades out within its box.

void Glow(Canvas& canvas, Box box, Color color);
void Halo(Canvas& canvas, const Path& shape, Color color, float reach);
void Sparkle(Canvas& canvas, Box box, Color color);
void Streak(Canvas& canvas, Box box, Color color);
void ShockRing(Canvas& canvas, Box box, Color color);
void Flare(Canvas& canvas, Box box, Color color, int seed = 0);

}  // namespace content
