/*
 * Works out the tracks of sparks and charms from each piece's number and shows them for one frame.
 * Nothing is remembered between calls: Varied scatters the values, OnRay turns them into
 * positions, and a piece gets the same path again on every call. The functions only show and place
 * elements of kRun, so the caller hides the run before them and draws it afterwards. Both charm
 * effects start from the same element, so they cannot share one draw.
 */
#include "battle/interface/call_effects.h"

#include "base/math.h"
#include "battle/interface/message_layout.h"

namespace call_effect {
namespace {

constexpr int kCenterX = 320;
constexpr int kCaptionY = 217;
constexpr int kFightY = 248;
constexpr int kFallingCharms = 13;

PairKey Key(int frame, int a, int b) {
    return {static_cast<int16_t>(frame), static_cast<int16_t>(a), static_cast<int16_t>(b)};
}
ValueKey Key(int frame, int value) {
    return {static_cast<int16_t>(frame), static_cast<int16_t>(value)};
}

// A value from `low` up to `low + range - 1` that jumps about from one piece to the next.
int Varied(int piece, int low, int range) {
    constexpr int kStride = 37;
    // The remainder is taken before `low` is added, so the result stays in its range. Piece 0
    // gives 1 * 37 * 37 = 1369; with low 70 and range 53 that is 70 + 44 = 114.
    return low + (piece + 1) * (piece + kStride) * kStride % range;
}

// A point on the piece's own ray, on an oval as flat as a caption.
PairKey OnRay(int frame, int piece, int pieces, int centerY, int reach) {
    constexpr float kFlatness = 0.6f;
    const int angle = piece * kFullTurn / pieces + Varied(piece, 0, 19);
    // A share of the reach from 70 to 122 percent, which keeps the pieces from forming a neat
    // ring. Piece 0 with a reach of 130 gets 130 * 114 / 100 = 148.
    const int distance = reach * Varied(piece, 70, 53) / 100;
    return Key(frame, kCenterX + ToInt(distance * CosDeg(angle)),
               centerY + ToInt(distance * kFlatness * SinDeg(angle)));
}

}  // namespace

void ShowFinishSparks(int frame, SparkFade fade) {
    // Read from 50 down to 0, this fades in until 10 and out again at the middle.
    static constexpr KeyList<ValueKey> kGathering = {{0, 0}, {10, 100}, {50, 0}};
    static constexpr KeyList<ValueKey> kScattering = {{6, 0}, {14, 100}, {50, 0}};
    for (int spark = 0; spark < kSparks; ++spark) {
        const auto at = [&](int time, int reach) { return OnRay(time, spark, kSparks, kCaptionY, reach); };
        const Motion motion = {.position = {at(0, 0), at(12, 130), at(28, 240), at(50, 310)},
                               .alpha = fade == SparkFade::Gathering ? kGathering : kScattering};
        AnimateCentered(kRun[kFirstSpark + spark].Show(), motion, frame);
    }
}

void ShowFightSparks(int frame) {
    for (int spark = 0; spark < kSparks; ++spark) {
        const auto at = [&](int time, int reach) { return OnRay(time, spark, kSparks, kFightY, reach); };
        const Motion motion = {.position = {at(85, 90), at(95, 230), at(115, 320)},
                               .alpha = {{84, 0}, {87, 100}, {115, 0}}};
        AnimateCentered(kRun[kFirstSpark + spark].Show(), motion, frame);
    }
}

void ShowBurstingCharms(int frame) {
    constexpr float kCharmScale = 0.4f;
    constexpr int kPerWave = kCharms / 2;
    for (int charm = 0; charm < kCharms; ++charm) {
        const bool isSecondWave = charm >= kPerWave;
        const int start = isSecondWave ? 30 : 20;
        const int reach = isSecondWave ? 230 : 350;
        const auto at = [&](int time, int distance) {
            // The second wave's numbers run on from 12, a full turn further, so charm 12 has the
            // same base direction as charm 0 and differs only by Varied.
            return OnRay(start + time, charm, kPerWave, kCaptionY, distance);
        };
        const Motion motion = {.position = {at(0, 0), at(14, reach * 2 / 3), at(70, reach)},
                               .angle = {Key(start, 0), Key(start + 70, Varied(charm, -400, 801))},
                               .alpha = {Key(start, 0), Key(start + 3, 100), Key(start + 50, 100), Key(start + 70, 0)}};
        LayoutElement& element = kRun[kFirstCharm + charm].Show();
        if (charm < kLargeCharms) element.SetScale(kCharmScale);
        AnimateCentered(element, motion, frame);
    }
}

void ShowFallingCharms(int frame) {
    constexpr int kColumnWidth = 50;
    constexpr int kAboveScreen = -60;
    constexpr int kFallPerSwing = 150;
    for (int charm = 0; charm < kFallingCharms; ++charm) {
        const int start = Varied(charm, 0, 31);
        const int swingFrames = Varied(charm, 22, 13);
        const auto sway = [&](int swing) { return (swing + charm) % 2 == 0 ? 1 : -1; };
        const auto at = [&](int swing) {
            // Charm 0 starts at frame 5 and takes 26 frames a swing: it is at (48, -60) on frame
            // 5, (-8, 90) on frame 31 and (48, 540) on frame 109.
            return Key(start + swing * swingFrames, charm * kColumnWidth + 20 + sway(swing) * 28,
                       kAboveScreen + swing * kFallPerSwing);
        };
        const auto tilt = [&](int swing) { return Key(start + swing * swingFrames, sway(swing) * 50); };
        const int size = Varied(charm, 30, 29);
        LayoutElement& element = kRun[kFirstCharm + charm].Show();
        // This motion has no alpha track, so the colour is set here and not left as an earlier
        // effect had it.
        element.color = kArgbWhite;
        AnimateCentered(element,
                        {.position = {at(0), at(1), at(2), at(3), at(4)},
                         .scale = {Key(0, size, size)},
                         .angle = {tilt(0), tilt(1), tilt(2), tilt(3), tilt(4)}},
                        frame);
    }
}

}  // namespace call_effect
