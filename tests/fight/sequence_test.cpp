// Sequence programs: how their steps are found, and what the steps do to the fighter.
#include <array>

#include "effect/particles.h"
#include "fighter/sequence/seq_steps.h"
#include "tests/support/duel.h"

namespace {

TEST(SeqTable, AProgramIsFoundUpToTheEndMarkWhichMayItselfBearTheId) {
    // Program 3 owns rows 0 and 1, since a continued row belongs to the one before it. Program 7
    // is the marked row itself and still counts. Program 9 lies behind the mark, so it is as
    // absent as 5.
    const std::array<SeqStep, 4> table{{
        {.program = 3},
        {.program = kSeqContinued},
        {.program = 7, .end = SeqEnd::EndOfTable},
        {.program = 9},
    }};
    struct Case {
        int program;
        std::ptrdiff_t first, count;
    };
    for (const Case& c : {Case{3, 0, 2}, {7, 2, 1}, {9, 0, 0}, {5, 0, 0}}) {
        const std::span<const SeqStep> steps = FindStepsOf(std::span<const SeqStep>(table), c.program);
        ASSERT_EQ(std::ssize(steps), c.count) << "program " << c.program;
        // An empty span may point anywhere, so its start is not compared.
        if (c.count > 0) {
            EXPECT_EQ(steps.data(), &table[c.first]) << "program " << c.program;
        }
    }
}

class Sequences : public Duel {
protected:
    void SetUp() override {
        Begin();
        StandApart(kGap);
        // Lets some of the act pass, so that what is left differs from its full length.
        Wait(3);
    }

    static constexpr float kGap = 600;
};

TEST_F(Sequences, AnApproachSpreadsItsDistanceOverWhatIsLeftOfTheStepsAct) {
    CTcb& body = *p1.body;
    ASSERT_GT(body.GetActTime(), 0);
    const int rest = body.GetActLength() - body.GetActTime();
    const int walk = MeasureActLength(BodyAct::kWalkForward, body.GetBank());
    ASSERT_GT(rest, 0);
    ASSERT_GT(walk, 0);
    const float distance = std::abs(p2.body->x - body.x);
    ASSERT_GT(kGap + 1, distance);

    struct Case {
        int act;
        int frames;
    };
    // No act, or the act already playing, uses the frames left; another act uses its full length.
    // With 30 frames, 600 apart gives a speed of 20, not the 30 that the parameter 900 would give.
    for (const Case& c : {Case{kSeqNoAct, rest}, {body.act, rest}, {BodyAct::kWalkForward, walk}}) {
        const SeqStep step{.act = static_cast<std::int16_t>(c.act), .action = SeqAction::Approach, .parameter = 900};
        // Cleared so that a leftover speed from the previous case cannot pass.
        body.vx = 0;
        SeqStepAction(InitSpawnContext(p1), step);
        EXPECT_FLOAT_EQ(body.vx, distance / static_cast<float>(c.frames)) << "act " << c.act;
    }
}

}  // namespace
