// The CPU's answer to a shot in flight: a talis dash through it, at a chance that grows with the stage.
#include <gtest/gtest.h>

#include "base/random.h"
#include "control/ai_reflexes.h"
#include "effect/bullet_content.h"
#include "effect/bullet_mgr.h"
#include "status/game_status.h"
#include "tests/support/bare_fight.h"

namespace {

class ProjectileAnswer : public BareFight {
protected:
    void SetUp() override {
        CGameStatus::SetPlayMode(PlayMode::Player1);
        AiSetup(cpu.ai, cpu.side, 0, Chara::kVermil);
        cpu.gauge.bg = kBgGaugeFull;
        ASSERT_TRUE(FireAStrikingShot());
        SeedRand(1);
    }

    void TearDown() override { CGameStatus::SetPlayMode(PlayMode::Attract); }

    static void SetStage(int stage) {
        CGameStatus::GetPlayer(0) = {.playKind = PlayKind::Story, .chara = Chara::kVermil, .stage = stage};
    }

    // The first of the opponent's own shots that is made with a live slot and can end in a strike.
    bool FireAStrikingShot() {
        for (int localId = 0; localId < GetCharaBulletBlock(shooter.character).count; ++localId) {
            const BulletData* data = GetBulletData(GetCharaBulletBase(shooter.character) + localId);
            if (data == nullptr || data->acts.end.hit == kNoBulletAct) continue;
            const CBullet* slot = shooter.bullets.CreateLocal(localId, *shooter.body);
            if (slot != nullptr && !slot->effectMark && slot->life > 0) return true;
        }
        return false;
    }

    // In how many of so many frames the CPU dashes at the shot, its routine idle each time.
    int Answers(int frames) {
        int answers = 0;
        for (int frame = 0; frame < frames; ++frame) {
            AiCancel(cpu.ai);
            AiContext context = AiMakeContext(cpu.ai);
            if (AiRunReflexes(context) && cpu.ai.request == AiRequest::Common(CommonCommand::TalisDash)) ++answers;
        }
        return answers;
    }

    CFighter& cpu = left;
    CFighter& shooter = right;
};

TEST_F(ProjectileAnswer, KeepsTheFractionOfItsChance) {
    // At the first stage and the middle difficulty: 4 % x 0.9 = 3.6 %, which four rolls of a hundred beat.
    SetStage(1);
    constexpr int kFrames = 20'000;
    const int answers = Answers(kFrames);
    EXPECT_GT(answers, kFrames * 35 / 1000) << "the chance was cut to 3 %";
    EXPECT_LT(answers, kFrames * 45 / 1000);

    // 4 % x 0.9 x 2778 / 10000 = 1.00008 %, which two rolls of a hundred beat: the least part of a percent counts.
    cpu.gauge.bg = 2778;
    const int thinAnswers = Answers(kFrames);
    EXPECT_GT(thinAnswers, kFrames * 15 / 1000) << "the chance was cut to 1 %";
    EXPECT_LT(thinAnswers, kFrames * 25 / 1000);

    SetStage(0);
    EXPECT_EQ(Answers(kFrames), 0) << "no chance at all before the first stage";
}

TEST_F(ProjectileAnswer, WaitsDuringADashOfAnyCategoryAndLeavesTheRoutineIdle) {
    SetStage(8);
    const struct {
        Action action;
        bool answers;
    } cases[] = {
        {BasicAction::Stand, true},
        {BasicAction::TalisDash, false},
        {AttackAction::DashLight, false},
        {AttackAction::DashHeavy, false},
        // Other actions that bear the same numbers.
        {BasicAction::ThrowEscape, false},
        {ReactionAction::HitLowMedium, false},
        {Action(ActionCategory::Attack, Action(BasicAction::TalisDash).id), false},
        {AttackAction::Light, true},
    };
    for (const auto& [action, answers] : cases) {
        Begin(cpu, action);
        cpu.ClearFlag(StateFlag::Busy);
        EXPECT_EQ(Answers(200) > 0, answers) << static_cast<int>(action.category) << " " << action.id;
    }

    Begin(cpu, BasicAction::Stand);
    AiCancel(cpu.ai);
    cpu.ai.idle = true;
    AiContext context = AiMakeContext(cpu.ai);
    bool answered = false;
    for (int frame = 0; frame < 200 && !answered; ++frame)
        answered = AiRunReflexes(context) && cpu.ai.request == AiRequest::Common(CommonCommand::TalisDash);
    ASSERT_TRUE(answered);
    EXPECT_EQ(cpu.ai.phase, AiPhase::Idle) << "the next situation may start at once";
    EXPECT_TRUE(cpu.ai.idle);
}

}  // namespace
