/*
 * Drives single fighters through their per-frame steps without a match loop, so each test decides
 * which steps run and how often. An action is requested, then committed and carried out by
 * ProcessAction, which leaves the animation to play in pendingAct. Upkeep stands for the part of a
 * frame that comes before it: flags, timers, then the state flags that say what the fighter is
 * free to do. Some tests replace the state procedure in the left fighter's slot with a small one
 * of their own, to see when it is called. The rest check helpers beside that path, such as
 * turning, throw paths, position history and the off-screen marker.
 */
#include "fighter/move_tables.h"
#include "fighter/states/action_states.h"
#include "tests/support/bare_fight.h"

namespace {

class Actions : public BareFight {
protected:
    void Upkeep() {
        left.UpdateFrameFlags();
        left.UpdateTimers();
        left.UpdateStateFlags();
    }

    void Install(StateProc proc) { SetStateProc(left.stateSlot, proc, 0); }
};

TEST_F(Actions, ARoundStartsOnTheMarksOrWhereTheLastOneEnded) {
    EXPECT_EQ(std::pair(left.body->x, right.body->x), std::pair(836.0f, 1196.0f));
    EXPECT_TRUE(left.body->IsFacingRight() && right.body->IsFacingLeft());

    // At 1500 the left fighter is past his opponent at 1196, so a start in place must keep the
    // position but turn him to the left. It also has to clear the knock-out fall and give life
    // back, while the filled gauge stock is kept.
    left.body->SetX(1500);
    left.life = 0;
    left.FillGauge();
    Begin(left, ReactionAction::KnockOutFall);
    left.StartRound(RoundStart::InPlace);
    EXPECT_EQ(left.body->x, 1500);
    EXPECT_TRUE(left.body->IsFacingLeft());
    EXPECT_EQ(left.CurrentAction(), BasicAction::Stand);
    EXPECT_EQ(left.life, 24000 - 528);
    EXPECT_TRUE(left.HasGaugeStocks(1));

    left.StartRound(RoundStart::WithIntro);
    right.StartRound(RoundStart::WithIntro);
    // Comparing the two sides for inequality proves that exactly one of them plays the intro and
    // exactly one counts as finished, without fixing which.
    EXPECT_NE(left.IsDoing(BasicAction::Intro), right.IsDoing(BasicAction::Intro));
    EXPECT_NE(left.TestFlag(StateFlag::PoseFinished), right.TestFlag(StateFlag::PoseFinished));
}

TEST_F(Actions, AskingAgainRestartsAnAttackButNotABasicAction) {
    left.Request(BasicAction::Stand);
    EXPECT_FALSE(left.ApplyActionRequest());

    Begin(left, AttackAction::Medium);
    // Eight frames are enough for the attack's BeatCancel timer to run out, so seeing it run again
    // below can only come from a restart.
    Repeat(8, [&] { Upkeep(); });
    EXPECT_FALSE(left.timers.IsRunning(FighterTimer::BeatCancel));
    left.Request(AttackAction::Medium);
    left.ProcessAction();
    EXPECT_TRUE(left.timers.IsRunning(FighterTimer::BeatCancel));
    EXPECT_EQ(left.pendingAct, BodyAct::kMediumAttack);

    Begin(left, Action::Special(5));
    EXPECT_FALSE(left.request.IsCurrent(Action::Special(5)));
    EXPECT_TRUE(left.request.IsCurrentSpecial(5));
}

TEST_F(Actions, AStatesRequestIsCommittedAtOnceAndStartsNextFrameUnlessItAsks) {
    // The state's request changes the action and posture within the same call, but the new
    // action's own procedure has not run yet, hence no pending act until the next ProcessAction.
    Install([](const SpawnContext& ctx) { ctx.fighter.Request(BasicAction::Crouch); });
    left.ProcessAction();
    EXPECT_TRUE(left.IsDoing(BasicAction::Crouch) && left.IsCrouching());
    EXPECT_EQ(left.pendingAct, kNoAct);
    left.ProcessAction();
    EXPECT_EQ(left.pendingAct, BodyAct::kCrouch);

    // With RepeatAction set, the action just requested runs in the same call, so its act is there
    // without a second frame.
    Install([](const SpawnContext& ctx) {
        ctx.fighter.Request(BasicAction::WalkBack);
        ctx.fighter.SetFlag(StateFlag::RepeatAction);
    });
    left.ProcessAction();
    EXPECT_EQ(left.pendingAct, BodyAct::kWalkBack);

    // This procedure asks for a repeat each time it runs. The count of 2 shows that one call
    // grants a single repeat, so such a state cannot loop forever.
    Install([](const SpawnContext& ctx) {
        ++ctx.fighter.counterCharge;
        ctx.fighter.SetFlag(StateFlag::RepeatAction);
    });
    left.ProcessAction();
    EXPECT_EQ(left.counterCharge, 2);
}

TEST_F(Actions, AMoveCostsBgGaugeByPowerLevelAndNothingWhileOverheated) {
    // The cost is the drop in the gauge across one request, which works on repeated calls because
    // asking for the same attack restarts it.
    const auto costOfHeavy = [&] {
        const int before = left.GetBgGauge();
        left.Request(AttackAction::Heavy);
        left.ProcessAction();
        return before - left.GetBgGauge();
    };
    EXPECT_EQ(costOfHeavy(), 1000);
    EXPECT_EQ(left.GetPowerGauge(), 10);
    left.SetPowerLevel(3);
    TimerBlockSet(left.timers, FighterTimer::PowerUp, 1);
    EXPECT_EQ(costOfHeavy(), 400);
    left.SetFlag(StateFlag::Overheated);
    EXPECT_EQ(costOfHeavy(), 0);
}

TEST_F(Actions, FreedomComesFromTheActionTheKeyAndTheHeight) {
    Define(BodyAct::kStand, {{.flags = {KeyFlag::SpecialWindow, KeyFlag::JumpWindow}, .duration = 9}});
    Upkeep();
    EXPECT_FALSE(left.stateFlags.TestAny(StateFlag::Busy, StateFlag::NoAttack, StateFlag::NoTurn));

    Begin(left, Action::Special(0));
    Upkeep();
    EXPECT_TRUE(left.stateFlags.TestAll(StateFlag::Busy, StateFlag::FollowUpWindow, StateFlag::JumpWindow));
    EXPECT_FALSE(left.TestFlag(StateFlag::SpecialWindow));

    // Height alone closes selection here, and an opponent who is being blown away opens it again
    // at the same height.
    left.body->SetY(1200);
    Upkeep();
    EXPECT_TRUE(left.TestFlag(StateFlag::NoSelection));
    Begin(right, ReactionAction::BlowAway);
    Upkeep();
    EXPECT_FALSE(left.TestFlag(StateFlag::NoSelection));
}

TEST_F(Actions, HitStopHoldsTheBodysTimersAndStateButNotThePlayersWindows) {
    Install([](const SpawnContext& ctx) { ++ctx.fighter.counterCharge; });
    TimerBlockSet(left.timers, FighterTimer::Flash, 2);
    TimerBlockSet(left.timers, FighterTimer::InputHold, 2);
    // Both timers hold 2 and the stop is 8, so after two frames only a timer that ignores the stop
    // can have run out. The state procedure must not have run at all.
    ApplyHitStop(*left.body, *right.body, 8, 0);
    Repeat(2, [&] {
        Upkeep();
        left.ProcessAction();
    });
    EXPECT_TRUE(left.timers.IsRunning(FighterTimer::Flash));
    EXPECT_FALSE(left.timers.IsRunning(FighterTimer::InputHold));
    EXPECT_EQ(left.counterCharge, 0);
}

TEST_F(Actions, TheFilterDropsCommandsThatDoNotFitTheSituation) {
    // Marks a command as recognised, runs the filter and tells whether the mark survived it.
    const auto passes = [&](CommonCommand command) {
        left.commands.Common(command).recognised = true;
        left.EvaluateCommands();
        return left.commands.IsRecognised(command);
    };
    Upkeep();
    EXPECT_TRUE(passes(CommonCommand::Throw));
    EXPECT_FALSE(passes(CommonCommand::AirThrow));
    EXPECT_FALSE(passes(CommonCommand::PowerUp));
    left.FillPowerGauge();
    EXPECT_TRUE(passes(CommonCommand::PowerUp));
    left.mode.Set(ModeFlag::KnockedOut);
    EXPECT_FALSE(passes(CommonCommand::A));
}

TEST_F(Actions, ATurnInTheAirMustBeForcedAndKeepsTheCourse) {
    // The opponent is now behind him. Speed is relative to facing, so a turn has to reverse its
    // sign for the body to go on moving right at 4.
    left.body->SetX(1500);
    left.body->SetVx(4);
    left.mode.Set(ModeFlag::Airborne);
    EXPECT_FALSE(left.TurnToOpponent(false));
    EXPECT_TRUE(left.TurnToOpponent(true));
    EXPECT_EQ(left.body->Forward(left.body->vx), 4);
    // A gap of 0.3 is too small to tell the sides apart, so even a forced turn is refused.
    left.body->SetX(right.body->x + 0.3f);
    left.body->FaceRight();
    EXPECT_FALSE(left.TurnToOpponent(true));
}

TEST_F(Actions, AThrowPathCarriesItsVictimLegByLeg) {
    const auto follow = [&](int frames) {
        Repeat(frames, [&] { right.UpdateThrowPath(); });
        return std::pair(right.body->x - left.body->x, right.body->y);
    };
    Begin(right, ReactionAction::ThrownForward);
    // The first leg ends where the starting distance decides, 260 from a start of 100 and 290 from
    // a start of 400. The second leg brings both to 320, and the other path then takes both to 0.
    for (const auto& [start, firstTarget] : {std::pair{100.0f, 260.0f}, {400.0f, 290.0f}}) {
        right.body->SetPos(left.body->x + start, 0);
        Play(*right.body, 1795);
        EXPECT_EQ(follow(24), std::pair(firstTarget, 220.0f));
        EXPECT_EQ(follow(30), std::pair(320.0f, 240.0f));
        Play(*right.body, 1925);
        EXPECT_EQ(follow(48), std::pair(0.0f, 240.0f)) << "this path leaves the height alone";
    }
}

TEST_F(Actions, HistoryGoesByTheBodysOwnTime) {
    SetTimeScale(60, left.side);
    left.ClearHistory();
    // Four steps of 1 from 836 end at 840, but the entries are 2 apart: at this time scale only
    // every second frame is recorded. The newest entry comes first, and the third still holds the
    // starting place.
    Repeat(4, [&] {
        left.body->x += 1;
        left.RecordHistory();
    });
    EXPECT_EQ(std::tuple(left.history[0].x, left.history[1].x, left.history[2].x), std::tuple(840.0f, 838.0f, 836.0f));
}

TEST_F(Actions, TheMarkerShowsAFighterWhoHasLeftTheView) {
    GetCamera().visible = {.bottom = 0, .top = 480};
    left.body->SetY(700);
    EXPECT_FALSE(left.GetMarkerPos());
    // Being above the top of the view is not enough; the marker depends on this flag.
    left.body->flags.Set(TcbFlag::OffScreen);
    EXPECT_EQ(left.GetMarkerPos().value_or(MarkerPos{}).screenY, 96);
}

TEST_F(Actions, OnlyTheLatestSoundsAreKept) {
    // Ids 0 to 32 are one more than the list holds, so the oldest, 0, is dropped and 32 handles
    // remain.
    for (int id = 0; id < 33; ++id)
        left.PushSoundHandle(id);
    EXPECT_EQ(std::pair(left.sounds.Used().front(), left.sounds.Used().back()), std::pair(1, 32));
}

}  // namespace
