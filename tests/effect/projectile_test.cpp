// The life of a projectile: its slot, its group, its outcomes and what it leaves behind.
#include "tests/effect/range.h"

namespace {

using Projectile = Range;

constexpr int kShot = 1;
constexpr int kNext = 2;
constexpr int kGroup = 7;

TEST_F(Projectile, LeavesTheMuzzleTheWayItsOwnerFacesAndExpiresWithItsAct) {
    // With this flag the shot ends together with its act of 30 frames; the 5 + 30 frames run below
    // are enough for that and for its object to be given back.
    Shot(kShot).flagsA = BulletFlagA::EndsWithAct;
    const int objectsBefore = Count(BattleTcbs());
    const CTcb& rightward = *Fire(left, kShot)->tcb;
    const CTcb& leftward = *Fire(right, kShot)->tcb;

    Run(5);
    // 800 + 50 + 5 * 10 = 900 for left, and mirrored 1200 - 50 - 50 = 1100 for right.
    EXPECT_EQ(rightward.x, 800 + kMuzzle.x + 5 * kSpeed);
    EXPECT_EQ(leftward.x, 1200 - kMuzzle.x - 5 * kSpeed);
    EXPECT_EQ(leftward.y, kMuzzle.y);

    Run(kActFrames);
    EXPECT_EQ(left.bullets.CountActive(), 0);
    EXPECT_EQ(Count(BattleTcbs()), objectsBefore);
}

TEST_F(Projectile, EachCauseEndsItWithItsOwnAct) {
    // The values count up from 701 to 706, one act for each cause, so the act found at the end
    // tells which cause won.
    enum EndAct { kHit = 701, kBlocked, kCancelled, kSpent, kLanded, kInterrupted };
    const struct {
        const char* cause;
        void (*arrange)(CBullet&);
        int act;
    } cases[] = {
        {"strikes", [](CBullet& s) { s.tcb->flags.Set(TcbFlag::AttackLanded); }, kHit},
        {"is guarded", [](CBullet& s) { s.tcb->flags.Set(TcbFlag::AttackGuarded); }, kBlocked},
        {"flies out of the world", [](CBullet& s) { s.tcb->x = 20001; }, kCancelled},
        {"reaches the ground", [](CBullet& s) { s.tcb->y = 0; }, kLanded},
        {"strikes as its life runs out", [](CBullet& s) { s.life = 0, s.tcb->flags.Set(TcbFlag::AttackLanded); },
         kSpent},
        {"gets two requests", [](CBullet& s) { s.slotFlags.Set(SlotFlag::RequestHit, SlotFlag::RequestSpent); },
         kSpent},
        {"is struck but has life left", [](CBullet& s) { s.tcb->judge.Set(JudgeFlag::WasStruck), s.tcb->y = 0; },
         kFlying},
        {"loses its owner to a hit", [](CBullet&) { Begin(GetFighter(0), ReactionAction::BlowAway); }, kInterrupted},
    };
    Shot(kShot).acts.end = {kHit, kBlocked, kCancelled, kSpent, kLanded, kInterrupted};
    // Where two causes meet, the table fixes their rank: spent wins over a hit, and a struck shot
    // with life left flies on even at height 0. The last case throws the fighter into a reaction
    // that would disturb any case after it, so new ones belong before it.
    for (const auto& [cause, arrange, act] : cases) {
        CBullet& slot = *Fire(left, kShot);
        arrange(slot);
        // Only the slot is run, not a whole frame, so that nothing moves the object or changes its
        // flags between the arrangement and the decision.
        slot.Exec();
        EXPECT_EQ(slot.tcb->act, act) << cause;
        EXPECT_EQ(slot.IsLive(), act == kFlying) << cause;
    }
}

TEST_F(Projectile, AFollowUpAppearsWhereItEndedAndInheritsItsLife) {
    BulletData& shot = Shot(kShot);
    shot.life = 3;
    shot.nextIds.hit = kNext;
    Shot(kNext).acts.flying = kHovering;
    CTcb& object = *Fire(right, kShot)->tcb;
    Run(3);
    const Vec2 end = PositionOf(object);
    // Creating the follow-up must not overwrite the offset that the owner keeps for its own
    // events, so a recognisable value is left here and checked at the end.
    right.body->SetEventOffsetX(33);

    object.flags.Set(TcbFlag::AttackLanded);
    // Run lets the slots act before it moves the objects, so the follow-up is created at the
    // position noted above. Its hovering act then keeps it there.
    Run();
    ASSERT_EQ(Showing(kNext).size(), 1u);
    const CTcb& next = *Showing(kNext)[0];
    EXPECT_EQ(next.x, end.x);
    EXPECT_EQ(next.y, end.y);
    EXPECT_EQ(GetOwningSlot(next)->life, 3);
    EXPECT_EQ(right.body->eventOffsetX, 33);
}

TEST_F(Projectile, IdsThatNameNothingCreateNothing) {
    left.character = Chara::kTollan;
    EXPECT_EQ(left.bullets.CreateLocal(kNoBullet, *left.body), nullptr) << "not the previous character's last one";
    left.character = 16;
    EXPECT_EQ(left.bullets.CreateLocal(5, *left.body), nullptr) << "a character without a block";
    // The count is the first number past the end of the table.
    EXPECT_EQ(Fire(left, kBulletDataCount), nullptr);
    EXPECT_EQ(left.bullets.CreateEffect(9998, *left.body), nullptr);
    EXPECT_EQ(left.bullets.CountActive(), 0);
}

TEST_F(Projectile, AFullPoolRefusesAndKeepsWhatItHas) {
    Shot(kShot);
    Fire(left, kShot);
    FillBattlePool();
    // A refused shot must also give back its slot, or the count below would be 2.
    EXPECT_EQ(Fire(left, kShot), nullptr);
    EXPECT_EQ(left.bullets.CountActive(), 1);

    // Alloc takes slots without needing objects, so the limit on slots can be reached although the
    // object pool is full already.
    while (left.bullets.Alloc(false, false, false) != nullptr) {
    }
    EXPECT_EQ(left.bullets.CountActive(), CBulletMgr::kSlotCount);
    left.bullets.KillAll();
    EXPECT_EQ(left.bullets.CountActive(), 0);
}

TEST_F(Projectile, OnlyOneOfAGroupAtATimeCountingItsEndAct) {
    BulletData& shot = Shot(kShot);
    shot.variant = BulletVariant::OnePerGroup;
    // The end act lasts 4 frames. Two frames after the cancel it is still playing and blocks a new
    // shot; four more and the group is free.
    shot.acts.end.cancelled = kBrief;
    CBullet& first = *Fire(left, kShot);
    EXPECT_NE(Fire(right, kShot), nullptr) << "the other side has its own";

    PassOutcome(first, Outcome::Cancelled);
    Run(2);
    EXPECT_EQ(Fire(left, kShot), nullptr);
    Run(kBriefFrames);
    EXPECT_NE(Fire(left, kShot), nullptr);
}

TEST_F(Projectile, AGroupLimitEndsTheOldest) {
    BulletData& shot = Shot(kShot);
    shot.variant = BulletVariant::GroupLimitParam1;
    shot.group = kGroup;
    shot.param1 = 2;
    std::vector<CTcb*> fired;
    Repeat(3, [&] {
        fired.push_back(Fire(left, kShot)->tcb);
        Run();
    });
    // The newest comes first, so the shot that is missing is fired[0], the oldest. With a limit of
    // 2 the third shot is still made and pushes that one out.
    EXPECT_EQ(Showing(kShot), (std::vector{fired[2], fired[1]}));

    // Even with a limit below zero the new shot itself remains, and the older ones go.
    shot.param1 = -3;
    Fire(left, kShot);
    Run();
    EXPECT_EQ(Showing(kShot).size(), 1u);
}

TEST_F(Projectile, ChildrenOutliveTheirParentUnlessTheyAreBoundToIt) {
    constexpr int kBound = 3;
    Shot(kShot);
    Shot(kNext);
    Shot(kBound, BulletType::EndsWithParent);
    CBullet& parent = *Fire(left, kShot);
    const CBullet* free = left.bullets.Create(kNext, *parent.tcb);
    // The chain of siblings runs in the order of creation: the later child hangs behind the
    // earlier one.
    EXPECT_EQ(left.bullets.Create(kBound, *parent.tcb), free->nextSibling);

    PassOutcome(parent, Outcome::Cancelled);
    Run(2);
    EXPECT_TRUE(free->IsLive());
    // The surviving child has to drop its pointer, because the parent's slot can be given to
    // another projectile.
    EXPECT_EQ(free->parent, nullptr);
    EXPECT_TRUE(Showing(kBound).empty());
}

TEST_F(Projectile, ADeferredOneAppearsOnlyIfTheAttackLands) {
    Shot(kShot).flagsA = BulletFlagA::WaitsForHit;
    // The shot is waiting, not refused: the null pointer only says that there is no object yet.
    EXPECT_EQ(Fire(left, kShot), nullptr);
    Run(3);
    left.body->flags.Set(TcbFlag::AttackLanded);
    // The slots are run by themselves, so the shot is seen where it appears, at 850, before a
    // frame could move it.
    left.bullets.Exec();
    ASSERT_EQ(Showing(kShot).size(), 1u);
    EXPECT_EQ(Showing(kShot)[0]->act, kFlying);
    EXPECT_EQ(Showing(kShot)[0]->x, 800 + kMuzzle.x);

    Fire(right, kShot);
    // The new act comes before any hit, and with it the waiting shot is dropped; its slot must not
    // stay taken.
    Play(*right.body, kHovering);
    Run();
    EXPECT_EQ(right.bullets.CountActive(), 0);
}

TEST_F(Projectile, ItsHitListHoldsThreeUntilItIsClosed) {
    std::array<CBullet, 5> slots;
    CBullet& slot = slots[0];
    EXPECT_TRUE(slot.AddHitTarget(&slots[1]));
    // The same target a second time is refused and takes up no place, so two more still fit below.
    EXPECT_FALSE(slot.AddHitTarget(&slots[1]));
    EXPECT_TRUE(slot.AddHitTarget(&slots[2]) && slot.AddHitTarget(&slots[3]));
    EXPECT_FALSE(slot.AddHitTarget(&slots[4]));
    EXPECT_EQ(slot.LastHitTarget(), &slots[3]);

    slot.ResetHitTargets();
    slot.CloseHitTargets();
    // A closed list refuses targets although it has just been emptied, so closing differs from
    // resetting, which would let the same one be hit again.
    EXPECT_FALSE(slot.CanHitTarget(&slots[1]));
    EXPECT_EQ(slot.LastHitTarget(), nullptr);
}

}  // namespace
