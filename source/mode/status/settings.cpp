// The operator's settings, read from the backup memory and made safe to use.
#include "mode/status/settings.h"

#include "NVM/nv_mem.h"
#include "io/pads.h"
#include "mode/status/game_status.h"

namespace {

// Both ends belong to the range.
struct SettingRange {
    uint8_t OperatorSettings::*setting;
    uint8_t min;
    uint8_t max;
};

// A minimum of 0 on the second player's coins and credits, on the computer's wins and on the win
// limit lets through a 0 that the getters below treat specially.
constexpr SettingRange kRanges[] = {
    {&OperatorSettings::chuteSeparate, 0, 1},
    {&OperatorSettings::freePlay, 0, 1},
    {&OperatorSettings::coins1P, 1, 9},
    {&OperatorSettings::credits1P, 1, 9},
    {&OperatorSettings::coins2P, 0, 9},
    {&OperatorSettings::credits2P, 0, 9},
    {&OperatorSettings::allowContinue, 0, 1},
    {&OperatorSettings::difficulty, 1, 8},
    {&OperatorSettings::roundTime, 10, 99},
    {&OperatorSettings::oneCoinMatch, 0, 1},
    {&OperatorSettings::attractSound, 0, 1},
    {&OperatorSettings::playerWinsAgainstCom, 1, kMaxRoundWins},
    {&OperatorSettings::comWinsAgainstPlayer, 0, kMaxRoundWins},
    {&OperatorSettings::playerWinsAgainstPlayer, 1, kMaxRoundWins},
    {&OperatorSettings::straightWinLimit, 0, 99},
};

struct AssignableButton {
    PadFunction function;
    uint8_t PadAssignment::*button;
};

constexpr AssignableButton kAssignableButtons[] = {
    {PadFunction::A, &PadAssignment::a},         {PadFunction::B, &PadAssignment::b},
    {PadFunction::C, &PadAssignment::c},         {PadFunction::D, &PadAssignment::d},
    {PadFunction::Start, &PadAssignment::start}, {PadFunction::Coin, &PadAssignment::coin},
};

constexpr OperatorSettings kDefaults;

OperatorSettings settings;

void AssignPad(int pad) {
    SetPadType(pad, 1);
    SetPadRow(pad, kFirstOperatorPadRow + pad);
    for (const auto& [function, button] : kAssignableButtons) {
        // A stored button within the pad's count is used as it is, and the unassigned mark leaves
        // the function without a button. Any other value falls back to this pad's default.
        const uint8_t stored = settings.pads[pad].*button;
        const int usable = stored < kPadButtonCount ? stored : kDefaults.pads[pad].*button;
        SetPadMapping(pad, function, stored == kPadButtonUnassigned ? kUnassignedPadButton : usable);
    }
    // These two functions have no entry in the stored assignment, so they are always cleared.
    SetPadMapping(pad, PadFunction::Fifth, kUnassignedPadButton);
    SetPadMapping(pad, PadFunction::SecondD, kUnassignedPadButton);
}

// A 0 means that the setting has no value of its own and follows the common one.
uint8_t OwnOr(uint8_t own, uint8_t common) {
    return own != 0 ? own : common;
}

}  // namespace

void LoadOperatorSettings() {
    // Starting from the defaults gives a value to whatever the read does not fill in.
    settings = kDefaults;
    GetNVMem().ReadSettings(settings);
    // The data area has no checksum, and these values size loops and index tables.
    for (const auto& [setting, min, max] : kRanges) {
        // Each setting is judged alone: a difficulty of 9 returns to its default while the others
        // stay. The pads' buttons are not in this table; AssignPad checks them.
        if (settings.*setting < min || settings.*setting > max) settings.*setting = kDefaults.*setting;
    }
    for (int pad = 0; pad < kPadCount; ++pad) {
        if (IsPadPresent(pad)) AssignPad(pad);
    }
}

bool CGameStatus::IsFreePlay() {
    return settings.freePlay != 0;
}

bool CGameStatus::IsOneCoinMatch() {
    return settings.oneCoinMatch != 0;
}

bool CGameStatus::IsContinueOff() {
    return settings.allowContinue == 0;
}

bool CGameStatus::IsChuteSeparate() {
    return settings.chuteSeparate != 0;
}

bool CGameStatus::IsAttractSoundOff() {
    return settings.attractSound == 0;
}

// Any fighter other than the two hidden ones counts as unveiled.
bool CGameStatus::IsUnveiled(int chara) {
    if (chara == kFirstHiddenChara) return settings.firstHiddenUnveiled != 0;
    return chara != kSecondHiddenChara || settings.secondHiddenUnveiled != 0;
}

int CGameStatus::GetDifficulty() {
    // The stored 1 to 8 becomes 0 to 7.
    return settings.difficulty - 1;
}

int CGameStatus::GetRoundTime() {
    return settings.roundTime;
}

int CGameStatus::GetStraightWinLimit() {
    return settings.straightWinLimit != 0 ? settings.straightWinLimit : kNoWinLimit;
}

bool CGameStatus::HasReachedWinLimit(const PlayerStatus& player) {
    // Without a limit the answer must be false whatever the number of wins, so that case is tested
    // first.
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

// Coins and credits fall back separately. With 2 coins for 1 credit on the first side, and 0 and 3
// stored for the second, the second gets 2 coins for 3 credits.
CoinSetting CGameStatus::GetCoinSetting(int player) {
    if (player == 0) return {settings.coins1P, settings.credits1P};
    return {OwnOr(settings.coins2P, settings.coins1P), OwnOr(settings.credits2P, settings.credits1P)};
}
