// The init functions of the characters that have hooks of their own. Each adds to the two that everyone has.
#pragma once

#include "fighter/hooks/chara_hooks.h"

// Moves, movement and auras (move_hooks.cpp)
void AddSpindleHooks(CharaHookRecord& hooks);
void AddTrivaneHooks(CharaHookRecord& hooks);
void AddSkitterHooks(CharaHookRecord& hooks);
void AddMothlinHooks(CharaHookRecord& hooks);
void AddVesperineHooks(CharaHookRecord& hooks);

// Catches, traps and projectiles that meet each other (hit_hooks.cpp)
void AddVermilHooks(CharaHookRecord& hooks);
void AddTollanHooks(CharaHookRecord& hooks);
void AddOrrelleHooks(CharaHookRecord& hooks);
void AddFusewickHooks(CharaHookRecord& hooks);
void AddTinkrumHooks(CharaHookRecord& hooks);
void AddCharrowHooks(CharaHookRecord& hooks);
