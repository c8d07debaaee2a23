// Acts, reactions and boxes whose numbers the engine treats specially, reached by playing the moves that carry them.
#include <gtest/gtest.h>

#include <functional>

#include "act/act_ids.h"
#include "act/tcb_hit.h"
#include "act/tcb_pool.h"
#include "act/units.h"
#include "content/fighters/cast.h"
#include "fighter/moves/move_choice.h"
#include "fighter/states/action_states.h"
#include "hit/box_content.h"
#include "tests/roster/dojo.h"

namespace {

using namespace content;

const Move& MoveNamed(const Design& design, std::string_view name) {
    return *std::ranges::find(design.moves, name, [](const Move& move) { return move.info.name; });
}

const MoveVersion& VersionWith(const Move& move, int strength) {
    return *std::ranges::find(move.versions, strength,
                              [](const MoveVersion& version) { return version.grade.strength; });
}

// How the CPU classes a victim being thrown: some fighters' throws read as a launch.
TEST(ThrowVictims, AThrowTakesItsVictimsPostureFromTheThrowersRecords) {
    constexpr int kStanding = 0;
    constexpr int kLaunched = 8;
    for (const auto& [chara, seen] : {std::pair{kVermil, kStanding}, {kTrivane, kLaunched}, {kFusewick, kStanding}}) {
        SCOPED_TRACE(chara);
        Dojo dojo(chara);
        std::optional<int> parameter;
        dojo.afterEachFrame = [&] {
            if (dojo.partner.IsDoing(ReactionAction::ThrownForward)) parameter = dojo.partner.actionParameter;
        };
        dojo.Reset(100);
        dojo.Enter({"6", "AD"});
        ASSERT_TRUE(dojo.Settle());
        EXPECT_EQ(parameter, seen);
    }
}

// The B version of each feint opens on an act that the opponent does not take as a threat; the others do.
TEST(Glacienne, HerCalmLuresDoNotReadAsAThreat) {
    Dojo dojo(kGlacienne);
    for (const char* name : {"Cold Feint", "Black Ice"}) {
        const Move& feint = MoveNamed(dojo.design, name);
        for (const int strength : {0, 1}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(strength));
            const MoveVersion& version = VersionWith(feint, strength);
            int lureFrames = 0;
            bool threatened = false;
            dojo.afterEachFrame = [&] {
                if (dojo.player.body->act != version.firstAct) return;
                ++lureFrames;
                threatened |= IsOpponentThreat(dojo.partner);
            };
            dojo.Reset(150);
            ASSERT_TRUE(dojo.Perform(feint, version));
            dojo.Settle();
            dojo.afterEachFrame = [] {};
            EXPECT_GT(lureFrames, 4);
            EXPECT_EQ(threatened, strength == 0);
        }
    }
}

// While her body plays the wing beat, the dust she kicks up is blown back.
TEST(Mothlin, HerWingBeatBlowsHerDustBack) {
    Dojo dojo(kMothlin);
    const Move& cloud = MoveNamed(dojo.design, "Wing Dust");
    float slowest = 0;
    dojo.afterEachFrame = [&] {
        for (const CTcb& object : BattleTcbs()) {
            if (object.kind == TcbKind::Effect) slowest = std::min(slowest, object.vx);
        }
    };
    dojo.Reset(300);
    ASSERT_TRUE(dojo.Perform(cloud, VersionWith(cloud, 1)));
    dojo.Settle();
    EXPECT_EQ(slowest, -10);
}

// Up as his scoop lands takes him up after its victim; without it the scoop plays out.
TEST(Charrow, HisScoopCanBeFollowedIntoTheAir) {
    Dojo dojo(kCharrow);
    const Move& scoop = MoveNamed(dojo.design, "Slag Scoop");
    for (const bool up : {false, true}) {
        SCOPED_TRACE(up);
        bool jumpedOutOfIt = false;
        bool scooping = false;
        dojo.afterEachFrame = [&] {
            jumpedOutOfIt |= scooping && dojo.player.IsDoing(BasicAction::JumpPrepare);
            scooping = dojo.player.CurrentAction().IsSpecial();
            if (up && scooping && dojo.partner.IsInReaction()) dojo.rig.Hold("1p.up");
        };
        dojo.Reset(150);
        ASSERT_TRUE(dojo.Perform(scoop, VersionWith(scoop, 1)));
        dojo.Wait(40);
        dojo.rig.Release("1p.up");
        dojo.Settle();
        dojo.afterEachFrame = [] {};
        EXPECT_EQ(jumpedOutOfIt, up);
    }
}

