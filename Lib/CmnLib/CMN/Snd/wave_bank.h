// A file of waves, either streamed from disk or handed to the mixer whole.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio.h"

namespace cmn::snd {

class WaveBank {
public:
    // False, after a line that names the file, when it cannot be used.
    bool LoadInMemory(std::string_view path);
    bool LoadStreaming(std::string_view path, int settleMs);
    void Destroy();

    // 0 when the bank has no such wave.
    platform::Voice Play(std::string_view cue, size_t wave, bool loop, float volume) const;

private:
    struct Wave {
        size_t offset = 0;
        size_t size = 0;
        int sampleRate = 0;
        int mixerWave = 0;
    };

    bool Open(std::string_view path);
    bool HandToMixer(Wave& wave);

    std::shared_ptr<platform::File> file;  // Stays open for streaming only.
    std::vector<Wave> waves;
};

}  // namespace cmn::snd
