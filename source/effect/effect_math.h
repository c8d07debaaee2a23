// The numbers that projectiles, particles and effects compute with: vectors, whole angles, cheap arctangents and
// lengths, and the random draws of angles, fractions and spreads.
#pragma once

#include <algorithm>

#include "base/math.h"
#include "base/random.h"
#include "platform/graphics.h"

inline constexpr float kMilli = 1000.0f;
inline constexpr float kCenti = 100.0f;
inline constexpr int kCentiTurn = kFullTurn * 100;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const;
};

constexpr float ToFloat(int value) {
    return static_cast<float>(value);
}

// A count from the data as a divisor.
constexpr float AtLeastOne(int count) {
    return ToFloat(std::max(count, 1));
}

// The unit vector of a whole angle, anticlockwise from the x axis.
inline Vec2 Heading(int degrees) {
    return {CosDeg(degrees), SinDeg(degrees)};
}

Vec2 Turned(Vec2 vector, int degrees);

// The exact direction of a vector in degrees, -180 to 180.
float DirectionOf(Vec2 vector);

// A cheap arctangent of b / a in whole degrees. It is right only modulo 180, and to within five degrees.
int Atan2Deg(float a, float b);

// A cheap length, within four percent.
float FastDist(float a, float b);

inline int RandAngle() {
    return RandBelow(kFullTurn);
}

// The finest steps that a random fraction is drawn in.
inline constexpr int kFineSteps = 10000;

// From 0 to just under 1, in so many steps.
inline float RandFraction(int steps = 100) {
    return ToFloat(RandBelow(steps)) / ToFloat(steps);
}

// From -spread to just under +spread; 0 draws nothing.
inline int RandSpread(int spread) {
    return spread != 0 ? RandBelow(2 * spread) - spread : 0;
}

// The middle of the screen, for what is placed in pixels.
inline constexpr Vec2 kScreenCentre{kScreenWidth / 2.0f, kScreenHeight / 2.0f};
