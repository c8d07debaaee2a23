// How the game plays sound: the sound manager, behind the operator's attract-sound setting and the fighters' tables.
#pragma once

#include "snd/sound_ids.h"

// Tells whether the cabinet is to keep quiet, but for the coin sound. The I/O thread never asks it.
using SilenceQuery = bool (*)();
void SetSilenceQuery(SilenceQuery query);

// Each player has two instances of a cue; a third start cuts the oldest. kNoSe plays nothing.
void PlaySE(SeId id, int player);
void StopSE(SeId id, int player);
void StopAllSE();

void PlayBgm(BgmId id);
void StopBgm();
void StopMusic();

// A character's battle theme; the index after the last character is the special theme.
void PlayCharaBgm(int index);

// kNoSe for a character that has no such voice.
SeId GetCharaVoiceId(int chara, CharaVoice voice);

// Answers the effect's id, by which it can be stopped.
SeId PlayCharaVoice(int chara, CharaVoice voice, int player);

SeId GetCharaSeId(int chara, CharaSe kind);
void PlayCharaSE(int chara, CharaSe kind);

// kNoSe for a silent kind.
SeId GetHitSeId(int kind);

// Kind 0 is silence. With `randomPick` it draws a random number, whether or not sound is on.
void PlayHitSE(int kind, bool randomPick);
