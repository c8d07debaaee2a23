/*
 * Turns the figures of a move into a Technique: a CPU role paired with a builder that makes the
 * script for a given grade. Each public function captures its settings by copy, so the builder
 * does not depend on the caller's object. When run, a builder strings wind-up, strike and recovery
 * frames into clips and hands them to the Design, which also collects the shots, holds and throw
 * checks that the move needs. Some builders look at what the Design already holds, so the versions
 * of one move can share an act. The helpers at the top carry the rules that several moves have in
 * common: splitting damage, grading shots, running in and landing.
 */
#include "content/fighters/kit/techniques.h"

#include "content/fighters/kit/boxes.h"
#include "effect/effect_ids.h"
#include "fighter/chara_tables.h"

namespace content {
namespace {

// Units covered per frame; RunIn divides the distance by it to find how long the running animation
// lasts.
constexpr float kRushSpeed = 24;

// Nothing interrupts a super before its first blow.
Clip Opening(const Body& body, const Stroke& stroke, int startup, Grade grade) {
    // The grade adjusts the startup first, so callers pass the plain figure with only their own
    // corrections applied.
    Clip clip = WindUp(body, stroke, grade.Startup(startup));
    if (grade.isSuper) {
        for (Frame& frame : clip.frames)
            frame.Invincible().With(KeyFlag::Darken);
    }
    return clip;
}

// The sprite is taken by value, so setting its phase leaves the move's settings untouched for the
// next blow. A prop keeps the phase it was given; other glyphs step through their phases with the
// beat and wrap around.
Frame& Adorn(Frame& frame, std::optional<Sprite> aura, int beat = 0) {
    if (!aura) return frame;
    if (aura->glyph != Glyph::Prop) aura->phase = beat % kGlyphPhases;
    return frame.Showing(*aura);
}

// The share of one of `hits` blows, which together come to the hit's damage in spite of the combo's scaling.
int ShareOf(int damage, int hits) {
    // The total is raised by 3% for each hit after the first, then split: 18 over 3 hits is 18 *
    // 106 / 300, which rounds down to 6 each. A single hit keeps its damage unchanged. The floor
    // of 1 also lifts zero, so a caller with a harmless hit must not come here.
    return std::max(damage * (100 + 3 * (hits - 1)) / (100 * hits), 1);
}

// Works on its own copy of the shot. A super skips the changes of speed, size and hit count, but
// its damage is still graded and split.
Shot Graded(Shot shot, Grade grade) {
    if (!grade.isSuper) {
        // One plain shot at a time; a charged one or a super's does not wait for it, nor does a shot that belongs to
        // a group of its own.
        shot.limited = shot.record.group == kDefaultBulletGroup;
        shot.velocity.x *= grade.Pick(1.0F, 1.45F, 1.35F);
        // The extra hit has to be counted before the damage is split below, or each hit would deal
        // too large a share. Clearing the limit here overrides the one set above.
        if (grade.IsCharged()) {
            constexpr float kLarger = 1.25F;
            shot.look.scale = shot.look.scale * kLarger;
            shot.size = shot.size * kLarger;
            ++shot.hits;
            shot.limited = false;
            if (shot.hit.impact == Impact::Shot) shot.hit.impact = Impact::Blast;
        }
    }
    // Strength 1 keeps the plain damage, as it is paid in speed instead. The test for zero keeps a
    // harmless shot harmless, since ShareOf returns at least 1.
    if (shot.hit.damage > 0) {
        shot.hit.damage = ShareOf(grade.strength == 1 ? shot.hit.damage : grade.Damage(shot.hit.damage), shot.hits);
    }
    return shot;
}

// A run of 190 lasts 190 / 24 = 7 frames, shown as 3 and then 4; taking the second half by
// subtraction loses no frame to rounding. The minimum of 4 leaves two frames for each half on a
// short run.
SeqStep RunIn(Design& design, int distance, bool throughShots, Grade grade) {
    const int ticks = std::max(static_cast<int>(static_cast<float>(distance) / kRushSpeed), 4);
    const Pose pose = Blown({{{20, 104}, {-96, 16, -70}, {60, 6, -10}}, trunk::kRun}, {-2, 0.5F});
    Clip clip{Frame(ticks / 2, pose).Effect(EffectId::kDashDust).Playing(Sfx::Dash),
              Frame(ticks - ticks / 2, Blown(pose, pose.wind, 0.5F)).Effect(EffectId::kSpeedLines, {0, 140})};
    for (Frame& frame : clip.frames) {
        if (throughShots) frame.exposure = Exposure::ProofAgainstSpecials;
        if (grade.isSuper) frame.Invincible().With(KeyFlag::Darken);
    }
    SeqStep step = design.Step(clip);
    // The step's action does the travelling, so the frames carry no speed of their own.
    step.action = SeqAction::Approach;
    step.parameter = static_cast<std::int16_t>(distance);
    return step;
}

Script RushScript(Design& design, const Rush& rush, Grade grade) {
    const Body& body = design.body;
    // Whole-number arithmetic, multiplied before it is divided: 190 becomes 190, 275 and 323 for
    // A, B and C. A super runs the plain distance.
    const int distance = grade.isSuper ? rush.distance : rush.distance * grade.Pick(100, 145, 170) / 100;
    Clip blow{Strike(body, rush.stroke, 4, rush.hit.Dealing(grade.Damage(rush.hit.damage)))};
    Adorn(blow.frames.front().Moving({9, 0}, {-1, 0}), rush.aura);
    blow.Append(Recover(body, rush.stroke, rush.recovery - (grade.IsCharged() && !grade.isSuper ? 8 : 0)));
    // Frame 1 is the first of the recovery, because the strike above is exactly one frame.
    // Stopping there ends the slide that the strike began; a longer strike would need another
    // index.
    blow.frames[1].Stopping().Effect(EffectId::kBrakeDust, {90, 0});
    // Onslaught relies on the blow being the last step, since it hangs its follow-up on it.
    return {design.Step(Opening(body, rush.stroke, grade.isSuper ? 2 : rush.startup, grade)),
            RunIn(design, distance, rush.throughShots || grade.IsCharged(), grade), design.Step(blow)};
}

// Expects the caller to have wound up for the first stroke already. It needs at least one stroke,
// and at least two hits in all, because the first frame is used below without a check.
Clip FlurryClip(const Body& body, const Flurry& flurry, Grade grade) {
    constexpr int kFinisherShares = 2;
    const int hits = flurry.hits + (grade.isSuper ? 2 * grade.level : grade.strength);
    // The finisher counts as two shares. For 20 damage and 3 hits there are 4 shares of 20 * 109 /
    // 400, or 5: two blows of 5 and a finisher of 10.
    const int share = ShareOf(grade.Damage(flurry.hit.damage), hits - 1 + kFinisherShares);
    Clip clip;
    for (int blow = 0; blow + 1 < hits; ++blow) {
        const Stroke& stroke = flurry.strokes[static_cast<std::size_t>(blow) % flurry.strokes.size()];
        // The ready pose and the strike together fill the pace, even an odd one: 5 gives 2 and 3.
        // The first blow needs no ready pose, as the wind-up leads into it.
        if (blow > 0) clip.Add({flurry.pace / 2, PosesOf(body, stroke).ready});
        const Hit hit = flurry.hit.As(Impact::Flurry).Dealing(share);
        Adorn(clip.Add(Strike(body, stroke, flurry.pace - flurry.pace / 2, hit)), flurry.aura, blow);
    }
    clip.frames.front().Moving({flurry.advance, 0});
    clip.Append(WindUp(body, flurry.finisher, grade.isSuper ? 12 : 5));
    // The reference is used up before the recovery is appended, since adding frames may move the
    // ones already there. The finisher keeps the impact of the given hit, which the blows before
    // it replace.
    Frame& last = clip.Add(Strike(body, flurry.finisher, 4, flurry.hit.Dealing(share * kFinisherShares))).Stopping();
    Adorn(last, flurry.aura);
    if (grade.isSuper) {
        last.Effect(EffectId::kEnergyBurst, {170, 160}).Quaking(6);
        clip.With(KeyFlag::Darken);
    }
    return clip.Append(Recover(body, flurry.finisher, flurry.recovery));
}

// The last 4 ticks rise out of the crouch, so `ticks` must be greater than 4; 16 gives 12 and 4.
Clip Landing(const Body& body, int ticks) {
    const Pose half = Blend(body.Stance(), body.Crouch(), 0.55F);
    Clip clip{Frame(ticks - 4, body.Crouch()).Stopping().Effect(EffectId::kLandingDust), {4, half}};
    return clip.With({KeyFlag::CounterHitWindow, KeyFlag::CpuCue});
}

// Whether a grab of the fighter already plays the act.
bool HasThrowCheck(const Design& design, int act) {
    // Grappling asks this before it pins an act, so the answer depends on which versions were
    // built earlier.
    return std::ranges::any_of(design.commandThrows, [&](const ActHitInfo& check) { return check.act == act; });
}

}  // namespace

Technique Firing(const Volley& volley) {
    const auto build = [=](Design& design, Grade grade) -> Script {
        const Body& body = design.body;
        const int shot = AddShot(design, Graded(volley.shot, grade));
        // The stroke's resting pose decides whether this is an air move; the volley has no setting
        // for it.
        const bool inAir = !IsPlanted(RestBefore(body, volley.stroke));
        std::vector<Vec> places = volley.places;
        if (places.empty()) places = {Muzzle(body, volley.stroke) + Vec{30, 0}};
        // Also moves the default place at the hand. With a reach of 50, A adds nothing, B 50 and C
        // 100.
        const Vec further{grade.isSuper ? 0 : volley.reachPerGrade * static_cast<float>(grade.strength), 0};

        Clip clip = Opening(body, volley.stroke, volley.startup - (grade.strength == 1 ? 3 : 0), grade);
        for (const Vec place : places) {
            Frame& frame = clip.Add(Strike(body, volley.stroke, places.size() > 1 ? volley.interval : 4));
            frame.Firing(shot, place + further).Playing(grade.IsCharged() ? Sfx::BigShot : Sfx::Shot);
            if (grade.isSuper) frame.With(KeyFlag::Darken).Quaking(3);
        }
        // Set before the recovery is appended, so the fighter hangs in the air while it shoots and
        // falls again afterwards.
        if (inAir) clip.With(KeyFlag::NoGravity).frames.front().Stopping();
        // Index of the first recovery frame, taken before the append. An index stays good when the
        // clip grows, where a reference might not.
        const std::size_t release = clip.frames.size();
        clip.Append(Recover(body, volley.stroke, volley.recovery));
        if (inAir) clip.frames[release].Moving({-3, 7});
        return {design.Step(clip, inAir ? SeqEnd::ActEndLandingAborts : SeqEnd::ActEnd)};
    };
    return {volley.role, build};
}

Technique Rising(const Rise& rise) {
    const auto build = [=](Design& design, Grade grade) -> Script {
        const Body& body = design.body;
        const Stroke stroke{rise.swing, rise.feet};
        const StrokePoses poses = PosesOf(body, stroke);
        const int hits = rise.hits + (grade.isSuper ? grade.level : grade.strength);
        const float gravity = -GetCharaParamF(design.id, CharaFloat::Gravity);
        // A fighter who would float is pulled down as hard as the rest, so that it keeps pace with its victim.
        constexpr float kPull = 1.5F;
        // The speed that just reaches the height against the pull, from v² = 2gh: 130 gives the
        // square root of 390, about 19.7. The grade scales the height, not the speed.
        const float speed = std::sqrt(2 * kPull * rise.height * (grade.isSuper ? 1 : grade.Pick(1.0F, 1.6F, 2.1F)));
        const Hit hit{ShareOf(grade.Damage(rise.damage), hits), Impact::Lift, Guard::Any, rise.essence};

        Clip clip = WindUp(body, stroke, grade.Pick(4, 5, 4));
        for (int blow = 0; blow < hits; ++blow) {
            Frame& frame =
                clip.Add(Strike(body, stroke, hits == 1 ? 7 : 3, blow + 1 < hits ? hit : hit.As(Impact::Skyward)));
            Adorn(frame, rise.aura, blow);
            // Stretches the box down, or cuts it, to a fixed bottom while its top stays put: y 120
            // and height 100 become y 20 and height 200. The height must be changed first, as it
            // needs the old y. The width then grows until the box reaches at least 170 ahead.
            Area area = HitArea(frame, body.build);
            area.height += area.y - (blow == 0 ? 20 : 80);
            area.y = blow == 0 ? 20 : 80;
            area.width = std::max(area.width, 170 - area.x);
            frame.hit->area = area;
        }
        // The negated gravity parameter cancels the fighter's own fall, which leaves kPull as the
        // net pull for everyone.
        clip.StrikeFrame().Moving({rise.drift, speed}, {-0.1F, gravity - kPull}).Effect(EffectId::kGroundShock);
        // Covers the frames before the strike frame, and for strength 1 and above that frame too.
        for (Frame* frame = clip.frames.data(); frame < &clip.StrikeFrame() + (grade.strength > 0 ? 1 : 0); ++frame)
            frame->Invincible();
        // The rise takes speed / kPull ticks, about 13 for the plain A version, of which half and
        // two more are spent in the follow-through: 8.
        clip.Add({static_cast<int>(speed / kPull) / 2 + 2, poses.follow});
        clip.Add({5, Blend(poses.follow, body.Falling(), 0.5F)}).With(KeyFlag::CpuCue);
        clip.Add({2, body.Falling()}).With({KeyFlag::HoldUntilLanded, KeyFlag::CounterHitWindow, KeyFlag::CpuCue});
        return {design.Step(clip.Append(Landing(body, 16)))};
    };
    return {CpuMoveRole::AntiAir, build};
}

Technique Rushing(const Rush& rush) {
    return {CpuMoveRole::Rush, [=](Design& design, Grade grade) { return RushScript(design, rush, grade); }};
}

Technique Flurrying(const Flurry& flurry) {
    const auto build = [=](Design& design, Grade grade) -> Script {
        Clip clip = Opening(design.body, flurry.strokes.front(), flurry.startup, grade);
        return {design.Step(clip.Append(FlurryClip(design.body, flurry, grade)))};
    };
    return {CpuMoveRole::Strike, build};
}

Technique Onslaught(const Rush& opener, const Flurry& flurry) {
    const auto build = [=](Design& design, Grade grade) {
        Rush rush = opener;
        // Replaces the opener's own impact, whatever the caller gave it. Opener and flurry each
        // deal their full graded damage.
        rush.hit.impact = Impact::Stagger;
        Script script = RushScript(design, rush, grade);
        Clip series = WindUp(design.body, flurry.strokes.front(), 4);
        series.frames.front().Moving({10, 0});
        series.Append(FlurryClip(design.body, flurry, grade));
        // The series is an act of its own, entered from the blow's step when it hits. Both changes
        // must come before the empty step is added, as back() would then mean that one.
        script.back().hitAct = static_cast<std::int16_t>(design.AddClip(series));
        script.back().flags.last = true;
        script.emplace_back();
        return script;
    };
    return {CpuMoveRole::Rush, build};
}

Technique Dropping(const Drop& drop) {
    const auto build = [=](Design& design, Grade grade) -> Script {
        const Body& body = design.body;
        const StrokePoses poses = PosesOf(body, drop.stroke);
        // Stretches only the forward speed of hop and dive, so a stronger version goes further at
        // the same vertical speed.
        const float stretch = grade.isSuper ? 1 : grade.Pick(1.0F, 1.6F, 1.4F);
        Clip clip;
        if (drop.hop) {
            clip.Add({4, body.Crouch()});
            clip.Add({7, {legs::kRising, trunk::kSoar}})
                .Moving({drop.hop->x * stretch, drop.hop->y}, {0, -1.3F})
                .Weightless();
            clip.Add({7, poses.ready}).Weightless();
            // Runs before the dive is added, so a super is invincible in its hop but not in its
            // blow.
            if (grade.isSuper) std::ranges::for_each(clip.frames, &Frame::Invincible);
        } else {
            clip.Add({grade.Startup(9), poses.ready}).Moving({0, 2}).Weightless();
        }
        Frame& blow = clip.Add(Strike(body, drop.stroke, 3, drop.hit.Dealing(grade.Damage(drop.hit.damage))));
        Adorn(blow.Moving({drop.dive.x * stretch, drop.dive.y}).With(KeyFlag::HoldUntilLanded), drop.aura);
        Clip landing = Landing(body, drop.recovery - (grade.IsCharged() ? 6 : 0));
        if (drop.shock) {
            landing.frames.front()
                .Firing(AddShot(design, Graded(*drop.shock, grade)), {110, 0})
                .Quaking(4)
                .Playing(Sfx::Slam);
        }
        return {design.Step(clip.Append(landing))};
    };
    return {CpuMoveRole::Rush, build};
}

Technique Grappling(const Grapple& grapple) {
    const auto build = [=](Design& design, Grade grade) {
        const Body& body = design.body;
        const Stroke reach =
            grapple.antiAir ? Stroke{swing::kSkewer, feet::kSpring} : Stroke{swing::kGrab, feet::kLunge};
        // A and C keep the given startup here; strength 1 takes two off before the grade adjusts
        // it.
        Script script{design.Step(Opening(body, reach, grapple.startup - (grade.strength == 1 ? 2 : 0), grade))};
        if (grapple.distance > 0) {
            script.push_back(
                RunIn(design, grapple.distance * grade.Pick(100, 140, 160) / 100, grade.IsCharged(), grade));
        }
        Clip grab{Strike(body, reach, grapple.antiAir ? 8 : 3).Stopping().With(KeyFlag::Throw)};
        grab.Append(Recover(body, reach, 34));
        const bool heavy = grapple.heavyAct && grade.strength == 2;
        // An act pinned at 500 gives 500, 501 and 502, or 500 for all three if actByStrength is
        // off. The fallback of 0 is never used as an act, since the test below requires a pinned
        // one.
        const int act =
            heavy ? *grapple.heavyAct : grapple.act.value_or(0) + (grapple.actByStrength ? grade.strength : 0);
        if ((heavy || grapple.act) && !HasThrowCheck(design, act)) {
            script.push_back({.act = static_cast<std::int16_t>(design.AddClip(grab, act))});
        } else {
            // A throw is told apart by its act alone, so a version that would share one gets its own, and its own hold.
            script.push_back(design.Step(grab));
        }
        // The weakest version reaches furthest.
        const int width = BodyRadius(body.build) + grapple.range + grade.Pick(15, 0, 10);
        // Reads the act from the step just pushed, so the grab must already be the script's last
        // step.
        design.commandThrows.push_back(
            {script.back().act, 0, 0, static_cast<std::int16_t>(width),
             static_cast<std::int16_t>(grapple.antiAir ? 460 : 260), grapple.antiAir,
             static_cast<std::int16_t>(kFirstPairReactionId +
                                       AddHold(design, grapple.blows, grade, {}, grapple.release))});
        return script;
    };
    return {grapple.antiAir ? CpuMoveRole::AntiAir : CpuMoveRole::Grab, build};
}

// The shot is registered beforehand and shared by all versions, so the grade changes timing and
// distance but not the object itself.
Technique Laying(int shot, const Lay& lay) {
    const auto build = [=](Design& design, Grade grade) -> Script {
        const Body& body = design.body;
        const auto [light, medium, charged] = lay.windUp;
        const auto [near, middle, far] = lay.distance;
        Clip clip = WindUp(body, lay.stroke, grade.Pick(light, medium, charged));
        clip.Add(Strike(body, lay.stroke, 5)).Firing(shot, {grade.Pick(near, middle, far), 0}).Playing(Sfx::Step);
        clip.Append(Recover(body, lay.stroke, lay.recovery));
        return {design.Step(clip)};
    };
    return {CpuMoveRole::Utility, build};
}

Technique Vanishing(int distance) {
    const auto build = [=](Design& design, Grade grade) -> Script {
        const Body& body = design.body;
        const Pose gathered{legs::kDipped, trunk::kGather};
        const auto fading = [&](int ticks, float opacity) {
            Frame frame(ticks, gathered);
            frame.opacity = opacity;
            return frame.Ghostly();
        };
        // Ends fully transparent, so the warp that opens the next step is not seen.
        const Clip leave{{grade.Pick(8, 8, 3), gathered},
                         fading(3, 0.6F).Effect(EffectId::kSmokePuff, {0, 130}).Playing(Sfx::Vanish),
                         fading(3, 0.25F),
                         fading(5, 0)};
        Clip arrive{fading(3, 0.3F).Effect(EffectId::kSmokePuff, {0, 130}), fading(3, 0.65F)};
        SeqStep second = design.Step(arrive.Ease(gathered, body.Stance(), 2, grade.Pick(5, 5, 2)));
        second.action = SeqAction::WarpToOpponentX;
        // The sign picks the side: 170 for A and C, -170 for B.
        second.parameter = static_cast<std::int16_t>(distance * grade.Pick(1, -1, 1));
        return {design.Step(leave), second};
    };
    return {CpuMoveRole::Utility, build};
}

Technique Gesturing(const Gesture& gesture) {
    const auto build = [=](Design& design, Grade grade) -> Script {
        const Body& body = design.body;
        Clip rest{Strike(body, gesture.stroke, 6).Playing(Sfx::Chime).Effect(EffectId::kAwakening)};
        Adorn(rest.frames.front(), gesture.aura);
        SeqStep second =
            design.Step(rest.Append(Recover(body, gesture.stroke, gesture.recovery - (grade.IsCharged() ? 8 : 0))));
        // The action sits on the second step, so the opening comes before it.
        second.action = gesture.action;
        second.parameter = static_cast<std::int16_t>(gesture.parameter);
        return {design.Step(Opening(body, gesture.stroke, gesture.startup, grade)), second};
    };
    return {CpuMoveRole::Utility, build};
}

Technique Countering(const std::vector<HoldBlow>& blows) {
    // The acts, programs and contact flash that the catch hook names. Both catchers use the first one's flash.
    constexpr int kCatchActs[] = {560, 561, 568};
    constexpr int kCatchPrograms[] = {0, 0, 2};
    constexpr int kFlashAct = 569;
    constexpr int kFlashBullet = 73;
    const auto build = [=](Design& design, Grade grade) -> Script {
        const Body& body = design.body;
        const int act = kCatchActs[grade.strength];
        // An act that is already there is reused, and no second hold, flash or bullet is added.
        if (design.clips.contains(act)) return {{.act = static_cast<std::int16_t>(act)}};
        // B adds no hold because it names the same program as A. The program is given outright, as
        // the catch hook expects fixed numbers.
        if (grade.strength != 1) AddHold(design, blows, grade, kCatchPrograms[grade.strength]);
        design.AddClip(BurstClip(1.2F), kFlashAct);
        if (GetCharaBulletBase(design.id) == 0) design.AddBullet({.acts = {kFlashAct}}, kFlashBullet);

        // A catches blows above the knee, B low ones, C both.
        const Pose waiting{grade.strength == 1 ? legs::kDipped : legs::kCoiled, trunk::kGuard};
        const Area covered{-50, grade.Pick(80, 0, 0), 150, grade.Pick(220, 200, 300)};
        Clip clip{{2, Blend(body.Stance(), waiting, 0.6F)}};
        for (int beat = 0; beat < grade.Pick(5, 5, 7); ++beat) {
            Frame& frame = clip.Add({4, waiting}).Boxed(BoxType::CatchAny, covered);
            // The seal's height is the middle of the covered area: for A, 80 + 220 / 2 = 190. Its
            // opacity alternates from beat to beat.
            frame.Showing(
                {Glyph::Seal, {0.6F, 1.7F}, {75, grade.Pick(190.0F, 100.0F, 150.0F)}, 0, beat % 2 == 0 ? 0.9F : 0.6F});
        }
        // These frames have no catching box, so a counter that met no blow leaves the fighter open
        // for 12 ticks.
        clip.Add({12, waiting}).With(KeyFlag::CounterHitWindow);
        clip.Ease(waiting, body.Stance(), 2, 4);
        return {{.act = static_cast<std::int16_t>(design.AddClip(clip, act))}};
    };
    return {CpuMoveRole::Counter, build};
}

}  // namespace content
