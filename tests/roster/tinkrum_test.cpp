// Tinkrum's pack, tongs and scoop, reached by playing his moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "act/act_bank.h"
#include "act/act_ids.h"
#include "act/tcb_pool.h"
#include "content/fighters/cast.h"
#include "content/fighters/inputs.h"
#include "content/fighters/kit/common_clips.h"
#include "effect/bullet.h"
#include "fighter/chara_tables.h"
#include "fighter/hooks/hook_content.h"
#include "fighter/move_tables.h"
#include "fighter/states/action_states.h"
#include "tests/roster/dojo.h"

namespace {

using namespace content;

constexpr int kFirstWare = 2211;
constexpr int kLastWare = 2266;

// The global ids of the player's live projectiles.
std::set<int> LiveShots(const CFighter& fighter) {
    std::set<int> ids;
    for (const CBullet* slot = fighter.bullets.activeHead; slot != nullptr; slot = slot->older) {
        if (slot->IsLive() && slot->tcb != nullptr) ids.insert(slot->tcb->attackSource);
    }
    return ids;
}

// Six bags, each of its own wares, ended by a row of no bag: the first three bags of ten rows, the others of nine, each
// weighing 250 to 270 in all, and every ware of his block in one of them.
TEST(Tinkrum, PackHoldsEveryWareOfHisBlockInSixBagsOfAboutOneWeight) {
    const std::span<const WeightedProjectile> rows = GetWeightedProjectiles();
    ASSERT_EQ(rows.size(), 58U);
    EXPECT_EQ(rows.back().group, -1);
    std::map<int, int> rowsByBag;
    std::map<int, int> weightByBag;
    std::set<int> wares;
    for (const WeightedProjectile& row : rows.first(rows.size() - 1)) {
        EXPECT_GE(row.projectile, kFirstWare);
        EXPECT_LE(row.projectile, kLastWare);
        EXPECT_GT(row.liveLimit, 0);
        EXPECT_NE(GetBulletData(row.projectile), nullptr);
        ++rowsByBag[row.group];
        weightByBag[row.group] += row.weight;
        wares.insert(row.projectile);
    }
    EXPECT_EQ(rowsByBag, (std::map<int, int>{{1, 10}, {2, 10}, {3, 10}, {4, 9}, {5, 9}, {6, 9}}));
    for (const auto& [bag, weight] : weightByBag) {
        SCOPED_TRACE(bag);
        EXPECT_GE(weight, 250);
        EXPECT_LE(weight, 270);
    }
    EXPECT_EQ(wares.size(), static_cast<std::size_t>(kLastWare - kFirstWare + 1));
}

// Each version reaches into its own bag, and draws something different from time to time.
TEST(Tinkrum, GrabBagThrowsSomethingDifferentFromItsOwnBagFromTimeToTime) {
    Dojo dojo(kTinkrum);
    const Move& bag = *std::ranges::find(dojo.design.moves, "Grab Bag", [](const Move& m) { return m.info.name; });
    for (const MoveVersion& version : bag.versions) {
        const int key = version.grade.IsCharged() ? 3 + version.grade.level : 1 + version.grade.strength;
        SCOPED_TRACE(key);
        std::set<int> inBag;
        for (const WeightedProjectile& row : GetWeightedProjectiles()) {
            if (row.group == key) inBag.insert(row.projectile);
        }
        std::set<int> thrown;
        dojo.afterEachFrame = [&] {
            for (const int id : LiveShots(dojo.player)) {
                if (id != kNoBullet) thrown.insert(id);
            }
        };
        for (int attempt = 0; attempt < 10; ++attempt) {
            dojo.Reset(400);
            ASSERT_TRUE(dojo.Perform(bag, version));
            ASSERT_TRUE(dojo.Settle());
        }
        EXPECT_GE(thrown.size(), 3U);
        std::vector<int> stray;
        std::ranges::set_difference(thrown, inBag, std::back_inserter(stray));
        EXPECT_EQ(stray, std::vector<int>{});
    }
}

TEST(Tinkrum, ClearanceSaleEmptiesThePack) {
    Dojo dojo(kTinkrum);
    std::size_t mostAtOnce = 0;
    dojo.afterEachFrame = [&] { mostAtOnce = std::max(mostAtOnce, LiveShots(dojo.player).size()); };
    dojo.Reset(600);
    dojo.rig.Set("stock1", kStockGaugeFull);
    dojo.Enter({"236236", "C"});
    ASSERT_TRUE(dojo.Settle());
    EXPECT_GE(mostAtOnce, 2U);
}

TEST(Tinkrum, LongTongsSnatchAJumperAndStopShortOfAFarBuyer) {
    Dojo dojo(kTinkrum);
    dojo.Reset(200);
    dojo.rig.Press("2p.up");
    dojo.Wait(10);
    dojo.Enter({"623", "A"});
    ASSERT_TRUE(dojo.Settle());
    EXPECT_GT(dojo.DamageDealt(), 0);

    dojo.Reset(900);
    dojo.Enter({"623", "B"});
    ASSERT_TRUE(dojo.Settle());
    EXPECT_EQ(dojo.DamageDealt(), 0);
}

TEST(Tinkrum, SecondHandLiftsAFallenBuyer) {
    Dojo dojo(kTinkrum);
    dojo.Reset(200);
    const float highestSince = dojo.LiftOfFallenPartner({"252", "B"});
    EXPECT_GT(dojo.DamageDealt(), 0);
    EXPECT_GT(highestSince, 80);
}

// The engine's throw checks and after-image list name the grip's acts and those of the swing that follows a catch: each
// version has its own, and a copy of the body plays each one's trail in step with it, drawn behind the body.
TEST(Tinkrum, TongGripSeizesFromAfarAndSwingsTheBuyerWithTrailsBehindHim) {
    struct Case {
        int grip;
        int swing;
        bool leftClose;  // rather than sent off
    };
    constexpr Case kByStrength[] = {{720, 722, true}, {721, 723, false}, {736, 737, false}};
    constexpr float kCloseBy = 300;
    Dojo dojo(kTinkrum);
    const Move& grip = *std::ranges::find(dojo.design.moves, "Tong Grip", [](const Move& m) { return m.info.name; });
    const ClipTable clips = AllClips(dojo.design);
    // A throw is told apart by its act, so C at a higher power level grips with an act of its own.
    std::set<int> throwActs;
    for (const ActHitInfo& check : dojo.design.commandThrows)
        throwActs.insert(check.act);
    EXPECT_EQ(throwActs.size(), grip.versions.size());
    for (const MoveVersion& version : grip.versions) {
        const Case acts = kByStrength[version.grade.strength];
        const bool pinned = version.grade.level == 0;
        SCOPED_TRACE(version.grade.level);
        SCOPED_TRACE(acts.grip);
        ASSERT_NE(FindActHitInfo(kTinkrum, acts.grip), nullptr);
        std::set<int> trailsBehind;
        std::set<int> trailsInFront;
        for (const int act : {acts.grip, acts.swing}) {
            const int trail = FindAfterImageAct(kTinkrum, act);
            ASSERT_TRUE(clips.contains(act));
            ASSERT_TRUE(clips.contains(trail));
            EXPECT_EQ(clips.at(trail).frames.size(), clips.at(act).frames.size());
        }
        std::set<int> played;
        dojo.afterEachFrame = [&] {
            played.insert(dojo.player.body->act);
            for (const CTcb& object : BattleTcbs()) {
                if (object.copySource != dojo.player.body || object.flags.Test(TcbFlag::Inactive)) continue;
                (object.sortKey > dojo.player.body->sortKey ? trailsBehind : trailsInFront).insert(object.act);
            }
        };
        dojo.Reset(260);
        ASSERT_TRUE(dojo.Perform(grip, version));
        ASSERT_TRUE(dojo.Settle());
        EXPECT_EQ(played.contains(acts.grip), pinned);
        if (!pinned) {
            std::set<int> ownGrip;
            std::ranges::set_intersection(played, throwActs, std::inserter(ownGrip, ownGrip.end()));
            EXPECT_EQ(ownGrip.size(), 1U);
            EXPECT_FALSE(ownGrip.contains(acts.grip));
        }
        EXPECT_TRUE(played.contains(acts.swing));
        EXPECT_TRUE(trailsBehind.contains(FindAfterImageAct(kTinkrum, acts.swing)));
        EXPECT_TRUE(trailsInFront.empty());
        EXPECT_GT(dojo.DamageDealt(), 0);
        EXPECT_EQ(std::abs(dojo.partner.body->x - dojo.player.body->x) < kCloseBy, acts.leftClose);
    }
    const int airThrowTrail = FindAfterImageAct(kTinkrum, BodyAct::kAirThrowFinish);
    ASSERT_TRUE(clips.contains(airThrowTrail));
    EXPECT_EQ(clips.at(airThrowTrail).frames.size(), clips.at(BodyAct::kAirThrowFinish).frames.size());
}

// ---- The cart and its tonic ----

constexpr int kCartGroup = 11;

const Move& MoveNamed(const Design& design, std::string_view name) {
    return *std::ranges::find(design.moves, name, [](const Move& move) { return move.info.name; });
}

// The player's live projectiles whose definitions pass the test.
template <typename Test>
std::vector<const CTcb*> OwnShots(const Test& test) {
    std::vector<const CTcb*> shots;
    for (const CTcb& object : BattleTcbs()) {
        const BulletData* data = GetBulletDataOf(object);
        const CBullet* slot = data && object.ownerSide == 0 ? GetOwningSlot(object) : nullptr;
        if (slot && slot->IsLive() && test(*data)) shots.push_back(&object);
    }
    return shots;
}

std::vector<const CTcb*> Carts() {
    return OwnShots([](const BulletData& data) { return data.group == kCartGroup; });
}

// Sets his cart down and answers the one that then stands, if it is the only cart.
std::optional<int> SetDownCart(Dojo& dojo) {
    const Move& cart = MoveNamed(dojo.design, "Clockwork Cart");
    if (!dojo.Perform(cart, cart.versions.front()) || !dojo.Settle() || Carts().size() != 1) return std::nullopt;
    return Carts().front()->attackSource;
}

std::vector<const CTcb*> Tonics() {
    return OwnShots([](const BulletData& data) { return data.variant == BulletVariant::PickUpLife; });
}

// Whether the object's current key shows a box of the type.
bool ShowsBox(const CTcb& object, int type) {
    return std::ranges::any_of(object.key->jdgs, [&](int index) {
        const ActJdg& box = CActMgr::GetJdg(object.bank, index);
        return box.active && static_cast<int>(box.boxType) == type;
    });
}

// He bustles in behind the pack, whose hurt box special moves pass.
TEST(Tinkrum, HardSellRunsInBehindAPackThatSpecialMovesPass) {
    constexpr int kProofBox = 96;
    Dojo dojo(kTinkrum);
    const Move& barge = MoveNamed(dojo.design, "Hard Sell");
    for (const MoveVersion& version : barge.versions) {
        dojo.Reset(500);
        bool proof = false;
        dojo.afterEachFrame = [&] { proof = proof || ShowsBox(*dojo.player.body, kProofBox); };
        ASSERT_TRUE(dojo.Perform(barge, version));
        ASSERT_TRUE(dojo.Settle());
        EXPECT_TRUE(proof);
    }
}

TEST(Tinkrum, HisBoxRowsAreOfTheirKinds) {
    const Design& design = *FindDesign(kTinkrum);
    const auto kindOf = [&](int type) { return design.boxAttrs.high.at(static_cast<std::size_t>(type - 80)).kind; };
    using enum BoxKind;
    for (const auto& [type, kind] : std::to_array<std::pair<int, BoxKind>>({{85, Launch},
                                                                            {86, Launch},
                                                                            {96, Hurt},
                                                                            {97, Hurt},
                                                                            {98, Light},
                                                                            {99, Hurt},
                                                                            {100, Light},
                                                                            {101, Pickup}})) {
        SCOPED_TRACE(type);
        EXPECT_EQ(kindOf(type), kind);
    }
}

// A ware meets the latch of his own standing cart, his barge its axle: either sets it rolling, and the rolling cart
// lifts the buyer off his feet and spills a tonic where it struck.
TEST(Tinkrum, AWareOrHisBargeSetsHisCartRollingIntoTheBuyer) {
    Dojo dojo(kTinkrum);
    for (const std::string_view trigger : {"Grab Bag", "Hard Sell"}) {
        SCOPED_TRACE(trigger);
        dojo.Reset(460);
        const std::optional<int> standing = SetDownCart(dojo);
        ASSERT_TRUE(standing);

        std::set<int> carts;
        float highest = 0;
        bool spilled = false;
        dojo.afterEachFrame = [&] {
            for (const CTcb* object : Carts())
                carts.insert(object->attackSource);
            highest = std::max(highest, dojo.partner.body->y);
            spilled = spilled || !Tonics().empty();
        };
        const Move& move = MoveNamed(dojo.design, trigger);
        ASSERT_TRUE(dojo.Perform(move, move.versions.front()));
        ASSERT_TRUE(dojo.Settle());
        dojo.Wait(30);
        dojo.afterEachFrame = [] {};
        EXPECT_EQ(carts.size(), 2U) << "it never rolled";
        EXPECT_FALSE(carts.contains(*standing) && Carts().size() == 1 && Carts().front()->attackSource == *standing);
        EXPECT_GT(dojo.DamageDealt(), 0);
        EXPECT_GT(highest, 40) << "the buyer was not lifted";
        EXPECT_TRUE(spilled);
    }
}

// His standing cart answers only to his own wares and barge: the buyer's blows pass over it.
TEST(Tinkrum, TheBuyersBlowsLeaveHisStandingCartAlone) {
    Dojo dojo(kTinkrum);
    dojo.Reset(400);
    const std::optional<int> standing = SetDownCart(dojo);
    ASSERT_TRUE(standing);
    for (const char* blow : {"2p.c", "2p.down 2p.c", "2p.down 2p.d"}) {
        dojo.rig.Press(blow);
        dojo.Wait(40);
    }
    ASSERT_EQ(Carts().size(), 1U);
    EXPECT_EQ(Carts().front()->attackSource, *standing);
}

// Whoever reaches a tonic first drinks it, he or the buyer, and it is gone.
TEST(Tinkrum, WhoeverReachesATonicFirstDrinksIt) {
    const BulletBlock block = GetCharaBulletBlock(kTinkrum);
    int tonic = kNoBullet;
    for (int id = block.first; id < block.first + block.count; ++id) {
        const BulletData* data = GetBulletData(id);
        if (data != nullptr && data->variant == BulletVariant::PickUpLife) tonic = id;
    }
    ASSERT_NE(tonic, kNoBullet);
    constexpr int kGap = 300;
    constexpr int kHurt = 3000;
    Dojo dojo(kTinkrum);
    for (const bool atHisFeet : {true, false}) {
        SCOPED_TRACE(atHisFeet);
        dojo.Reset(kGap);
        CFighter& drinker = atHisFeet ? dojo.player : dojo.partner;
        CFighter& other = atHisFeet ? dojo.partner : dojo.player;
        drinker.life = drinker.maxLife - kHurt;
        other.life = other.maxLife - kHurt;
        dojo.player.bullets.CreateAt(tonic, *dojo.player.body, atHisFeet ? 0 : kGap, 0);
        dojo.Wait(30);
        EXPECT_TRUE(Tonics().empty());
        EXPECT_GT(drinker.life, drinker.maxLife - kHurt);
        EXPECT_EQ(other.life, other.maxLife - kHurt);
    }
}

}  // namespace
