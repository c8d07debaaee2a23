// The cut-scene scripts. The content defines them.
#pragma once

#include <cstdint>
#include <span>

#include "status/player_status.h"

using DemoScript = std::span<const int16_t>;

// Every character has one of each kind, which ends in DC_EXIT. Empty for a number that is no kind of scene.
DemoScript GetDemoScript(StoryScene kind, int chara);
