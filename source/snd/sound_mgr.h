// The sound manager: music and effects by number, three volumes, and the music's fade. Any thread may call it.
// Without its files it stays silent.
#pragma once

#include "snd/sound_ids.h"

namespace SoundMgr {

inline constexpr int kMaxVolume = 100;

// Loads the sound project, and sets the volumes from the operator's settings.
void Init();
void Shutdown();

// Once a frame.
void Update();

// A volume outside 0 to 100 is asserted, and applied all the same.
void SetGlobalVolume(int volume);
void SetMusicVolume(int volume);
void SetDefaultVolume(int volume);
int GetMusicVolume();

void PlayBGM(BgmId id);
void StopBGM();

// Lowers the music by `step` a frame, then stops it and restores its volume.
void FadeOutBGM(float step);
void CancelBGMFade();

void PlaySE(SeId id, int player);
void StopSE(SeId id, int player);

// Every effect and voice; everything.
void StopAllDefault();
void StopAllGlobal();

}  // namespace SoundMgr
