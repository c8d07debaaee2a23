// How the creation types place and steer their projectiles.
#include <set>

#include "effect/bullet/bullet_tools.h"
#include "effect/bullet/creation_table.h"
#include "effect/effect_object.h"
#include "fighter/chara_tables.h"
#include "tests/effect/range.h"

namespace {

constexpr int kShot = 1;
constexpr int kMark = 2;
constexpr int kGroup = 7;

class Flight : public Range {
protected:
    // How near the object comes to the point within so many frames.
    float NearestApproach(const CTcb& object, Vec2 point, int frames) {
        // The distance is taken after each frame, so the starting position does not count, and
        // zero frames give infinity.
        float nearest = INFINITY;
        Repeat(frames, [&] {
            Run();
            nearest = std::min(nearest, (PositionOf(object) - point).Length());
        });
        return nearest;
    }

    static Vec2 CentreOf(const CFighter& fighter) {
        return {fighter.body->x, fighter.body->y + ToFloat(GetCharaOffsetY(fighter.character, CharaPoint::Centre))};
    }

    // The mark is itself a projectile, fired by the fighter so that it belongs to that side and
    // carries kGroup. Fire puts it at the muzzle, so it is moved to the point afterwards.
    static CTcb& PlaceMark(CFighter& fighter, Vec2 point) {
        BulletData& mark = Shot(kMark);
        mark.group = kGroup;
        mark.acts.flying = kHovering;
        CTcb& object = *Fire(fighter, kMark)->tcb;
        Place(object, point);
        return object;
    }

