/*
 * Turns and measures vectors, with exact square roots and arctangents beside a cubic and a
 * weighted sum that approximate them.
 */
#include "effect/effect_math.h"

#include <cmath>
#include <numbers>

float Vec2::Length() const {
    return std::sqrt(LengthSquared());
}

Vec2 Turned(Vec2 vector, int degrees) {
    const Vec2 axis = Heading(degrees);
    return {axis.x * vector.x - axis.y * vector.y, axis.y * vector.x + axis.x * vector.y};
}

float DirectionOf(Vec2 vector) {
    return std::atan2(vector.y, vector.x) * (kHalfTurn / std::numbers::pi_v<float>);
}

int Atan2Deg(float a, float b) {
    if (b == 0.0f) return 0;
    if (a == 0.0f) return kQuarterTurn;

    const auto nearAxis = [](float slope) { return 57.029583f * slope - 16.540089f * slope * slope * slope; };
    const float slope = b / a;
    // Steep slopes go through the reciprocal, which keeps the cubic's input within -1 to 1: (1, 2)
    // gives -26.4 - 90, about 243 once whole turns are added, or 63 modulo 180.
    const float degrees = std::abs(slope) < 1.0f ? nearAxis(slope) : nearAxis(-a / b) - kQuarterTurn;
    return ToInt(degrees + 10 * kFullTurn) % kFullTurn;
}

float FastDist(float a, float b) {
    return 0.9604f * std::max(std::abs(a), std::abs(b)) + 0.3978f * std::min(std::abs(a), std::abs(b));
}
