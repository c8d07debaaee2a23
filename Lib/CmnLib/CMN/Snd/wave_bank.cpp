/*
 * Reads a table of waves and plays them by index, either from the open file or from samples given
 * to the mixer beforehand. Both loaders go through Open and clear the bank when it fails. Whether
 * the file is still open afterwards is what tells Play which way to go.
 */
#include "CMN/Snd/wave_bank.h"

#include <algorithm>
#include <array>

#include "CMN/Snd/audio_engine.h"
#include "CMN/Snd/sound_format.h"
#include "platform/host.h"

namespace cmn::snd {
namespace {

constexpr int kMinSampleRate = 4000;
constexpr int kMaxSampleRate = 96000;

}  // namespace

bool WaveBank::Open(std::string_view path) {
    file = platform::GetHost().GetFiles().Open(path);
    std::array<uint8_t, kWaveBankHeaderSize> header;
    if (!file || !file->Read(0, header)) return false;
    ByteReader head(header);
    if (!ReadMagic(head, kWaveBankMagic)) return false;
    const size_t count = head.U32();
    // Bounds the count by what the file could hold, before it sizes any allocation.
    if (count > file->Size() / kWaveEntrySize) return false;

    std::vector<uint8_t> table(count * kWaveEntrySize);
    if (!file->Read(header.size(), table)) return false;
    ByteReader in(table);
    waves.resize(count);
    // Waves have to lie in table order without overlap, though gaps are allowed. With two waves
    // the first starts at 8 + 24 = 32 or later; if it is 100 bytes long from there, the next
    // starts at 132 or later. As end never falls, the one comparison with the file size covers
    // them all.
    size_t end = header.size() + table.size();
    for (Wave& wave : waves) {
        wave = {in.U32(), in.U32(), in.I32()};
        if (wave.offset < end || wave.sampleRate < kMinSampleRate || wave.sampleRate > kMaxSampleRate) return false;
        end = wave.offset + wave.size;
    }
    return end <= file->Size();
}

bool WaveBank::HandToMixer(Wave& wave) {
    std::vector<uint8_t> bytes(wave.size);
    if (!file->Read(wave.offset, bytes)) return false;
    // An odd last byte is left out. Bytes 0x34 0x12 become 0x1234, and 0xFF 0xFF become -1.
    std::vector<int16_t> samples(wave.size / sizeof(int16_t));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    wave.mixerWave = platform::GetHost().GetAudio().AddWave(samples, wave.sampleRate);
    return true;
}

bool WaveBank::LoadInMemory(std::string_view path) {
    const bool loaded = Open(path) && std::ranges::all_of(waves, [this](Wave& wave) { return HandToMixer(wave); });
    file.reset();
    if (!loaded) Destroy();
    return loaded || RefuseSoundFile(path);
}

bool WaveBank::LoadStreaming(std::string_view path, int settleMs) {
    if (!Open(path)) {
        Destroy();
        return RefuseSoundFile(path);
    }
    // Blocks the caller for the given time, after the table has been read and checked.
    platform::Sleep(settleMs);
    return true;
}

void WaveBank::Destroy() {
    file.reset();
    waves.clear();
}

platform::Voice WaveBank::Play(std::string_view cue, size_t wave, bool loop, float volume) const {
    if (wave >= waves.size()) return 0;
    platform::Audio& mixer = platform::GetHost().GetAudio();
    if (!file) return mixer.PlayWave(cue, waves[wave].mixerWave, volume);
    return mixer.PlayStream(cue, {file, waves[wave].offset, waves[wave].size, loop}, volume);
}

}  // namespace cmn::snd
