// A player's score and straight wins.
#include <algorithm>

#include "status/game_status.h"
#include "status/status_needs.h"

namespace {

constexpr int kMaxStraightWins = 999;
constexpr uint32_t kScoreCounterRange = 100;

// The sum is made in 64 bits and then capped, so a score near the top stays there instead of
// wrapping round to a small one.
void AddSaturating(uint32_t& score, uint64_t points) {
    score = static_cast<uint32_t>(std::min<uint64_t>(score + points, UINT32_MAX));
}

uint64_t RoundPoints(const PlayerStatus& player, int round) {
    uint64_t points = uint64_t{1} * player.roundValue[round] * player.roundMultiplier[round];
    for (int bonus = 0; bonus < kRoundBonusKinds; ++bonus)
        points += kRoundBonusPoints[bonus] * player.roundBonus[round][bonus];
    return points;
}

}  // namespace

void CGameStatus::AddScore(int side, int points) {
    const bool playsAlone = GetPlayMode() == AloneOn(side);
    if (playsAlone && points > 0) AddSaturating(GetPlayer(side).score, points);
}

void CGameStatus::UpdateBonusCount(int side) {
    // A match to 2 wins lasts at most 3 rounds, so winning it in 2 gives a count of 1. When nobody
    // won, the length comes out as -1 and the result is held at 0.
    const int longestMatch = 2 * status_needs::WinsNeededByWinner() - 1;
    GetPlayer(side).bonusCount = std::max(longestMatch - status_needs::RoundsPlayed(), 0);
}

void CGameStatus::CountInScore(int side) {
    uint32_t& score = GetPlayer(side).score;
    // Stops at 99 so that the counter never carries into the hundreds: 120,099 stays as it is.
    if (score % kScoreCounterRange != kScoreCounterRange - 1) AddSaturating(score, 1);
}

void CGameStatus::CalcScore(int side, bool noAdd) {
    UpdateBonusCount(side);
    PlayerStatus& player = GetPlayer(side);
    uint64_t points = uint64_t{kMarginBonusPoints} * player.bonusCount;
    for (int round = 0; round < std::min(player.roundsWon, kMaxRoundWins); ++round)
        points += RoundPoints(player, round);
    // With noAdd the score is still saved and the power still carried over. The rounds are not
    // cleared here, so a second call without noAdd would add their points again.
    if (!noAdd) AddSaturating(player.score, points);

    player.savedScore = player.score;
    SetResultValue(side, status_needs::PowerGauge(side));
}

void CGameStatus::RestoreScore(int side) {
    GetPlayer(side).score = GetPlayer(side).savedScore;
    ClearRounds(side);
}

void CGameStatus::ClearScore(int side) {
    // The saved score must be zeroed first, since RestoreScore copies it back into the score.
    GetPlayer(side).savedScore = 0;
    RestoreScore(side);
}

void CGameStatus::ClearRounds(int side) {
    PlayerStatus& player = GetPlayer(side);
    player.bonusCount = player.roundsWon = 0;
    player.roundValue = player.roundMultiplier = {};
    player.roundBonus = {};
}

void CGameStatus::AddVersusWin(int side) {
    PlayerStatus& player = GetPlayer(side);
    player.straightWins = std::min(player.straightWins + 1, kMaxStraightWins);
    // The shift frees the front for the new opponent and drops the oldest of the twelve.
    std::shift_right(player.recentOpponents.begin(), player.recentOpponents.end(), 1);
    player.recentOpponents.front() = status_needs::FoughtChara(1 - side);
}