// The hold that a move starts on an opponent already lying on the floor, or 0 when it starts none.
int HoldOnFallen(Dojo& dojo, const Move& move, int strength, bool fallen) {
    constexpr int kFallFrames = 16;
    int hold = 0;
    dojo.Reset(200);
    if (fallen) {
        StartForcedReaction(dojo.partner);
        dojo.Wait(kFallFrames);
    }
    dojo.afterEachFrame = [&] {
        if (dojo.partner.CurrentAction().IsPairReaction()) hold = dojo.partner.CurrentAction().id;
    };
    EXPECT_TRUE(dojo.Perform(move, VersionWith(move, strength)));
    EXPECT_TRUE(dojo.Settle());
    dojo.afterEachFrame = [] {};
    return hold;
}

TEST(Spindle, HerSlideSpinsUpAnOpponentLyingInItsWay) {
    Dojo dojo(kSpindle);
    const Move& slide = MoveNamed(dojo.design, "Glissade");
    EXPECT_EQ(HoldOnFallen(dojo, slide, 1, true), kFirstPairReactionId + 1);
    EXPECT_EQ(HoldOnFallen(dojo, slide, 2, true), kFirstPairReactionId + 2);
    EXPECT_EQ(HoldOnFallen(dojo, slide, 1, false), 0) << "a standing opponent is only tripped";
    EXPECT_GT(dojo.DamageDealt(), 0);
}

// Where and when a dive of Mothlin's comes down, from the moment it is asked for, with nobody in its way.
struct Touchdown {
    int frame = 0;
    float travel = 0;
};

Touchdown DiveTouchdown(Dojo& dojo, const Move& dive, int strength) {
    constexpr int kOutOfReach = 700;
    Touchdown touchdown;
    int frame = 0;
    bool rose = false;
    dojo.Reset(kOutOfReach);
    const float start = dojo.player.body->x;
    dojo.afterEachFrame = [&] {
        ++frame;
        rose |= dojo.player.body->y > 0;
        if (rose && touchdown.frame == 0 && dojo.player.body->y <= 0) touchdown = {frame, dojo.player.body->x - start};
    };
    EXPECT_TRUE(dojo.Perform(dive, VersionWith(dive, strength)));
    EXPECT_TRUE(dojo.Settle());
    dojo.afterEachFrame = [] {};
    return touchdown;
}

// The hold that the dive starts on an opponent `ahead` of where she comes down, knocked down so as to be sliding to
// rest just as she does unless not `fallen`; 0 when it starts none.
int HoldOnOpponentLyingAhead(Dojo& dojo, const Move& dive, int strength, float ahead, bool fallen = true) {
    constexpr int kLaunchToSlide = 38;  // a knocked-down fighter is sliding along the floor this long after the blow
    const Touchdown touchdown = DiveTouchdown(dojo, dive, strength);
    // Frames from the launch to the command, or from the command to the launch when negative.
    const int lead = kLaunchToSlide - touchdown.frame;
    int frame = 0;
    bool launched = false;
    int hold = 0;
    dojo.Reset(200);
    const float lyingAt = dojo.player.body->x + touchdown.travel + ahead;
    const auto launch = [&] {
        if (fallen) StartForcedReaction(dojo.partner);
        launched = true;
    };
    dojo.afterEachFrame = [&] {
        if (!launched && ++frame == -lead) launch();
        if (launched && !dojo.partner.CurrentAction().IsPairReaction()) dojo.partner.body->x = lyingAt;
        if (dojo.partner.CurrentAction().IsPairReaction()) hold = dojo.partner.CurrentAction().id;
    };
    if (lead >= 0) {
        launch();
        dojo.Wait(lead);
    }
    EXPECT_TRUE(dojo.Perform(dive, VersionWith(dive, strength)));
    EXPECT_TRUE(dojo.Settle());
    dojo.afterEachFrame = [] {};
    return hold;
}

