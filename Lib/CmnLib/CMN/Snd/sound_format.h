// The four files of a sound project. Numbers are little-endian; a name is a length byte and its characters.
//
//   settings     "QVGS", u8 count; per category: name, u8 parent (an earlier category, or 255)
//   sound bank   "QVSB", u16 count; per cue: name, u8 category, u8 flags, u8 volume in percent, u16 wave
//   wave banks   "QVWB", u32 count; per wave: u32 offset, u32 size, u32 sample rate; then the waves
//
// A streamed wave is an Ogg file. A wave held in memory is mono 16-bit samples.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/byte_reader.h"

namespace cmn::snd {

inline constexpr std::string_view kSettingsMagic = "QVGS";
inline constexpr std::string_view kSoundBankMagic = "QVSB";
inline constexpr std::string_view kWaveBankMagic = "QVWB";

inline constexpr uint8_t kNoParent = 255;
inline constexpr uint8_t kCueStreamed = 0x01;
inline constexpr uint8_t kCueLoops = 0x02;

inline constexpr size_t kWaveBankHeaderSize = 8;
inline constexpr size_t kWaveEntrySize = 12;

inline std::string ReadText(ByteReader& in, size_t length) {
    const std::span<const uint8_t> bytes = in.Bytes(length);
    return {bytes.begin(), bytes.end()};
}

inline std::string ReadName(ByteReader& in) {
    return ReadText(in, in.U8());
}

inline bool ReadMagic(ByteReader& in, std::string_view magic) {
    return ReadText(in, magic.size()) == magic;
}

}  // namespace cmn::snd
