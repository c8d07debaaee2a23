// The operator's settings, read from the backup memory and answered as the game asks for them.
#include "status/settings.h"

#include "NVM/nv_mem.h"
#include "base/math.h"
#include "status/game_status.h"
#include "status/pad_assignment.h"

namespace {

struct SettingRange {
    uint8_t OperatorSettings::*setting;
    uint8_t min;
    uint8_t max;
};

// The data area has no checksum. A difficulty means nothing outside its levels, the round wins size the arrays of
// round results, and a match that needs no win would be decided before its first round, so one outside its range
// takes its default. ROUND TIME is checked on its own, for one value outside its range has a meaning.
constexpr SettingRange kCheckedRanges[] = {
    {&OperatorSettings::difficulty, 1, kDifficultyLevels},
    {&OperatorSettings::playerWinsAgainstCom, 1, kMaxRoundWins},
    {&OperatorSettings::comWinsAgainstPlayer, 0, kMaxRoundWins},
    {&OperatorSettings::playerWinsAgainstPlayer, 1, kMaxRoundWins},
};

constexpr uint8_t kOn = 1;

constexpr OperatorSettings kDefaults;

OperatorSettings settings;

uint8_t OwnOr(uint8_t own, uint8_t common) {
    return own != 0 ? own : common;
}

}  // namespace

void LoadOperatorSettings() {
    settings = kDefaults;
    GetNVMem().ReadSettings(settings);
    for (const auto& [setting, min, max] : kCheckedRanges) {
        if (!IsBetween(settings.*setting, min, max)) settings.*setting = kDefaults.*setting;
    }
    // Outside its range only the sign for a round without a limit has a meaning.
    if (!IsBetween<int>(settings.roundTime, kMinRoundTime, kMaxRoundTime) && settings.roundTime != kNoTimeLimit)
        settings.roundTime = kDefaults.roundTime;
    AssignPads(settings);
}

bool CGameStatus::IsFreePlay() {
    return settings.freePlay == kOn;
}

bool CGameStatus::IsOneCoinMatch() {
    return settings.oneCoinMatch == kOn;
}

bool CGameStatus::IsContinueOff() {
    return settings.allowContinue != kOn;
}

bool CGameStatus::IsChuteSeparate() {
    return settings.chuteSeparate == kOn;
}

bool CGameStatus::IsAttractSoundOff() {
    return settings.attractSound != kOn;
}

bool CGameStatus::IsUnveiled(int chara) {
    if (chara == kFirstHiddenChara) return settings.firstHiddenUnveiled != 0;
    return chara != kSecondHiddenChara || settings.secondHiddenUnveiled != 0;
}

int CGameStatus::GetDifficulty() {
    return settings.difficulty - 1;
}

int CGameStatus::GetRoundTime() {
    return settings.roundTime;
}

int CGameStatus::GetStraightWinLimit() {
    const bool limited = IsBetween<int>(settings.straightWinLimit, 1, kMaxStraightWinLimit);
    return limited ? settings.straightWinLimit : kNoWinLimit;
}

bool CGameStatus::HasReachedWinLimit(const PlayerStatus& player) {
    return GetStraightWinLimit() != kNoWinLimit && player.straightWins >= GetStraightWinLimit();
}

int CGameStatus::GetPlayerWinsAgainstCom() {
    return settings.playerWinsAgainstCom;
}

int CGameStatus::GetComWinsAgainstPlayer() {
    return OwnOr(settings.comWinsAgainstPlayer, settings.playerWinsAgainstCom);
}

int CGameStatus::GetPlayerWinsAgainstPlayer() {
    return settings.playerWinsAgainstPlayer;
}

CoinSetting CGameStatus::GetCoinSetting(int player) {
    if (player == 0) return {settings.coins1P, settings.credits1P};
    return {OwnOr(settings.coins2P, settings.coins1P), OwnOr(settings.credits2P, settings.credits1P)};
}
