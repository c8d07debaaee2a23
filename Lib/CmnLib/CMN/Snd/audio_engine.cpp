/*
 * Keeps a tree of categories and a list of started instances, so that a volume change or a stop
 * reaches sounds that are already playing. Initialize reads the tree and opens the mixer, and
 * comes before anything is played. Track adds each started instance with its category and its own
 * volume, the category handles walk that list, and DoWork drops the entries the mixer no longer
 * plays.
 */
#include "CMN/Snd/audio_engine.h"

#include <algorithm>

#include "CMN/Snd/sound_format.h"
#include "base/file_loader.h"
#include "base/trace.h"
#include "platform/host.h"

namespace cmn::snd {
namespace {

constexpr size_t kMaxInstances = 64;
constexpr size_t kMaxTableFileSize = 1 << 20;
constexpr int kNoCategory = -1;

platform::Audio& Mixer() {
    return platform::GetHost().GetAudio();
}

}  // namespace

std::vector<uint8_t> ReadSoundFile(std::string_view path) {
    std::vector<uint8_t> bytes(kMaxTableFileSize);
    const std::optional<size_t> size = LoadFile(path, bytes);
    // A load that fails outright gives no size, so it skips this line and still ends as an empty
    // vector.
    if (size == 0u) RefuseSoundFile(path);
    bytes.resize(size.value_or(0));
    return bytes;
}

bool RefuseSoundFile(std::string_view path) {
    CmnTrace("%.*s: the sound file is missing or damaged", static_cast<int>(path.size()), path.data());
    return false;
}

bool AudioEngine::Initialize(std::string_view settingsFile) {
    const std::vector<uint8_t> bytes = ReadSoundFile(settingsFile);
    if (bytes.empty()) return false;
    ByteReader in(bytes);
    bool sound = ReadMagic(in, kSettingsMagic);
    std::vector<Category> read(in.U8());
    for (int index = 0; index < std::ssize(read); ++index) {
        read[index] = {ReadName(in), in.U8()};
        // Parents come earlier in the file, so each step up lowers the index and the walks in
        // IsWithin and MixedVolume end. The one-byte count keeps indexes at 254 or below, which
        // leaves 255 free for kNoParent.
        sound = sound && (read[index].parent < index || read[index].parent == kNoParent);
    }
    if (!sound || !in.Ok()) return RefuseSoundFile(settingsFile);

    categories = std::move(read);
    playing.reserve(kMaxInstances);
    Mixer().Open();
    return true;
}

void AudioEngine::Shutdown() {
    for (const Playing& entry : playing)
        Stop(entry.instance);
    playing.clear();
    categories.clear();
    Mixer().Close();
}

void AudioEngine::DoWork() {
    std::erase_if(playing, [this](const Playing& entry) { return !IsPlaying(entry.instance); });
}

AudioCategory AudioEngine::GetCategory(std::string_view name) {
    const auto found = std::ranges::find(categories, name, &Category::name);
    return {*this, CMN_ASSERT(found != categories.end()) ? static_cast<int>(found - categories.begin()) : kNoCategory};
}

bool AudioEngine::IsPlaying(CueInstance instance) const {
    return instance != 0 && Mixer().IsPlaying(instance);
}

void AudioEngine::Stop(CueInstance instance) {
    if (instance != 0) Mixer().Stop(instance);
}

bool AudioEngine::IsWithin(int category, int ancestor) const {
    // With kNoCategory as the ancestor the walk runs out at 255, which is not -1, so the answer is
    // false.
    while (category != kNoParent && category != ancestor)
        category = categories[category].parent;
    return category == ancestor;
}

// A cue at 0.8 in a category at 0.5, under a parent at 0.5, gives 0.2.
float AudioEngine::MixedVolume(int category, float cueVolume) const {
    for (; category != kNoParent; category = categories[category].parent)
        cueVolume *= categories[category].volume;
    return cueVolume;
}

void AudioEngine::Track(const Playing& started) {
    if (playing.size() == kMaxInstances) DoWork();
    // An instance that could not be tracked could not be stopped or turned down either.
    playing.size() < kMaxInstances ? playing.push_back(started) : Stop(started.instance);
}

void AudioCategory::SetVolume(float volume) const {
    if (index == kNoCategory) return;
    engine->categories[index].volume = volume;
    // Works from the cue's own volume, not the last mixed one, so repeated changes do not pile up.
    // Entries outside the category come out as before.
    for (const auto& entry : engine->playing)
        Mixer().SetVolume(entry.instance, engine->MixedVolume(entry.category, entry.volume));
}

void AudioCategory::Stop() const {
    for (const auto& entry : engine->playing) {
        // The entry stays listed until DoWork, as erasing it here would upset the loop.
        if (engine->IsWithin(entry.category, index)) engine->Stop(entry.instance);
    }
}

}  // namespace cmn::snd
