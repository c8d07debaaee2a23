// One wave of the effects' bank, and the cue that it was made for.
#pragma once

#include <functional>
#include <vector>

#include "content/audio/synth/signal.h"

namespace content::audio {

struct Sound {
    int cue = 0;
    float peak = 0;  // its place in the mix: a heavy blow is near 0.8, a footstep near 0.15
    std::function<Signal()> make;

    Signal Render() const { return Finished(make(), peak); }
};

using SoundList = std::vector<Sound>;

// In the order of the bank's waves.
SoundList AllSounds();

// For each effect cue, the index of its sound. A cue that has none of its own borrows one from its group.
std::vector<int> AssignSounds(const SoundList& sounds);

}  // namespace content::audio
