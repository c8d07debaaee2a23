// Fixed facts about each character: its physics, gauge rates and anchor points, and the short lists of acts and
// moves that the rules treat specially.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "act/chara_id.h"

enum class CharaFlag : std::uint8_t { WallJump = 0, WallDive = 1, RunStart = 2 };

enum class CharaFloat : std::uint8_t {
    Gravity = 0,
    LaunchGravity = 1,  // while airborne in a reaction
    FallFloor = 2,      // the fastest fall of a jump
    SlowFactor = 7,
    BounceShift = 8,       // moved forward by this after a ground bounce
    AirRecoveryFloor = 9,  // lowest height of an air recovery without a direction
};
inline constexpr int kCharaFloatCount = 17;
using CharaFloatRow = std::array<float, kCharaFloatCount>;

enum class CharaInt : std::uint8_t {
    AttackPowerRate = 0,  // percent
    GuardPowerRate = 1,
    DamagePowerRate = 2,
    LoserPower = 3,  // power gauge given after a round
    WinnerPower = 4,
    TimeUpWinnerPower = 5,
};

enum class CharaPoint : std::uint8_t { Centre = 0, Neck = 1, Head = 2 };
inline constexpr int kCharaPointCount = 5;

struct CharaOffset {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// A number that is no character reads the common values.
bool CharaHasFlag(CharaId chara, CharaFlag flag);
const CharaFloatRow& GetCharaParamRow(CharaId chara);
float GetCharaParamF(CharaId chara, CharaFloat param);
int GetCharaParamI(CharaId chara, CharaInt param);
CharaOffset GetCharaOffset(CharaId chara, CharaPoint point);
int GetCharaOffsetX(CharaId chara, CharaPoint point);
int GetCharaOffsetY(CharaId chara, CharaPoint point);
float GetCharaWallMargin(CharaId chara);

// The act that a bound copy of the body plays along with an act, or kNoAct.
int FindAfterImageAct(CharaId chara, int act);
// Holds that keep their own ending when they knock out. The reaction counts from the first hold.
bool IsInKoFlagList(CharaId chara, int pairReaction);
// Guard damage of an act in hundreds of life; exactly 1 when the act has no value of its own.
float GetActDamageRate(CharaId chara, int act);
bool IsNoSuperCancelSpecial(CharaId chara, int attackId);
// Thrown acts after which the body is stopped dead.
bool IsInActListA(int act);
// Thrown acts after which the fallen fighter cannot be struck.
bool IsInActListB(int act);
// Thrown acts that end lying, so the fighter gets up at once.
bool IsInActListC(int act);

// A target coordinate that a throw path leaves alone. The thrower's own is added first, so it must be 0.
inline constexpr int kPathKeepsCoordinate = 65536;

// One leg of a thrown body's way, relative to the thrower.
struct ThrowPathStep {
    int act;
    int frames;
    int x;  // ahead of the thrower
    int y;
};

// Empty for an act without a path.
std::span<const ThrowPathStep> FindThrowPath(int act);

// The drawing order of two portraits on the versus screen.
bool GetCharaPairFlag(CharaId row, CharaId chara);
