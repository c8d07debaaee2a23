// What the characters' hit hooks answer, asked directly with boxes that the test draws.
#include <gtest/gtest.h>

#include "base/math.h"
#include "effect/bullet_content.h"
#include "fighter/moves/cancel_content.h"
#include "tests/hit/arena.h"

namespace {

class Hooks : public Arena {
protected:
    static int FirstBulletOfType(int chara, BulletType type) {
        const BulletBlock block = GetCharaBulletBlock(chara);
        for (int id = block.first; id < block.first + block.count; ++id) {
            const BulletData* data = GetBulletData(id);
            if (data != nullptr && data->createType == type) return id;
        }
        return kNoBullet;
    }

    CBullet& FireBullet(CFighter& owner, int id) {
        CBullet& slot = Fire(owner, owner.body->x, 100, {});
        slot.tcb->attackSource = id;
        slot.tcb->character = owner.character;
        return slot;
    }
};

TEST_F(Hooks, TinkrumsPickUpIsBarredToABodyWhoseCommandStateSaysSo) {
    constexpr BoxType kPickUp = BoxType::FirstCharaExtra + 21;
    struct Case {
        std::uint16_t finderFlags, otherFlags;
        int finderValue;
        HookVerdict verdict;
    };
    CTcb& ware = MakeObject();
    Show(ware, {Box(kPickUp, -50, 100)});
    for (const Case& c : {Case{0, 0, 0, HookVerdict::Accept},
                          {0, 0, CommandState::kPickUpBarred, HookVerdict::Accept},
                          {CommandState::kPickUpBarFlag, 0, 0, HookVerdict::Accept},
                          {CommandState::kPickUpBarFlag, 0, CommandState::kPickUpBarred, HookVerdict::Refuse},
                          {0, CommandState::kPickUpBarFlag | 1, CommandState::kPickUpBarred, HookVerdict::Refuse},
                          {0, CommandState::kPickUpBarFlag, 1, HookVerdict::Accept}}) {
        right.commands.pickUpFlags = c.finderFlags;
        left.commands.pickUpFlags = c.otherFlags;
        right.commands.pickUpValue = c.finderValue;
        EXPECT_EQ(GetCharaHooks(Chara::kTinkrum).judgePair(ware, *right.body), c.verdict)
            << std::hex << c.finderFlags << " " << c.otherFlags << std::dec << " " << c.finderValue;
    }
    // Anything but a fighter body passes it by.
    CTcb& stone = MakeObject();
    EXPECT_EQ(GetCharaHooks(Chara::kTinkrum).judgePair(ware, stone), HookVerdict::Refuse);
}

TEST_F(Hooks, OrrellesArrowIsSentOnByAStarItHasNotYetPassedAndIgnoresTheRest) {
    const int arrowId = FirstBulletOfType(Chara::kOrrelle, BulletType::Missile);
    const int starId = FirstBulletOfType(Chara::kOrrelle, BulletType::Orb);
    ASSERT_NE(arrowId, kNoBullet);
    ASSERT_NE(starId, kNoBullet);
    left.character = Chara::kOrrelle;

    CBullet others[3];
    for (const bool targetsFull : {false, true}) {
        SCOPED_TRACE(targetsFull);
        CBullet& arrow = FireBullet(left, arrowId);
        CBullet& star = FireBullet(left, starId);
        if (targetsFull) arrow.hitTargets = {&others[0], &others[1], &others[2]};
        HitRecord record{};
        record.a.object = arrow.tcb;
        record.b.object = star.tcb;

        const HookVerdict verdict = GetCharaHooks(Chara::kOrrelle).clash(record);
        EXPECT_EQ(verdict, HookVerdict::Refuse);
        EXPECT_EQ(arrow.missileState, targetsFull ? MissileState::Flying : MissileState::Relaunch);
        EXPECT_EQ(star.orbState == OrbState::Burst, !targetsFull);
    }
}

TEST_F(Hooks, OrrelleCancelsABlowThatHitIntoACommandOnlyByTheColumnOfItsClass) {
    left.Setup({.side = 0, .character = Chara::kOrrelle, .opponentCharacter = Chara::kVermil});
    ASSERT_FALSE(left.commands.CharaCommands().empty());
    const CancelTable& table = GetCancelTable(Chara::kOrrelle);
    const auto open =
        std::ranges::find_if(table, [](const CancelRow& row) { return row.specialClass[ToIndex(MoveClass::Super)]; });
    ASSERT_NE(open, table.end());
    Begin(left, {ActionCategory::Attack, static_cast<int>(open - table.begin())});
    left.body->flags.Set(TcbFlag::AttackLanded);
    left.lastCommandIndex = 0;

    struct Case {
        std::uint16_t flags;
        bool cancels;
    };
    for (const Case& c : {Case{0, false},
                          {CommandFlag::kClassSpecial, open->specialClass[ToIndex(MoveClass::Special)]},
                          {CommandFlag::kClassGauge, open->specialClass[ToIndex(MoveClass::Gauge)]},
                          {CommandFlag::kClassSuper, true},
                          {CommandFlag::kClassExtra, true}}) {
        left.commands.chara[0].record.flags = c.flags;
        EXPECT_EQ(GetCharaHooks(Chara::kOrrelle).allowsCancel(left), c.cancels) << std::hex << c.flags;
    }
}

}  // namespace
