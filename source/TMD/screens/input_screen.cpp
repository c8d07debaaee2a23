// Every switch of the control panel, live. There is no menu, since all its keys are under test.
#include <array>

#include "TMD/console.h"
#include "TMD/screens/screens.h"
#include "TMD/test_input.h"

namespace tmd {
namespace {

constexpr int kPanelWidth = 32;  // Player 2's panel lies this far right of player 1's.
constexpr int kPanelTop = 5;
constexpr int kPanelBottom = 17;
constexpr int kDividerColumn = 31;
constexpr int kSideLabelColumn = 14;
// The middle of the drawn stick. The cells here and in the table are those of player 1, and
// drawing shifts them for player 2.
constexpr Cell kStickCell = {7, 11};
constexpr Cell kCounterCell = {14, 15};
constexpr int kExitRow = 3;
// The most that the four digits can show; one more coin starts again at 0.
constexpr int kMaxCoinCount = 9999;

struct SwitchLabel {
    uint16_t bit;
    Cell cell;
    const char* name;
};

// Each bit is a switch within one player's set, and is turned into that player's place in the
// board's word when it is drawn.
constexpr SwitchLabel kPanelSwitches[] = {
    {button::kB, {22, 10}, "B"},        {button::kA, {19, 10}, "A"},       {button::kRight, {10, 11}, "R"},
    {button::kLeft, {4, 11}, "L"},      {button::kDown, {7, 13}, "D"},     {button::kUp, {7, 9}, "U"},
    {button::kStart, {13, 7}, "START"}, {button::kCoin, {13, 14}, "COIN"}, {button::kD, {19, 12}, "D"},
    {button::kC, {25, 10}, "C"},
};

// True if at least one of the given switches is held, not only when all are.
bool IsHeld(BoardInputWord switches) {
    return (GetTestHeld() & switches) != 0;
}

void DrawSwitch(BoardInputWord bit, Cell cell, const char* name) {
    // The bracket takes the place of the leading space, so the name does not shift when the switch
    // closes.
    IsHeld(bit) ? PrintAt(cell, kYellow, "[%s]", name) : PrintAt(cell, kWhite, " %s", name);
}

void DrawPanel(int player, int coins) {
    const auto at = [player](int column, int row) { return Cell{column + player * kPanelWidth, row}; };
    for (const int row : {kPanelTop, kPanelBottom}) {
        // Thirteen characters from column 1 and from column 18 leave columns 14 to 17 free for the
        // player's label.
        for (const int column : {1, 18})
            PrintAt(at(column, row), kBlue, "=============");
        PrintAt(at(kSideLabelColumn, row - 1), kCyan, " __");
        PrintAt(at(kSideLabelColumn, row), kCyan, "{%dP}", player + 1);
        PrintAt(at(kSideLabelColumn, row + 1), kCyan, " ~~");
    }
    // Three rows form a cross, with the four direction letters around it.
    for (const int rise : {-1, 0, 1})
        PrintAt(at(kStickCell.column, kStickCell.row + rise), kBlue, "%s", rise == 0 ? "-+-" : " |");
    for (const auto& [bit, cell, name] : kPanelSwitches)
        DrawSwitch(SwitchOf(player, bit), at(cell.column, cell.row), name);
    PrintAt(at(kCounterCell.column, kCounterCell.row), kWhite, "%04d", coins);
}

// Derives from the plain screen, not the one with a menu, so it sets up no items, places the arrow
// itself and decides alone when to leave.
class StateInput : public Screen {
public:
    void Enter(IContext& /*context*/) override {
        // Each visit counts coins from zero.
        coins = {};
        SetArrowPos({1, kExitRow});
    }

    void Update(IContext& context) override {
        // Leaving takes two switches together, so that each can be tried alone. Held switches are
        // read, so they need not close in the same frame, and the button and START may come from
        // different players.
        if ((IsHeld(kAnyButton) && IsHeld(kAnyStart)) || (IsHeld(kServiceSwitch) && IsHeld(kTestSwitch))) {
            return context.ChangeState(ParentOf(ScreenId::Input));
        }
        for (int player = 0; player < kPlayerCount; ++player) {
            // Counts from the pressed word, while the drawing reads the held one.
            if ((GetTestPressed() & SwitchOf(player, button::kCoin)) != 0)
                WrapIncrement(coins[player], 0, kMaxCoinCount);
        }
    }

    void Draw(IContext& /*context*/) override {
        PrintAt({kLabelColumn, kExitRow}, kYellow, "EXIT");
        PrintAt({15, 25}, kMagenta, "EXIT: [A][B][C][D]+[START] / [SERVICE]+[TEST]");
        for (int row = kPanelTop; row <= kPanelBottom; ++row)
            PrintAt({kDividerColumn, row}, kBlue, "||");
        for (int player = 0; player < kPlayerCount; ++player)
            DrawPanel(player, coins[player]);
        DrawSwitch(kTestSwitch, {29, 20}, "TEST");
        DrawSwitch(kServiceSwitch, {28, 18}, "SERVICE");
    }

    void Exit(IContext& /*context*/) override {}
    // Reports that the event was not handled, as this screen gives the menu no items.
    bool OnMenu(IContext& /*context*/, const MenuEvent& /*event*/) override { return false; }

private:
    std::array<int, kPlayerCount> coins{};
};

}  // namespace

std::unique_ptr<Screen> MakeInputScreen() {
    return std::make_unique<StateInput>();
}

}  // namespace tmd
