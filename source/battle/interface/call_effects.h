// The sparks and flying charms of the calls. Their tracks differ only in direction, so they are worked out.
#pragma once

#include "gfx/motion.h"

namespace call_effect {

// Twelve sparks fly outwards from the caption over frames 0 to 50; run backwards, they gather.
enum class SparkFade { Gathering, Scattering };
void ShowFinishSparks(int frame, SparkFade fade);

// The same for the fight call, over frames 85 to 115.
void ShowFightSparks(int frame);

// The loser's talismans burst from the middle of the screen, and later flutter down over it.
void ShowBurstingCharms(int frame);
void ShowFallingCharms(int frame);

}  // namespace call_effect
