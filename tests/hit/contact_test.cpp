/*
 * Plays out single frames of hit judgement between boxes drawn by hand: bodies that push, strikes,
 * throws and projectiles. A test sets positions and keys through the arena, runs the judgement
 * once per frame, then reads the positions, actions, flags, combo counts and pending damage.
 * Damage stays pending here, so it adds up over several blows unless a test clears it. The four
 * fixture names stand for the same class and merely group the tests.
 */
#include <algorithm>

#include "tests/hit/arena.h"

namespace {

using Bodies = Arena;
using Strikes = Arena;
using Throws = Arena;
using Projectiles = Arena;

// The combo count of the attacker's side serves as the number of blows landed.
int Hits(const CFighter& attacker) {
    return GetRoundRecord(attacker.side).comboCount;
}

TEST_F(Bodies, PushEachOtherApartInOneFrameAndAreSlowedOnlyMeanwhile) {
    Place(1000, 1020);
    RunHitJudgement();
    // The push boxes reach 30 to each side, so at a distance of 20 they overlap by 40. Each body
    // gives way by half of that and one more, 21, because boxes that merely touch still count as
    // overlapping. The second judgement therefore finds no contact and clears the flag.
    EXPECT_EQ(left.body->x, 979);
    EXPECT_EQ(right.body->x, 1041);
    EXPECT_TRUE(left.body->flags.Test(TcbFlag::BlendMotionX));

    RunHitJudgement();
    EXPECT_EQ(left.body->x, 979);
    EXPECT_FALSE(left.body->flags.Test(TcbFlag::BlendMotionX));
}

TEST_F(Bodies, InACornerTheOneWhoFacesOutKeepsIt) {
    for (const float wall : {24.0F, kStageWidth - 24}) {
        // Both start on the same spot, so position alone cannot say who belongs in the corner: the
        // left fighter must keep the left wall and the right fighter the right one.
        Place(wall, wall);
        for (int frame = 0; frame < 10; ++frame) {
            RunHitJudgement();
            // Judgement separates the bodies and the stage push brings them back inside, so the
            // pair is repeated until both have settled.
            ApplyStagePush();
        }
        EXPECT_EQ((wall < kStageCentreX ? left : right).body->x, wall);
        EXPECT_GE(right.body->x - left.body->x, 60);
    }
}

TEST_F(Bodies, ABoundBoxIsKeptInsideTheView) {
    GetCamera().savedBounds.left = 990;
    Show(*left.body, {Box(BoxType::ViewBound, -50, 100)});
    RunHitJudgement();
    // The box starts 50 units left of the body and must stay 24 inside the view's edge. At 1000
    // its edge would be at 950, so the body is moved to 1064.
    EXPECT_EQ(left.body->x, 990 + 24 + 50);
}

TEST_F(Strikes, OneKeyHitsOnceHoweverManyBoxesAndFramesItHas) {
    Punch(left);
    RunHitJudgement();
    RunHitJudgement();
    EXPECT_EQ(Hits(left), 1);
    EXPECT_TRUE(right.IsDoing(ReactionAction::HitHighMedium));
    EXPECT_TRUE(left.body->flags.Test(TcbFlag::AttackLanded));
}

TEST_F(Strikes, TheNextKeyHitsAgainUnlessTheActHitsOnlyOnce) {
    // Punch clears the mark of the previous key, so what holds back the second blow is that the
    // act has already hit. The first and third land, which makes two.
    for (const KeyFlags flags : {KeyFlags(), KeyFlags(KeyFlag::OneHitPerAct), KeyFlags()}) {
        Punch(left, flags);
        RunHitJudgement();
    }
    EXPECT_EQ(Hits(left), 2);
}

TEST_F(Strikes, ATradeHitsBoth) {
    Punch(left);
    Punch(right);
    // Both blows are judged in the same frame, so neither fighter's reaction may cancel the
    // other's attack.
    RunHitJudgement();
    EXPECT_TRUE(left.IsInReaction() && right.IsInReaction());
    EXPECT_GT(left.pendingDamage, 0);
    EXPECT_GT(right.pendingDamage, 0);
}

TEST_F(Strikes, AnAfterImageDrawsTheBlowOfNeitherSideAndIsNeitherHurtNorPushed) {
    CTcb& image = *CreateTcb(nullptr, right.side, TcbKind::AfterImage, nullptr, false);
    // The image stands within reach of the punch, and its push box, 1030 to 1090, overlaps that of
    // the right fighter, 1070 to 1130.
    image.SetPos(1060, 0);
    Show(image, {Box(BoxType::Push, -30, 60), Box(BoxType::Hurt, -40, 80)});
    Punch(left);
    RunHitJudgement();

    const auto records = HitList::Records();
    EXPECT_TRUE(std::ranges::all_of(records, [&image](const HitRecord& record) {
        return record.a.object != &image && (record.b.object != &image || record.kind == HitKind::Decoy);
    }));
    // Without a record that names the image, the check above would pass even if the image had been
    // ignored altogether.
    EXPECT_TRUE(std::ranges::any_of(records, [&image](const HitRecord& record) { return record.b.object == &image; }));
    EXPECT_EQ(image.x, 1060);
    EXPECT_EQ(Hits(left), 1);
}

TEST_F(Strikes, EachGuardStopsAllButTheAttackMadeToBeatIt) {
    struct Guard {
        CheckCode stick;
        bool airborne;
        KeyFlag beatenBy;
        ReactionAction reaction;
    };
    for (const Guard guard : {Guard{CheckCode::Back, false, KeyFlag::NoStandGuard, ReactionAction::Guard},
                              Guard{CheckCode::DownBack, false, KeyFlag::NoCrouchGuard, ReactionAction::CrouchGuard},
                              Guard{CheckCode::BackHeld, true, KeyFlag::NoAirGuard, ReactionAction::AirGuard}}) {
        for (const KeyFlag attack : {KeyFlag::NoStandGuard, KeyFlag::NoCrouchGuard, KeyFlag::NoAirGuard}) {
            // Takes the defender out of the previous round's reaction; damage and stick codes are
            // cleared too, since a leftover code could guard in place of the one under test.
            Stand(right);
            right.pendingDamage = 0;
            right.mode.Assign(ModeFlag::Airborne, guard.airborne);
            right.commands.codeResults.fill(false);
            right.commands.SetCode(guard.stick);
            Punch(left, attack);
            RunHitJudgement();
            // Of the nine pairs of guard and attack, the three where the attack carries the flag
            // that beats the guard must hurt; the other six are blocked without damage.
            EXPECT_EQ(right.IsDoing(guard.reaction), attack != guard.beatenBy);
            EXPECT_EQ(right.pendingDamage > 0, attack == guard.beatenBy);
        }
    }
}

TEST_F(Strikes, GuardDamageDoublesAndCanKnockOutOnlyWhenOverheated) {
    right.life = 400;
    right.commands.SetCode(CheckCode::Back);
    Punch(left, KeyFlag::GuardDamage);
    RunHitJudgement();
    // 500 exceeds the 400 life left, yet a guarding fighter who is not overheated survives it.
    EXPECT_EQ(right.pendingDamage, 500);
    EXPECT_FALSE(right.IsKnockedOut() || left.TestFlag(StateFlag::FinishRecorded));

    right.SetFlag(StateFlag::Overheated);
    Punch(left, KeyFlag::GuardDamage);
    RunHitJudgement();
    // The second blow adds 1000, twice the first, to the 500 still pending.
    EXPECT_EQ(right.pendingDamage, 1500);
    EXPECT_TRUE(right.IsKnockedOut() && left.TestFlag(StateFlag::FinishedThroughGuard));
}

TEST_F(Strikes, AHitOnAnExposedKeyIsAPunish) {
    // The flag is on the key of the fighter who is hit, not on the punch.
    Stand(right, KeyFlag::CounterHitWindow);
    Punch(left);
    RunHitJudgement();
    EXPECT_TRUE(GetRoundRecord(0).events[static_cast<int>(RoundEvent::Punish)]);
}

TEST_F(Strikes, ImmuneBoxesAndLandedAirAttacksMakeNoContact) {
    Show(*right.body, {Box(BoxType::HurtNormalImmune, -40, 80)});
    Punch(left);
    RunHitJudgement();
    EXPECT_EQ(Hits(left), 0);

    Stand(right);
    // The same punch is now judged as an air attack: on the ground it meets nothing, and raised by
    // 10 it lands. It has not connected before, so its key is still free to hit.
    left.body->act = BodyAct::kAirLightAttack;
    RunHitJudgement();
    EXPECT_EQ(Hits(left), 0);
    left.body->SetY(10);
    RunHitJudgement();
    EXPECT_EQ(Hits(left), 1);
}

TEST_F(Strikes, ACatchTakesTheBlowAndShutsOutTheStrike) {
    // The punch reaches both boxes, so the plain hurt box would take the damage if the catch did
    // not come first.
    Show(*right.body, {Box(BoxType::Hurt, -40, 80), Box(BoxType::CatchAny, 0, 60)});
    Punch(left);
    RunHitJudgement();
    EXPECT_EQ(right.pendingDamage, 0);
    EXPECT_TRUE(right.body->flags.Test(TcbFlag::AttackLanded));
}

TEST_F(Throws, AThrowBeatsAStrikeAndCanBeBrokenOnlyEarly) {
    Place(1000, 1070);
    left.Request(AttackAction::Throw);
    left.ApplyActionRequest();
    left.body->act = BodyAct::kThrowForward;
    // Throw and punch are judged in the same frame; the throw wins and the left fighter takes no
    // damage.
    Show(*left.body, {Box(BoxType::Hurt, -40, 80)}, KeyFlag::Throw);
    Punch(right);
    RunHitJudgement();
    ASSERT_TRUE(right.CurrentAction().IsThrown());
    EXPECT_TRUE(left.IsDoing(AttackAction::ThrowCatch));
    EXPECT_EQ(left.pendingDamage, 0);

    // An empty key without the throw flag keeps the next judgements from seizing again, leaving
    // just the escape to be tested.
    Show(*left.body, {});
    right.commands.Common(CommonCommand::Throw).recognised = true;
    // The late phase comes first because a successful escape ends the hold: with the same command
    // waiting, the finish ignores it and the catch accepts it.
    left.body->act = BodyAct::kThrowForwardFinish;
    RunHitJudgement();
    EXPECT_TRUE(right.CurrentAction().IsThrown());
    left.body->act = BodyAct::kThrowForwardCatch;
    RunHitJudgement();
    EXPECT_TRUE(left.IsDoing(BasicAction::ThrowEscape) && right.IsDoing(BasicAction::ThrowEscape));
}

TEST_F(Projectiles, StrikeTheOpponentOnceAndNeverTheirOwner) {
    // The box spans 970 to 1070 and so overlaps the hurt boxes of both fighters; the owner must
    // still go unharmed.
    const CBullet& shot = Fire(left, 1020, 1, {Box(BoxType::LightAttack, -50, 100)});
    RunHitJudgement();
    RunHitJudgement();
    EXPECT_EQ(Hits(left), 1);
    EXPECT_EQ(left.pendingDamage, 0);
    EXPECT_TRUE(shot.tcb->flags.Test(TcbFlag::AttackLanded));
}

TEST_F(Projectiles, WearEachOtherDownOnceInAClash) {
    const CBullet& strong = Fire(left, 500, 3, {Box(BoxType::ProjectileBody, -20, 40)});
    const CBullet& weak = Fire(right, 510, 1, {Box(BoxType::ProjectileBody, -20, 40)});
    RunHitJudgement();
    // Each shot loses the life the other had before the clash: 3 - 1 = 2 and 1 - 3 = -2.
    EXPECT_EQ(strong.life, 2);
    EXPECT_EQ(weak.life, -2);
}

TEST_F(Projectiles, DoNotBreakUpAHoldUnlessAKeyFiredThem) {
    right.Request(ReactionAction::HitHighLight);
    right.ApplyActionRequest();
    left.SetFlag(StateFlag::HitStamped);
    CBullet& shot = Fire(left, 1100, 1, {Box(BoxType::LightAttack, -20, 40)});
    RunHitJudgement();
    EXPECT_EQ(Hits(left), 0);

    // Nothing else changes between the two judgements, so this flag alone lets the shot through.
    shot.slotFlags.Set(SlotFlag::MadeByKey);
    RunHitJudgement();
    EXPECT_EQ(Hits(left), 1);
}

}  // namespace
