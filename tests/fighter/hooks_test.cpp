// What the characters' hit hooks answer, asked directly with boxes that the test draws.
#include <gtest/gtest.h>

#include "base/math.h"
#include "effect/bullet_content.h"
#include "fighter/moves/cancel_content.h"
#include "tests/hit/arena.h"

namespace {

class Hooks : public Arena {
protected:
    // Takes the lowest id of the wanted type in the character's block. Ids without data are
    // skipped, and kNoBullet tells the caller that there is none, which the tests rule out before
    // firing.
    static int FirstBulletOfType(int chara, BulletType type) {
        const BulletBlock block = GetCharaBulletBlock(chara);
        for (int id = block.first; id < block.first + block.count; ++id) {
            const BulletData* data = GetBulletData(id);
            if (data != nullptr && data->createType == type) return id;
        }
        return kNoBullet;
    }

    // Turns a plain arena shot into a particular bullet by giving its object the bullet's id as
    // attack source and the owner's character.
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
    // Refusal needs two things at once: the finder's value is the barred one, and the bar flag is
    // set on either of the two fighters. The fifth case adds another bit to show that the flag is
    // tested as a bit and not compared whole, and the sixth has the flag but a different value.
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

TEST_F(Hooks, OrrellesArrowIsSentOnByAStarItHasNotYetPassedAndIgnoresOnlyTheOneItHas) {
    const int arrowId = FirstBulletOfType(Chara::kOrrelle, BulletType::Missile);
    const int starId = FirstBulletOfType(Chara::kOrrelle, BulletType::Orb);
    ASSERT_NE(arrowId, kNoBullet);
    ASSERT_NE(starId, kNoBullet);
    left.character = Chara::kOrrelle;

    // What the arrow's list holds before it meets the star; a full or closed list leaves the meeting to the default
    // clash, as any other contact that the arrow cannot count.
    enum class List { Empty, HoldsTheStar, FullOfOthers, Closed };
    struct Case {
        List list;
        HookVerdict verdict;
        MissileState state;
    };
    // Three other bullets fill the arrow's list. None of them is the star, so it is the lack of
    // room that decides and not a match.
    CBullet others[3];
    // The first two cases give the same verdict and differ in what happens to the objects. A new
    // star bursts and sends the arrow into Relaunch, while a star already on the list is passed
    // without a change to either. In the last two the arrow flies on as it was.
    for (const Case& c : {Case{List::Empty, HookVerdict::Refuse, MissileState::Relaunch},
                          {List::HoldsTheStar, HookVerdict::Refuse, MissileState::Relaunched},
                          {List::FullOfOthers, HookVerdict::Default, MissileState::Flying},
                          {List::Closed, HookVerdict::Default, MissileState::Flying}}) {
        SCOPED_TRACE(static_cast<int>(c.list));
        CBullet& arrow = FireBullet(left, arrowId);
        CBullet& star = FireBullet(left, starId);
        if (c.list == List::HoldsTheStar) {
            arrow.hitTargets = {&star};
            // A star on the list means that the arrow has been sent on before, so its state is set
            // to match; the hook must leave it there.
            arrow.missileState = MissileState::Relaunched;
        }
        if (c.list == List::FullOfOthers) arrow.hitTargets = {&others[0], &others[1], &others[2]};
        if (c.list == List::Closed) arrow.CloseHitTargets();
        HitRecord record{};
        record.a.object = arrow.tcb;
        record.b.object = star.tcb;

        EXPECT_EQ(GetCharaHooks(Chara::kOrrelle).clash(record), c.verdict);
        EXPECT_EQ(arrow.missileState, c.state);
        // Only the first meeting may use up the star.
        EXPECT_EQ(star.orbState == OrbState::Burst, c.list == List::Empty);
    }
}

TEST_F(Hooks, OrrelleCancelsABlowThatHitIntoACommandOnlyByTheColumnOfItsClass) {
    left.Setup({.side = 0, .character = Chara::kOrrelle, .opponentCharacter = Chara::kVermil});
    // The loop below writes to the first command record, so the list must have one.
    ASSERT_FALSE(left.commands.CharaCommands().empty());
    const CancelTable& table = GetCancelTable(Chara::kOrrelle);
    // Searches for a row that lets a super cancel instead of naming an attack, so the test does
    // not depend on which attack has one. The row's position in the table then serves as the
    // attack's id.
    const auto open =
        std::ranges::find_if(table, [](const CancelRow& row) { return row.specialClass[ToIndex(MoveClass::Super)]; });
    ASSERT_NE(open, table.end());
    Begin(left, {ActionCategory::Attack, static_cast<int>(open - table.begin())});
    left.body->flags.Set(TcbFlag::AttackLanded);
    // Points the hook at command 0, whose class flags each case overwrites.
    left.lastCommandIndex = 0;

    struct Case {
        std::uint16_t flags;
        bool cancels;
    };
    // A command without a class never cancels. Special and gauge commands are expected to follow
    // whatever their columns in the found row say, super is open because the row was chosen for
    // it, and the extra class is allowed without a column being consulted.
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
