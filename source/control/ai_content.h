// The CPU opponent's authored tables: the common routines and, for each character, what it does in which situation
// and how it measures distance. content/cpu/cpu_profile.h derives a character's tables from a few traits.
#pragma once

#include <array>
#include <cstdint>

#include "control/ai_command.h"

inline constexpr int kAiSituationCount = 32;
inline constexpr int kAiZoneCount = 4;
inline constexpr int kAiSituationChoices = 8;

// What an attack looks like to the CPU that faces it: the action parameter of its move record. Basic actions and
// reactions use the numbers below these.
enum class AiAttackClass : std::uint8_t {
    Light = 11,
    Medium = 12,
    Heavy = 13,
    Overhead = 14,
    AirLight = 15,
    AirHeavy = 16,
    AntiAir = 17,
    Rush = 18,
    LowLight = 19,  // 19-21 are guarded crouching
    LowMedium = 20,
    LowHeavy = 21,
    Projectile = 22,
    AirSpecial = 23,
    Super = 24,
    Counter = 25,
    Harmless = 26,
    Throw = 27,  // 27 and 29 are not guarded at all when in range
    PowerUp = 28,
    CommandThrow = 29,
};

// Routine numbers, from the one that a weak CPU nearly always takes to the three that a strong one prefers.
using AiSituation = std::array<AiRoutineId, kAiSituationChoices>;
// By the opponent's action parameter, then by range zone.
using AiSituationTable = std::array<std::array<AiSituation, kAiZoneCount>, kAiSituationCount>;

// A box in front of the fighter in which the opponent's foot point is looked for. Edges count.
struct AiAreaBox {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
};

inline constexpr int kAiAreaRingCount = 3;
using AiAreaRings = std::array<AiAreaBox, kAiAreaRingCount>;  // near, middle, far

// The opponent's area is 3 x ring + height. On the ground the heights are standing, above and crouching.
inline constexpr int kAiAreaHeightCount = 3;
inline constexpr int kAiAreaCount = kAiAreaRingCount * kAiAreaHeightCount;
inline constexpr int kAiNoArea = kAiAreaCount;

struct AiRanges {
    std::array<std::int16_t, kAiZoneCount - 1> rangeLimits{};     // horizontal, ascending, below 640
    std::int16_t reach = 0;                                       // horizontal
    std::array<std::int16_t, kAiZoneCount - 1> distanceLimits{};  // straight line, ascending
    AiAreaBox reachBox;
    AiAreaRings groundLevel{};
    AiAreaRings groundAbove{};
    std::array<AiAreaRings, kAiAreaHeightCount> air{};
};

inline constexpr int kAiRandomChoices = 4;

struct AiRandomMove {
    std::array<AiCommand, kAiRandomChoices> commands{};  // button moves, or AiSpecial
    std::array<std::uint8_t, kAiRandomChoices> weights{};
    std::uint8_t chance = 0;  // percent for a button move; for a special anything but 0 means "always"
};

struct AiRandomRow {
    AiRandomMove ground;
    AiRandomMove air;
};

using AiRowsByArea = std::array<AiRandomRow, kAiAreaCount>;  // indexed by the opponent's area

struct AiRandomMoves {
    AiRowsByArea light{};    // RandomLight; with the opponent in no area, the far ring's first row is taken
    AiRowsByArea medium{};   // RandomMedium, likewise
    AiRowsByArea heavy{};    // RandomHeavy, likewise
    AiRowsByArea special{};  // RandomSpecial
    AiRowsByArea super{};    // RandomSuper
    // RandomRangedSpecial: areas 0-6, area 7, area 8, no area.
    std::array<AiRandomRow, 4> ranged{};
    AiRandomRow grab;     // RandomGrab
    AiRandomRow utility;  // RandomUtility
};

struct AiCharaTables {
    AiSituationTable situations{};
    std::array<AiRoutine, kAiCharaRoutineCount> routines{};  // routines 224-255
    AiRanges ranges;
    AiRandomMoves randomMoves;
};

using AiCommonRoutines = std::array<AiRoutine, kAiCommonRoutineCount>;

const AiCommonRoutines& GetAiCommonRoutines();
const AiCharaTables& GetAiCharaTables(int chara);
