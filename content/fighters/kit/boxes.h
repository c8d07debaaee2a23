// Derives a frame's collision boxes from its pose, so that what is seen is what hits and is hit.
#pragma once

#include "content/fighters/kit/clip.h"

namespace content {

// The striking part of a limb, from the hand or knee to the tip.
struct Edge {
    Vec base;
    Vec tip;
};

std::vector<Edge> EdgesOf(const Skeleton& bones, Limb limb);

// Half the width of the body that pushes and can be seized.
int BodyRadius(const Build& build);

// Where the frame's hit lands.
Area HitArea(const Frame& frame, const Build& build);

// The push box, the hurt boxes and the frame's own boxes: all but the attack.
std::vector<FrameBox> BodyBoxes(const Frame& frame, const Build& build);

}  // namespace content
