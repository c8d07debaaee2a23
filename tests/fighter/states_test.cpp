/*
 * Covers the choices that a fighter's states make: which move record an attack uses, where a dash
 * goes, which cancel row applies and how far the stick moves a body in the air. The dash tests
 * take the whole path, from stick and recognised command through SelectMove, which places a
 * request, to ProcessAction, which starts the act. Since that path reads the state flags, they are
 * set by hand just before it. The other tests call a single lookup or helper and compare its
 * answer.
 */
#include "fighter/hooks/projectile_zone.h"
#include "fighter/moves/cancel_content.h"
#include "fighter/states/action_states.h"
#include "fighter/states/basic_states.h"
#include "tests/support/bare_fight.h"

namespace {

class States : public BareFight {
protected:
    // Old results are cleared first so that one direction is held at a time. Directions are those
    // of the screen, so facing does not change what is meant.
    void HoldStick(CheckCode screenDirection) {
        left.commands.codeResults = {};
        left.commands.SetCode(screenDirection);
    }
};

TEST_F(States, AnAttacksMoveRecordFollowsThePowerLevelAndTheDashItComesFrom) {
    struct Case {
        int attack, level, act, moveIndex;
    };
    // One attack can have several records: attack 22 uses 43 at level 2 from act 71, but 45 at
    // level 1 from act 355. Attack 34 has none here.
    for (const Case& c : {Case{5, 3, 0, 5},
                          {12, 3, 0, 18},
                          {22, 2, 71, 43},
                          {22, 1, 355, 45},
                          {23, 2, 422, 54},
                          {23, 1, 428, 47},
                          {24, 1, 289, 65},
                          {34, 1, 0, kNoMoveIndex},
                          {90, 1, 0, 90}}) {
        left.SetPowerLevel(c.level);
        left.body->act = c.act;
        EXPECT_EQ(MapMoveIndex(c.attack, &left), c.moveIndex) << "attack " << c.attack << " from act " << c.act;
        if (c.moveIndex != kNoMoveIndex) {
            // The way back needs no fighter, because each of these records leads to a single
            // attack: 43 and 45 both return 22.
            EXPECT_EQ(MoveIndexToAttackId(c.moveIndex), c.attack);
        }
    }
}

TEST_F(States, ADashOutOfABusyMomentGoesWhereTheStickPoints) {
    struct Case {
        CheckCode stick;
        bool airborne;
        int act;
        bool facingLeft;
    };
    // Up and left is up and back for a fighter who faces right, and the dash turns him round. Down
    // counts only in the air; on the ground it falls back to the forward dash, as a neutral stick
    // does.
    for (const Case& c : {Case{CheckCode::ScreenNeutral, false, BodyAct::kDashForward, false},
                          {CheckCode::UpLeft, false, BodyAct::kDashUpBack, true},
                          {CheckCode::ScreenDown, false, BodyAct::kDashForward, false},
                          {CheckCode::ScreenDown, true, BodyAct::kDashDown, false}}) {
        Begin(left, BasicAction::BackStep);
        left.ResetBgGauge();
        left.body->FaceRight();
        left.stateData.dash = {};  // as a special move leaves it
        left.mode.Assign(ModeFlag::Airborne, c.airborne);
        left.SetFlag(StateFlag::Busy, StateFlag::NoAttack, StateFlag::DashWindow);
        HoldStick(c.stick);
        left.commands.Common(CommonCommand::TalisDash).recognised = true;

        left.SelectMove();
        left.ProcessAction();
        EXPECT_EQ(left.pendingAct, c.act);
        EXPECT_EQ(left.body->IsFacingLeft(), c.facingLeft);
    }
}

TEST_F(States, ADashAskedInTheSameBusyMomentAsAJumpIsTheOneThatStands) {
    for (const bool dashAsked : {false, true}) {
        SCOPED_TRACE(dashAsked);
        Begin(left, BasicAction::BackStep);
        left.ResetBgGauge();
        left.SetFlag(StateFlag::Busy, StateFlag::NoAttack, StateFlag::DashWindow, StateFlag::JumpWindow);
        // Up is held in both rounds, so the jump is asked for each time and only the dash command
        // differs. Without the dash the jump stands, which proves that it was a real rival.
        HoldStick(CheckCode::UpHeld);
        left.commands.Common(CommonCommand::TalisDash).recognised = dashAsked;

        left.SelectMove();
        EXPECT_EQ(left.request.requested, dashAsked ? BasicAction::TalisDash : BasicAction::JumpPrepare);
    }
}

TEST_F(States, AnAttackCancelsByItsOwnRowUpTo34AndFrom77OnByTheSharedRow) {
    const CancelTable& table = GetCancelTable(left.character);
    struct Case {
        int id;
        const CancelRow* row;
    };
    // The addresses are compared, not the contents, so a copy or another row with equal values
    // would not pass. Both ends of the gap from 35 to 76 are tested, since the attacks there have
    // no row.
    for (const Case& c : {Case{0, &table[0]},
                          {34, &table[34]},
                          {35, nullptr},
                          {76, nullptr},
                          {77, &table[kSpecialCancelRow]},
                          {78, &table[kSpecialCancelRow]},
                          {120, &table[kSpecialCancelRow]}}) {
        Begin(left, {ActionCategory::Attack, c.id});
        EXPECT_EQ(left.GetCancelRow(), c.row) << "attack " << c.id;
    }
    Begin(left, BasicAction::Stand);
    EXPECT_EQ(left.GetCancelRow(), nullptr);
}

TEST_F(States, AirDriftStopsGrowingAtItsLimitAndFadesWithoutTheStick) {
    const SpawnContext ctx = InitSpawnContext(left);
    HoldStick(CheckCode::UpLeft);
    // Thirty frames are more than the drift needs to reach its limit, so the speed read afterwards
    // is the highest it gets. The sign is negative because left is held.
    Repeat(30, [&] { AirDrift(ctx, 1); });
    const float fastest = left.body->pushVx;
    EXPECT_NEAR(fastest, -3.75f, 0.15f);

    HoldStick(CheckCode::ScreenNeutral);
    AirDrift(ctx, 1);
    // One frame without the stick brings the speed 0.075 nearer to zero; it does not drop at once.
    EXPECT_FLOAT_EQ(left.body->pushVx, fastest + 0.075f);
}

TEST_F(States, AChainRouteWithoutANextRowEndsInsteadOfAdvancing) {
    left.chainRoute.simpleMode = true;
    // The second call shows that an ended route stays ended and does not step past the end.
    Repeat(2, [&] { left.AdvanceChainRoute(); });
    EXPECT_EQ(left.chainRoute.step, ChainRoute::kEnded);
    EXPECT_EQ(left.chainRoute.current, nullptr);
}

TEST_F(States, AZoneReachesItsOwnerUpToItsRadius) {
    const ProjectileZone& zone = *GetProjectileZone(0);
    constexpr float kChestHeight = 140;
    CTcb& source = MakeObject(TcbKind::Projectile);
    // Exactly 256 away still counts and 257 does not. The right fighter is much nearer to the
    // source than that, so his refusal comes from not being the owner and not from distance.
    source.SetPos(left.body->x + 256, kChestHeight);
    EXPECT_TRUE(IsInProjectileZone(zone, source, left));
    EXPECT_FALSE(IsInProjectileZone(zone, source, right));
    source.x += 1;
    EXPECT_FALSE(IsInProjectileZone(zone, source, left));
}

}  // namespace
