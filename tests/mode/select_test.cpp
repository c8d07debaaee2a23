// The character select, played through the switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "NVM/nv_mem.h"
#include "mode/game_main.h"
#include "mode/select/select_layout.h"
#include "status/game_status.h"
#include "tools/rig/rig.h"

namespace {

// Frames from the start of the select until a press is sure to count; Begin waits them out.
constexpr int kUntilInput = 185;
// A fighter cannot be taken right after the style: a press some 40 frames later is still ignored,
// one after 60 counts.
constexpr int kAfterStyle = 60;

class Select : public testing::Test {
protected:
    // Both players get credit up front, so player 2 can start along with player 1 or join later
    // with 2p.start alone.
    void Enter(std::string_view starts = "1p.start") {
        ASSERT_TRUE(rig.Until("attract", "intro1"));
        for (const char* coin : {"1p.coin", "1p.coin", "2p.coin"})
            rig.Press(coin);
        ASSERT_TRUE(rig.Until("attract", "start"));
        rig.Press(starts);
        ASSERT_TRUE(rig.Until("mode", "select", 10));
    }

    void Begin(std::string_view starts = "1p.start") {
        Enter(starts);
        rig.Wait(kUntilInput);
    }

    // Whether the last frame held an unturned quad with these corners.
    bool DrewQuad(float left, float top, float right, float bottom) {
        const platform::Frame frame = rig.Host().window.LastFrame();
        // Four vertices in a row make a quad, and the first and fourth are its opposite corners,
        // so comparing those two is enough. The form first + 3 < size() also holds for an empty
        // frame, where size() - 3 would wrap round.
        for (size_t first = 0; first + 3 < frame.quadVertices.size(); first += 4) {
            const platform::ScreenVertex& topLeft = frame.quadVertices[first];
            const platform::ScreenVertex& bottomRight = frame.quadVertices[first + 3];
            const auto near = [](float a, float b) { return std::abs(a - b) < 1; };
            if (near(topLeft.x, left) && near(topLeft.y, top) && near(bottomRight.x, right) &&
                near(bottomRight.y, bottom))
                return true;
        }
        return false;
    }

    static bool IsLit(int chara) { return select_layout::CellRun(chara)[select_layout::kCellHighlight].IsShown(); }

    void TakeStyle(std::string_view buttons = "1p.a") {
        rig.Press(buttons);
        rig.Wait(kAfterStyle);
    }

    // Only for use while the select is the current mode, as static_cast checks nothing. Once the
    // mode has changed, read Record, which lives in CGameStatus.
    const CMenuCharaSel::Seat& Seat(int player) {
        return static_cast<CMLCharaSel*>(rig.GameMain().GetCurrent())->GetMenu().GetSeat(player);
    }

    static PlayerStatus& Record(int player) { return CGameStatus::GetPlayer(player); }

