// The four files of the sound project, in the formats of CMN/Snd/sound_format.h.
#include <cmath>

#include "CMN/Snd/sound_format.h"
#include "content/audio/music/mixdown.h"
#include "content/audio/music/scores.h"
#include "content/audio/sound.h"
#include "snd/cue_names.h"
#include "snd/sound_ids.h"
#include "tools/assets/jobs/jobs.h"
#include "tools/assets/media/ogg.h"
#include "tools/assets/media/text_bytes.h"

namespace assets {
namespace {

using namespace cmn::snd;
namespace audio = content::audio;

// The values are also the positions of the categories in the settings file, so EncodeSettings must
// write them in this order.
enum Category : uint8_t { kGlobal, kMusic, kDefault, kCategoryCount };

constexpr int kFullVolumePercent = 100;

struct Wave {
    Bytes bytes;
    int sampleRate = 0;
};

void PutName(Bytes& bytes, std::string_view name) {
    // The length takes a single byte, so a name may have at most 255.
    PutU8(bytes, std::ssize(name));
    PutText(bytes, name);
}

Bytes EncodeSettings() {
    Bytes bytes = Tagged(kSettingsMagic);
    const auto putCategory = [&](std::string_view name, uint8_t parent) {
        PutName(bytes, name);
        PutU8(bytes, parent);
    };
    PutU8(bytes, kCategoryCount);
    putCategory("Global", kNoParent);
    putCategory("Music", kGlobal);
    putCategory("Default", kGlobal);
    return bytes;
}

// Music cues come first, then effects, so effect id n is cue kBgmCount + n. Wave numbers count
// within separate banks: a piece of music uses its id, the slot BuildMusic fills, while an effect
// uses the index that AssignSounds gives it in the sound list.
Bytes EncodeCues(const audio::SoundList& sounds) {
    Bytes bytes = Tagged(kSoundBankMagic);
    const auto putCue = [&](std::string_view name, Category category, int flags, int wave) {
        PutName(bytes, name);
        PutU8(bytes, category);
        PutU8(bytes, flags);
        PutU8(bytes, kFullVolumePercent);
        PutU16(bytes, wave);
    };
    PutU16(bytes, kBgmCount + kSeCount);
    const std::vector<std::string> musicNames = ListBgmNames();
    for (int id = 0; id < kBgmCount; ++id)
        putCue(musicNames[id], kMusic, kCueStreamed | (audio::ScoreOf(id).Loops() ? kCueLoops : 0), id);
    const std::vector<std::string> effectNames = ListSeNames();
    const std::vector<int> waves = audio::AssignSounds(sounds);
    for (int id = 0; id < kSeCount; ++id)
        putCue(effectNames[id], kDefault, 0, waves[id]);
    return bytes;
}

Bytes EncodeWaveBank(const std::vector<Wave>& waves) {
    Bytes bytes = Tagged(kWaveBankMagic);
    PutU32(bytes, std::ssize(waves));
    // Offsets count from the start of the file, so the first wave begins behind the header and the
    // full entry table. Waves of 100 and 50 bytes start at this offset and at this offset + 100.
    // The data must follow in the order of the entries, without gaps.
    auto offset = static_cast<int64_t>(kWaveBankHeaderSize + waves.size() * kWaveEntrySize);
    for (const Wave& wave : waves) {
        PutU32(bytes, offset);
        PutU32(bytes, std::ssize(wave.bytes));
        PutU32(bytes, wave.sampleRate);
        offset += std::ssize(wave.bytes);
    }
    for (const Wave& wave : waves)
        PutBytes(bytes, wave.bytes);
    return bytes;
}

Wave ToSixteenBits(const audio::Signal& signal) {
    Wave wave{.sampleRate = signal.rate};
    // Samples must lie within -1 to 1 to fit 16 bits: 1 becomes 32767, -1 becomes -32767, and 0.25
    // becomes 8192, rounded from 8191.75.
    for (const float sample : signal.samples)
        PutU16(wave.bytes, std::lrint(sample * INT16_MAX));
    return wave;
}

// One after another: the speech synthesiser carries its state from each line into the next.
void BuildEffects(Output& output) {
    // The cues and the wave bank must come from this same list, as the cues refer to waves by
    // their position in it.
    const audio::SoundList sounds = audio::AllSounds();
    std::vector<Wave> waves;
    for (const audio::Sound& sound : sounds)
        waves.push_back(ToSixteenBits(sound.Render()));
    output.Write("snd/qv.xgs", EncodeSettings());
    output.Write("snd/qv.xsb", EncodeCues(sounds));
    output.Write("snd/se.xwb", EncodeWaveBank(waves));
}

void BuildMusic(Output& output) {
    // Sized before the parallel part, so that each step fills only its own slot. The slots need no
    // lock, and the bank's order doesn't depend on which piece finishes first.
    std::vector<Wave> waves(kBgmCount);
    ParallelFor(kBgmCount, [&](int id) {
        const audio::Stereo mix = audio::MixDown(audio::ScoreOf(id));
        waves[id] = {EncodeOgg(mix.left.samples, mix.right.samples, audio::kSampleRate), audio::kSampleRate};
    });
    output.Write("snd/bgm.xwb", EncodeWaveBank(waves));
}

}  // namespace

// The effects job also writes the cue file, which holds the music's names and loop flags. Its
// sources therefore take in all of content/audio: a score that starts or stops looping changes its
// output too.
void AddAudioJobs(JobList& jobs) {
    const std::string self = "tools/assets/jobs/audio_jobs.cpp";
    const std::string format = "Lib/CmnLib/CMN/Snd/sound_format.h";
    jobs.push_back({"audio/music",
                    {self, format, "content/audio/music", "content/audio/synth/signal", "tools/assets/media"},
                    BuildMusic});
    // The fighters call out the names of their moves.
    jobs.push_back({"audio/effects",
                    {self, format, "content/audio", "content/fighters/moves", "content/fighters/sounds.h",
                     "content/kit/ornaments", "source/snd", "tools/assets/media"},
                    BuildEffects});
}

}  // namespace assets
