// The mixer: it plays waves from memory and one stream from a file. Callers take turns; it has no lock of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/files.h"

namespace platform {

// Names one playing of a sound. Values are never reused, and 0 is none.
using Voice = uint32_t;

// An Ogg stream inside a file.
struct StreamSource {
    std::shared_ptr<File> file;
    size_t offset = 0;
    size_t size = 0;
    bool loop = false;
};

class Audio {
public:
    virtual ~Audio() = default;

    // Without a sound card the mixer still opens, and plays nothing.
    virtual void Open() = 0;
    virtual void Close() = 0;

    // Keeps a copy of mono 16-bit samples, and answers the number by which to play them.
    virtual int AddWave(std::span<const int16_t> samples, int sampleRate) = 0;

    // `cue` names the sound for hosts that keep a record. Volumes run from 0 to 1.
    virtual Voice PlayWave(std::string_view cue, int wave, float volume) = 0;
    virtual Voice PlayStream(std::string_view cue, const StreamSource& source, float volume) = 0;

    virtual bool IsPlaying(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
};

}  // namespace platform
