/*
 * Builds a factory ranking entry from one shared table, whose rows serve the score, time and win
 * rankings alike.
 */
#include "NVM/records.h"

#include "base/game_limits.h"

namespace {

struct DefaultRow {
    Initials initials;
    uint8_t chara;
    uint32_t score;
    uint32_t minutes;
    uint32_t wins;
};

// Rows run from best to worst in all three columns: scores and wins fall while minutes rise.
constexpr std::array<DefaultRow, kRankingRows> kDefaultRows = {{
    {ToInitials("VOR"), 0, 500'000, 10, 10},
    {ToInitials("TAN"), 7, 400'000, 20, 9},
    {ToInitials("TAL"), 1, 300'000, 30, 8},
    {ToInitials("INK"), 10, 200'000, 40, 7},
    {ToInitials("COG"), 6, 100'000, 50, 6},
    {ToInitials("KEY"), 12, 90'000, 60, 5},
    {ToInitials("ORB"), 5, 80'000, 70, 4},
    {ToInitials("TIN"), 8, 70'000, 80, 3},
    {ToInitials("WAX"), 3, 60'000, 90, 2},
    {ToInitials("OAK"), 13, 50'000, 99, 1},
}};

}  // namespace

RankingEntry DefaultRankingEntry(RankingKind kind, int row) {
    // The caller must pass a row from 0 to 9.
    const DefaultRow& source = kDefaultRows[row];
    RankingEntry entry{source.score, source.chara, source.initials};
    // Row 0 has 10 minutes, which become 600 seconds.
    if (kind == RankingKind::TimeAttack) entry.value = source.minutes * kSecondsPerMinute;
    if (kind == RankingKind::StraightWins) entry.value = source.wins;
    return entry;
}
