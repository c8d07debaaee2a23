/*
 * Builds holds as programs of paired steps, each naming what the victim undergoes and a clip for
 * the attacker. AddHold appends one program to the design: a seizure, then a wind-up step and a
 * strike step for each blow, then a recovery that hands control back. SeizeFallen turns an extra
 * box into one that binds a fallen opponent and adds the matching program the first time. Both
 * change the design they are given, clips included.
 */
#include "content/fighters/kit/holds.h"

#include <array>

#include "effect/effect_ids.h"

namespace content {
namespace {

constexpr int kSeizeTicks = 12;
constexpr int kBlowTicks = 8;
constexpr int kLetGoTicks = 20;
constexpr int kSweepTicks = 2;
constexpr auto kSweepSteps = std::to_array({0.45F});

// One past the highest number in use, so gaps are not refilled: steps of programs 0, 0 and 2 give
// 3, and no steps give 0.
int NextProgram(const Design& design) {
    int next = 0;
    for (const PairSeqStep& step : design.pairSteps)
        next = std::max(next, step.program + 1);
    return next;
}

// The weapon's path from the wind-up into the strike, drawn out over a few frames.
Clip SweepInto(const Body& body, const Stroke& stroke, const Frame& strike) {
    const StrokePoses poses = PosesOf(body, stroke);
    Clip clip;
    for (const float along : kSweepSteps)
        clip.Add({kSweepTicks, Blend(poses.ready, poses.strike, along)});
    clip.Add(strike);
    return clip;
}

}  // namespace

int AddHold(Design& design, const std::vector<HoldBlow>& blows, Grade grade, std::optional<int> program,
            PairFollowUp release) {
    const Body& body = design.body;
    const int number = program.value_or(NextProgram(design));
    const auto addStep = [&](Held victim, Clip clip, std::optional<int> act = {}) -> PairSeqStep& {
        // The attacker is invincible in every frame of the hold, recovery included.
        for (Frame& frame : clip.frames)
            frame.Invincible();
        return design.pairSteps.emplace_back(PairSeqStep{
            .program = static_cast<std::uint8_t>(number),
            .victim = {static_cast<std::int16_t>(victim)},
            .attacker = {static_cast<std::int16_t>(design.AddClip(std::move(clip), act)), PairEnd::ActEnd},
            .flags = {.followAttacker = true, .keepMotion = true},
        });
    };

    const Pose seizing = PosesOf(body, {swing::kGrab, feet::kPlanted}).strike;
    PairSeqStep& first = addStep(Held::Clutched, {Frame(kSeizeTicks, seizing).Playing(Sfx::Grab)});
    // Set before the next step is appended, since growing the list could invalidate this
    // reference.
    first.flags.snapToAttacker = first.flags.takeOverAttacker = true;

    for (const HoldBlow& blow : blows) {
        const bool slams = blow.result == Held::Dashed;
        addStep(slams ? Held::Hoisted : Held::Clutched, WindUp(body, blow.stroke, blow.windUp));
        Frame strike = Strike(body, blow.stroke, kBlowTicks).Playing(Sfx::Slam).Quaking(slams ? 5 : 2);
        strike.Effect(slams ? EffectId::kGroundCrash : EffectId::kHeavyImpact, slams ? Vec{170, 0} : Vec{130, 170});
        const Clip struck = blow.act ? SweepInto(body, blow.stroke, strike) : Clip{strike};
        addStep(blow.result, struck, blow.act).damage =
            static_cast<std::int16_t>(design.Scaled(grade.Damage(blow.damage)));
    }

    // There must be at least one blow: the recovery takes both its victim state and its stroke
    // from the last one.
    PairSeqStep& last = addStep(blows.back().result, Recover(body, blows.back().stroke, kLetGoTicks));
    last.victim.followUp = release;
    last.attacker.end = PairEnd::None;
    last.attacker.followUp = PairFollowUp::ThenNeutral;
    last.flags = {.last = true, .followAttacker = true, .keepMotion = true};
    return number;
}

BoxAttr& SeizeFallen(Design& design, BoxType type, const Hit& blow, const std::vector<HoldBlow>& blows, Grade grade) {
    BoxAttr& box = design.ExtraBox(type);
    // The kind doubles as the mark that the hold exists. A later call leaves the attributes and
    // steps alone, so the program is not appended twice.
    if (box.kind != BoxKind::BindDown) {
        box = AttributesOf(blow);
        box.kind = BoxKind::BindDown;
        AddHold(design, blows, grade, type - BoxType::FirstCharaExtra);
    }
    return box;
}

}  // namespace content
