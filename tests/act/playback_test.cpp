/*
 * Plays short acts built from hand-written keys and checks which frame shows, what the keys move,
 * spawn or sound, and when an act counts as ended. Play starts an act and UpdateAnim takes it
 * through its keys; the tests of children and effects then call ProcessTcbFrameEvents or
 * ProcessFrameEvents to carry out what the keys ask for. An act that is requested directly takes
 * hold only at CommitAct.
 */
#include "act/frame_events.h"
#include "act/voice_content.h"
#include "battle/presentation/freeze.h"
#include "effect/effect_ids.h"
#include "tests/support/bare_fight.h"

namespace {

constexpr int kAct = 600;
constexpr int kOtherAct = 601;

class Playback : public BareFight {
protected:
    // The frame after each of so many animation passes.
    std::vector<int> Frames(int passes) {
        std::vector<int> frames;
        Repeat(passes, [&] {
            object.UpdateAnim();
            frames.push_back(object.frame);
        });
        return frames;
    }

    static std::vector<CTcb*> FindAll(TcbList list, int act) {
        std::vector<CTcb*> found;
        for (CTcb& candidate : list) {
            // Compares requestedAct, since act itself changes only when a request is committed.
            if (candidate.requestedAct == act) found.push_back(&candidate);
        }
        return found;
    }

