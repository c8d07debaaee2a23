/*
 * Drives the battle camera frame by frame with two bare fighters and checks the view it settles
 * on. Each frame first computes a target from the fighters' positions and then moves the camera
 * towards it, so the tests place the fighters, run a number of frames and read the shared camera.
 * Queued events, quakes, close-ups and special zooms are started between frames and change what
 * those frames do. The last tests use the same fixture for freezes and drawing order.
 */
#include "battle/camera/camera.h"

#include <cmath>

#include "base/math.h"
#include "base/random.h"
#include "battle/presentation/draw_order.h"
#include "battle/presentation/freeze.h"
#include "tests/support/bare_fight.h"

namespace {

class BattleCamera : public BareFight {
protected:
    // The camera is shared between tests, so it is reset before the fighters are placed. Their
    // midpoint, (836 + 1196) / 2 = 1016, is the centre of the stage.
    BattleCamera() {
        ResetCamera();
        Stand(836, 1196);
    }

    void Stand(float leftX, float rightX) {
        left.body->SetPos(leftX, 0);
        right.body->SetPos(rightX, 0);
    }

    // The target must be computed before the update that follows it. A step of 0 makes a frozen
    // frame, in which no time passes for the camera.
    void Run(int frames = 1, int step = kTicksPerFrame) {
        Repeat(frames, [&] {
            CalcCameraTarget(left.body->x, left.body->y, right.body->x, right.body->y);
            UpdateCamera(step, false);
        });
    }

    // The cap of 1000 frames turns a close-up that never ends into a failed comparison in the
    // caller instead of an endless loop.
    int RunUntilCloseUpEnds() {
        int frames = 0;
        for (; CameraFocusActive() && frames < 1000; ++frames) {
            Run();
        }
        return frames;
    }

    // StartSpecialMoveZoom is given just a side, so the act has to be on the fighter before the
    // call.
    static void StartZoom(CFighter& fighter) {
        fighter.pendingAct = GetSpecialZoomRows()[0].act;
        StartSpecialMoveZoom(fighter.side);
    }