    // Fires the record from both sides, also from a loose object that no fighter owns, and lets it play out; then
    // nothing of it may be left.
    void ExpectToPlayOut(BulletData data, bool fullPools) {
        SCOPED_TRACE(testing::Message() << "type " << ToIndex(data.createType) << ", variant " << ToIndex(data.variant)
                                        << ", parameter " << data.param1);
        PlaceMark(left, {1100, 300});
        BulletRecord(kShot) = data;
        Fire(left, kShot);
        // The pools are filled between the shots: left's shot is made while there is still room,
        // and right's has to cope with none.
        if (fullPools) {
            FillBattlePool();
            FillParticlePool();
        }
        Fire(right, kShot);
        right.bullets.Create(kShot, SpawnEffectObject(kHovering, 1000, 100, 0, false));
        Run(8);
        ASSERT_TRUE(AllObjectsAreFinite());

        // The bodies keep their acts from one call to the next, so the new act is chosen to differ
        // from the current one. This way right's body really changes its act, and whatever is tied
        // to the old one has to end.
        Play(*right.body, right.body->act == kHovering ? kBrief : kHovering);
        Play(*left.body, right.body->act);
        // The cancel is repeated before each of three frames, so that objects which appear only
        // after the first one are ended too. The mark sits in kGroup, and shots without a group of
        // their own are reached through the default one.
        Repeat(3, [&] {
            for (const int group : {kGroup, kDefaultBulletGroup}) {
                PassOutcomeToGroup(0, group, Outcome::Cancelled);
                PassOutcomeToGroup(1, group, Outcome::Cancelled);
            }
            Run();
        });
        EXPECT_EQ(left.bullets.CountActive() + right.bullets.CountActive(), 0);
        Sweep();
    }
};

TEST_F(Flight, AFanOfSevenSpreadsEvenly) {
    Shot(kShot, BulletType::Fan7).variant = FanSpread(90);
    Fire(right, kShot);
    Run(10);

    std::set<int> angles;
    for (const CTcb* object : Showing(kShot)) {
        angles.insert(WholeAngleOf(*object));
        // Ten frames at speed 10 put each shot 100 units from the muzzle, whatever its angle.
        // Right faces left, so its muzzle lies at 1200 - 50 = 1150.
        EXPECT_NEAR((PositionOf(*object) - Vec2{1200 - kMuzzle.x, kMuzzle.y}).Length(), 10 * kSpeed, 0.01f);
        EXPECT_LT(object->x, 1200 - kMuzzle.x);
    }
    // Seven shots have six gaps between them, so 90 degrees make steps of 15, from -45 (written
    // 315) to 45. As a set holds each value once, seven entries also show that no two shots share
    // an angle.
    EXPECT_EQ(angles, (std::set{315, 330, 345, 0, 15, 30, 45}));
}

TEST_F(Flight, TheCheapArctangentIsRightModuloAHalfTurn) {
    // The arguments are x and then y: 1, 2 has a slope of 63 degrees, and 63 + 180 = 243. The
    // result for 1, 1 is four degrees off the exact 45 + 180 = 225, which is how coarse the
    // approximation is. Code that depends on these values would shift with a more exact function.
    EXPECT_EQ(Atan2Deg(1, 1), 229);
    EXPECT_EQ(Atan2Deg(1, 2), 243);
    EXPECT_EQ(Atan2Deg(-1, 0), 0);
    EXPECT_EQ(Atan2Deg(0, -1), 90);
}

TEST_F(Flight, HomingTypesFindAnOpponentOverheadFromEitherSide) {
    for (CFighter* fighter : {&left, &right}) {
        CFighter& opponent = fighter->Opponent();
        // Without this the opponent would fall from 400 while the shot is still on its way.
        opponent.body->flags.Set(TcbFlag::NoGravity);
        opponent.body->SetY(400);
        for (const BulletType type : {BulletType::Chase, BulletType::Homing16, BulletType::Homing32}) {
            BulletData& shot = Shot(kShot, type);
            // Chase flies with an act that moves along both axes, the other two with one that
            // moves straight ahead and is turned by the homing.
            shot.param1 = type == BulletType::Chase ? 0 : 2;
            shot.acts.flying = type == BulletType::Chase ? kSteered : kFlying;
            EXPECT_LT(NearestApproach(*Fire(*fighter, kShot)->tcb, CentreOf(opponent), 150), 40) << ToIndex(type);
        }
        // In the second pass this fighter is the one that fires, and Fire measures the muzzle from
        // its body, so it has to be back on the ground.
        opponent.body->SetY(0);
    }
}

TEST_F(Flight, AShotHomingOnAPointLocksOnWithinTenWholeUnitsOfItAndNoFurther) {
    constexpr std::uint32_t kSeed = 5;
    BulletData& shot = Shot(kShot, BulletType::PointHoming8);
    shot.param1 = 1;
    // Where the shot aims: its start angle is drawn first, then the point.
    const auto drawTarget = [&] {
        // Replays the draws that Fire makes from the same seed. The one for the start angle is
        // thrown away, which leaves the generator where the point is drawn. If creation drew in
        // another order, this would yield a different target.
        SeedRand(kSeed);
        RandSpread(60);
        return DrawPointNear(right);
    };
    // The last gap squared is past what an int holds.
    for (const auto& [gap, locks] :
         {std::pair{Vec2{9.5f, 3.5f}, true}, {Vec2{10.5f, 0.0f}, false}, {Vec2{50000.0f, 0.0f}, false}}) {
        SeedRand(kSeed);
        CTcb& object = *Fire(left, kShot)->tcb;
        Place(object, drawTarget() - gap);
        const float angle = object.rotation.value;
        Run();
        // A shot that has locked on keeps its angle for the frame, and one that has not is turned,
        // so an unchanged angle stands for the lock.
        EXPECT_EQ(object.rotation.value == angle, locks) << gap.x;
    }
}

TEST_F(Flight, AReturningOneEndsInItsOwnersHands) {
    Shot(kShot, BulletType::Return).acts.flying = kSteered;
    CBullet& slot = *Fire(left, kShot);
    slot.tcb->SetPos(1300, 400);
    // The limit makes a shot that never comes home fail the test instead of hanging it.
    for (int frame = 0; frame < 600 && slot.IsLive(); ++frame) {
        Run();
    }
    EXPECT_FALSE(slot.IsLive());
    EXPECT_NEAR(slot.tcb->x, left.body->x, 30);
}

TEST_F(Flight, ALineAndAnArcReachTheirMarkAndTheLineSaysSo) {
    constexpr Vec2 kGoal{1150, 420};
    PlaceMark(left, kGoal);
    BulletData& shot = Shot(kShot, BulletType::ArcToGroup);
    shot.param1 = kGroup;
    shot.param2 = 30;
    // An arc may pass the mark between two frames, so it is allowed two frames of travel, 20
    // units. The line below is allowed one.
    EXPECT_LT(NearestApproach(*Fire(left, kShot)->tcb, kGoal, 60), 2 * kSpeed);
    // The group is looked up on the shooter's own side, and the mark was placed by left.
    EXPECT_EQ(Fire(right, kShot), nullptr) << "the other side has no mark";

    // The reference leads into the table, so these changes apply to the next shot while the group
    // and duration set above remain.
    shot.createType = BulletType::LineToGroup;
    shot.variant = BulletVariant::SignalsSecondArrival;
    EXPECT_LT(NearestApproach(*Fire(left, kShot)->tcb, kGoal, 60), kSpeed);
    EXPECT_TRUE(left.TestFlag(StateFlag::ProjectileArrivedB));
}

TEST_F(Flight, WavesTakeTurnsAboveAndBelowTheLineOfFire) {
    BulletData& shot = Shot(kShot, BulletType::ShortWave);
    shot.spreadY = 3000;
    shot.param1 = kBrief;
    const CTcb& first = *Fire(left, kShot)->tcb;
    const CTcb& second = *Fire(left, kShot)->tcb;
    Run(20);
    EXPECT_GT(first.y, kMuzzle.y);
    EXPECT_LT(second.y, kMuzzle.y);
    // The wave moves the shot up and down only, so x advances as in plain flight: 800 + 50 + 20 *
    // 10 = 1050.
    EXPECT_EQ(first.x, 800 + kMuzzle.x + 20 * kSpeed);
    EXPECT_GT(Count(ParticleTcbs()), 0) << "they leave a trail";
}

TEST_F(Flight, OfThreeScatteredLandingsTheFirstLeavesNothing) {
    BulletData& shot = Shot(kShot, BulletType::Scatter);
    shot.variant = BulletVariant::ScatterAboveGround;
    shot.param2 = 6;
    // The follow-up has its own id, so that Showing can count what the landings left apart from
    // the shots themselves.
    shot.nextIds.landed = kMark;
    Shot(kMark);
    Fire(left, kShot);
    PassOutcomeToGroup(left.side, kDefaultBulletGroup, Outcome::Landed);
    // The outcome is only handed to the slots above; they act on it when the frame runs them.
    Run();
    EXPECT_EQ(Showing(kMark).size(), 4u);
}

TEST_F(Flight, AMissileLeavesAnArmedOrbAimedAtTheOpponent) {
    BulletData& orbData = Shot(kMark, BulletType::Orb);
    orbData.acts.flying = kHeld;
    orbData.param2 = kBrief;
    orbData.life = 2;
    CBullet& orb = *Fire(left, kMark);
    Run(2);
    ASSERT_EQ(orb.orbState, OrbState::Armed);
    const int lifeBefore = orb.life;

    Shot(kShot, BulletType::Missile);
    CBullet& missile = *Fire(left, kShot);
    missile.tcb->SetPos(1500, 600);
    // The test puts the pair into the state after a hit by hand: the missile remembers the orb as
    // its target and is about to relaunch, and the orb is bursting. The missile starts beyond the
    // opponent, at 1500 against 1200, so it has to turn back.
    missile.AddHitTarget(&orb);
    missile.missileState = MissileState::Relaunch;
    orb.orbState = OrbState::Burst;
    EXPECT_LT(NearestApproach(*missile.tcb, CentreOf(right), 60), 30);
    EXPECT_LT(orb.life, lifeBefore / 2);
}

TEST_F(Flight, TheCompanionComesHomeBeforeItAttacksFromAfar) {
    constexpr int kFirstCommand = 2974;
    constexpr int kAttack = 2978;
    for (int id = kFirstCommand; id < kFirstCommand + 8; ++id) {
        Shot(id, BulletType::Companion).acts.flying = id;
        const int act = BulletRecord(id).acts.flying = 700 + id - kFirstCommand;
        // The ids 2974 to 2981 get the acts 700 to 707, one each, so the companion's act shows
        // which command it is carrying out.
        Define(act, {{.duration = 1}, {.duration = 3, .moveCommand = MoveCommand::Stop}});
    }
    EXPECT_EQ(Fire(left, kAttack), nullptr) << "a fighter without a companion";

    left.character = Chara::kVortan;
    left.CreateSlotObjects();
    CTcb& companion = *left.GetSlotObject(SlotObject::kCompanion);
    Run(10);
    EXPECT_EQ(companion.act, BulletRecord(kFirstCommand).acts.flying);
    // Home is 120 units behind the fighter: 800 - 120 = 680.
    EXPECT_EQ(companion.x, left.body->x - 120);

    // From 200 the companion is 480 units away from home. Ten frames later it has to be both home
    // and in the attack's act.
    companion.x = 200;
    Fire(left, kAttack);
    Run(10);
    EXPECT_EQ(companion.act, BulletRecord(kAttack).acts.flying);
    EXPECT_EQ(companion.x, left.body->x - 120);
}

// Parameters of 0 are the ones that would divide by zero or draw for ever.
TEST_F(Flight, EveryCreationTypePlaysOut) {
    for (int index = 0; index < kBulletTypeCount; ++index) {
        const auto type = static_cast<BulletType>(index);
        ASSERT_NE(GetBulletCreateEntry(type)->create, nullptr) << index;
        // The 7 is also the group of the mark that ExpectToPlayOut places, so types that look for
        // a group find one with it and none with 0.
        for (const int parameter : {0, kGroup}) {
            for (const int act : {kHovering, kSteered, kHeld}) {
                ExpectToPlayOut({.createType = type,
                                 .param1 = parameter,
                                 .param2 = parameter,
                                 .spreadX = parameter,
                                 .spreadY = parameter,
                                 .acts = {.flying = act}},
                                act == kHeld);
            }
        }
    }
}

TEST_F(Flight, EveryVariantPlaysOut) {
    using enum BulletType;
    for (const BulletType type : {Piercing, Chase, AtOpponent, OpponentBound, StanceEffect, Scatter, Missile}) {
        // The numbers are cast without regard to whether the enumeration names them, so a creation
        // type must also cope with a variant it does not know. Seven types with 57 variants make
        // 399 runs.
        for (int variant = 86; variant <= 142; ++variant) {
            ExpectToPlayOut({.createType = type,
                             .variant = static_cast<BulletVariant>(variant),
                             .param2 = 3,
                             .acts = {.flying = kHeld}},
                            false);
        }
    }
}

}  // namespace
