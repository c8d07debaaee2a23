// How an authored scale or angle starts and changes.
#pragma once

struct Ramp {
    float value = 0.0f;
    float speed = 0.0f;         // per frame
    float acceleration = 0.0f;  // per frame, per frame

    constexpr Ramp operator-() const { return {-value, -speed, -acceleration}; }
    constexpr Ramp operator*(float factor) const { return {value * factor, speed * factor, acceleration * factor}; }
};

inline constexpr Ramp kUnitRamp{1.0f, 0.0f, 0.0f};
