/*
 * Puts groups of settings back to their defaults in the caller's copy, and makes volumes audible
 * or clears records where the group calls for it. The full restore is built from the smaller ones
 * and leaves the coin settings out.
 */
#include "TMD/restore.h"

#include <initializer_list>

#include "NVM/nv_mem.h"
#include "snd/sound_mgr.h"

namespace tmd {
namespace {

using S = OperatorSettings;

// The defaults come from a freshly made S, so they are stated only in that struct. Only the byte
// fields listed by the caller are touched; a new setting must join one of the lists below to be
// restored.
void Restore(S& settings, std::initializer_list<uint8_t S::*> fields) {
    for (const auto field : fields)
        settings.*field = S{}.*field;
}

}  // namespace

void RestoreCoinSettings(S& settings) {
    Restore(settings, {&S::chuteSeparate, &S::freePlay, &S::coins1P, &S::credits1P, &S::coins2P, &S::credits2P});
}

void RestoreConfiguration(S& settings) {
    Restore(settings,
            {&S::allowContinue, &S::difficulty, &S::roundTime, &S::oneCoinMatch, &S::attractSound,
             &S::playerWinsAgainstCom, &S::comWinsAgainstPlayer, &S::playerWinsAgainstPlayer, &S::straightWinLimit});
}

void RestoreVolumes(S& settings) {
    Restore(settings, {&S::masterVolume, &S::musicVolume, &S::effectsVolume});
    ApplyVolumes(settings);
}

void ApplyVolumes(const S& settings) {
    // A wild stored volume has been playing at its default, and goes on doing so until it is edited.
    if (settings.masterVolume <= SoundMgr::kMaxVolume) SoundMgr::SetGlobalVolume(settings.masterVolume);
    // Each volume is checked by itself, so one wild value does not keep the other two from being
    // applied.
    if (settings.musicVolume <= SoundMgr::kMaxVolume) SoundMgr::SetMusicVolume(settings.musicVolume);
    if (settings.effectsVolume <= SoundMgr::kMaxVolume) SoundMgr::SetDefaultVolume(settings.effectsVolume);
}

void ClearRecords() {
    NVMem& memory = GetNVMem();
    memory.ResetHighScores();
    memory.ResetTimeAttack();
    memory.ResetStraightWins();
    memory.ClearCharaCounts();
}

void RestoreGameSettings(S& settings) {
    RestoreConfiguration(settings);
    RestoreVolumes(settings);
    // Naming only the reserved member gives all the others their defaults, while the reserved one
    // keeps its stored content.
    for (PadAssignment& pad : settings.pads)
        pad = {.reserved = pad.reserved};
    ClearRecords();
}

}  // namespace tmd
