// Looks up what a character says.
#pragma once

#include <span>

#include "mode/message/dialogue_content.h"
#include "status/player_status.h"

// The rows that the scripts of a kind of scene address.
std::span<const MessageRow> GetSceneMessage(StoryScene kind, int chara);

// `list` is a GameOverList.
const MessageRow* GetEventMessage(int chara, int list);
// `list` is the win quote, or kFirstOpponentWinnerList plus the beaten character.
const MessageRow* GetStoryMessage(int chara, int list);
// One of the character's challenges; draws a random number.
const MessageRow* GetRandomMessage(int chara);
