// The ordinary throws. The thrower's acts and the victim's are in different banks and keep time with each other.
#include "act/act_ids.h"
#include "act/chara_id.h"
#include "content/fighters/kit/common_clips.h"
#include "effect/effect_ids.h"

namespace content {
namespace {

using namespace BodyAct;

// Builds the clips for a throw from both sides and stores them in a clip table. The thrower goes
// through an attempt, a catch and a finish, while the victim is held and then flung. Both sides
// take the length of the hold from kEscapeWindow and the wait before the blow from kHeave, so a
// change to either constant moves the two bodies together. AddThrowClips fills the thrower's acts
// and the escapes, then has AddVictimClips add the victim's acts for every thrower.
constexpr int kEscapeWindow = 14;
constexpr int kHeave = 10;  // from the end of that window to the blow
constexpr int kThrowDamage = 27;
constexpr float kArmsLength = 128;
// The stride between two throwers' blocks of victim acts. Five of the eight places are filled
// below: thrower 2 starts at kThrownFirst + 16 and writes up to + 20.
constexpr int kActsPerThrower = 8;

Clip Attempt(const Body& body, const Stroke& grab) {
    Clip clip = Attack(body, grab, {4, 3, 22}, {});
    // The flag goes on the second frame, after the startup, so Attack must return at least two
    // frames.
    clip.frames[1].With(KeyFlag::Throw);
    return clip;
}

Clip Seize(const Body& body, const Stroke& grab) {
    // Holds the strike pose of the same grab, so the catch carries on from the pose of the
    // attempt.
    Frame frame(kEscapeWindow, PosesOf(body, grab).strike);
    return {
        frame.Stopping().Ghostly().Weightless().NoTalis().Playing(Sfx::Grab).Effect(EffectId::kThrowMark, {70, 190})};
}

Clip Finish(const Design& design, const Stroke& stroke, Vec impact) {
    Clip clip = WindUp(design.body, stroke, kHeave);
    clip.frames.front().Saying(Cry::Throw);
    clip.Add(Strike(design.body, stroke, 5)).Dealing(design.Scaled(kThrowDamage)).Playing(Sfx::Slam);
    clip.frames.back().Effect(EffectId::kHeavyImpact, impact).Quaking(3);
    // Runs before the recovery is appended, so the wind-up and the strike get these flags and the
    // recovery does not.
    for (Frame& frame : clip.frames)
        frame.Ghostly().Weightless().NoTalis();
    return clip.Append(Recover(design.body, stroke, 22));
}

Clip Thrown(const Clip& flight) {
    Clip clip = flight;
    // Set before the lying frame is added, because it must hold the last frame of the flight and
    // not the body on the floor. The flight must not be empty.
    clip.frames.back().With(KeyFlag::HoldUntilLanded);
    clip.Add({6, Lying()}).Playing(Sfx::BodyFall).Effect(EffectId::kKnockdownDust).Quaking(2);
    for (Frame& frame : clip.frames)
        frame.Ghostly();
    return clip;
}

void AddVictimClips(ClipTable& table) {
    const Pose seized{legs::kNarrow, trunk::kReeling};
    // Lasts as long as the wind-up in Finish, so the flight starts with the blow.
    const Frame waiting = Frame(kHeave, seized).Weightless();
    const Clip held{Frame(kEscapeWindow, seized).Shifting({-kArmsLength, 0}).Ghostly().Weightless()};
    // Ten frames of waiting, then 20 of flight. All three flights end on Flung(92), the pose that
    // is held until the landing.
    const Clip forward = Thrown({waiting,
                                 Frame(6, Flung(26)).Moving({-11, 15}).Saying(Cry::HurtBadly),
                                 {6, Flung(42)},
                                 {6, Flung(66)},
                                 {2, Flung(92)}});
    const Clip overhead = Thrown({waiting,
                                  Frame(5, Flung(-30)).Moving({10, 21}).Saying(Cry::HurtBadly),
                                  {5, Flung(-80)},
                                  {6, Flung(-140)},
                                  {6, Flung(-200)},
                                  {2, Flung(92)}});
    const Clip downward =
        Thrown({waiting, Frame(3, Flung(66)).Moving({-8, -20}).Saying(Cry::HurtBadly), {2, Flung(92)}});
    for (int thrower = 0; thrower < kCharaCount; ++thrower) {
        int act = kThrownFirst + thrower * kActsPerThrower;
        // The order is the layout of the block, offsets 0 to 4. The same hold sits at 0 and 3,
        // ahead of the forward and overhead flights and again ahead of the downward one.
        for (const Clip* clip : {&held, &forward, &overhead, &held, &downward})
            table[act++] = *clip;
    }
}

}  // namespace

void AddThrowClips(ClipTable& table, const Design& design) {
    const Body& body = design.body;
    const Stroke grab{swing::kGrab, feet::kPlanted};
    const Stroke airGrab{swing::kGrab, feet::kAir};
    table[kThrowForward] = table[kThrowBack] = Attempt(body, grab);
    table[kThrowForwardCatch] = table[kThrowBackCatch] = Seize(body, grab);
    // Borrows the fighter's Heavy stroke, so a change to that normal must be made before this call
    // to show in the throw.
    table[kThrowForwardFinish] =
        Finish(design, design.normals[static_cast<int>(AttackAction::Heavy)].stroke, {120, 170});
    table[kThrowBackFinish] = Finish(design, {swing::kRise, feet::kPlanted}, {100, 200});
    table[kAirThrow] = Attempt(body, airGrab);
    table[kAirThrowCatch] = Seize(body, airGrab);
    table[kAirThrowFinish] = Finish(design, {swing::kSmash, feet::kAir}, {120, 130});

    const Pose parted = Blown({legs::kCoiled, trunk::kGuard}, {1, 0.4F});
    // Both frames are invincible, which covers all 17 frames of the escape.
    table[kThrowEscape] = {Frame(12, parted).Moving({-11, 0}, {0.8F, 0}).Invincible().Playing(Sfx::Guard),
                           Frame(5, Blend(parted, body.Stance(), 0.6F)).Stopping().Invincible()};
    table[kAirThrowEscape] = {Frame(14, body.Falling()).Moving({-7, 10}).Invincible().Playing(Sfx::Guard)};
    AddVictimClips(table);
}

}  // namespace content
