/*
 * Finds the sector of a vector by holding |x| against |y| times a fixed slope, or by the cosine of
 * its angle to the vertical. GetDirection negates x for a mirrored object and hands over to one
 * function per scheme. Where sectors are centred on the axes, the functions count steps away from
 * the vertical and SectorFromVertical carries that count into the right quadrant.
 */
#include "act/direction.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float kTan60 = 1.7320508f;
constexpr float kCos22Half = 0.92388f;
constexpr float kCos67Half = 0.38268f;
constexpr float kEightSectorSlope = 0.6f;
// Leans of about 14, 31, 58 and 76 degrees from the vertical, so the sectors are not equally wide.
constexpr std::array kSixteenSectorSlopes{0.25f, 0.6f, 1.6f, 4.0f};

bool IsZero(float x, float y) {
    return x == 0 && y == 0;
}

// Whether the vector leans at least so far from the vertical.
bool Leans(float x, float y, float slope) {
    return std::abs(x) >= slope * std::abs(y);
}

// For schemes whose sectors are centred on the axes: the sector that lies so many steps from the vertical.
int SectorFromVertical(float x, float y, int steps, int sectorCount) {
    const int half = sectorCount / 2;
    // In sixteen sectors (-1, -1) passes two slopes: 8 - 2 = 6 clockwise, then 16 - 6 = 10. The
    // remainder brings a vector just left of straight up back to 0.
    const int clockwise = y >= 0 ? steps : half - steps;
    return x >= 0 ? clockwise : (sectorCount - clockwise) % sectorCount;
}

}  // namespace

int GetDirection(float x, float y, bool mirrored, SectorScheme scheme) {
    const float forward = mirrored ? -x : x;
    switch (scheme) {
        case SectorScheme::Two: return GetDirection2(forward);
        case SectorScheme::Three: return GetDirection3(forward, y);
        case SectorScheme::Six: return GetDirection6(forward, y);
        case SectorScheme::Eight: return GetDirection8(forward, y);
        case SectorScheme::EightEven: return GetDirection8Even(x, y);
        case SectorScheme::Sixteen: return GetDirection16(forward, y);
    }
    return -1;
}

int GetDirection2(float x) {
    return x < 0 ? 1 : 0;
}

int GetDirection3(float x, float y) {
    // With y at 0 this holds for any x, so the zero vector counts as sideways.
    if (Leans(x, y, kTan60)) return 1;
    return y > 0 ? 0 : 2;
}

int GetDirection6(float x, float y) {
    const int fromTop = GetDirection3(x, y);
    // The left side is numbered 3 to 5 from the bottom up. An x of 0 belongs to it, so straight up
    // is 5.
    return x > 0 ? fromTop : 5 - fromTop;
}

int GetDirection8(float x, float y) {
    if (IsZero(x, y)) return 0;
    const bool sideways = Leans(x, y, kEightSectorSlope);
    if (x >= 0) return y >= 0 ? (sideways ? 1 : 0) : (sideways ? 2 : 3);
    return y <= 0 ? (sideways ? 5 : 4) : (sideways ? 6 : 7);
}

int GetDirection8Even(float x, float y) {
    // Without this the cosine below would divide 0 by 0.
    if (IsZero(x, y)) return 0;
    const float cosine = std::abs(y) / std::sqrt(x * x + y * y);
    const int steps = cosine < kCos67Half ? 2 : cosine < kCos22Half ? 1 : 0;
    return SectorFromVertical(x, y, steps, 8);
}

int GetDirection16(float x, float y) {
    if (IsZero(x, y)) return 0;
    const auto steps = std::ranges::count_if(kSixteenSectorSlopes, [&](float slope) { return Leans(x, y, slope); });
    return SectorFromVertical(x, y, static_cast<int>(steps), 16);
}
