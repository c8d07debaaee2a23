// The records of the backup memory's data area, and the factory's ranking tables.
#pragma once

#include <array>
#include <cstdint>

// A letter of the ranking initials: its ASCII code less that of '!', or one of the name entry's two marks.
using LetterCode = uint8_t;
inline constexpr LetterCode kLastLetter = 93;
inline constexpr LetterCode kBackMark = 94;
inline constexpr LetterCode kEndMark = 95;

constexpr LetterCode ToLetterCode(char letter) {
    return letter - '!';
}

constexpr char ToAscii(LetterCode letter) {
    return static_cast<char>(letter + '!');
}

using Initials = std::array<LetterCode, 3>;

constexpr Initials ToInitials(const char (&text)[4]) {
    return {ToLetterCode(text[0]), ToLetterCode(text[1]), ToLetterCode(text[2])};
}

inline constexpr int kRankingRows = 10;

enum class RankingKind { HighScore, TimeAttack, StraightWins };

struct RankingEntry {
    uint32_t value = 0;  // Points, seconds or wins.
    uint8_t chara = 0;
    Initials initials{};

    bool operator==(const RankingEntry&) const = default;
};

RankingEntry DefaultRankingEntry(RankingKind kind, int row);

inline constexpr int kDayRecordCount = 64;

struct DayRecord {
    uint16_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    std::array<uint32_t, 2> coins{};  // By player.
    uint32_t serviceCredits = 0;
    std::array<uint32_t, 2> plays{};

    // Orders the dates.
    constexpr uint32_t DayKey() const { return year * 520 + month * 40 + day; }
};
