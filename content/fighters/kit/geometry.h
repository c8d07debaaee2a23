// Plane geometry for posing fighters. x runs the way the fighter faces and y runs up; angles are degrees,
// anticlockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <numbers>

namespace content {

struct Vec {
    float x = 0;
    float y = 0;

    auto operator<=>(const Vec&) const = default;
};

constexpr Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec operator*(Vec a, float factor) {
    return {a.x * factor, a.y * factor};
}
constexpr float Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
constexpr Vec LeftOf(Vec a) {
    return {-a.y, a.x};
}
constexpr float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr Vec Mix(Vec a, Vec b, float t) {
    return a + (b - a) * t;
}

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

inline float Length(Vec a) {
    return std::sqrt(Dot(a, a));
}
inline Vec Heading(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}
inline float AngleOf(Vec a) {
    return std::atan2(a.y, a.x) / kRadiansPerDegree;
}

// A sine wave that repeats once for each whole unit of `cycles`.
inline float Wave(float cycles) {
    return Heading(cycles * 360).y;
}

inline Vec Unit(Vec a) {
    const float length = Length(a);
    return length > 0 ? a * (1 / length) : Vec{};
}

inline Vec Turned(Vec a, float degrees) {
    const Vec axis = Heading(degrees);
    return axis * a.x + LeftOf(axis) * a.y;
}

// Where a part sits: its own coordinates are stretched, turned and then moved to the origin.
struct Placement {
    Vec origin;
    float angle = 0;
    Vec stretch{1, 1};

    Vec operator()(Vec local) const { return origin + Turned({local.x * stretch.x, local.y * stretch.y}, angle); }
};

// An upright rectangle that grows to hold what is added to it.
struct Extent {
    Vec low{1e6F, 1e6F};
    Vec high{-1e6F, -1e6F};

    void Add(Vec point, float radius = 0) {
        low = {std::min(low.x, point.x - radius), std::min(low.y, point.y - radius)};
        high = {std::max(high.x, point.x + radius), std::max(high.y, point.y + radius)};
    }
    bool IsEmpty() const { return high.x < low.x; }
    Vec Size() const { return high - low; }
    Vec Centre() const { return Mix(low, high, 0.5F); }
};

}  // namespace content
