/*
 * Turns text into a machine's voice. Speak has Synthesise fetch raw speech from eSpeak NG, one
 * caller at a time, then sends the Signal through effects in a fixed order. During synthesis
 * eSpeak hands its samples to CollectSamples, which appends them to the Signal whose address went
 * in with the text.
 */
#include "content/audio/voices/speech.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>

namespace content::audio {
namespace {

constexpr int kHighestPitch = 99;
constexpr int kLivelyRange = 80;
constexpr int kUnclippedVolume = 70;
// Division by 32768 turns 16384 into 0.5 and the lowest sample into exactly -1.
constexpr float kFullScale = -static_cast<float>(INT16_MIN);

int CollectSamples(short* samples, int count, espeak_EVENT* events) {
    auto& signal = *static_cast<Signal*>(events->user_data);
    // eSpeak ends a text with a call that has a null buffer, which must add nothing.
    for (const short sample : std::span(samples, samples != nullptr ? count : 0))
        signal.samples.push_back(static_cast<float>(sample) / kFullScale);
    return 0;
}

// Answers the sample rate.
int StartSynthesiser() {
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) throw std::runtime_error("eSpeak NG cannot start");
    espeak_SetSynthCallback(CollectSamples);
    return rate;
}

Signal Synthesise(const std::string& text, const char* voice, int pitch, float wordsPerMinute) {
    static std::mutex turn;
    const std::scoped_lock guard(turn);
    static const int rate = StartSynthesiser();

    if (espeak_SetVoiceByName(voice) != EE_OK) throw std::runtime_error(std::string("eSpeak NG has no voice ") + voice);
    // eSpeak keeps its settings between calls, so they are all set anew for each text. A throat at
    // 90 with 20 added is held to 99.
    espeak_SetParameter(espeakPITCH, std::clamp(pitch, 0, kHighestPitch), 0);
    espeak_SetParameter(espeakRATE, static_cast<int>(wordsPerMinute), 0);
    espeak_SetParameter(espeakRANGE, kLivelyRange, 0);
    espeak_SetParameter(espeakVOLUME, kUnclippedVolume, 0);
    Signal signal{.rate = rate};
    // Synchronous output returns only when the last samples are in, so the local signal outlives
    // its use. The size counts the closing zero.
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakPHONEMES, nullptr,
                 &signal);
    if (Peak(signal) == 0) throw std::runtime_error("eSpeak NG cannot say " + text);
    return signal;
}

}  // namespace

Signal Speak(std::string_view text, const Throat& throat, const Delivery& delivery) {
    constexpr float kRumbleHertz = 90;
    constexpr float kConsonantHertz = 2200;
    constexpr float kBodyFeedback = 0.35f;
    constexpr float kHallDecay = 0.8f;

    // It is spoken faster by as much as the body's size will slow it down.
    const float pace = static_cast<float>(throat.wordsPerMinute) * delivery.pace * throat.size;
    Signal voice = Finished(Synthesise(std::string(text), throat.voice, throat.pitch + delivery.pitch, pace), 1);
    // With size 1.25 and runDown 0.2 the two speeds are 0.8 and 0.64.
    voice = Sped(voice, 1 / throat.size, (1 - delivery.runDown) / throat.size);
    voice = HighPassed(voice, kRumbleHertz) + HighPassed(voice, kConsonantHertz);
    voice = Piped(Modulated(std::move(voice), throat.reedHertz, throat.reedDepth), throat.bodyHertz, kBodyFeedback);
    return InRoom(Driven(std::move(voice), delivery.force), kHallDecay, throat.hall);
}

}  // namespace content::audio
