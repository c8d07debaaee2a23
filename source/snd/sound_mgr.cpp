/*
 * Plays cues through one sound project, which Init loads and Shutdown drops; while there is none,
 * play and stop calls do nothing. A single lock guards the project, the music volume and the fade.
 * It is recursive because the public functions call one another while holding it. Update must run
 * every frame, since it both advances the fade and lets the engine work.
 */
#include "snd/sound_mgr.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

#include "CMN/Snd/sound_bank.h"
#include "NVM/nv_mem.h"
#include "base/math.h"
#include "base/trace.h"
#include "snd/cue_names.h"
#include "snd/sound_ids.h"

using namespace cmn::snd;

namespace SoundMgr {
namespace {

constexpr const char* kGlobalCategory = "Global";
constexpr const char* kMusicCategory = "Music";
constexpr const char* kDefaultCategory = "Default";
constexpr int kStreamSettleMs = 100;
constexpr int kMostCues = 1979;  // a sound bank's

// The older instance first.
using InstancePair = std::array<CueInstance, 2>;

// The sound bank member holds references to its siblings, so it is declared after them, and a
// loaded project is handed over by pointer rather than moved.
struct Project {
    // Without its categories or its cues there is nothing to play. Without one wave bank the other still plays:
    // the cues of the missing one stay silent. Each file that fails is named in one line.
    bool Load() {
        if (!engine.Initialize("FlashRom/snd/qv.xgs") || !cues.Load("FlashRom/snd/qv.xsb")) return false;
        music.LoadStreaming("FlashRom/snd/bgm.xwb", kStreamSettleMs);
        effects.LoadInMemory("FlashRom/snd/se.xwb");
        return true;
    }

    void LookUpCues() {
        const auto indexOf = [this](const std::string& name) { return cues.GetCueIndex(name); };
        // One index is written for each name with no bounds check, so the lists must not be longer
        // than kBgmCount and kSeCount. A name's position is its id.
        std::ranges::transform(ListBgmNames(), bgmCues.begin(), indexOf);
        std::ranges::transform(ListSeNames(), seCues.begin(), indexOf);
    }

    void Unload() {
        music.Destroy();
        effects.Destroy();
        cues.Destroy();
        // The engine goes last, after the sound bank that refers to it.
        engine.Shutdown();
    }

