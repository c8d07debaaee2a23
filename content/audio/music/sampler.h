// Plays notes on the instruments of a General MIDI sound font, through FluidSynth. A sampler belongs to one thread.
#pragma once

#include <fluidsynth.h>

#include <memory>
#include <span>

#include "content/audio/music/arrangement.h"
#include "content/audio/synth/signal.h"

namespace content::audio {

// In place of a program: the drum kit.
inline constexpr int kDrumKit = -1;

class Sampler {
public:
    // Throws when the sound font is missing.
    Sampler();

    // Dry, and `seconds` long.
    Signal Play(int program, std::span<const Note> notes, float secondsPerBeat, float seconds);

private:
    void RenderUntil(size_t end, Signal& signal);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
    int font_ = 0;
};

}  // namespace content::audio
