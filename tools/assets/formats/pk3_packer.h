// The packer for .pk3 files: LZ77 over 16-bit words.
#pragma once

#include "tools/assets/formats/bytes.h"

namespace assets {

// An odd last byte is padded with a zero.
Bytes Pk3Pack(std::span<const uint8_t> data);

}  // namespace assets
