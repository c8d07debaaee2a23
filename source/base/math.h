// Angles in whole degrees, and the small numeric helpers that the whole game shares.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

inline constexpr int kFullTurn = 360;
inline constexpr int kHalfTurn = 180;
inline constexpr int kQuarterTurn = 90;

// Numbers are shown in decimal digits.
inline constexpr int kDecimal = 10;

// Any angle, brought into 0 to 359.
constexpr int WrapDeg(int angle) {
    const int rest = angle % kFullTurn;
    return rest < 0 ? rest + kFullTurn : rest;
}

// From a table rounded to six decimals, so that right angles give exactly 0 and 1.
float SinDeg(int angle);
float CosDeg(int angle);

// One step towards the target, without passing it.
constexpr int Approach(int value, int target, int step) {
    if (value < target) return target - value > step ? value + step : target;
    return value - target > step ? value - step : target;
}

// Truncates towards zero. Unlike a cast it is defined for every float: it saturates, and NaN gives 0.
template <typename Int = int>
constexpr Int ToInt(float value) {
    using Limits = std::numeric_limits<Int>;
    if (value >= static_cast<float>(Limits::max())) return Limits::max();
    if (value <= static_cast<float>(Limits::min())) return Limits::min();
    return value == value ? static_cast<Int>(value) : 0;
}

// Whether the value lies from first to last, both included; for numbers and enumerators alike.
template <typename T>
constexpr bool IsBetween(T value, T first, T last) {
    return first <= value && value <= last;
}

// The number behind an enumerator.
template <typename Enum>
requires std::is_enum_v<Enum>
constexpr int ToIndex(Enum value) {
    return static_cast<int>(value);
}

// Constant answers, for the rows of condition tables.
constexpr bool ReturnTrue() {
    return true;
}

constexpr bool ReturnFalse() {
    return false;
}
