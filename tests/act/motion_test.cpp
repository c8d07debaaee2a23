/*
 * Steps objects and fighters' bodies through UpdateMove and checks the position, speed and state
 * that come out. Motion adds one plain object to the BareFight fixture; the tests of landing,
 * falling and launching use a fighter's body instead. A full pass is 120 ticks, so a time scale of
 * 60 moves things half as far.
 */
#include "tests/support/bare_fight.h"

namespace {

class Motion : public BareFight {
protected:
    void Move(int passes) {
        Repeat(passes, [&] { object.UpdateMove(); });
    }

    CTcb& object = MakeObject();
};

TEST_F(Motion, SpeedActsAlongTheFacingAndAPushAlongTheWorld) {
    object.SetVx(3);
    object.FaceLeft();
    Move(1);
    EXPECT_EQ(object.x, -3);
    SetTimeScale(60, object.timeSide);
    Move(1);
    EXPECT_EQ(object.x, -4.5f);

    ResetTimeScales(kTicksPerFrame);
    object.StopMove();
    object.SetPushVx(5);
    object.SetPushAx(-1);
    // The deceleration acts before the move, so the push gives 4, 3, 2 and 1. The spare passes
    // show that it ends at zero instead of turning back.
    Move(8);
    EXPECT_EQ(object.x, -4.5f + 4 + 3 + 2 + 1);
    EXPECT_EQ(object.pushAx, 0);
}

TEST_F(Motion, AFastPushKeepsLessAndAReversedOneTakesTheNewDeceleration) {
    // The share kept falls from 0.8 to 0.4 as a positive speed grows, and it scales speed and
    // deceleration alike; -30 still keeps 0.8.
    for (const auto& [speed, kept] : {std::pair{1.0f, 0.8f}, {10.0f, 0.6f}, {18.0f, 0.4f}, {-30.0f, 0.8f}}) {
        object.SetPush(speed, -1, false);
        EXPECT_FLOAT_EQ(object.pushVx, speed * kept);
        EXPECT_FLOAT_EQ(object.pushAx, -kept);
    }
    object.SetPush(10, -1, false);
    object.AddPush(2, -3, false);
    EXPECT_FLOAT_EQ(object.pushAx, -0.6f);
    // The stored 6 has grown to 8, and the mirrored 20 makes it -12. This change of sign brings in
    // the new deceleration, mirrored to 3, while the push before it left -0.6 in place.
    object.AddPush(20, -3, true);
    EXPECT_FLOAT_EQ(object.pushVx, -12);
    EXPECT_FLOAT_EQ(object.pushAx, 3);
}

TEST_F(Motion, ABodyLandsOnceAndThenRests) {
    CTcb& body = *left.body;
    body.SetY(50);
    left.SetFlag(StateFlag::JumpAction);
    Repeat(9, [&] { body.UpdateMove(); });
    EXPECT_TRUE(body.landed);
    EXPECT_EQ(std::pair(body.y, body.vy), std::pair(-0.01f, 0.0f));
    EXPECT_FALSE(left.TestFlag(StateFlag::JumpAction));

    body.SetPushVx(1);
    Repeat(5, [&] { body.UpdateMove(); });
    EXPECT_EQ(body.pushVx, 1) << "a second landing would have ended the push";
}

TEST_F(Motion, AJumpFallsNoFasterThanItsLimit) {
    CTcb& body = *left.body;
    body.SetY(1400);
    body.flags.Set(TcbFlag::FallFloor);
    // Even 30 passes at the limit of 24 fall only 720, so from 1400 the body is still in the air
    // and no landing has reset its speed.
    Repeat(30, [&] { body.UpdateMove(); });
    EXPECT_EQ(body.vy, -24);
}

TEST_F(Motion, AnEffectAcceleratesButKnowsNoGravity) {
    CTcb& effect = MakeObject(TcbKind::Effect);
    effect.SetY(100);
    effect.SetAy(-1);
    effect.SetGravity(-5);
    // The position moves before the speed changes: steps of 0, -1 and -2 give 97, while the speed
    // ends at -3.
    Repeat(3, [&] { effect.UpdateMove(); });
    EXPECT_EQ(std::pair(effect.y, effect.vy), std::pair(97.0f, -3.0f));
}

TEST_F(Motion, TweensWrapClampAndTint) {
    object.StartRotation(350, 20, 0);
    object.StartScaleX(0.5f, -1, 0);
    object.StartColorFade(0xFF000000, kOpaqueWhite, 0.5f, 0);
    Move(1);
    object.UpdatePost();
    // 350 + 20 wraps to 10, 0.5 - 1 stops at 0, and half of 255 is cut to 0x7F.
    EXPECT_EQ(object.rotation.value, 10);
    EXPECT_EQ(object.scaleX.value, 0);
    EXPECT_EQ(object.color, 0xFF7F7F7F);
    Move(2);
    object.UpdatePost();
    EXPECT_EQ(object.color, kOpaqueWhite);
}

TEST_F(Motion, AnAttachmentLastsOnePassUnlessItIsToStay) {
    for (const bool stays : {false, true}) {
        object.flags.Assign(TcbFlag::StayAttached, stays);
        object.flags.Set(TcbFlag::AttachPending);
        object.Attach(left.body, left.body, 10, 20);
        Move(1);
        EXPECT_EQ(std::pair(object.x, object.y), std::pair(left.body->x + 10, 20.0f));
        EXPECT_EQ(object.attachParentX != nullptr, stays);
    }
}

TEST_F(Motion, HitStopFreezesAndShakesThenTheStunRampsUp) {
    object.SetVx(1);
    object.hit.SetupFixed(4, 10, 0, true);
    std::vector<float> shakes;
    Repeat(3, [&] {
        Move(1);
        shakes.push_back(object.hit.GetShakeOffset());
    });
    EXPECT_EQ(shakes, (std::vector<float>{2, 2, -2}));
    EXPECT_EQ(object.x, 0);

    // The fourth pass uses up the hit stop. The ten passes of stun then raise the step from 1,
    // through 60 halfway, until the hit is over.
    Move(1);
    EXPECT_EQ(object.GetTimeStep(), 1);
    Move(5);
    EXPECT_EQ(object.GetTimeStep(), 60);
    Move(5);
    EXPECT_FALSE(object.hit.IsActive());
}

TEST_F(Motion, ACounterHitStopsLongerAndALongComboPushesHarder) {
    const HitLevelRow& row = GetHitLevelRow(0, 0);
    CTcbHit& hit = object.hit;
    hit.Setup({.level = kNoHitLevel});
    EXPECT_FALSE(hit.IsActive());

    HitRequest request{.level = 0, .defender = true, .counterHit = true, .boxKind = BoxKind::Medium, .boxType = {}};
    hit.Setup(request);
    EXPECT_EQ(std::pair(hit.hitStop, hit.hold), std::pair(FramesToTicks(8), FramesToTicks(4)));

    // The request is reused, so counterHit is still set. With this box type and a hitPercent of 40
    // the hold still drops to zero, and the push doubles in speed and time.
    request.boxType = BoxType::FirstCharaExtra;
    request.hitPercent = 40;
    hit.Setup(request);
    EXPECT_EQ(std::pair(hit.hitStop, hit.hold), std::pair(FramesToTicks(5), 0));
    EXPECT_EQ(std::pair(hit.pushSpeed, hit.pushTime), std::pair(2 * row.pushSpeed, FramesToTicks(2 * row.pushTime)));

    request.stance = HitStance::GuardStanding;
    hit.Setup(request);
    EXPECT_EQ(std::pair(hit.pushSpeed, hit.hold), std::pair(-8.0f, FramesToTicks(10)));
    request.defender = false;
    hit.Setup(request);
    EXPECT_EQ(std::pair(hit.pushSpeed, hit.hold), std::pair(0.0f, 0));
}

constexpr BlowParam kArc{.type = BlowType::Arc,
                         .frames = 20,
                         .vx = -6,
                         .vy = 12,
                         .groundBounce = 0.5f,
                         .wallRebound = 0.25f,
                         .reboundVx = 4,
                         .reboundVy = 1,
                         .slowDownPercent = 10};

TEST_F(Motion, ALaunchSlowsAtItsTopAndCanBeLeftWhenItsTimeIsUp) {
    CTcb& body = *right.body;
    body.StartBlowRecord(kArc, 50);
    EXPECT_EQ(body.blow.apexHeight, 71.5f);
    EXPECT_EQ(BlowGetAngle(body.blow), BodyAct::kFlightRising);

    Repeat(9, [&] { body.UpdateMove(); });
    EXPECT_FALSE(BlowIsExpiredFlying(body.blow));
    Repeat(3, [&] { body.UpdateMove(); });
    EXPECT_TRUE(BlowIsExpiredFlying(body.blow));
    EXPECT_EQ(BlowGetAngle(body.blow), BodyAct::kFlightLevel);
    // Near the top the slowdown is almost complete: 10 percent off 120 would be 108.
    EXPECT_NEAR(BlowSlowFactor(body.blow, 120), 110, 2);
    EXPECT_NEAR(body.y, 66, 2);
    EXPECT_GT(body.x, 1196 + 65) << "backwards, for a fighter that faces left";
}

TEST_F(Motion, BouncesRunDownFromStraightFlightToRest) {
    BlowState blow;
    EXPECT_FALSE(BlowBounceGround(blow));
    BlowParam spike = kArc;
    spike.type = BlowType::ToWall;
    spike.vy = -20;
    BlowStart(blow, spike, Chara::kVermil, 100);
    BlowUpdate(blow, kTicksPerFrame);

    BlowBounceGround(blow);
    EXPECT_EQ(std::tuple(blow.type, blow.vx, blow.vy), std::tuple(BlowType::Arc, 2.5f, 6.0f));
    // Turning vy downwards stands for the fall back to the floor. The bounce then multiplies both
    // speeds by groundBounce, 2.5 to 1.25 and 6 to 3.
    blow.vy = -6;
    BlowBounceGround(blow);
    EXPECT_EQ(std::tuple(blow.type, blow.vx, blow.vy), std::tuple(BlowType::Bouncing, 1.25f, 3.0f));
    BlowBounceGround(blow);
    EXPECT_EQ(blow.type, BlowType::AtRest);
}

}  // namespace
