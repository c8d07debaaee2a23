// The sound effects, layered from the sources of synth/sources.h. The talis are lacquered wood, brass and porcelain
// over clockwork, so they knock, clang and rattle.
#pragma once

#include "content/audio/sound.h"
#include "content/fighters/sounds.h"

namespace content::audio {

void AddImpactSounds(SoundList& sounds);
void AddMotionSounds(SoundList& sounds);
void AddPowerSounds(SoundList& sounds);
void AddCabinetSounds(SoundList& sounds);

constexpr int CueOf(Sfx sound) {
    return static_cast<int>(sound);
}

}  // namespace content::audio
