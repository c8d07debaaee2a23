// The acts that every fighter needs, made from its body: movement, guards, reactions, throws and round poses.
#pragma once

#include "content/fighters/kit/normals.h"

namespace content {

// How a fighter is shown while the other holds it. The values are acts of the victim's bank.
enum class Held : std::int16_t { Clutched = 1768, Struck, Hoisted, Dashed };

// The breathing stance.
Clip IdleClip(const Body& body);

// From the stance into the victory pose, which is then held for `holdTicks`.
Clip VictoryClip(const Body& body, int holdTicks);

void AddMovementClips(ClipTable& table, const Design& design);
void AddReactionClips(ClipTable& table, const Body& body);
void AddThrowClips(ClipTable& table, const Design& design);
void AddRoundClips(ClipTable& table, const Body& body);

// Every act of the fighter's bank: the common ones, and over them the design's own.
ClipTable AllClips(const Design& design);

// Poses of a fighter that has lost its footing, shared by falls and throws.
Pose Flung(float spin);
Pose Lying();

}  // namespace content
