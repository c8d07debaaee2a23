// Walks every fighter's tables and acts, and names what would hang the game or fail without a sign.
#include <gtest/gtest.h>

#include <set>

#include "act/act_file.h"
#include "act/act_ids.h"

#include "content/fighters/kit/common_clips.h"
#include "content/fighters/roster.h"
#include "tests/roster/every_fighter.h"

namespace {

using namespace content;

// First and last of each run of acts that the action states play.
constexpr std::pair<int, int> kStateActs[] = {
    {0, 8},       {15, 29},     {32, 51},     {53, 54},     {56, 58},     {62, 71},     {80, 84},
    {88, 88},     {96, 105},    {112, 116},   {128, 136},   {141, 141},   {144, 149},   {163, 165},
    {169, 171},   {175, 178},   {181, 182},   {186, 187},   {192, 193},   {208, 208},   {256, 263},
    {272, 276},   {288, 294},   {304, 307},   {352, 356},   {368, 372},   {384, 395},   {400, 411},
    {416, 430},   {1534, 1540}, {1760, 1764}, {2304, 2304}, {2312, 2312}, {2320, 2321}, {2328, 2328},
    {2336, 2336}, {2344, 2344}, {2352, 2352}, {2360, 2360}, {2368, 2368}, {2375, 2375}};

// Holds the fighter whose id is the test's parameter. Its two checks report a failure without
// stopping the test, so one run can name several gaps.
class FighterContent : public testing::TestWithParam<int> {
protected:
    // The value for no act passes, so callers can hand over optional fields as they are.
    void ExpectAct(int act, const char* user) const {
        EXPECT_TRUE(act == kNoAct || clips.contains(act)) << user << " plays the missing act " << act;
    }

    void ExpectBullet(int local, const char* user) const {
        EXPECT_TRUE(local == kNoBullet || design.bullets.contains(local))
            << user << " makes the missing projectile " << local;
    }