    CTcb& object = MakeObject();
};

TEST_F(Playback, KeysLastTheirDurationAtTheObjectsStep) {
    Define(kAct, {{.duration = 2}, {.duration = 1}, {.duration = 1}, {.duration = 5}});
    // A pass enters at most one timed key and drops the time left over: at 240, which is two
    // frames a pass, key 2 still shows for one pass although it lasts one frame.
    for (const auto& [step, frames] :
         {std::pair{120, std::vector{0, 1, 2, 3}}, {60, {0, 0, 0, 1}}, {240, {1, 2, 3, 3}}}) {
        object.frameStep = step;
        Play(object, kAct);
        EXPECT_EQ(Frames(4), frames) << step;
    }
    EXPECT_EQ(object.GetActLength(), 9);
    // From the last case: keys 0 to 2 count as 4 frames, and the fourth pass adds 2 inside key 3.
    EXPECT_EQ(object.GetActTime(), 6);
}

TEST_F(Playback, TheEndCodeHoldsLoopsOrJumpsBackAndTheActCountsAsEnded) {
    int act = kAct;
    // From key 3 a jump of 2 lands on 1, and a jump of 9 stops at 0.
    for (const auto& [code, frame] :
         {std::pair{kEndCodeHold, 3}, {kEndCodeLoop, 0}, {EndCodeJumpBack(2), 1}, {EndCodeJumpBack(9), 0}}) {
        Define(act, {{.duration = 1}, {.duration = 1}, {.duration = 1}, {.endCode = code, .duration = 1}});
        Play(object, act++);
        Frames(3);
        EXPECT_FALSE(object.actEnded);
        EXPECT_EQ(Frames(1).back(), frame);
        EXPECT_TRUE(object.actEnded);
    }
}

TEST_F(Playback, AHeldKeyLoopsUntilReleasedAndThenGoesOnFromTheFurthestFrame) {
    Define(kAct, {{.duration = 1},
                  {.flags = KeyFlag::HoldUntilReleased, .endCode = EndCodeJumpBack(1), .duration = 1},
                  {.duration = 9}});
    Play(object, kAct);
    // Key 1 jumps back to 0 while it is held, and such a loop does not count as the act's end.
    EXPECT_EQ(Frames(4), (std::vector{1, 0, 1, 0}));
    EXPECT_FALSE(object.actEnded);
    object.holdReleased = true;
    // The release comes on frame 0, but key 1 was already reached, so play goes on after it
    // instead of repeating it.
    EXPECT_EQ(Frames(1).back(), 2);
}

TEST_F(Playback, AJumpKeyWaitsForTheLandingAndStopsThere) {
    Define(kAct, {{.flags = KeyFlag::HoldUntilLanded,
                   .duration = 1,
                   .moveCommand = MoveCommand::SetMotion,
                   .moveX = 200,
                   .moveY = 300,
                   .moveAy = -100},
                  {.duration = 9}});
    object.FaceLeft();
    Play(object, kAct);
    int passes = 0;
    for (; object.frame == 0 && passes < 20; ++passes) {
        object.UpdateAnim();
        object.UpdateMove();
    }
    // The key's motion is in hundredths: 2 forward, 3 up, and a pull of -1. The height runs 3, 5,
    // 6, 6, 5, 3, 0, -4, so the eighth move lands, 8 * 2 to the left. In the ninth pass UpdateAnim
    // finds the object landed, stops it and goes on to key 1.
    EXPECT_EQ(passes, 9);
    EXPECT_EQ(object.x, -16);
    EXPECT_EQ(object.vx, 0);
}

TEST_F(Playback, ALoopDoesNotRepeatAKeysMoveCommand) {
    Define(kAct,
           {{.duration = 1, .moveCommand = MoveCommand::Shift, .moveX = 10}, {.endCode = kEndCodeLoop, .duration = 1}});
    Play(object, kAct);
    Frames(6);
    EXPECT_EQ(object.x, 10);
}

TEST_F(Playback, RequestsWaitForTheCommitAndADeferredActForTheEnd) {
    Define(kAct, {{.endCode = kEndCodeLoop, .duration = 2}});
    object.options.Set(RequestOption::Invulnerable);
    EXPECT_TRUE(object.RequestAct(kAct));
    EXPECT_NE(object.act, kAct);
    EXPECT_TRUE(object.CommitAct());
    EXPECT_TRUE(object.flags.Test(TcbFlag::Invulnerable));

    object.deferredAct = kOtherAct;
    // A new request cancels the deferred act even though it returns false here, for the act that
    // is already playing.
    EXPECT_FALSE(object.RequestAct(kAct));
    EXPECT_EQ(object.deferredAct, kNoAct);

    object.deferredAct = kOtherAct;
    // The key lasts two frames, so the deferred act can be committed only after the second pass,
    // where the act would otherwise loop.
    Frames(1);
    EXPECT_FALSE(object.CommitAct());
    Frames(1);
    EXPECT_TRUE(object.CommitAct());
    EXPECT_EQ(object.act, kOtherAct);
    EXPECT_FALSE(object.flags.Test(TcbFlag::Invulnerable)) << "an option lasts for one act";
    EXPECT_EQ(Frames(1).back(), 0);
    EXPECT_TRUE(object.actEnded) << "an absent act ends at once";
}

TEST_F(Playback, EventKeysSpawnInPassingAndALastOneOnlyOnce) {
    const ActKey spawn{.spawnType = SpawnType::OwnChild, .childAct = kOtherAct, .childOffsetX = 30, .childOffsetY = 8};
    // The spawn keys have no duration. The first is passed within one step, on the way from key 0
    // to key 2; the act comes to rest on the last.
    Define(kAct, {{.duration = 1}, spawn, {.duration = 1}, spawn});
    Play(*right.body, kAct);
    const auto step = [&] {
        right.body->UpdateAnim();
        ProcessTcbFrameEvents();
    };

    step();
    EXPECT_EQ(right.body->frame, 2);
    const std::vector<CTcb*> children = FindAll(BattleTcbs(), kOtherAct);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(std::pair(children[0]->x, children[0]->y), std::pair(right.body->x - 30, 8.0f));

    Repeat(4, step);
    EXPECT_EQ(FindAll(BattleTcbs(), kOtherAct).size(), 2u);
    EXPECT_EQ(right.body->frame, 3);
    EXPECT_TRUE(right.body->actEnded);
}

TEST_F(Playback, WithAFullBattlePoolAFreeChildBecomesAParticleAndABoundOneIsDropped) {
    while (NewBattleTcb(0) != nullptr) {
    }
    EXPECT_EQ(SpawnKeyChild(left, ChildBinding::Bound, kAct, ChildBank::Effects), nullptr);
    const CTcb* child = SpawnKeyChild(left, ChildBinding::Free, kAct, ChildBank::Effects);
    EXPECT_EQ(FindAll(ParticleTcbs(), kAct).size(), 1u);
    EXPECT_FALSE(child->flags.Test(TcbFlag::FixedStep));
}

TEST_F(Playback, AFrameEventMakesItsEffectAndABadIdNothing) {
    const auto fire = [&](int act, int event) {
        Define(act, {{.duration = 2, .frameEvent = event}});
        Play(*left.body, act);
        ProcessFrameEvents(left);
        EXPECT_FALSE(left.body->flags.Test(TcbFlag::EventPending));
        return left.bullets.CountActive();
    };
    EXPECT_EQ(fire(kAct, MakeFrameEvent(FrameEventKind::Effect, 9999)), 0);
    EXPECT_EQ(fire(kAct + 1, MakeFrameEvent(FrameEventKind::CharaProjectile, 9999)), 0);
    // Kind 257 would turn into 1 if it were cut to eight bits.
    EXPECT_EQ(fire(kAct + 2, 257 * kFrameEventsPerKind + 3), 0);
    // The event holds the effect's id plus one.
    ASSERT_EQ(fire(kAct + 3, MakeFrameEvent(FrameEventKind::Effect, EffectId::kGlint + 1)), 1);
    EXPECT_EQ(left.bullets.activeHead->effectId, EffectId::kGlint);
    EXPECT_TRUE(left.bullets.activeHead->slotFlags.Test(SlotFlag::MadeByKey));
}

TEST_F(Playback, TheDashRingEchoesAtItsHeldKeyAndEndsWithTheDash) {
    Define(EffectAct::kSwingArc, {{.flags = KeyFlag::HoldUntilReleased, .duration = 4}});
    Play(*right.body, BodyAct::kDashUp);
    SpawnKeyChild(right, ChildBinding::Free, EffectAct::kSwingArc, ChildBank::Effects);
    CTcb& ring = *right.slotObjects[SlotObject::kDashRing];
    EXPECT_EQ(ring.rotation.value, -70) << "mirrored with the fighter";

    // While the body plays kDashUp the hook makes the echo; once the body plays kDashEnd the same
    // hook retires the ring.
    ring.CallHook();
    EXPECT_EQ(right.slotObjects[SlotObject::kDashRingEcho]->act, EffectAct::kSwingArcEcho);
    Play(*right.body, BodyAct::kDashEnd);
    ring.CallHook();
    EXPECT_TRUE(ring.flags.Test(TcbFlag::Inactive));
}

TEST_F(Playback, OnlyABodysKeyFreezesTheWorld) {
    Define(kAct, {{.flags = KeyFlag::Freeze, .duration = 2}});
    Play(object, kAct);
    EXPECT_FALSE(IsFreezeActive(kEitherSide));
    Play(*right.body, kAct);
    EXPECT_TRUE(IsFreezeActive(right.side));
}

TEST_F(Playback, ASoundOnceKeyIsNotHeardAgainAndNoVoiceIsSilence) {
    constexpr std::int16_t kSound = 1700;
    Define(kAct, {{.flags = {KeyFlag::TrackSound, KeyFlag::SoundOnce}, .duration = 1, .sound = kSound + 1},
                  {.flags = KeyFlag::TrackSound, .endCode = kEndCodeLoop, .duration = 1, .sound = kSound + 2}});
    Play(object, kAct);
    // Play sounds key 0, and the three passes visit keys 1, 0 and 1; the return to key 0 is
    // silent. The number stored in a key is one above the sound that is heard.
    Frames(3);
    object.PlaySe(kNoVoice);
    object.character = Chara::kEffectBank;
    object.PlaySe(kVoiceSoundBase);
    const std::span<const int> heard = left.sounds.Used();
    // The unary plus makes the first value an int, so that all elements agree and the vector's
    // type can be deduced.
    EXPECT_EQ(std::vector(heard.begin(), heard.end()), (std::vector{+kSound, kSound + 1, kSound + 1}));
}

}  // namespace
