/*
 * Plays nothing, but records each cue in a ring of recent events and judges by the scheduler's
 * clock whether it would still sound. The latest stream is also kept apart, so later cues cannot
 * push it out.
 */
#include "host/sim/sim_audio.h"

#include <algorithm>

namespace host {

int SimAudio::AddWave(std::span<const int16_t> samples, int sampleRate) {
    // Multiplied first to keep fractions of a second: 22050 samples at 44100 Hz last 500000
    // microseconds.
    waveLengthsUs.push_back(samples.size() * 1'000'000 / sampleRate);
    return static_cast<int>(waveLengthsUs.size()) - 1;
}

CueEvent& SimAudio::Record(std::string_view cue, bool isStream, float volume, uint64_t endUs) {
    ++lastVoice;
    return events[lastVoice % events.size()] = {lastVoice, std::string(cue), isStream, volume, endUs};
}

platform::Voice SimAudio::PlayWave(std::string_view cue, int wave, float volume) {
    return Record(cue, false, volume, scheduler.NowUs() + waveLengthsUs.at(wave)).voice;
}

// A stream has no end of its own; it plays until stopped or replaced.
platform::Voice SimAudio::PlayStream(std::string_view cue, const platform::StreamSource& /*source*/, float volume) {
    music = Record(cue, true, volume, UINT64_MAX);
    return music.voice;
}

bool SimAudio::IsPlaying(platform::Voice voice) {
    const CueEvent& event = voice == music.voice ? music : events[voice % events.size()];
    // A voice whose slot a later cue has taken counts as finished.
    return event.voice == voice && event.endUs > scheduler.NowUs();
}

void SimAudio::Change(platform::Voice voice, const std::function<void(CueEvent&)>& change) {
    // A stream may have two copies, and both must agree.
    for (CueEvent* event : {&music, &events[voice % events.size()]}) {
        if (event->voice == voice) change(*event);
    }
}

void SimAudio::SetVolume(platform::Voice voice, float volume) {
    Change(voice, [volume](CueEvent& event) { event.volume = volume; });
}

void SimAudio::Stop(platform::Voice voice) {
    Change(voice, [](CueEvent& event) { event.endUs = 0; });
}

std::vector<CueEvent> SimAudio::RecentCues() const {
    std::vector<CueEvent> recent(events.begin(), events.end());
    std::erase_if(recent, [](const CueEvent& event) { return event.voice == 0; });
    // Once the ring has wrapped, slot order is no longer the order of playing, but voice numbers
    // are.
    std::ranges::sort(recent, {}, &CueEvent::voice);
    return recent;
}

}  // namespace host