    Camera& camera = GetCamera();
};

using Presentation = BattleCamera;

TEST_F(BattleCamera, CloseFightersGetTheClosestViewWithTheGroundNearTheBottom) {
    Run();
    EXPECT_EQ(camera.zoom, 1);
    const CameraPoint feet = WorldToScreen(kStageCentreX, 0, 0);
    EXPECT_EQ(feet.x, 320);
    EXPECT_NEAR(feet.y, 436, 0.5f);
    EXPECT_NEAR(ScreenToWorld(feet.x, feet.y, 0).y, 0, 0.001f);
}

TEST_F(BattleCamera, KeepsBothFightersInViewAndTheViewOnTheStage) {
    Repeat(200, [&] {
        const int x = RandRange(24, 1200);
        // The left fighter stands at 24 to 1199 and the right one up to 799 further on, so neither
        // passes 1998. The view must stay on the stage in every frame, but the fighters need to be
        // in it only once 150 frames have let the camera settle.
        Stand(static_cast<float>(x), static_cast<float>(x + RandBelow(800)));
        right.body->SetY(static_cast<float>(RandBelow(400)));
        Repeat(150, [&] {
            Run();
            ASSERT_GE(camera.visible.left, -0.01f);
            ASSERT_LE(camera.visible.right, kStageWidth + 0.01f);
            ASSERT_GE(camera.visible.bottom, -0.01f);
        });
        for (const CTcb* body : {left.body, right.body}) {
            ASSERT_FALSE(IsOffScreen(body->x, body->y, 0, 0));
        }
    });
}

TEST_F(BattleCamera, ZoomsOutAtOnceButWaitsBeforeZoomingIn) {
    Stand(16, 2016);
    Run();
    // The view widens by 32 in the first frame. At that rate the 416.64 from 640 to the widest
    // view take 14 frames, so the 21 run here are enough.
    EXPECT_EQ(camera.current.width, 640 + 32);
    Run(20);
    EXPECT_FLOAT_EQ(camera.current.width, 1056.64f);

    Stand(836, 1196);
    // The view holds its width for 29 frames after the fighters close in and starts to narrow in
    // the 30th.
    Run(29);
    EXPECT_FLOAT_EQ(camera.current.width, 1056.64f);
    Run();
    EXPECT_LT(camera.current.width, 1056);
}

TEST_F(BattleCamera, AQuakeShakesTheViewAndLeavesItWhereItWas) {
    CameraQuake(10, 0);
    // The shake shrinks by 0.125 a frame from 2.125 to 1, ten frames in all, and the eleventh is
    // back at the centre exactly.
    for (const float offset : {2.125f, -2.0f, -1.875f, 1.75f, 1.625f, -1.5f, -1.375f, 1.25f, 1.125f, -1.0f, 0.0f}) {
        Run();
        EXPECT_EQ(camera.position.x, kStageCentreX + offset);
    }
}

TEST_F(BattleCamera, EventsRunOneAtATime) {
    PushCameraEvent(CameraMode::COUNT_LOCK, kNoCameraTarget, 30);
    PushCameraEvent(CameraMode::LOCK, kNoCameraTarget, 0);
    // The fighters move far to the right, yet the view must stay at the centre: the first event
    // holds it for 30 frames and the queued one takes over without a gap.
    Stand(1400, 1600);
    Run(29);
    EXPECT_FALSE(IsCameraEventLock());
    Run();
    EXPECT_TRUE(IsCameraEventLock());
    EXPECT_EQ(camera.position.x, kStageCentreX);
}

TEST_F(BattleCamera, EveryEventThatShouldEndDoes) {
    // The modes are walked by number, so a mode placed between these two in the enumeration is
    // tested as well.
    for (int mode = ToIndex(CameraMode::FOCUS_FGT); mode <= ToIndex(CameraMode::SET_WAIT_WALL_ADJ); ++mode) {
        Stand(300, 1000);
        Run(60);
        PushCameraEvent(static_cast<CameraMode>(mode), 1, 10);
        Run(200);
        EXPECT_EQ(PeekCameraEvent(), nullptr) << mode;
    }
}

TEST_F(BattleCamera, TheIntroSweepsInFromTheWholeStage) {
    PushCameraEvent(CameraMode::INTRODUCE, kNoCameraTarget, 0);
    Run(16);
    EXPECT_NEAR(camera.visible.width, kStageWidth, 0.01f);
    Run(134);
    EXPECT_TRUE(IsCameraEventIntroduce());
    Run();
    EXPECT_EQ(PeekCameraEvent()->mode, CameraMode::HOME);
    EXPECT_EQ(camera.zoom, 1);
}

TEST_F(BattleCamera, AnEdgeLockHoldsItsEdge) {
    PushCameraEvent(CameraMode::LOCK_SIDE_ONLY_MATE_L, 0, 0);
    Stand(300, 700);
    Run(60);
    // Following the fighters' midpoint of 500 would put the left edge near 180; the lock keeps it
    // where it was when the event began.
    EXPECT_NEAR(camera.visible.left, kStageCentreX - 320, 0.01f);
}

TEST_F(BattleCamera, ACloseUpKeepsTheFightsEdgesAndComesBack) {
    Stand(600, 1300);
    Run(100);
    const ViewRect before = camera.savedBounds;
    StartCameraFocus(left.side);
    Run(16);
    EXPECT_EQ(camera.position.x, 600);
    EXPECT_EQ(camera.savedBounds.left, before.left);
    EXPECT_TRUE(camera.darkenRequested);

    EXPECT_LT(RunUntilCloseUpEnds(), 30);
    EXPECT_EQ(camera.visible.left, before.left);
}

TEST_F(BattleCamera, NoCloseUpHangs) {
    Repeat(300, [&] {
        // Hundredths give fractional positions from 24 to 1199.99, which whole numbers would not
        // reach.
        const float x = static_cast<float>(RandRange(2400, 120000)) / 100;
        Stand(x, x + static_cast<float>(RandBelow(800)));
        Run(RandBelow(30));
        Run(1, 0);  // a frozen frame just before
        // One float step away from the camera's centre is the smallest distance that is not zero,
        // a hard case for a movement that has to arrive.
        if (RandBelow(4) == 0) left.body->SetX(std::nextafter(camera.current.x, kStageWidth));

        for (CFighter* fighter : {&left, &right}) {
            RandBelow(2) == 0 ? StartCameraFocus(fighter->side) : StartZoom(*fighter);
            Run(RandBelow(100));
        }
        ASSERT_LT(RunUntilCloseUpEnds(), 250);
    });
}

TEST_F(BattleCamera, AHitEndsASuperMovesZoom) {
    StartZoom(right);
    Run(10);
    EXPECT_TRUE(IsSpecialZoomOn(right.side));
    Begin(right, ReactionAction::BlowAway);
    Run();
    EXPECT_FALSE(CameraFocusActive());
}

TEST_F(Presentation, TwoFreezesRunOneAfterTheOtherAndAFocusOutranksThem) {
    // Both are set at once but run in turn: after 29 frames the first side is still stopped, after
    // 58 the second, and after 59 neither.
    SetFreezeTimer(0, 30);
    SetFreezeTimer(1, 30);
    Run(29);
    EXPECT_TRUE(IsPlayerStopped(0) && !IsPlayerStopped(1));
    Run(29);
    EXPECT_TRUE(IsPlayerStopped(1) && !IsPlayerStopped(0));
    Run();
    EXPECT_FALSE(IsPlayerStopped(kEitherSide));

    SetFreezeTimer(1, 30);
    StartCameraFocus(0);
    EXPECT_TRUE(IsPlayerStopped(0) && !IsPlayerStopped(1));
}

TEST_F(Presentation, WhoeverWasHitLastIsDrawnBehindAndProjectilesBeforeBoth) {
    const CTcb& projectile = MakeObject(TcbKind::Projectile);
    for (const CFighter* hit : {&left, &right}) {
        SetFrontPlayer(hit->side);
        UpdateDrawPriority();
        // The keys rise from the projectile over the opponent to the fighter who was hit; the loop
        // hits each side once so that the order cannot come from the sides themselves.
        EXPECT_GT(hit->body->sortKey, hit->Opponent().body->sortKey);
        EXPECT_LT(projectile.sortKey, hit->Opponent().body->sortKey);
    }
}

}  // namespace
