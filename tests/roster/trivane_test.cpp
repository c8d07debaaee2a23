// Trivane's masks: the one he wears shows above him, in neutral as in his moves.
#include <gtest/gtest.h>

#include <algorithm>

#include "act/tcb_pool.h"
#include "content/fighters/cast.h"
#include "effect/bullet.h"
#include "fighter/states/reaction_content.h"
#include "tests/roster/dojo.h"

namespace {

using namespace content;

constexpr int kBadgeGroup = 11;
constexpr int kNoBadge = -1;

// His live badges.
std::vector<const CTcb*> Badges() {
    // The pointers lead into the live battle objects, so callers use them at once and ask again
    // after frames have run.
    std::vector<const CTcb*> badges;
    for (const CTcb& object : BattleTcbs()) {
        const BulletData* data = GetBulletDataOf(object);
        // Objects without bullet data, of another group or of the other side get no slot and are
        // dropped. The slot is then asked whether it is live, so a leftover object does not count
        // as a badge.
        const CBullet* slot =
            data && data->group == kBadgeGroup && object.ownerSide == 0 ? GetOwningSlot(object) : nullptr;
        if (slot && slot->IsLive()) badges.push_back(&object);
    }
    return badges;
}

// Returns the act the badge flies with, which tells one mask from another, or kNoBadge when none
// is up. The expectations do not stop the test, so a second badge is reported and the first one is
// returned.
int BadgeShown() {
    const std::vector<const CTcb*> badges = Badges();
    EXPECT_LE(badges.size(), 1U) << "only the mask he wears is shown";
    for (const CTcb* shown : badges) {
        const OutcomeRow& end = GetBulletDataOf(*shown)->acts.end;
        EXPECT_TRUE(end.hit == kNoBulletAct && end.blocked == kNoBulletAct && end.cancelled == kNoBulletAct)
            << "a CPU opponent would take it for a shot on its way";
    }
    return badges.empty() ? kNoBadge : GetBulletDataOf(*badges.front())->acts.flying;
}

// Changes his mask, then walks and is hit; the badge of the mask stays through it all.
int ChangeMaskAndFight(Dojo& dojo) {
    dojo.Enter({"252", "B"});
    EXPECT_TRUE(dojo.Settle());
    // Remembered before the walk and the blow, to be compared with what is shown after both.
    const int badge = BadgeShown();
    dojo.rig.Hold("1p.right");
    dojo.Wait(20);
    dojo.rig.Release("1p.right");
    // The badges are fetched anew after the walk. For the face without a badge this loop has
    // nothing to check.
    for (const CTcb* shown : Badges())
        EXPECT_NEAR(shown->x, dojo.player.body->x, 1) << "it goes where he goes";
    dojo.rig.Press("2p.c");
    EXPECT_TRUE(dojo.Settle());
    // Proves that the blow landed; otherwise the badge would not have been tested against a hit.
    EXPECT_LT(dojo.player.life, dojo.player.maxLife);
    EXPECT_EQ(BadgeShown(), badge);
    return badge;
}

// The three changes build on one another without a reset between them: the stance goes from 0 to
// 1, to 2 and back to 0. The two badges must differ, and the third change must remove the badge
// altogether.
TEST(Trivane, TheMaskHeWearsFloatsAboveHimUntilHeChangesIt) {
    Dojo dojo(kTrivane);
    dojo.Reset(200);
    EXPECT_EQ(BadgeShown(), kNoBadge) << "the hero's face needs no badge";
    const int sage = ChangeMaskAndFight(dojo);
    EXPECT_EQ(dojo.player.hookStance, 1);
    const int demon = ChangeMaskAndFight(dojo);
    EXPECT_EQ(dojo.player.hookStance, 2);
    const int hero = ChangeMaskAndFight(dojo);
    EXPECT_EQ(dojo.player.hookStance, 0);
    EXPECT_NE(sage, kNoBadge);
    EXPECT_NE(demon, kNoBadge);
    EXPECT_NE(sage, demon);
    EXPECT_EQ(hero, kNoBadge);
}

// A new round clears every projectile but keeps the mask: his next special shows it again.
TEST(Trivane, ASpecialShowsTheBadgeAgainAfterTheRoundClearedIt) {
    Dojo dojo(kTrivane);
    dojo.Reset(200);
    dojo.Enter({"252", "B"});
    ASSERT_TRUE(dojo.Settle());
    const int sage = BadgeShown();
    dojo.Reset(200);
    ASSERT_EQ(BadgeShown(), kNoBadge);
    // Set by hand to the stance that the first change of mask leads to, so the badge expected
    // below is the one recorded before the reset.
    dojo.player.hookStance = 1;
    // The move is found by its name, so renaming it in the design needs the same change here.
    const Move& entrance =
        *std::ranges::find(dojo.design.moves, "Grand Entrance", [](const Move& m) { return m.info.name; });
    ASSERT_TRUE(dojo.Perform(entrance, entrance.versions.front()));
    ASSERT_TRUE(dojo.Settle());
    EXPECT_EQ(BadgeShown(), sage);
}

// In the simple style B alone changes the mask in each of them, and with the stick down it is his entrance.
TEST(Trivane, InTheSimpleStyleBChangesTheMaskAndDownBEnters) {
    // Six passes: each of the three stances with each of the two stick inputs.
    Dojo dojo(kTrivane);
    const Move& entrance =
        *std::ranges::find(dojo.design.moves, "Grand Entrance", [](const Move& m) { return m.info.name; });
    for (int stance = 0; stance < 3; ++stance) {
        SCOPED_TRACE(stance);
        for (const char* stick : {"", "2"}) {
            dojo.Reset(200);
            dojo.player.hookStance = stance;
            dojo.player.chainRoute.simpleMode = true;
            // The command state is set up again after each switch of simpleMode, here before the
            // input and below on the way out.
            dojo.player.SetUpCommandState();
            dojo.Enter({stick, "B"});
            dojo.Wait();
            EXPECT_TRUE(dojo.player.CurrentAction().IsSpecial());
            if (*stick != 0) {
                EXPECT_EQ(dojo.player.CurrentAction(), Action::Special(entrance.firstCommand));
            }
            ASSERT_TRUE(dojo.Settle());
            // The normal style is back before the next pass resets the dojo.
            dojo.player.chainRoute.simpleMode = false;
            dojo.player.SetUpCommandState();
            // The change wraps around, so stance 2 goes to 0; the entrance leaves the stance
            // alone.
            EXPECT_EQ(dojo.player.hookStance, *stick == 0 ? (stance + 1) % 3 : stance);
        }
    }
}

// His list opens with records for ids 0-4, read as a launch; an opponent who guards his blows still guards as usual.
TEST(Trivane, HisOwnGuardRecordsLeaveAGuardOfHisBlowsAsItWas) {
    constexpr int kLaunchedParameter = 8;
    const std::span<const ReactionAttr> records = GetCharaReactionRecords(kTrivane);
    // Only record 2 has a standing stance; the other four are air hits. All five share the
    // launched input kind and the parameter.
    for (int id = 0; id < 5; ++id) {
        SCOPED_TRACE(id);
        const auto record = std::ranges::find(records, id, &ReactionAttr::id);
        ASSERT_NE(record, records.end());
        EXPECT_EQ(record->stance, id == 2 ? Stance::StandHit : Stance::AirHit);
        EXPECT_EQ(record->inputKind, InputKind::Launched);
        EXPECT_EQ(record->actionParameter, kLaunchedParameter);
    }

    Dojo dojo(kTrivane);
    for (const auto& [guard, stick] :
         {std::pair{ReactionAction::Guard, "2p.right"}, {ReactionAction::CrouchGuard, "2p.right 2p.down"}}) {
        SCOPED_TRACE(stick);
        bool guarded = false;
        // Runs on every frame and refers to variables of this pass, so it is replaced by an empty
        // function before they go out of scope.
        dojo.afterEachFrame = [&] {
            dojo.rig.Hold(stick);
            if (!dojo.partner.IsDoing(guard)) return;
            // Without this flag a blow that missed, or was never guarded, would pass the checks
            // below it unnoticed.
            guarded = true;
            EXPECT_FALSE(dojo.partner.IsAirborne());
            EXPECT_NE(dojo.partner.actionParameter, kLaunchedParameter);
        };
        dojo.Reset(140);
        dojo.Enter({"", "A"});
        dojo.Settle();
        dojo.afterEachFrame = [] {};
        dojo.rig.Release(stick);
        EXPECT_TRUE(guarded);
        EXPECT_EQ(dojo.DamageDealt(), 0);
    }
}

}  // namespace
