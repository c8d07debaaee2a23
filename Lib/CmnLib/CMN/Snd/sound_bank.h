// The named cues of a sound project.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "CMN/Snd/audio_engine.h"
#include "CMN/Snd/wave_bank.h"

namespace cmn::snd {

inline constexpr uint16_t kNoCue = 0xFFFF;

class SoundBank {
public:
    SoundBank(AudioEngine& engine, const WaveBank& streamed, const WaveBank& inMemory)
        : engine(engine), streamed(streamed), inMemory(inMemory) {}

    // False, after a line that names the file, when it cannot be used.
    bool Load(std::string_view path);
    void Destroy();

    // kNoCue when the bank has none of that name.
    uint16_t GetCueIndex(const std::string& name) const;

    // An index that is no cue's is asserted. 0 when nothing plays.
    CueInstance Play(uint16_t cueIndex);

private:
    struct Cue {
        std::string name;
        uint8_t category = 0;
        uint8_t flags = 0;
        uint8_t volumePercent = 0;
        uint16_t wave = 0;
    };

    AudioEngine& engine;
    const WaveBank& streamed;
    const WaveBank& inMemory;
    std::vector<Cue> cues;
    std::unordered_map<std::string, uint16_t> indexByName;
};

}  // namespace cmn::snd
