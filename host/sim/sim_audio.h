// A mixer that makes no sound, and keeps a record of what it was asked to play.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/sim/scheduler.h"
#include "platform/audio.h"

namespace host {

struct CueEvent {
    platform::Voice voice = 0;
    std::string cue;
    bool isStream = false;
    float volume = 0;
    uint64_t endUs = 0;  // A stream plays until it is stopped.
};

class SimAudio : public platform::Audio {
public:
    explicit SimAudio(Scheduler& scheduler) : scheduler(scheduler) {}

    void Open() override {}
    void Close() override { waveLengthsUs.clear(); }
    int AddWave(std::span<const int16_t> samples, int sampleRate) override;
    platform::Voice PlayWave(std::string_view cue, int wave, float volume) override;
    platform::Voice PlayStream(std::string_view cue, const platform::StreamSource& source, float volume) override;
    bool IsPlaying(platform::Voice voice) override;
    void SetVolume(platform::Voice voice, float volume) override;
    void Stop(platform::Voice voice) override;

    // The latest cues, oldest first. Older ones are forgotten, so that a long run does not grow.
    std::vector<CueEvent> RecentCues() const;

    // The stream that is playing, or null.
    const CueEvent* Music() const { return music.endUs > scheduler.NowUs() ? &music : nullptr; }

private:
    CueEvent& Record(std::string_view cue, bool isStream, float volume, uint64_t endUs);
    void Change(platform::Voice voice, const std::function<void(CueEvent&)>& change);

    Scheduler& scheduler;
    std::vector<uint64_t> waveLengthsUs;
    std::array<CueEvent, 256> events;  // A ring, by voice.
    CueEvent music;
    platform::Voice lastVoice = 0;
};

}  // namespace host
