// The mixer, on SDL2_mixer. Without a sound card it plays nothing.
#pragma once

#include <array>
#include <vector>

#include "platform/audio.h"

namespace host {

class SdlAudio : public platform::Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    void Open() override;
    void Close() override;
    int AddWave(std::span<const int16_t> samples, int sampleRate) override;
    platform::Voice PlayWave(std::string_view cue, int wave, float volume) override;
    platform::Voice PlayStream(std::string_view cue, const platform::StreamSource& source, float volume) override;
    bool IsPlaying(platform::Voice voice) override;
    void SetVolume(platform::Voice voice, float volume) override;
    void Stop(platform::Voice voice) override;

private:
    static constexpr int kChannels = 32;
    static constexpr int kNoChannel = -1;

    struct Wave;
    struct Stream;

    int ChannelOf(platform::Voice voice) const;
    bool IsStream(platform::Voice voice) const;

    bool opened = false;
    // Held by pointer so that a Wave stays in place as the list grows: a playing channel keeps the
    // address of its chunk.
    std::vector<std::unique_ptr<Wave>> waves;
    std::unique_ptr<Stream> stream;
    // The voice last started on each channel, or 0. It remains after the wave has ended, so
    // finding a voice here does not mean that it still sounds.
    std::array<platform::Voice, kChannels> channelVoices{};
    // Raised before use, so the first voice is 1 and 0 is left to mean none.
    platform::Voice lastVoice = 0;
};

}  // namespace host
