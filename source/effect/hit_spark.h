// What a strike looks like where it connects.
#pragma once

#include "base/flag_set.h"

class CTcb;

// Spark kinds, as attack boxes carry them. Within a family the sparks lie 15 degrees apart.
namespace SparkKind {
inline constexpr int kNone = 0;
inline constexpr int kBlunt = 1;        // a round burst
inline constexpr int kThrustFirst = 2;  // a burst along the blow: straight up
inline constexpr int kThrustLevel = 8;
inline constexpr int kThrustLast = 14;  // straight down
inline constexpr int kSlashFirst = 15;  // a cut, likewise from up to down
inline constexpr int kSlashLevel = 21;
inline constexpr int kSlashLast = 27;
inline constexpr int kSilent = 29;  // nothing, not even a burst
inline constexpr int kRandomSlash = 31;
inline constexpr int kDirectionalFirst = 32;  // a fighter's own effect, all the way round
inline constexpr int kCount = 56;
}  // namespace SparkKind

enum class SparkFlag {
    Strong = 0,      // a special move
    ExtraSlash = 1,  // a blow-away hit
    Enlarged = 2,
    Punish = 4,
    Signature = 14,  // marks two particular acts; drawn like any other
    Spin150 = 10,
    Spin45 = 11,
    Spin120 = 12,
    SecondSide = 31,  // side 1 makes the directional sparks
};

// A cluster of flashes and sparks at (x, y). `strength` is 0 to 2; `burst` replaces the spray by six larger pieces.
void SpawnHitSpark(const CTcb& source, float x, float y, int kind, bool burst, int strength, bool facingLeft,
                   FlagSet<SparkFlag> flags);

// The shield that flashes on a guarding fighter.
void StartGuardFlash(int side, bool facingLeft);

// Forgets which random slash came last, so that a run can be repeated.
void ResetHitSparks();
