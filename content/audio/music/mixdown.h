// Records a score: each part by itself, set to its level and place, in a hall, and as loud as every other piece.
#pragma once

#include "content/audio/music/score.h"
#include "content/audio/synth/signal.h"

namespace content::audio {

struct Stereo {
    Signal left;
    Signal right;
};

// A piece that loops is exactly its bars long, and what rings past its end is heard over its start.
Stereo MixDown(const Score& score);

}  // namespace content::audio
