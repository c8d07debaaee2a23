// A picture of a stage for the screens.
#pragma once

#include "content/kit/canvas.h"

namespace content {

// Covers the box, whatever its shape.
void PaintStageView(Canvas& canvas, int stage, Box box);

}  // namespace content
