// Presets give a fresh effect object its motion and its ramps, with a random spread.
#pragma once

class CTcb;

inline constexpr int kEffectPresetCount = 166;

// The children of a spray slow to rest, shrink or fade away in so many frames.
inline constexpr float kSprayFrames = 24.0f;

// The first kind of each family; the kinds of a family differ in direction.
namespace Preset {
inline constexpr int kFlakeOnGround = 0;
inline constexpr int kFlake = 1;
inline constexpr int kSwellingFlash = 2;
inline constexpr int kShrinkingFlash = 3;
inline constexpr int kStill = 4;
inline constexpr int kDebris = 5;
inline constexpr int kBeamWithSpray = 6;
inline constexpr int kSlashGlow = 7;
inline constexpr int kSlashCore = 20;
inline constexpr int kBluntRing = 33;
inline constexpr int kThrustRing = 34;
inline constexpr int kThrustCore = 47;
inline constexpr int kBluntGlow = 60;
inline constexpr int kThrustGlow = 61;
inline constexpr int kBackThrustCore = 74;
inline constexpr int kBluntCore = 87;
inline constexpr int kIncomingStreak = 88;
inline constexpr int kStillAlias = 89;
inline constexpr int kTwinBurst = 91;
inline constexpr int kTiltedRings = 93;
inline constexpr int kCrossFlare = 96;
inline constexpr int kColdBurst = 100;
inline constexpr int kSparkSpray = 106;
inline constexpr int kBurstSpray = 114;
inline constexpr int kLowArc = 122;
inline constexpr int kHighArc = 124;
inline constexpr int kPulsingSpray = 127;
inline constexpr int kGatherSideways = 135;
inline constexpr int kGatherRising = 137;
inline constexpr int kGatherNear = 139;
inline constexpr int kGatherFar = 151;
inline constexpr int kRisingSmoke = 163;
inline constexpr int kTumblingMote = 164;
inline constexpr int kTwinkle = 165;
}  // namespace Preset

// Any kind outside the table only stops the object.
void SetupEffectPreset(CTcb& object, int kind, float scale);

// The end test of a preset object; counts its lifetime down, so it runs once a frame.
bool IsEffectPresetDone(CTcb& object);
