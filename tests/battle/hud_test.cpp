/*
 * Draws parts of the battle display into a test screen and checks either the queued quads or the
 * layout elements that the drawing code has filled in. The layout runs, the round records and the
 * call banner are shared state: a test sets the records or passes values in, draws one or more
 * frames, and then reads positions, sub-indices and visibility. Many elements move a little with
 * each draw, so the number of draws before a check matters as much as the values.
 */
#include "battle/hud/hud.h"

#include "battle/hud/hud_layout.h"
#include "battle/interface/battle_messages.h"
#include "battle/interface/caption_plates.h"
#include "battle/interface/interface.h"
#include "battle/interface/message_layout.h"
#include "battle/interface/round_calls.h"
#include "battle/interface/title_logo.h"
#include "snd/sound.h"
#include "status/game_status.h"
#include "tests/support/bare_fight.h"
#include "tests/support/screen_test.h"

namespace {

using namespace hud;

class Hud : public BareFight {
protected:
    // The screen member is built before this body runs, so its bank is in place when the display
    // is reset. The phase is set to Fight first.
    Hud() {
        GetRoundState().next = RoundPhase::Fight;
        ResetHud(1);
        ResetTimerDisplayIdle();
    }

    // The places in the run of the elements that are shown.
    static std::vector<int> Shown(LayoutRun run) {
        std::vector<int> shown;
        for (int k = 0; k < std::ssize(run.Elements()); ++k) {
            if (run[k].IsShown()) shown.push_back(k);
        }
        return shown;
    }

    // Taking the quads after each draw empties the queue, so a later TakeQuads returns just what
    // was drawn since.
    void Frames(int count, const auto& draw) {
        Repeat(count, [&] {
            draw();
            screen.TakeQuads();
        });
    }

