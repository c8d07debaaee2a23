// Tollan: a boxer who gets in close and stays there.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 0.86F, .torso = 1.02F, .arms = 1.12F, .girth = 1.22F, .armGirth = 1.3F, .legGirth = 1.12F},
    .style = Style::Fists,
    .bladed = false,
    .legs = legs::kWide,
    .trunk = {14, 0, 0.1F, {-62, 0.5F}, 0, {-12, 0.66F}, 0, 0},
    .salute = {legs::kWide, {6, 0, 0.3F, {-34, 0.62F}, 0, {-50, 0.42F}, 0, 0}},
    .victory = {legs::kStance, {-8, -16, 0, {118, 0.9F}, 90, {62, 0.85F}, 90, 0}},
    .walkSpeed = 5.8F,
    .jumpHeight = 290,
    .power = 108,
};

}  // namespace

Design TollanDesign() {
    Design design(kTollan, kBody, CpuStyle::Rushdown);
    design.trait = "Short arms and heavy hands. Once he is close, there is always another punch coming.";
    design.Special({"Noon Strike", QuarterForward, "A dashing straight that rings the opponent off the wall."}, Rushing({.stroke = {swing::kCross, feet::kLunge}, .hit = {17, Impact::WallSlam}, .distance = 220, .aura = Sprite{Glyph::Ring, {1.2F, 1.4F}, {200, 150}}}));
    design.Special({"Belfry Upper", ZigzagForward, "An invincible uppercut."}, Rising({.swing = swing::kUppercut, .drift = 5}));
    design.Special({"Carillon", QuarterBack, "A peal of punches that is hard to punish."}, Flurrying({.strokes = {{swing::kCross}, {swing::kOffSlash}}, .finisher = {swing::kHook, feet::kLunge}, .hits = 4, .startup = 8, .recovery = 18, .advance = 4.5F}));
    design.Super({"Twelve Bells", DoubleQuarterForward, "Strikes every hour of the clock."}, Onslaught({.stroke = {swing::kCross, feet::kLunge}, .hit = {10}, .distance = 420}, {.strokes = {{swing::kCross}, {swing::kOffSlash}, {swing::kUppercut}}, .finisher = {swing::kHook, feet::kLunge}, .hit = {52, Impact::Finisher}, .hits = 11}));
    return design;
}

}  // namespace content
