/*
 * Runs the loading screen on a rig that supplies the clock and the buttons, while the tests call
 * its update and draw functions themselves. A test writes the player's status, starts the screen,
 * lets the rig's frames pass and then asks UpdateLoadingScreen whether the screen stays. Drawing
 * is checked through the shared layout runs.
 */
#include "battle/loading/loading_screen.h"

#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/battle_loader.h"
#include "battle/loading/loading_layout.h"
#include "battle/loading/loading_pieces.h"
#include "status/game_status.h"
#include "tools/rig/rig.h"

namespace {

using namespace loading;

constexpr int kPlayerChara = 1;
constexpr int kEnemyChara = 2;

// The rig keeps the clock and the buttons going; the screen itself is driven from here.
class LoadingScreen : public testing::Test {
protected:
    LoadingScreen() { rig.Duel(kPlayerChara, kEnemyChara, 0); }

    // The play mode is set before the main side is asked for, and the status is filled in before
    // the screen starts. The opponent is stored under the stage's own number, as the plan holds
    // one for each stage.
    static void StartAlone(PlayMode mode, int stage) {
        CGameStatus::SetPlayMode(mode);
        PlayerStatus& player = CGameStatus::GetPlayer(CGameStatus::GetMainSide());
        player.chara = kPlayerChara;
        player.stage = stage;
        player.enemy[stage] = kEnemyChara;
        StartLoadingScreen();
    }

    rig::Rig rig;
};

TEST_F(LoadingScreen, ItLastsFourteenSecondsHoweverFewFramesItGets) {
    StartAlone(PlayMode::Player1, 0);
    // Fourteen seconds at 60 frames are 840, so the screen stays at 830 and is gone at 850. It is
    // updated just twice, which shows that the clock decides and not the number of updates.
    rig.Wait(830);
    EXPECT_TRUE(UpdateLoadingScreen());
    rig.Wait(20);
    EXPECT_FALSE(UpdateLoadingScreen());
}

TEST_F(LoadingScreen, OnlyThePlayerCanSkipItAndOnlyOnceTheBattleIsLoaded) {
    const auto staysAfter = [&](const char* press) {
        rig.Hold(press);
        rig.Wait();
        const bool stays = UpdateLoadingScreen();
        rig.Release(press);
        // The button is let go and two frames pass, so that the next press counts as a new one.
        rig.Wait(2);
        return stays;
    };
    StartAlone(PlayMode::Player2, 0);
    EXPECT_TRUE(staysAfter("1p.a"));
    EXPECT_FALSE(staysAfter("2p.d"));

    StartAlone(PlayMode::Player2, 0);
    rig.Hold("2p.d");
    rig.Wait();
    ResetBattleLoader();
    // The loader has just been started again, so the battle is not ready and the player's own
    // button must not end the screen.
    StartBattleLoader(true);
    EXPECT_TRUE(UpdateLoadingScreen());
    ResetBattleLoader();
}

TEST_F(LoadingScreen, ThePlayerComesFirstOnTheFirstStageAndTheOpponentLater) {
    for (const auto& [stage, first] : {std::pair{0, kPlayerChara}, {3, kEnemyChara}}) {
        for (const int chara : {kPlayerChara, kEnemyChara}) {
            // The runs keep what the previous stage's case showed, so both are hidden before the
            // screen draws again.
            CharaRun(0, chara).HideAll();
        }
        StartAlone(PlayMode::Player2, stage);
        DrawLoadingScreen();
        for (const int chara : {kPlayerChara, kEnemyChara}) {
            EXPECT_EQ(CharaRun(0, chara)[kOpeningName].IsShown(), chara == first) << stage;
        }
    }
}

TEST_F(LoadingScreen, ThePanelNamesTheStageButNotInVersus) {
    const struct {
        int label, number;
        bool finalWords;
    } cases[] = {
        {3, 3, false}, {kFinalStageLabel, LayoutElement::kHidden, true}, {kVersusLabel, LayoutElement::kHidden, false}};
    for (const auto [label, number, finalWords] : cases) {
        DrawStagePanel(14, label, 60);
        EXPECT_EQ(kStageViewRun[kStageNumber].subIndex, number);
        EXPECT_EQ(kStageViewRun[kFinalStageWords].IsShown(), finalWords);
        EXPECT_TRUE(kStageViewRun[kPictureOf[2]].IsShown());
    }
}

}  // namespace
