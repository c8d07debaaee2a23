// Packs stereo sound as an Ogg Vorbis file.
#pragma once

#include "tools/assets/formats/bytes.h"

namespace assets {

// The two channels are equally long. Throws when the encoder fails.
Bytes EncodeOgg(std::span<const float> left, std::span<const float> right, int sampleRate);

}  // namespace assets
