// A fighter's three gauges: the stock gauge pays for supers, the power gauge sets the power level, and the BG gauge
// pays for special moves and TALIS actions, recovers by itself and overheats when it runs out.
#pragma once

#include <cstdint>

#include "act/chara_id.h"
#include "act/units.h"

inline constexpr int kStockGaugeFull = 18000;  // one stock
inline constexpr int kThirdOfStock = kStockGaugeFull / 3;
inline constexpr int kPowerPerLevel = 1000;
inline constexpr int kPowerGaugeFull = 3000;
inline constexpr int kMaxPowerLevel = 3;
inline constexpr int kBgGaugeFull = 10000;

enum class PowerGain : std::uint8_t {
    Fight = 0,        // lost during a power-up; a new level is announced
    RoundResult = 1,  // always counts, silently
    Consolation = 2,  // likewise
};

// What a BG cost is paid for; it decides how long the gauge then waits before it recovers.
enum class BgCost : std::uint8_t { Dash = 0, Move = 1, Reflect = 2, PowerRelease = 3, Hover = 4 };

struct FighterGauge {
    int side = kNoSide;
    CharaId character = Chara::kNone;
    int stock = 0;
    int power = 0;
    int recoveryRate = 0;       // hundredths of a point per frame
    int comboPenaltyStart = 0;  // frames of the opponent's hit reaction after which recovery falls off
    int comboPenaltyEnd = 0;    // and after which it has stopped
    int bg = 0;                 // a cost may take it below 0
    int lastRecoveryRate = 0;
    int recoveryPenalty = 0;  // ticks
    int overheatTime = 0;     // ticks

    void Setup(int ownerSide, CharaId ownerCharacter);
    void RestoreBg();
    int GetStocks() const { return stock / kStockGaugeFull; }
};
