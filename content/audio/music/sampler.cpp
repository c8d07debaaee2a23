#include "content/audio/music/sampler.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string>

namespace content::audio {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kChannel = 0;
constexpr int kDrumBank = 128;
constexpr int kStandardKit = 0;

// A velocity of 0 lets the key go.
struct KeyEvent {
    size_t sample;
    int velocity;
    int pitch;

    auto operator<=>(const KeyEvent&) const = default;
};

}  // namespace

Sampler::Sampler() {
    // FluidSynth sets up its shared tables with the first synthesiser, and not under a lock.
    static std::mutex turn;
    const std::scoped_lock guard(turn);
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    for (const char* feature :
         {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory", "synth.threadsafe-api"})
        fluid_settings_setint(settings_.get(), feature, 0);
    synth_.reset(new_fluid_synth(settings_.get()));
    font_ = synth_ ? fluid_synth_sfload(synth_.get(), kSoundFont, 0) : FLUID_FAILED;
    if (font_ == FLUID_FAILED) throw std::runtime_error(std::string("cannot load ") + kSoundFont);
}

// Both sides are mixed into the one buffer.
void Sampler::RenderUntil(size_t end, Signal& signal) {
    const size_t first = signal.samples.size();
    if (end <= first) return;
    signal.samples.resize(end);
    std::array sides = {&signal.samples[first], &signal.samples[first]};
    fluid_synth_process(synth_.get(), static_cast<int>(end - first), 0, nullptr, static_cast<int>(sides.size()),
                        sides.data());
}

Signal Sampler::Play(int program, std::span<const Note> notes, float secondsPerBeat, float seconds) {
    Signal signal;
    signal.samples.reserve(signal.SamplesIn(seconds));
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        events.push_back({signal.SamplesIn(note.start * secondsPerBeat), note.velocity, note.pitch});
        // Drums ring until they die. The sample less keeps a release ahead of the same key's next stroke.
        if (program != kDrumKit)
            events.push_back({signal.SamplesIn((note.start + note.length) * secondsPerBeat) - 1, 0, note.pitch});
    }
    std::ranges::sort(events);

    fluid_synth_all_sounds_off(synth_.get(), kChannel);
    const bool isKit = program == kDrumKit;
    fluid_synth_program_select(synth_.get(), kChannel, font_, isKit ? kDrumBank : 0, isKit ? kStandardKit : program);
    for (const KeyEvent& event : events) {
        RenderUntil(event.sample, signal);
        fluid_synth_noteon(synth_.get(), kChannel, event.pitch, event.velocity);
    }
    RenderUntil(signal.SamplesIn(seconds), signal);
    return signal;
}

}  // namespace content::audio
