// The announcer: the deep voice of the tower clock, with a stroke under each call.
#include <array>
#include <string>

#include "content/audio/synth/sources.h"
#include "content/audio/voices/speech.h"
#include "content/audio/voices/voices.h"
#include "snd/sound_ids.h"

namespace content::audio {
namespace {

constexpr Throat kAnnouncer = {"en-us+m3", 42, 140, 1.12f, 180, 45, 0.08f, 0};
constexpr float kCallPeak = 0.75f;

enum class Stroke { Drum, Gong };

// The gong is this drum with a plate ringing over it for 2 s.
Signal Struck(Stroke stroke) {
    const Signal drum = Tone({150, 52}, {0, 0.5f}) + 0.5f * Noise({1200, 200}, 0.8f, {0, 0.2f});
    return stroke == Stroke::Drum ? drum : drum + 0.7f * Ring(Material::Plate, 165, 2);
}

Signal Call(const std::string& text, Stroke stroke) {
    constexpr float kStrokeGain = 0.4f;
    constexpr float kWordsAfterStroke = 0.04f;
    const Signal words = Speak(text, kAnnouncer, {.pitch = stroke == Stroke::Gong ? 14 : 0, .force = 3});
    // Mixing ignores rates, so the words are resampled first. At a rate of 22050 the speed is 0.5,
    // which makes twice as many samples and keeps pitch and length.
    const float toFullRate = static_cast<float>(words.rate) / kSampleRate;
    // Taking the samples alone lets the rate fall back to kSampleRate.
    const Signal voice = {Sped(words, toFullRate, toFullRate).samples};
    return InRoom(After(kWordsAfterStroke, voice) + kStrokeGain * Struck(stroke), 1.3f, 0.3f);
}

}  // namespace

void AddAnnouncer(SoundList& sounds) {
    const auto add = [&](int cue, const std::string& text, Stroke stroke) {
        // Captures copies, since the sound is made after this call has returned.
        sounds.push_back({cue, kCallPeak, [=] { return Call(text, stroke); }});
    };
    // The numbered rounds end just before kCallFinalRound, so their ids must be consecutive. The
    // cue two after kCallRoundOne says "Round 3!".
    for (int cue = se::kCallRoundOne; cue < se::kCallFinalRound; ++cue)
        add(cue, "Round " + std::to_string(cue - se::kCallRoundOne + 1) + "!", Stroke::Drum);
    add(se::kCallFinalRound, "Final round!", Stroke::Drum);
    add(se::kCallFight, "Fight!", Stroke::Gong);
    add(se::kCallKnockOut, "Kay oh!", Stroke::Gong);
    add(se::kCallFinish, "Finish!", Stroke::Gong);
    add(se::kCallTimeOver, "Time over!", Stroke::Drum);
    add(se::kCallDraw, "Draw!", Stroke::Drum);
    add(se::kCallPerfect, "Perfect!", Stroke::Gong);
}

}  // namespace content::audio
