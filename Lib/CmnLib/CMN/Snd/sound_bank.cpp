/*
 * Turns cue names into indexes and indexes into playing instances. Load checks categories against
 * the engine, so the engine is initialized first; Play then picks a wave bank by the cue's flags
 * and has the engine track what it started.
 */
#include "CMN/Snd/sound_bank.h"

#include "CMN/Snd/sound_format.h"
#include "base/trace.h"

namespace cmn::snd {

bool SoundBank::Load(std::string_view path) {
    const std::vector<uint8_t> bytes = ReadSoundFile(path);
    if (bytes.empty()) return false;
    ByteReader in(bytes);
    bool sound = ReadMagic(in, kSoundBankMagic);
    std::vector<Cue> read(in.U16());
    for (Cue& cue : read) {
        cue = {ReadName(in), in.U8(), in.U8(), in.U8(), in.U16()};
        sound = sound && cue.category < engine.CategoryCount();
    }
    if (!sound || !in.Ok()) return RefuseSoundFile(path);

    // The old cues go only once the new file has passed, so a failed load leaves the bank as it
    // was.
    Destroy();
    cues = std::move(read);
    // Of two cues with one name, emplace keeps the first.
    for (size_t index = 0; index < cues.size(); ++index)
        indexByName.emplace(cues[index].name, index);
    return true;
}

void SoundBank::Destroy() {
    cues.clear();
    indexByName.clear();
}

uint16_t SoundBank::GetCueIndex(const std::string& name) const {
    const auto found = indexByName.find(name);
    return found != indexByName.end() ? found->second : kNoCue;
}

CueInstance SoundBank::Play(uint16_t cueIndex) {
    if (!CMN_MINMAXLT_ASSERT(0, cueIndex, static_cast<int>(cues.size()))) return 0;
    const Cue& cue = cues[cueIndex];
    const WaveBank& waves = (cue.flags & kCueStreamed) != 0 ? streamed : inMemory;
    const float volume = cue.volumePercent / 100.0f;
    const CueInstance instance =
        waves.Play(cue.name, cue.wave, (cue.flags & kCueLoops) != 0, engine.MixedVolume(cue.category, volume));
    // Tracks the unmixed volume: a cue of 80 percent in a category at 0.5 starts at 0.4 but is
    // tracked as 0.8.
    if (instance != 0) engine.Track({instance, cue.category, volume});
    return instance;
}

}  // namespace cmn::snd
