/*
 * Multiplies each corner's colour by a light that depends on how deep the corner lies in the
 * stage. The loaded stage picks a ramp, the corner's depth is clamped to that ramp, and its share
 * of the way from low to high blends the two end colours.
 */
#include "battle/presentation/height_tint.h"

#include <algorithm>
#include <array>

#include "base/math.h"
#include "battle/camera/camera.h"
#include "battle/stage/bg_disp.h"
#include "gfx/argb.h"

namespace {

using Rgb = std::array<float, 3>;

// The light between two depths, which are measured down from the top of the stage.
struct TintRamp {
    float low;
    float high;
    Rgb atLow;
    Rgb atHigh;
};

// The stage id is the index, so the rows must keep the order of the ids. Each row needs low below
// high, because TintByHeight divides by the difference.
constexpr std::array<TintRamp, kStageLayoutCount> kTintRamps{{
    {256, 1792, {255, 255, 232}, {224, 224, 224}},
    {0, 1536, {140, 120, 160}, {232, 232, 220}},
    {256, 1792, {255, 239, 218}, {255, 239, 218}},
    {512, 1280, {248, 218, 218}, {211, 190, 190}},
    {0, 1280, {216, 240, 208}, {255, 255, 232}},
    {1280, 1536, {255, 255, 255}, {160, 160, 160}},
    {1280, 1536, {245, 229, 245}, {245, 229, 245}},
    {1280, 1536, {255, 255, 255}, {160, 160, 160}},
    {768, 1280, {221, 226, 206}, {245, 255, 239}},
    {1280, 1536, {255, 255, 255}, {160, 160, 160}},
    {1024, 1536, {255, 255, 232}, {232, 232, 232}},
    {0, 1280, {210, 210, 210}, {255, 255, 255}},
    {256, 1792, {255, 245, 232}, {255, 245, 232}},
    {256, 1792, {255, 236, 231}, {239, 231, 218}},
    {1024, 1536, {242, 247, 255}, {242, 255, 242}},
}};

std::uint32_t Tint(std::uint32_t colour, const TintRamp& ramp, float share) {
    std::uint32_t tinted = colour & kArgbBlack;
    for (int channel = 0; channel < 3; ++channel) {
        const int shift = 16 - 8 * channel;
        const auto light =
            ToInt<std::uint8_t>(ramp.atLow[channel] + (ramp.atHigh[channel] - ramp.atLow[channel]) * share);
        // Light is at most 255, so a channel can darken but not brighten. In the first row a depth
        // of 1024 is a share of 0.5, the blue light is 228, and a blue of 128 becomes 114.
        tinted |= (colour >> shift & 0xFF) * light / 0xFF << shift;
    }
    return tinted;
}

}  // namespace

void TintByHeight(std::span<QuadVertex, 4> quad) {
    const StageId stage = GetBgDisp().GetStage();
    // Without a stage there is no row to index, and the quad keeps its colours.
    if (stage == kNoStageLoaded) return;
    const TintRamp& ramp = kTintRamps[stage];
    for (QuadVertex& vertex : quad) {
        const float depth = std::clamp(kStageHeight - ScreenToWorld(0.0f, vertex.y, 0.0f).y, ramp.low, ramp.high);
        vertex.color = Tint(vertex.color, ramp, (depth - ramp.low) / (ramp.high - ramp.low));
    }
}
