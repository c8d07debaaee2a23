// What each attack of a character may be cancelled into, and the one-button chains of simple commands.
// The rows come from content/.
#pragma once

#include <array>
#include <cstdint>
#include <span>

inline constexpr uint8_t kNoMove = 255;

// The attack tables may name the three plain air attacks (4, 9 and 14) by these marks.
inline constexpr uint8_t kAirLightMark = 251;
inline constexpr uint8_t kAirMediumMark = 252;
inline constexpr uint8_t kAirHeavyMark = 253;

// The columns of the attack tables, by input; the comments give the attack that a column starts from neutral.
struct AttackColumn {
    enum : uint8_t {
        A,
        FirstCommandA,
        DownA,
        SecondCommandA,  // 0-3, in the air 4
        B,
        FirstCommandB,
        DownB,
        SecondCommandB,  // 5-8, in the air 9
        C,
        FirstCommandC,
        DownC,
        SecondCommandC,  // 10-13, in the air 14
        AirCommand1,
        AirCommand2,
        AirCommand3,  // 15-17
        AirCommandC1,
        AirCommandC2,
        AirCommandC3,  // 18-20
        Throw,         // 24, in the air 25
        Count,
    };
};

using AttackRow = std::array<uint8_t, AttackColumn::Count>;

inline constexpr AttackRow kNoAttacks = [] {
    AttackRow row{};
    row.fill(kNoMove);
    return row;
}();

// Consulted only once the attack has been hit or guarded.
struct CancelRow {
    AttackRow attacks = kNoAttacks;
    bool jump = false;
    bool highJump = false;
    bool doubleJump = false;
    std::array<bool, 4> specialClass{};  // class 3 (supers) is asked only by the cancel hook
};

inline constexpr int kCancelRowCount = 35;    // by attack id
inline constexpr int kSpecialCancelRow = 24;  // shared by all special moves, and by the last common attack id
inline constexpr int kFirstSharedCancelId = 77;
using CancelTable = std::array<CancelRow, kCancelRowCount>;

const CancelTable& GetCancelTable(int chara);

enum class ChainStance : uint8_t { Ground, Air, Dash, None = 255 };

inline constexpr int kChainSteps = 8;
inline constexpr uint8_t kAnyChainStep = 255;

// Common commands: a recognised source (55-64, the forms of A) counts as the target.
struct ChainLink {
    uint8_t source = kNoMove;
    uint8_t target = kNoMove;
};

struct ChainRouteRow {
    ChainStance stance = ChainStance::None;
    uint8_t key = 0;                    // a chain moves only between rows of one stance and key
    uint8_t firstStep = kAnyChainStep;  // the step at which the row can be entered
    uint8_t lastStep = kAnyChainStep;   // up to here the row is kept without looking at others
    std::array<ChainLink, kChainSteps> steps{};
};

// An end mark is not needed.
std::span<const ChainRouteRow> GetChainRouteRows(int chara);