TEST(Mothlin, HerDiveEndsInAStabThatPinsAnOpponentLyingAhead) {
    constexpr float kBeyondTheDive = 300;  // the dive itself strikes one lying closer, as a plain blow
    Dojo dojo(kMothlin);
    const Move& dive = MoveNamed(dojo.design, "Pin Dive");
    const int firstHold = kFirstPairReactionId;
    for (const auto& [strength, hold] : {std::pair{0, firstHold + 3}, {1, firstHold + 4}, {2, firstHold + 7}}) {
        EXPECT_EQ(HoldOnOpponentLyingAhead(dojo, dive, strength, kBeyondTheDive), hold) << "strength " << strength;
        EXPECT_GT(dojo.DamageDealt(), 0) << "strength " << strength;
    }
    EXPECT_EQ(HoldOnOpponentLyingAhead(dojo, dive, 1, kBeyondTheDive, false), 0) << "one standing there is untouched";
    EXPECT_EQ(dojo.DamageDealt(), 0);
}

// What the partner does when a normal meets it: its first reaction, the hit stop it takes, and how high it flies.
struct Outcome {
    int reaction = -1;
    int hitStop = 0;
    float highest = 0;
};

constexpr int IdOf(ReactionAction reaction) {
    return static_cast<int>(reaction);
}

Outcome Strike(Dojo& dojo, const std::function<void()>& play, int gap = 140) {
    Outcome outcome;
    dojo.afterEachFrame = [&] {
        if (outcome.reaction < 0 && dojo.partner.IsInReaction()) {
            outcome.reaction = dojo.partner.GetActionId();
            outcome.hitStop = dojo.partner.body->hit.hitStopAtStart;
        }
        outcome.highest = std::max(outcome.highest, dojo.partner.body->y);
    };
    dojo.Reset(gap);
    play();
    EXPECT_TRUE(dojo.Settle());
    dojo.afterEachFrame = [] {};
    return outcome;
}

// Their first attack row is pinned, and is the row of one of their heavy normals; their light normals, whose row it is
// for the others, hit as lights.
TEST(PinnedRows, VermilAndTollanStrikeWithTheirOwnFirstAttackRow) {
    constexpr std::uint8_t kHeavyHitLevel = 2;
    constexpr std::uint8_t kFinishHitLevel = 4;
    constexpr float kLaunchHeight = 200;  // well above a plain knock-away
    constexpr int kJumpFrames = 60;
    const auto firstRow = [](int chara) { return GetCharaBoxAttrs(chara).low.front(); };
    const auto bytes = [](const BoxAttr& row) {
        return std::array<int, 5>{static_cast<int>(row.kind), row.hitLevel, row.blow, row.punishBlow, row.hitSound};
    };
    EXPECT_EQ(bytes(firstRow(kVermil)), (std::array{5, 2, 24, 33, 7}));
    EXPECT_EQ(bytes(firstRow(kTollan)), (std::array{4, 4, 8, 11, 3}));
    EXPECT_EQ(bytes(firstRow(kFusewick)), bytes(AttributesOf({.impact = Impact::Light, .essence = Essence::Blunt})));

    for (const int chara : {kVermil, kTollan}) {
        SCOPED_TRACE(chara);
        Dojo dojo(chara);
        for (const Notation& light : {Notation{"", "A"}, Notation{"2", "A"}}) {
            const int reaction = Strike(dojo, [&] { dojo.Enter(light); }).reaction;
            EXPECT_TRUE(reaction == IdOf(ReactionAction::HitHighLight) || reaction == IdOf(ReactionAction::HitLowLight))
                << light.stick << reaction;
        }
    }

    Outcome cut;
    {
        Dojo vermil(kVermil);
        cut = Strike(vermil, [&] { vermil.Enter({"2", "C"}); });
    }
    EXPECT_EQ(cut.reaction, IdOf(ReactionAction::BlowAway));
    EXPECT_EQ(cut.hitStop, FramesToTicks(GetHitLevelRow(kVermil, kHeavyHitLevel).hitStop));
    EXPECT_GT(cut.highest, kLaunchHeight) << "his rising cut launches";

    Dojo tollan(kTollan);
    const Outcome jumpIn = Strike(
        tollan,
        [&] {
            constexpr float kStrikeHeight = 280;
            tollan.Enter({"9", ""});
            bool rose = false;
            for (int frame = 0; frame < kJumpFrames; ++frame) {
                const float height = tollan.player.body->y;
                rose |= height > kStrikeHeight;
                if (rose && height < kStrikeHeight) break;
                tollan.Wait();
            }
            tollan.Enter({"", "C"});
        },
        320);
    EXPECT_EQ(jumpIn.reaction, IdOf(ReactionAction::HitHighHeavy));
    EXPECT_EQ(jumpIn.hitStop, FramesToTicks(GetHitLevelRow(kTollan, kFinishHitLevel).hitStop));
}

}  // namespace
