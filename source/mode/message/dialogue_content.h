// Everything that is said in the message windows. The content defines it.
#pragma once

#include <array>

#include "mode/message/message_row.h"

inline constexpr int kSceneRows = 46;
inline constexpr int kEndingRows = 12;
inline constexpr int kChallengerLists = 3;

enum GameOverList { kContinueOfferedList, kContinuedList, kGameOverList, kGameOverLists };

// Winner lists: three quotes each for an easy, an even and a narrow versus win, then one for each beaten character.
inline constexpr int kFirstOpponentWinnerList = 9;
inline constexpr int kWinnerLists = kFirstOpponentWinnerList + kCharaCount;

inline constexpr int kSpeakerNameLength = 9;

struct CharaDialogue {
    std::array<MessageRow, kSceneRows> scenes;
    std::array<MessageRow, kEndingRows> ending;
    std::array<MessageRow, kGameOverLists> gameOver;
    std::array<MessageRow, kChallengerLists> challenger;
    std::array<MessageRow, kWinnerLists> winner;
};

const CharaDialogue& GetCharaDialogue(int chara);

// Shift-JIS, for a speaker below kSpeakerCount.
const char* GetSpeakerName(int speaker);
