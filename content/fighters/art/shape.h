// The vocabulary that fighters are drawn in: plates, rods and the marks on them, each of a material rather than a
// colour.
#pragma once

#include "content/fighters/art/outline.h"

#include <cstdint>

namespace content {

// A palette gives each material its colour. Frame is the dark mechanism under the armour.
enum Material : std::uint8_t { kLacquer, kTrim, kCloth, kSash, kGlow, kBrass, kPorcelain, kFrame, kSteel, kInk, kBare };
inline constexpr int kColouredMaterials = kInk;

enum Shade : std::uint8_t { kDeep, kShadow, kLit, kGleam };

enum class ShapeKind {
    Plate,  // inked, shaded, and casting a shadow on what is behind it
    Inlay,  // a finely inked patch within the last plate, sharing its shading
    Daub,   // the same without ink
    Flat,   // one shade, no ink, anywhere: light and energy
};

struct Shape {
    ShapeKind kind = ShapeKind::Plate;
    Material material = kLacquer;
    Polygon outline;
    Material edging = kBare;  // a plate's border
    Shade shade = kLit;       // of a flat shape or a glowing mark
    bool distant = false;     // on the far side of the body, and so darker
};

// Drawn in order, back to front.
using Shapes = std::vector<Shape>;

Shapes operator+(Shapes first, const Shapes& second);
Shapes Placed(Shapes shapes, const Placement& placement);

// Curves are written as outline.h describes.
Shapes Plate(Material material, std::string_view curve, Material edging = kBare);
Shapes Plate(Material material, Polygon outline, Material edging = kBare);
Shapes Inlay(Material material, std::string_view curve);
Shapes Daub(Material material, std::string_view curve);
Shapes Flat(Material material, Shade shade, Polygon outline);

// A plate along an open curve, with its widths at the start, middle and end: shafts, horns, feathers.
Shapes Rod(Material material, std::string_view spine, float start, float middle, float end);

// Marks on the last plate, along an open curve.
Shapes Seam(std::string_view spine);
Shapes Stripe(Material material, std::string_view spine, float width);

Shapes Stud(Material material, Vec centre, float radius);
Shapes Hoop(Material material, Vec centre, Vec radii, float width);
Shapes Cog(Material material, Vec centre, float radius, int teeth);

// A glowing opening in the last plate, with a dark socket and a hot centre.
Shapes Lamp(std::string_view curve);

// A talisman: a glowing stone in a brass setting.
Shapes Gem(Vec centre, float radius);

}  // namespace content
