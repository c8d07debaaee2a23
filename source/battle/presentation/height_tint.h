// The light of the stage on the fighters, which changes with height.
#pragma once

#include <span>

#include "gfx/renderer.h"

// Tints the corners of a sprite's quad by their height in the loaded stage.
void TintByHeight(std::span<QuadVertex, 4> quad);
