// The characters that a random pick may give.
#pragma once

#include <span>
#include <vector>

#include "base/game_limits.h"

inline constexpr int kBaseCharaCount = 14;
inline constexpr int kFirstHiddenChara = 15;
inline constexpr int kSecondHiddenChara = 22;

class CCharaPool {
public:
    void Create(bool firstHiddenUnveiled, bool secondHiddenUnveiled);
    void Release() { charas.clear(); }

    int Count() const { return static_cast<int>(charas.size()); }
    std::span<const int> Charas() const { return charas; }

    // Character 0 until the pool has been made.
    int PickRandom() const;

private:
    std::vector<int> charas;
};
