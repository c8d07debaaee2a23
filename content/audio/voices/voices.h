// Who speaks, and what they say.
#pragma once

#include "content/audio/sound.h"

namespace content::audio {

void AddAnnouncer(SoundList& sounds);
void AddFighterVoices(SoundList& sounds);

}  // namespace content::audio
