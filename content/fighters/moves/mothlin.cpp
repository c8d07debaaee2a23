// Mothlin: a small flier who stays out of reach.
#include <array>
#include <stdexcept>

#include "content/fighters/kit/boxes.h"
#include "content/fighters/kit/holds.h"
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 0.7F,
              .torso = 0.72F,
              .arms = 0.76F,
              .girth = 0.76F,
              .armGirth = 0.72F,
              .legGirth = 0.7F,
              .head = 1.08F,
              .weaponLength = 140},
    .style = Style::Rapier,
    .gait = Gait::Floating,
    .legs = legs::kFloating,
    .trunk = {8, 0, 0.3F, {-66, 0.7F}, -14, {-50, 0.55F}, 0, 0},
    .salute = {legs::kFloating, trunk::kSalute},
    .victory = {legs::kFloating, trunk::kTriumph},
    .power = 94,
};

// Her hook takes this command, in the air, as the hover rather than a special move, and names this act for it.
constexpr int kHoverCommand = 22;
constexpr int kHoverAct = 49;

constexpr Sprite kDust{Glyph::Cloud, {1.4F, 1.2F}, {}, 0, 0.85F};

// Wings beating on the spot.
Clip HoverClip(const Body& body) {
    const Pose up{legs::kFloating, trunk::kSoar};
    const Pose down = Blend(up, body.Stance(), 0.5F);
    Clip clip;
    clip.Ease(up, down, 3, 3).Ease(down, up, 3, 3);
    return clip.Looping();
}

// The hover is a command like a special move, but its program never runs.
void AddHover(Design& design) {
    if (static_cast<int>(design.moves.back().firstCommand + design.moves.back().versions.size()) != kHoverCommand) {
        throw std::logic_error("Mothlin's hover must be her twenty-third command");
    }
    design.AddClip(HoverClip(design.body), kHoverAct);
    design.Special({.name = "Hover",
                    .motion = CommandMotion::DownUp,
                    .note = "In the air: hangs there, drifting with the stick, while the BG gauge lasts. Up climbs, "
                            "down lets go.",
                    .inAir = true,
                    .tap = Tap{CommandStick::UpHeld, CommandButton::AB}},
                   Gesturing({}));
}

// While her body plays this act, the dust that she kicks up is blown straight back by her wings.
constexpr int kWingBeatAct = 637;

// The B version of the cloud is flung with a beat of the wings, whose wind throws dust out behind her.
Technique WingBeating(const Technique& firing) {
    return {firing.role, [=](Design& design, Grade grade) {
                Script script = firing.build(design, grade);
                if (grade.strength != 1 || grade.isSuper) return script;
                design.PinAct(script.front(), kWingBeatAct);
                std::vector<Frame>& frames = design.clips.at(kWingBeatAct).frames;
                const int firstShot = MakeFrameEvent(FrameEventKind::CharaProjectile, 0);
                const auto cast = std::ranges::find_if(frames, [&](const Frame& frame) {
                    return frame.key.frameEvent >= firstShot && frame.key.frameEvent < firstShot + kFrameEventsPerKind;
                });
                if (cast + 1 < frames.end()) (cast + 1)->Effect(EffectId::kDashDust, {-30, 0});
                return script;
            }};
}

// Where her dive comes down she drives the needle into the floor ahead, and an opponent lying there is pinned and
// stitched: each strength with its own box and hold. A standing opponent is not touched by it.
constexpr std::array kPinBoxes{BoxType::FirstCharaExtra + 3, BoxType::FirstCharaExtra + 4,
                               BoxType::FirstCharaExtra + 7};
constexpr Stroke kFloorStab{swing::kPlunge, feet::kLowLunge};
constexpr int kStabTicks = 4;
constexpr int kStabDamage = 4;
constexpr int kFloorReachHeight = 60;

Frame FloorStab(Design& design, Grade grade) {
    const BoxType box = kPinBoxes.at(static_cast<std::size_t>(grade.strength));
    const Hit stab{.damage = kStabDamage, .impact = Impact::Spike, .essence = Essence::Blade, .type = box};
    const std::vector<HoldBlow> stitches{{{swing::kPlunge, feet::kPlanted}, 5},
                                         {{swing::kPoke, feet::kPlanted}, 4},
                                         {{swing::kSkewer, feet::kLunge}, 7}};
    SeizeFallen(design, box, stab, stitches, grade);
    Frame frame = Strike(design.body, kFloorStab, kStabTicks, stab);
    Area reach = HitArea(frame, design.body.build);
    reach.y = 0;
    reach.height = kFloorReachHeight;
    frame.hit->area = reach;
    return frame.Stopping();
}

