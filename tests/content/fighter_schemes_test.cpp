// In a match between two of the same fighter, each wears its own colour scheme: any two must tell apart at a glance.
#include <gtest/gtest.h>

#include <cmath>

#include "content/fighters/art/look.h"
#include "content/fighters/art/tone_image.h"
#include "content/fighters/kit/common_clips.h"
#include "content/fighters/roster.h"
#include "tests/roster/every_fighter.h"

namespace {

using namespace content;

struct Lab {
    float l = 0;
    float a = 0;
    float b = 0;
};

float Linear(std::uint32_t channel) {
    const float value = static_cast<float>(channel & 0xFF) / 255;
    return value <= 0.04045F ? value / 12.92F : std::pow((value + 0.055F) / 1.055F, 2.4F);
}

// CIELAB under daylight, in which a distance of about 2 is the smallest that the eye notices.
Lab ToLab(std::uint32_t rgb) {
    const float r = Linear(rgb >> 16);
    const float g = Linear(rgb >> 8);
    const float b = Linear(rgb);
    const auto f = [](float t) { return t > 0.008856F ? std::cbrt(t) : 7.787F * t + 16.0F / 116; };
    const float x = f((0.4124F * r + 0.3576F * g + 0.1805F * b) / 0.95047F);
    const float y = f(0.2126F * r + 0.7152F * g + 0.0722F * b);
    const float z = f((0.0193F * r + 0.1192F * g + 0.9505F * b) / 1.08883F);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

float Distance(std::uint32_t first, std::uint32_t second) {
    const Lab p = ToLab(first);
    const Lab q = ToLab(second);
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

std::uint32_t ColourOf(const Scheme& scheme, int material) {
    const std::array<std::uint32_t, kColouredMaterials> colours{scheme.lacquer,   scheme.trim,  scheme.cloth,
                                                                scheme.sash,      scheme.glow,  scheme.brass,
                                                                scheme.porcelain, scheme.frame, scheme.steel};
    return colours.at(static_cast<std::size_t>(material));
}

// How much of the standing figure each material covers, as a share of all its colour.
std::array<float, kColouredMaterials> CoverOfStance(int chara) {
    const Design& design = *FindDesign(chara);
    const ToneImage image =
        PaintShapes(Dress(*FindLook(chara), design.body.build, *IdleClip(design.body).frames.front().pose));
    std::array<float, kColouredMaterials> cover{};
    float total = 0;
    for (const Tone& tone : image.samples) {
        if (tone.material >= kColouredMaterials) continue;
        ++cover.at(tone.material);
        ++total;
    }
    for (float& share : cover)
        share /= total;
    return cover;
}

// The mean distance between the colours of the two figures, sample by sample.
float FigureDistance(const std::array<float, kColouredMaterials>& cover, const Scheme& first, const Scheme& second) {
    float sum = 0;
    for (int material = 0; material < kColouredMaterials; ++material)
        sum += cover.at(material) * Distance(ColourOf(first, material), ColourOf(second, material));
    return sum;
}

// The mean over the figure. A scheme that only darkens or lightens another's colours (a red and a darker red are
// about 14 apart) comes to well under this; the closest pairs that still tell apart at a glance in a match, on every
// stage, come to about 30. The lit shades stand for all four, which are derived from them alike.
constexpr float kLeastFigureDistance = 25;

class FighterSchemes : public testing::TestWithParam<int> {};

TEST_P(FighterSchemes, AnyTwoDifferClearlyOverTheFigure) {
    const std::array<float, kColouredMaterials> cover = CoverOfStance(GetParam());
    const auto& schemes = FindLook(GetParam())->schemes;
    for (std::size_t i = 0; i < schemes.size(); ++i) {
        for (std::size_t j = i + 1; j < schemes.size(); ++j) {
            EXPECT_GE(FigureDistance(cover, schemes[i], schemes[j]), kLeastFigureDistance)
                << "schemes " << i << " and " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cast, FighterSchemes, EveryFighterId(), FighterName);

}  // namespace
