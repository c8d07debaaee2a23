// The small records and choices that a fighter is made of or is asked with.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "act/act_ids.h"
#include "act/chara_id.h"
#include "act/tcb_flags.h"

struct ThrowPathStep;

struct FighterSetup {
    bool isCpu = false;
    int side = 0;
    CharaId character = 0;
    CharaId opponentCharacter = 0;
    int cpuLevelBonus = 0;
    bool simpleCommands = false;
};

enum class RoundStart : std::uint8_t {
    InPlace,    // where the last round left the fighter
    OnMarks,    // on the start marks, ready to fight: the demonstration
    WithIntro,  // on the start marks, and one of the two plays its intro
};

// The objects that a fighter keeps for the whole battle.
namespace SlotObject {
inline constexpr int kCompanion = 0;  // the final boss alone has one
inline constexpr int kGuardFlash = 1;
inline constexpr int kGuardRipple = 2;
inline constexpr int kDashRing = 3;
inline constexpr int kDashRingEcho = 4;
inline constexpr int kStatusEffect = 5;
inline constexpr int kFirstImage = 6;  // five images of the body: the power-up's trail
inline constexpr int kImageCount = 5;
inline constexpr int kCount = kFirstImage + kImageCount;
}  // namespace SlotObject

// Which jump the take-off and the airborne state perform.
enum class MoveVariant : std::uint8_t {
    Jump = 0,
    HighJump = 1,  // also after a launch, an air recovery or a dash
    DoubleJump = 2,
    WallJump = 3,
    WallDive = 4,
    WallRecoveryJump = 5,
    WallRecoveryDive = 6,
    CancelJump = 7,  // out of an attack's jump window
    CancelHighJump = 8,
    Falling = 10,  // after a dive: falls as from a high jump
};

// Which throw was entered; the victim gets a copy.
enum class AttackVariant : std::uint8_t { Forward = 0, Back = 1, Air = 2 };

// Drives a character's aura hook.
enum class HookMode : std::uint8_t { Start = 0, Running = 1, Struck = 2, Idle = 3 };

enum class StatusColour : std::uint8_t { None = 0, Poisoned = 1, Burning = 2, Frozen = 3, Shocked = 4 };

enum class ScreenEdge : std::uint8_t { Either, Ahead, Behind };

enum class MoveClass : std::int8_t { None = -1, Special = 0, Levelled = 1, Gauge = 2, Super = 3 };

enum class AttackLevel : std::int8_t { None = -1, Light = 0, Medium = 1, Heavy = 2, Special = 3, Super = 4 };

// The percentage that guts and the low-life voices go by. It reads a little low: full life is 98, none is -1.
constexpr int GetLifePercent(int life, int maxLife) {
    return (life * 100 - maxLife - 1) / maxLife;
}

struct MarkerPos {
    float screenX = 0;
    float screenY = 0;
    bool below = false;
};

// The scene at the moment the fighter was struck.
struct HitSnapshot {
    std::array<float, 6> view{};  // the camera's x, y and width, now and as it aims
    float x = 0;                  // of the attacking object
    float y = 0;
    float vx = 0;
    float vy = 0;
    bool facingRight = false;
};

inline constexpr int kHistoryLength = 12;

struct FighterHistory {
    DrawFlags drawFlags;
    int act = 0;
    int frame = 0;
    int attackIndex = 0;
    int commandStamp = 0;
    float x = 0;
    float y = 0;
};

// A thrown body on its way along a fixed path.
struct ThrowPath {
    int act = kNoAct;
    const ThrowPathStep* step = nullptr;  // null while no path runs
    int stepsLeft = 0;                    // after this one
    int elapsed = 0;                      // ticks
    int startX = 0;
    int startY = 0;
    int targetX = 0;
    int targetY = 0;
    int throwerX = 0;
    int throwerY = 0;
    int direction = 1;
};

// The sounds that a hit on the fighter cuts off, oldest first.
struct SoundHandles {
    std::array<int, 32> ids{};
    std::size_t count = 0;

    std::span<const int> Used() const { return std::span(ids).first(count); }
};
