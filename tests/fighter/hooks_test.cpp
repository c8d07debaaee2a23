// What the characters' hit hooks answer, asked directly with boxes that the test draws.
#include <gtest/gtest.h>

#include "effect/bullet_content.h"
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

}  // namespace