// The stab belongs to the dive's own act: a landing cuts short a move whose act has ended in the air, so a step of
// its own would never be played.
Technique PinDiving(const Technique& dropping) {
    return {dropping.role, [=](Design& design, Grade grade) {
                Script script = dropping.build(design, grade);
                std::vector<Frame>& dive = design.clips.at(script.back().act).frames;
                const auto landing = std::ranges::find_if(dive, [](const Frame& f) { return f.hit.has_value(); }) + 1;
                dive.insert(landing, FloorStab(design, grade));
                return script;
            }};
}

}  // namespace

Design MothlinDesign() {
    Design design(kMothlin, kBody, CpuStyle::Zoner);
    design.trait =
        "A small flier who keeps out of reach. She hangs in the air at will and rains dust and needles "
        "from above; on the ground she is frail.";
    design.Special({.name = "Wing Dust",
                    .motion = QuarterForward,
                    .note = "A slow cloud of dust that drifts across the stage and hangs in the way.",
                    .limitGroup = 0},
                   WingBeating(Firing({.stroke = {swing::kPalm, feet::kStep},
                                       .shot = {.look = kDust,
                                                .hit = {12, Impact::Shot, Guard::Any, Essence::Energy},
                                                .size = {110, 90},
                                                .velocity = {4, 0},
                                                .lifetime = 75},
                                       .startup = 12,
                                       .recovery = 22,
                                       .places = {{110, 150}}})));
    design.Special({.name = "Dust Fall",
                    .motion = QuarterForward,
                    .note = "In the air: scatters dust down at an angle, onto a fighter who comes in under her.",
                    .inAir = true,
                    .limitGroup = 0},
                   Firing({.stroke = {swing::kPalm, feet::kAir},
                           .shot = {.look = kDust,
                                    .hit = {11, Impact::Shot, Guard::Any, Essence::Energy},
                                    .size = {100, 90},
                                    .velocity = {6, -5}},
                           .startup = 10,
                           .recovery = 18}));
    design.Special({"Updraught", ZigzagForward, "Rises on a gust, needle first: an invincible answer to a jump."},
                   Rising({.swing = swing::kSkewer, .feet = feet::kFlight, .height = 170, .drift = 2}));
    design.Special(
        {.name = "Pin Dive",
         .motion = QuarterBack,
         .note =
             "In the air: dives needle first; it must be guarded high. Where she lands the needle goes into the floor, "
             "and a fighter lying there is pinned and stitched.",
         .inAir = true},
        PinDiving(Dropping({.stroke = {swing::kPlunge, feet::kDive},
                            .hit = {16, Impact::Spike, Guard::High, Essence::Blade},
                            .hop = std::nullopt,
                            .dive = {9, -15},
                            .recovery = 18})));
    design.Super({"To the Flame", DoubleQuarterForward, "Darts in and stitches the opponent with the needle."},
                 Onslaught({.stroke = {swing::kThrust, feet::kLunge}, .hit = {10}, .distance = 420},
                           {.strokes = {{swing::kThrust}, {swing::kPoke}, {swing::kSkewer}},
                            .finisher = {swing::kThrust, feet::kLunge},
                            .hit = {50, Impact::Finisher},
                            .hits = 9,
                            .pace = 4}));
    AddHover(design);
    design.Super({"Lamp Dance", DoubleQuarterBack, "Five lamps of moth light wheel out and fall on the opponent."},
                 Firing({.stroke = {swing::kRaise, feet::kPlanted},
                         .shot = {.look = {Glyph::Orb, {1, 1}},
                                  .hit = {46, Impact::Blast, Guard::Any, Essence::Fire},
                                  .size = {80, 80},
                                  .velocity = {9, -2}},
                         .recovery = 30,
                         .places = {{60, 330}, {130, 300}, {190, 250}, {230, 190}, {250, 120}},
                         .interval = 5}));
    return design;
}

}  // namespace content
