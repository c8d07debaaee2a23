// Light and motion in a fighter's glow colour: the smears of its strikes and the glyphs that its shots are made of.
#pragma once

#include "content/fighters/art/shape.h"
#include "content/fighters/kit/clip.h"

namespace content {

Shapes SmearShapes(const Smear& smear, const Pose& pose, const Build& build);

// Nothing for the halo and for props, which are not drawn from shapes of light.
Shapes GlyphShapes(Glyph glyph, int phase);

// A shape of light: darker at the rim and white-hot within.
Shapes Radiant(Polygon outline);

}  // namespace content
