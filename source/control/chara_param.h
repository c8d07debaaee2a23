// Small per-character numbers that are read all over the game.
#pragma once

#include <cstdint>

enum class CharaParam : std::uint8_t {
    Speaker = 0,  // the message window's speaker value
    LifeBonus = 1,
    GutsThreshold = 2,  // percent of life
    GutsFactor = 3,
    PowerUpAttackRate = 7,
    PowerUpDefenseRate = 8,
    PowerUpBgRecovery = 9,
    PowerUpBgCostPercent = 10,
    PowerUpFrames = 11,
    TalisDashFrames = 13,  // to 17, by direction group
    TalisDashBgCost = 18,
    JumpPush = 19,
    JumpPushSecond = 20,
};

constexpr CharaParam operator+(CharaParam first, int offset) {
    return static_cast<CharaParam>(static_cast<int>(first) + offset);
}

int GetCharaParam(int chara, CharaParam column);
// The speaker value of someone who is not a fighter; `index` is the speaker number less 29.
int GetCharaTableValue(int index, int offset);
// 0 or 1 for the two camps, 2 for the boss, -1 for a number that is no character.
int GetCharaGroup(int chara);
inline constexpr int kColdCharaGroup = 1;
