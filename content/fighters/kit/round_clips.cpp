/*
 * Builds the clips that frame a round: intro, victory, defeat, draw and power-up, most of them
 * poses held while the cloth moves. AllClips then puts a fighter's whole table together. Its order
 * matters, because a later step overwrites what an earlier one stored under the same act, and
 * AddRoundClips reads an act that has to be there already.
 */
#include "act/act_ids.h"
#include "content/fighters/kit/common_clips.h"
#include "effect/effect_ids.h"

namespace content {
namespace {

using namespace BodyAct;

// Holds a pose while its cloth ripples.
Clip Fluttering(const Pose& pose, int ticks, Vec wind = {-0.9F, 0.2F}) {
    constexpr int kSteps = 6;
    constexpr int kBeat = 5;
    Clip clip;
    // `ticks` is rounded down to whole beats, so 40 gives 8 frames. It has to be at least 5, as
    // callers dress the first frame. The phase goes from 0 to 5/6 and starts again after 30 ticks.
    for (int beat = 0; beat < ticks / kBeat; ++beat)
        clip.Add({kBeat, Blown(pose, wind, static_cast<float>(beat % kSteps) / kSteps)});
    return clip;
}

// The talis kneels lifeless until its talisman wakes it.
Clip Intro(const Body& body) {
    const Pose dormant = Blown({legs::kKneel, trunk::kSlumped}, {-0.1F, 0});
    Pose stirring = dormant;
    stirring.trunk.nod = -6;
    stirring.trunk.lean -= 8;
    Clip clip{{20, dormant},
              Frame(8, dormant).Effect(EffectId::kAwakening).Playing(Sfx::Awaken),
              Frame(12, stirring).Effect(EffectId::kGlint, Solve(stirring, body.build).face)};
    clip.Ease(stirring, body.salute, 4, 4);
    Clip salute = Fluttering(body.salute, 40);
    salute.frames.front().Saying(Cry::Intro);
    return clip.Append(salute).Ease(body.salute, body.Stance(), 3, 4);
}

Clip Dejection(const Body& body) {
    const Pose slumped = Blown({legs::kNarrow, trunk::kSlumped}, {-0.2F, 0});
    Clip clip;
    // Add answers the new frame and not the clip, so the cry goes on the held pose, and the way
    // back needs a statement of its own.
    clip.Ease(body.Stance(), slumped, 3, 6).Add({60, slumped}).Saying(Cry::Lose);
    return clip.Ease(slumped, body.Stance(), 3, 4);
}

void AddPowerUpClips(ClipTable& table, const Body& body) {
    const Pose gathered = Blown({legs::kDipped, trunk::kGather}, {0.3F, 0.2F});
    const Pose blazing{legs::kWide, trunk::kExult};
    table[kPowerUp] = {Frame(4, Blend(body.Stance(), gathered, 0.6F)).Playing(Sfx::Charge),
                       Frame(18, gathered).Particles(CommonParticle::kGatherLight, {0, 150})};
    Clip& end = table[kPowerUpEnd] = Fluttering(blazing, 30, {-0.6F, 1.3F});
    end.frames[0].Effect(EffectId::kLightPillar).Saying(Cry::PowerUp);
    // 30 ticks make six beats, so a second frame exists to carry the blast.
    end.frames[1].Playing(Sfx::Blast).Quaking(3);
    end.Ease(blazing, body.Stance(), 1, 4);
    // Runs after the easing back to the stance, so that those frames are invincible and freeze the
    // game as well.
    for (const int act : {kPowerUp, kPowerUpEnd}) {
        for (Frame& frame : table[act].frames)
            frame.Invincible().With(KeyFlag::Freeze);
    }
}

}  // namespace

Clip VictoryClip(const Body& body, int holdTicks) {
    const Pose dip = Blend(body.Stance(), {legs::kDipped, trunk::kGather}, 0.6F);
    Clip clip{{6, dip}};
    clip.Ease(dip, body.victory, 3, 3);
    Clip held = Fluttering(body.victory, holdTicks);
    // The solved tip is the weapon's end or, for a build without a weapon, the knuckles, so the
    // glint fits either.
    held.frames.front().Effect(EffectId::kGlint, Solve(body.victory, body.build).main.tip).Saying(Cry::Win);
    return clip.Append(held);
}

void AddRoundClips(ClipTable& table, const Body& body) {
    table[kIntro] = table[kStoryIntro] = Intro(body);
    table[kStandBy] = VictoryClip(body, 120).Ease(body.victory, body.Stance(), 3, 4);
    // `at` throws if the act is missing, so the movement clips must be in the table first.
    table[kStandByTurn] = table.at(kTurnStanding);
    for (const int act : {kRoundLossPose, kMatchLossPose, kDrawPose, kLostByDrawPose})
        table[act] = Dejection(body);
    AddPowerUpClips(table, body);
}

ClipTable AllClips(const Design& design) {
    ClipTable table;
    AddMovementClips(table, design);
    AddReactionClips(table, design.body);
    AddNormalClips(table, design);
    AddThrowClips(table, design);
    AddRoundClips(table, design.body);
    table[kEmpty] = table[kHitWatcher] = {Frame(2)};
    // Comes last, so that a design's own clip replaces the common one for the same act.
    for (const auto& [act, clip] : design.clips)
        table[act] = clip;
    return table;
}

}  // namespace content
