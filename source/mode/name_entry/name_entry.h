// Lets a player who reached a ranking enter three initials. Each player's entry runs on top of whatever mode is on.
#pragma once

#include <array>

#include "NVM/records.h"
#include "base/game_limits.h"

class CMenuNameEntry {
public:
    // Enters the player's results in the rankings, and opens the entry if any of them took a place.
    // Answers the first such place, or kNoPlace.
    int Start(int player);

    bool IsOpen(int player) const { return entries[player].open; }
    void Update(int player);
    void Draw(int player) const;

private:
    static constexpr int kMarkSlot = 3;  // After the three letters; it holds only the back or the end mark.

    struct Entry {
        bool open = false;
        int timer = 0;  // Frames without input that are left; 0 once the name is final.
        int blink = 0;
        int close = 0;
        int cursor = 0;
        int chara = 0;
        std::array<int, kMarkSlot + 1> letters{};
        int hold = 0;
        int repeatDir = 0;
        std::array<int, 3> place{};  // By RankingKind.
    };

    enum class Press { None, Edit, Finish };

    void TakePlace(int player, RankingKind kind, int place);
    static void UpdateEntering(Entry& entry, int player);
    static Press ReadButtons(Entry& entry, int player);
    static void AutoRepeat(Entry& entry, int player);
    static void StepLetter(Entry& entry, int direction);
    static void Advance(Entry& entry);
    static void Normalize(Entry& entry);
    static void Finish(Entry& entry);
    static void SetDefaultName(Entry& entry);
    static void CheckNgWord(Entry& entry);

    std::array<Entry, kPlayerCount> entries{};
};

CMenuNameEntry& GetNameEntry();