    // Must stay above clips, whose initializer reads it: members are initialised in the order of
    // their declaration. The lookup is dereferenced at once, so the id has to be one that
    // FindDesign knows.
    const Design& design = *FindDesign(GetParam());
    const ClipTable clips = AllClips(design);
};

TEST_P(FighterContent, HasEveryActThatIsPlayed) {
    for (const auto& [first, last] : kStateActs) {
        for (int act = first; act <= last; ++act)
            ExpectAct(act, "a state");
    }
    for (const SeqStep& step : design.steps) {
        for (const int act : {step.act, step.hitAct, step.resultAct, step.wallAct})
            ExpectAct(act, "a program");
    }
    for (const PairSeqStep& step : design.pairSteps) {
        ExpectAct(step.victim.act, "a hold's victim");
        ExpectAct(step.attacker.act, "a hold");
    }
    for (const auto& [local, bullet] : design.bullets) {
        const OutcomeRow& end = bullet.acts.end;
        for (const int act :
             {bullet.acts.flying, end.hit, end.blocked, end.cancelled, end.spent, end.landed, end.interrupted})
            ExpectAct(act, "a projectile");
    }
}

TEST_P(FighterContent, HasActsThatTheEngineCanPlay) {
    for (const auto& [act, clip] : clips) {
        SCOPED_TRACE("act " + std::to_string(act));
        // Fatal, unlike the checks after it, because front() on an empty list is undefined.
        ASSERT_TRUE(!clip.frames.empty() && clip.frames.size() <= kMaxActFrames);
        const Frame& first = clip.frames.front();
        // A numbered event or a spawn on the opening frame needs that frame to last at least 2
        // ticks. Without either, 1 tick is enough.
        const bool firesAtOnce = first.key.frameEvent > 0 || first.key.spawnType != SpawnType::None;
        EXPECT_TRUE(first.ticks >= 2 || !firesAtOnce) << "the first frame is too short for its event";
        for (const Frame& frame : clip.frames) {
            EXPECT_GT(frame.ticks, 0);
            EXPECT_TRUE(!frame.hit || (frame.hit->damage > 0 && frame.hit->damage < 256));
            // For an event of this kind the difference is the projectile's local number: the base
            // plus 3 gives 3. Other kinds fall below 0 or reach kFrameEventsPerKind, and are
            // passed over.
            const int shot = frame.key.frameEvent - MakeFrameEvent(FrameEventKind::CharaProjectile, 0);
            if (shot >= 0 && shot < kFrameEventsPerKind) ExpectBullet(shot, "it");
        }
    }
}

TEST_P(FighterContent, HasProgramsThatEnd) {
    std::set<int> programs;
    for (const SeqStep& step : design.steps) {
        // A continuation row has no number of its own, and the short circuit keeps it out of the
        // set. Inserting a number already seen fails, which is how a duplicate shows. The unary
        // plus prints a number even if the field is as small as a character.
        EXPECT_TRUE(step.program == kSeqContinued || programs.insert(step.program).second)
            << "two programs are " << +step.program;
        const bool branches = step.hitAct != kSeqNoAct || step.resultAct != kSeqNoAct || step.wallAct != kSeqNoAct;
        // The comparison with the last row comes first, so nothing beyond the table is read. In
        // rows numbered 5, continued, 6 the first is followed and the second is not.
        const bool isFollowed = &step != &design.steps.back() && (&step + 1)->program == kSeqContinued;
        // A row with no continuation has to be flagged last, and may not branch on a hit, a result
        // or a wall.
        EXPECT_TRUE(isFollowed || (step.flags.last && !branches))
            << "act " << step.act << " runs into the next program";
    }
    std::set<int> holds;
    for (const PairSeqStep& step : design.pairSteps) {
        // A hold ends properly when a row flagged last also has a follow-up for the victim. These
        // are gathered in a pass of their own, because the rows before that one are checked
        // against it too.
        if (step.flags.last && step.victim.followUp != PairFollowUp::None) holds.insert(step.program);
    }
    for (const PairSeqStep& step : design.pairSteps)
        EXPECT_TRUE(holds.contains(step.program)) << "hold " << +step.program << " never lets go";
    // A command throw names its hold through the reaction id: the first pair reaction id plus 2
    // means hold 2.
    for (const ActHitInfo& grab : design.commandThrows)
        EXPECT_TRUE(holds.contains(grab.reaction - kFirstPairReactionId)) << "act " << grab.act << " has no hold";
}

TEST_P(FighterContent, HasProjectilesThatEndAndStayInTheirBlock) {
    for (const auto& [local, bullet] : design.bullets) {
        SCOPED_TRACE("projectile " + std::to_string(local));
        // With a count of 4 the numbers 0 to 3 are allowed.
        EXPECT_TRUE(local >= 0 && local < GetCharaBulletBlock(design.id).count);
        EXPECT_TRUE(bullet.flagsA.TestAny(BulletFlagA::EndsWithAct, BulletFlagA::EndsOffScreenWithAct) ||
                    bullet.flagsB.Test(BulletFlagB::EndsWithAction) || bullet.variant == BulletVariant::EndsOffScreen);
        const OutcomeRow& next = bullet.nextIds;
        for (const int id : {next.hit, next.blocked, next.cancelled, next.spent, next.landed, next.interrupted})
            ExpectBullet(id, "it");
    }
}

TEST_P(FighterContent, HasAMoveListOfItsOwn) {
    const auto supers = std::ranges::count_if(design.moves, &Move::isSuper);
    EXPECT_GE(supers, 1);
    // Supers are taken off first, so 1 super and 3 other moves just pass.
    EXPECT_GE(std::ssize(design.moves) - supers, 3);
    EXPECT_LE(GetCharaCommandData(design.id).commands.size(), 64U) << "the CPU cannot reach the later commands";
}

// Runs the tests above for each member of the cast, so a new fighter is covered without a change
// here.
INSTANTIATE_TEST_SUITE_P(Roster, FighterContent, EveryFighterId(), FighterName);

}  // namespace