    rig::Rig rig;
};

TEST(SelectGrid, AStepIntoAHoleIsTurnedAside) {
    // Down from {0, 2} would land in the hole at {0, 3} and goes to {1, 3} instead. Past an edge
    // the cursor comes round, as from {2, 4} to {2, 0}, but a step right from {1, 4} stays put.
    const struct {
        GridCell from;
        int dx, dy;
        GridCell to;
    } steps[] = {{{0, 2}, 0, 1, {1, 3}}, {{3, 2}, 0, 1, {2, 3}},  {{0, 0}, 0, -1, {1, 4}}, {{2, 4}, 0, 1, {2, 0}},
                 {{2, 3}, 1, 0, {3, 2}}, {{1, 3}, -1, 0, {0, 2}}, {{0, 1}, -1, 0, {3, 1}}, {{1, 4}, 1, 0, {1, 4}}};
    for (const auto& [from, dx, dy, to] : steps)
        EXPECT_EQ(select_grid::Step(from, dx, dy), to) << from.column << ',' << from.row;
}

TEST_F(Select, TheSheenLiesOverTheGridWhileTheCellsComeIn) {
    Enter();
    // The band of light is laid 280 by 230 pixels over the grid, from (180, 89).
    for (const int frames : {2, 60, 150}) {
        // The waits add up, so the quad is looked for 2, 62 and 212 frames in.
        rig.Wait(frames);
        EXPECT_TRUE(DrewQuad(180, 89, 460, 319)) << "after " << frames << " more frames";
    }
}

TEST_F(Select, APlayerChoosesAStyleAndThenAFighterInTheButtonsColour) {
    Begin();
    rig.Press("1p.down");
    rig.Press("1p.a");
    rig.Wait(40);
    rig.Press("1p.down");
    rig.Press("1p.b");
    EXPECT_FALSE(Record(0).committed) << "too soon after the style";

    rig.Wait(20);
    rig.Press("1p.c");
    EXPECT_TRUE(Record(0).committed);
    EXPECT_TRUE(Record(0).altStyle);
    EXPECT_EQ(Record(0).chara, 6);
    EXPECT_EQ(Record(0).color, 2);
    uint32_t stored = 0;
    GetNVMem().ReadCharaCount(stored, 6);
    EXPECT_EQ(stored, 1u);
    EXPECT_EQ(CGameStatus::GetCharaUseCounts()[6], 1u);
    EXPECT_TRUE(rig.Until("mode", "cutscene", 240));
}

TEST_F(Select, AHeldStickRepeatsAfter34FramesAndThenEveryFour) {
    Begin();
    TakeStyle();
    rig.Hold("1p.right");
    // The waits add up to 33, 34, 37 and 38 frames: the first step is long made at 33, the repeat
    // comes at 34, and the one at 38 goes round from column 3 to 0.
    for (const auto& [frames, column] : {std::pair{33, 2}, {1, 3}, {3, 3}, {1, 0}}) {
        rig.Wait(frames);
        EXPECT_EQ(Seat(0).cursor.column, column);
    }
}

TEST_F(Select, TheLaterOfTwoAlikeChangesColour) {
    Begin("1p.start 2p.start");
    TakeStyle("1p.a 2p.a");
    // Puts player 1 on player 2's fighter. Player 2 takes it first and keeps colour 3 of button d,
    // so player 1, asking for the same, gets 0.
    rig.Press("1p.right");
    rig.Press("2p.d");
    rig.Press("1p.d");
    ASSERT_TRUE(rig.Until("mode", "battle", 240));
    EXPECT_EQ(Record(0).chara, Record(1).chara);
    EXPECT_EQ(Record(0).color, 0);
    EXPECT_EQ(Record(1).color, 3);
}

TEST_F(Select, TheTimeLimitTakesWhatIsUnderTheCursors) {
    Begin("1p.start 2p.start");
    TakeStyle("2p.a");
    rig.Press("2p.left");
    rig.Wait(1950);
    EXPECT_FALSE(Seat(0).decided);
    ASSERT_TRUE(rig.Until("mode", "battle", 400));
    // Both cursors rest on fighter 0, player 1's without a style ever being taken, so the colours
    // must differ: 0 and 1.
    for (const int player : {0, 1}) {
        EXPECT_EQ(Record(player).chara, 0);
        EXPECT_EQ(Record(player).color, player);
    }
}

TEST_F(Select, StartShowsAHiddenFighterOnlyOnceItIsUnveiled) {
    rig.Boot();
    GetNVMem().WriteSettings({.secondHiddenUnveiled = 1});
    Begin("1p.start 2p.start");
    TakeStyle("1p.a 2p.a");
    // Only the second hidden fighter is unveiled, so holding start changes player 2's 7 and leaves
    // player 1's 0 as it is.
    rig.Hold("1p.start 2p.start");
    rig.Wait();
    EXPECT_EQ(Seat(0).selected, 0);
    EXPECT_EQ(Seat(1).selected, kSecondHiddenChara);
    rig.Release("2p.start");
    rig.Wait();
    EXPECT_EQ(Seat(1).selected, 7);
}

TEST_F(Select, TheRandomRowRollsEveryThirdFrame) {
    Begin();
    TakeStyle();
    rig.Press("1p.up");
    std::array<int, 3> changes{};
    for (int frame = 0; frame < 60; ++frame) {
        const int before = Seat(0).selected;
        rig.Wait();
        changes[frame % 3] += Seat(0).selected != before;
    }
    // Two of the three phases saw no change, so the changes all fell on the third; which one that
    // is stays open.
    EXPECT_EQ(std::ranges::count(changes, 0), 2);
    rig.Press("1p.a");
    EXPECT_TRUE(Record(0).pickedRandom);
    EXPECT_LT(Record(0).chara, kBaseCharaCount);
}

TEST_F(Select, AChallengedPlayerKeepsTheFighterAndColourAndIsLitOnItFromTheStart) {
    Begin();
    TakeStyle();
    rig.Press("1p.left");
    rig.Press("1p.b");
    rig.Press("2p.start");
    ASSERT_TRUE(rig.Until("mode", "challenger", 200));
    ASSERT_TRUE(rig.Until("mode", "select"));
    // The returning cursor rests on its fighter from the start, before the cursors are drawn.
    rig.Wait(30);
    EXPECT_TRUE(IsLit(1));
    EXPECT_FALSE(IsLit(7)) << "the challenger's cursor is not shown yet";
    rig.Wait(kUntilInput - 30);
    EXPECT_TRUE(Seat(0).decided);
    EXPECT_EQ(Seat(0).selected, 1);

    TakeStyle("2p.a");
    // Player 1 is already decided, so the step right must do nothing, while two steps left take
    // player 2 from 7 over 0 to 1.
    rig.Press("2p.left 1p.right");
    rig.Press("2p.left");
    rig.Press("2p.b");
    ASSERT_TRUE(rig.Until("mode", "battle", 240));
    EXPECT_EQ(Record(0).color, 1);
    EXPECT_EQ(Record(1).chara, 1);
    EXPECT_EQ(Record(1).color, 0);
    // One for each player: coming back with the same fighter is not counted again.
    EXPECT_EQ(CGameStatus::GetCharaUseCounts()[1], 2u);
}

}  // namespace
