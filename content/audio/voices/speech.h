// Synthetic speech: eSpeak NG, heard through an automaton's body.
#pragma once

#include <string_view>

#include "content/audio/synth/signal.h"

namespace content::audio {

struct Throat {
    const char* voice = "en";  // an eSpeak accent, with a variant after a plus sign
    int pitch = 50;            // 0 to 99
    int wordsPerMinute = 175;
    float size = 1;         // a larger body deepens the whole voice, vowels and all
    float bodyHertz = 300;  // the pitch at which the body rings
    float reedHertz = 60;   // the buzz of the mechanism
    float reedDepth = 0.15f;
    float hall = 0.15f;  // the share of echo
};

struct Delivery {
    int pitch = 0;      // added to the throat's
    float pace = 1;     // times the throat's
    float force = 2;    // see Driven
    float runDown = 0;  // the share of its speed that the mechanism has lost by the last word
};

// Callers take turns, as there is one synthesiser to a process. Throws when it or the voice is missing.
Signal Speak(std::string_view text, const Throat& throat, const Delivery& delivery);

}  // namespace content::audio