    TestScreen screen{kBankBattle};
};

TEST_F(Hud, BothLifeBarsDrainTowardsTheClockWithTheirTrailsBeside) {
    using Edges = std::array<float, 4>;
    // The left bar ends at x 274 and grows to the left: length 100 starts at 174, the trail of 150
    // at 124 and the backing of 202 at 72. The right side mirrors this from 366. Trail and backing
    // reach 6 pixels under the end of the bar, at 180 and 460.
    const std::array<std::array<Edges, 3>, 2> backingTrailAndBar = {{
        {{{72, 53, 180, 69}, {124, 53, 180, 69}, {174, 53, 274, 69}}},
        {{{460, 53, 568, 69}, {460, 53, 516, 69}, {366, 53, 466, 69}}},
    }};
    for (const int side : {0, 1}) {
        DrawLifeGauge(side, {.lifeBar = 100, .trailBar = 150});
        const std::vector<QuadSlot> quads = screen.TakeQuads();
        for (int part = 0; part < 3; ++part) {
            EXPECT_EQ(EdgesOf(quads.at(part)), backingTrailAndBar[side][part]) << side << " " << part;
        }
        EXPECT_EQ(AlphaOf(quads[0].vertices[0].color), 160);
    }
    // The colour changes just below the full length of 202 and again at 50, so each limit is
    // tested from both sides.
    for (const auto& [length, color] :
         {std::pair{202, life::kFullLife}, {201, life::kSomeLife}, {51, life::kSomeLife}, {50, life::kLowLife}}) {
        DrawLifeGauge(0, {.lifeBar = length});
        EXPECT_EQ(kLifeRuns[0][life::kBar].subIndex, color) << length;
    }
}

TEST_F(Hud, TheOrbShowsTheLevelAndHowFarTheNextHasFilled) {
    // 2999 is level 2 with the next level almost full. The long run lets the fill reach its place
    // before it is read.
    Frames(200, [] { DrawLifeGauge(0, {.power = 2999}); });
    EXPECT_EQ(kLifeRuns[0][life::kLevelDigit].subIndex, 2);
    EXPECT_EQ(kLifeRuns[0][life::kNextLevelFill].a, life::kOrbHeight - 30);
    // One more point completes level 3: the full mark and the ring replace the fill, which has
    // nothing left to show.
    DrawLifeGauge(0, {.power = 3000});
    EXPECT_TRUE(kLifeRuns[0][life::kFullMark].IsShown());
    EXPECT_TRUE(kLifeRuns[0][life::kRiseRing].IsShown());
    EXPECT_FALSE(kLifeRuns[0][life::kNextLevelFill].IsShown());
}

TEST_F(Hud, TheClockShowsTwoDigitsOrOneOrTheNoLimitSignEvenDuringTheCall) {
    DrawTimer(12);
    EXPECT_EQ(kClockRun[timer::kTens].subIndex * 10 + kClockRun[timer::kUnits].subIndex, 12);
    DrawTimer(9);
    // A single digit appears enlarged and is back to its normal size within 30 more draws.
    EXPECT_FLOAT_EQ(kClockRun[timer::kPopDigit].scaleX, 3.43f);
    Frames(30, [] { DrawTimer(9); });
    EXPECT_FLOAT_EQ(kClockRun[timer::kPopDigit].scaleX, 1);
    // A time of -1 stands for no limit. The banner's timer is 0 outside the round call and above 0
    // during it, and the sign must be the same in both.
    for (const int bannerTime : {0, 100}) {
        GetRoundCallBanner().timer = bannerTime;
        DrawTimer(-1);
        EXPECT_EQ(kClockRun[timer::kSingleDigit].subIndex, timer::kNoLimitSign);
        EXPECT_FALSE(kClockRun[timer::kTens].IsShown());
    }
}

TEST_F(Hud, TheStockGaugeFillsSlowlyAndIsSpentFast) {
    const auto shown = [] { return kStockRuns[0][stock::kStockBacking].a; };
    Frames(60, [] { DrawPowerGauge(0, {.stockBar = kStockBarLength}); });
    // Filling moves one unit a draw, so 60 draws show 60.
    EXPECT_EQ(shown(), 60);
    EXPECT_EQ(kStockRuns[0][stock::kFirstSegment].subIndex, stock::kSegmentFull);
    EXPECT_EQ(kStockRuns[0][stock::kFirstSegment + 1].b, 58);
    Frames(120, [] { DrawPowerGauge(0, {.stockBar = kStockBarLength}); });
    Frames(2, [] { DrawPowerGauge(0, {.stockBar = 0}); });
    // Spending moves 8 units a draw, so two draws take 16 off the full length that the 120 draws
    // before had completed.
    EXPECT_EQ(shown(), kStockBarLength - 16);
}

TEST_F(Hud, BeforeTheCallBringsInTheStockGaugeItsBarsStandWithoutTheirFrames) {
    constexpr LowerHudInput kFull = {.stockBar = kStockBarLength, .bgBar = kBgBarLength};
    Frames(200, [&] { DrawPowerGauge(0, kFull); });
    ResetHud(1);
    // A running banner timer means that the call is not over, so the backing stays hidden while
    // the bars themselves are drawn.
    GetRoundCallBanner().timer = 1;
    DrawPowerGauge(0, kFull);
    EXPECT_EQ(Shown(kStockRuns[0]), (std::vector<int>{stock::kBgBar, stock::kFirstSegment, stock::kFirstSegment + 1,
                                                      stock::kFirstSegment + 2}));
}

TEST_F(Hud, PoisonLeadsAtMostTwoStatusIcons) {
    // Three conditions compete for two places: poison takes the first, healing the second, and
    // charging is left out.
    left.SetFlag(StateFlag::ZoneHealing, StateFlag::ZoneCharging);
    left.timers[FighterTimer::Poison] = 1;
    DrawStatusIcons(0);
    EXPECT_EQ(Shown(kStatusRuns[0]), (std::vector<int>{status::kPoisoned, status::kIcons + status::kHealing}));
}

// Cell 0 holds the units, so the text is built from the top cell down, with an underscore for a
// hidden cell.
TEST_F(Hud, NumbersHaveNoLeadingZerosAndOverflowToZero) {
    const auto spelt = [](unsigned value, int topDigit) {
        SetDigitCells(value, kScoreRuns[0].first, topDigit);
        std::string text;
        for (int digit = topDigit; digit >= 0; --digit) {
            text += kScoreRuns[0][digit].IsShown() ? static_cast<char>('0' + kScoreRuns[0][digit].subIndex) : '_';
        }
        return text;
    };
    EXPECT_EQ(spelt(1205, 9), "______1205");
    EXPECT_EQ(spelt(4'294'967'295, 9), "4294967295");
    EXPECT_EQ(spelt(100, 2), "100");
    // 1000 needs four digits but cells 2 to 0 hold three, so a single 0 is shown and not the last
    // three digits.
    EXPECT_EQ(spelt(1000, 2), "__0");
}

TEST_F(Hud, AStoryComboIsCountedThenScoredAndLingers) {
    CGameStatus::SetPlayMode(PlayMode::Player1);
    CGameStatus::GetPlayer(0).playKind = PlayKind::Story;
    // The bar still shows 20,000 while the life is 17,450. The gap of 2,550 is what the combo
    // took, and it ends as a score of 2,500.
    GetRoundRecord(1).lifeBarShown = 20'000;
    right.life = 17'450;
    const auto drawsCounter = [&] {
        UpdateBattleInterface();
        DrawComboCounter();
        return !screen.TakeQuads().empty();
    };
    GetRoundRecord(0).comboCount = 1;
    EXPECT_FALSE(drawsCounter());
    GetRoundRecord(0).comboCount = 105;
    EXPECT_TRUE(drawsCounter());
    // The tens of 105 are 0, a digit that must be set although it would be a leading zero in a
    // shorter number.
    EXPECT_EQ(combo::kRuns[0][combo::kTens].subIndex, 0);

    GetRoundRecord(0).comboCount = 0;
    // With the count back at 0 the counter stays for 77 more draws, and the next one is empty.
    Repeat(77, [&] { EXPECT_TRUE(drawsCounter()); });
    EXPECT_FALSE(drawsCounter());
    EXPECT_EQ(CGameStatus::GetPlayer(0).score, 2500u);
}

TEST_F(Hud, BonusCaptionsStackThreeHighAndOnlyOneSideAttacksFirst) {
    // Both sides have dealt damage, so both qualify for the first attack; the events below go to
    // side 0 alone.
    GetRoundRecord(0).dealtDamage = GetRoundRecord(1).dealtDamage = true;
    for (const RoundEvent event : {RoundEvent::Punish, RoundEvent::Reflect, RoundEvent::Reversal}) {
        SetRoundRecordFlag(GetRoundRecord(0), event);
    }
    UpdateBattleInterface();
    UpdateBattleInterface();
    DrawBonusMessages();
    std::vector<float> tops;
    for (const QuadSlot& quad : screen.TakeQuads()) {
        tops.push_back(EdgesOf(quad)[1]);
    }
    // Captions lie 19 pixels apart. The fourth shares the height of 135 with another one instead
    // of starting a fourth step at 116.
    EXPECT_EQ(tops, (std::vector<float>{173, 154, 135, 135}));
}

TEST_F(Hud, TheAnnouncerCallsEachRoundOnceEvenWhileTheBattleIsHeld) {
    // The query captures nothing, so the list has to be static to be reached from it. Each time
    // the sound code asks, the banner's timer is noted, which tells when a voice was due.
    static std::vector<int> timersAtVoices;
    SetSilenceQuery([] {
        timersAtVoices.push_back(GetRoundCallBanner().timer);
        return true;
    });
    GetRoundCallBanner().SetRound(3);
    Frames(RoundCallBanner::kFrames, [] {
        UpdateBattleInterface();
        // Three draws to one update stand for a held battle: the timer does not move between them,
        // and the voices at 241 and 151 must still come once each.
        Repeat(3, DrawRoundCallBanner);
    });
    EXPECT_EQ(Shown(round_call::kNumberRun), (std::vector<int>{round_call::kDigit, 3, round_call::kRoundWord}));
    GetFinishCall().Start(FinishCallKind::Silent);
    Repeat(2, DrawFinishCall);
    EXPECT_TRUE(screen.TakeQuads().empty());
    EXPECT_EQ(timersAtVoices, (std::vector{241, 151, 0}));
}

TEST_F(Hud, EveryFightersPortraitSurvivesTheHidingOfItsExtras) {
    for (const int chara : {0, 1, 7, 14, 22}) {
        // The slots are cleared for each character, so its plates have to come from its own bank
        // and not from one loaded before.
        ResetBankSlots("Test");
        LoadBankSync(FindCharaBank(kBankChr0, chara));
        // The same character's plates lie 29 apart in three sets. One quad each means that the
        // portrait is drawn and its extras are not.
        for (const int plate : {chara, 29 + chara, 58 + chara}) {
            SelectPlate(plate, 0);
            DrawPlate(0, 0, kArgbWhite, true, true);
            EXPECT_EQ(screen.TakeQuads().size(), 1u) << plate;
        }
    }
}

TEST_F(Hud, TheTitlesVeilClearsInFifteenFrames) {
    SetTitleAnimState(TitleAnimState::FlashIntoLoop);
    std::vector<int> veils;
    Repeat(16, [&] {
        PlayTitleLoop(true);
        const std::vector<QuadSlot> quads = screen.TakeQuads();  // only fills, as the title's bank is not loaded
        // The veil is the second fill; a frame without it has at most one quad and adds nothing to
        // the list. From 255 to 3 in 14 steps is 18 a frame.
        if (quads.size() > 1) veils.push_back(AlphaOf(quads[1].vertices[0].color));
    });
    ASSERT_EQ(veils.size(), 15u);
    EXPECT_EQ(veils.front(), 255);
    EXPECT_EQ(veils.back(), 3);
}

}  // namespace