    AudioEngine engine;
    WaveBank music;
    WaveBank effects;
    SoundBank cues{engine, music, effects};
    std::array<uint16_t, kBgmCount> bgmCues{};
    std::array<uint16_t, kSeCount> seCues{};
    std::array<std::array<InstancePair, kSeCount>, kPlayerCount> liveEffects{};
};

// Level and step are in volume units, 0 to 100; the step is taken off once per Update.
struct Fade {
    bool running = false;
    float level = 0;
    float step = 0;
};

std::recursive_mutex lock;
std::unique_ptr<Project> project;
// The volume as set, which a fade leaves untouched so that CancelBGMFade can restore it.
int musicVolume = 0;
Fade fade;

void ApplyVolume(const char* category, int volume) {
    const std::scoped_lock guard(lock);
    CMN_MINMAX_ASSERT(0, volume, kMaxVolume);
    if (project) project->engine.GetCategory(category).SetVolume(static_cast<float>(volume) / kMaxVolume);
}

void StopCategory(const char* category) {
    const std::scoped_lock guard(lock);
    if (project) project->engine.GetCategory(category).Stop();
}

int StoredVolume(const OperatorSettings& settings, uint8_t OperatorSettings::*volume) {
    // A stored byte above 100, such as 255, is replaced by the default of a fresh
    // OperatorSettings. Being unsigned, it needs no lower check.
    return settings.*volume <= kMaxVolume ? settings.*volume : OperatorSettings{}.*volume;
}

void StepFade() {
    // The level is applied before it is lowered. From volume 100 with step 30, the updates apply
    // 100, 70, 40 and 10, and the fifth stops the music.
    if (fade.level > 0) {
        ApplyVolume(kMusicCategory, ToInt(fade.level));
        fade.level = std::max(fade.level - fade.step, 0.0f);
    } else {
        // Stopping comes first; restoring the volume before it would let the faded music sound at
        // full level again.
        StopBGM();
        CancelBGMFade();
    }
}

}  // namespace

void Init() {
    // Loading and reading the settings may both wait, so they happen before the lock is taken.
    auto loaded = std::make_unique<Project>();
    // On failure the shared project is left as it was and no volume is set.
    if (!loaded->Load()) return loaded->Unload();
    loaded->LookUpCues();
    OperatorSettings settings;
    GetNVMem().ReadSettings(settings);

    const std::scoped_lock guard(lock);
    // The project must be in place before the volumes are set, because ApplyVolume skips the
    // engine without one.
    project = std::move(loaded);
    fade = {};
    SetGlobalVolume(StoredVolume(settings, &OperatorSettings::masterVolume));
    SetMusicVolume(StoredVolume(settings, &OperatorSettings::musicVolume));
    SetDefaultVolume(StoredVolume(settings, &OperatorSettings::effectsVolume));
}

void Shutdown() {
    const std::scoped_lock guard(lock);
    if (project) project->Unload();
    project.reset();
}

void Update() {
    const std::scoped_lock guard(lock);
    if (fade.running) StepFade();
    if (project) project->engine.DoWork();
}

void SetGlobalVolume(int volume) {
    ApplyVolume(kGlobalCategory, volume);
}

void SetMusicVolume(int volume) {
    const std::scoped_lock guard(lock);
    musicVolume = volume;
    ApplyVolume(kMusicCategory, volume);
}

void SetDefaultVolume(int volume) {
    ApplyVolume(kDefaultCategory, volume);
}

int GetMusicVolume() {
    const std::scoped_lock guard(lock);
    return musicVolume;
}

void PlayBGM(BgmId id) {
    const std::scoped_lock guard(lock);
    // Stopping and cancelling precede the id check, so a bad id still ends the current music.
    // Without the cancel, the new track would start at the faded volume and be stopped when the
    // fade ran out.
    StopBGM();
    CancelBGMFade();
    if (CMN_MINMAXLT_ASSERT(0, id, kBgmCount) && project) project->cues.Play(project->bgmCues[id]);
}

void StopBGM() {
    StopCategory(kMusicCategory);
}

void FadeOutBGM(float step) {
    const std::scoped_lock guard(lock);
    const bool usable = CMN_ASSERT(IsBetween<float>(step, 0, kMaxVolume));
    // Starts from the set volume, so a second call during a fade jumps back up. An unusable step
    // becomes 1, which takes 100 updates from volume 100 before the stopping one.
    fade = {.running = true, .level = static_cast<float>(musicVolume), .step = usable ? step : 1};
}

void CancelBGMFade() {
    const std::scoped_lock guard(lock);
    fade = {};
    ApplyVolume(kMusicCategory, musicVolume);
}

void PlaySE(SeId id, int player) {
    const std::scoped_lock guard(lock);
    if (!CMN_MINMAXLT_ASSERT(0, id, kSeCount) || !project) return;
    // Without a valid player the cue still plays, but its instance is not recorded, so StopSE
    // cannot reach it.
    if (!CMN_MINMAXLT_ASSERT(0, player, kPlayerCount)) {
        project->cues.Play(project->seCues[id]);
        return;
    }
    auto& [older, newer] = project->liveEffects[player][id];
    // With A and B both playing, a third start stops A, moves B to older and puts C in newer. If
    // the newer one has ended, its place is simply reused.
    if (project->engine.IsPlaying(newer)) {
        project->engine.Stop(older);
        older = newer;
    }
    newer = project->cues.Play(project->seCues[id]);
}

void StopSE(SeId id, int player) {
    const std::scoped_lock guard(lock);
    if (!CMN_MINMAXLT_ASSERT(0, id, kSeCount) || !project) return;
    // Unlike in PlaySE, a player out of range is ignored without an assertion.
    if (!CMN_MINMAXLT_ASSERT(0, project->seCues[id], kMostCues) || player < 0 || player >= kPlayerCount) return;
    for (const CueInstance instance : project->liveEffects[player][id])
        project->engine.Stop(instance);
}

void StopAllDefault() {
    StopCategory(kDefaultCategory);
}

void StopAllGlobal() {
    StopCategory(kGlobalCategory);
}

}  // namespace SoundMgr
