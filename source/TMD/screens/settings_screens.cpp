// The screens that set the game's rules: coins, the game settings' list, and the configuration.
#include <array>
#include <cstdio>

#include "TMD/restore.h"
#include "TMD/screens/screens.h"
#include "io/pads.h"
#include "status/game_status.h"

namespace tmd {
namespace {

// Builds the coin screen, the configuration screen and the game settings' list, from which further
// screens are opened. Their rows are tied to fields of the operator settings, so edits go into the
// context's working copy. The coin screen also works out which rows can be used, on entry and
// after a change or a restore.
constexpr std::array kChuteNames = {"SHARED", "SEPARATE"};
constexpr std::array kSwitchNames = {"OFF", "ON"};
// A name's position is the value that is stored. Position 0 refers to the first player's setting,
// so the 1P rows start at 1 and do not offer it; the credit names work the same way.
constexpr std::array kCoinNames = {"COMMON WITH 1P", "1 COIN",  "2 COINS", "3 COINS", "4 COINS",
                                   "5 COINS",        "6 COINS", "7 COINS", "8 COINS", "9 COINS"};
constexpr std::array kCreditNames = {"COMMON WITH 1P", "1 CREDIT",  "2 CREDITS", "3 CREDITS", "4 CREDITS",
                                     "5 CREDITS",      "6 CREDITS", "7 CREDITS", "8 CREDITS", "9 CREDITS"};
// Here too the position is the stored value. Position 0 is offered only for COM WINS AGAINST
// PLAYER; the other two rows that use these names start at 1.
constexpr std::array kRoundNames = {"EVEN WITH THE PLAYER", "AT 1ST 1 ROUND",  "AT 1ST 2 ROUNDS",
                                    "AT 1ST 3 ROUNDS",      "AT 1ST 4 ROUNDS", "AT 1ST 5 ROUNDS"};

// A setting that goes from `min` to the last of its names.
Prop Named(int column, std::span<const char* const> names, uint8_t& setting, int min = 0) {
    // The highest value comes from the table's length, so a name added to the table widens the
    // range. The ten coin names with a minimum of 1 give 1 to 9.
    return {column, ValueNames{names}, &setting, min, static_cast<int>(names.size()) - 1};
}

class StateCoin : public MenuScreen {
public:
    StateCoin() : MenuScreen(ScreenId::Coin) {}

    void Enter(IContext& context) override {
        MenuScreen::Enter(context);
        // EnableItems writes into the items by index, so it comes after the base class has
        // entered.
        EnableItems(context.GetSettings());
    }

private:
    // CHUTE TYPE and FREE PLAY are items 0 and 1, so the counting starts at 2. A row added or
    // moved in MakeItems must be followed here.
    enum Item { kCoins1P = 2, kCredits1P, kCoins2P, kCredits2P };
    static constexpr int kColumn = 31;

    std::vector<MenuItem> MakeItems(OperatorSettings& settings) override {
        return {
            {3, "CHUTE TYPE", Named(kColumn, kChuteNames, settings.chuteSeparate)},
            {5, "FREE PLAY", Named(kColumn, kSwitchNames, settings.freePlay)},
            {8, "1P: COIN(S) TO PLAY", Named(kColumn, kCoinNames, settings.coins1P, 1)},
            {10, "1P: CREDIT(S) PER COIN(S)", Named(kColumn, kCreditNames, settings.credits1P, 1)},
            {13, "2P: COIN(S) TO PLAY", Named(kColumn, kCoinNames, settings.coins2P)},
            {15, "2P: CREDIT(S) PER COIN(S)", Named(kColumn, kCreditNames, settings.credits2P)},
            {18, "RESTORE DEFAULTS"},
            {20, "EXIT"},
        };
    }

    void OnChosen(IContext& context, int /*item*/) override {
        RestoreCoinSettings(context.GetSettings());
        // A restore can change free play and the chute type, on which the usable rows depend.
        EnableItems(context.GetSettings());
    }

    void OnChanged(IContext& context, int /*item*/) override { EnableItems(context.GetSettings()); }

    // Free play disables all four price rows. Without it the 1P rows are usable, and the 2P rows
    // only if the chutes are separate; with a shared chute the second player has no price to set.
    void EnableItems(const OperatorSettings& settings) {
        const bool takesCoins = settings.freePlay == 0;
        items[kCoins1P].enabled = items[kCredits1P].enabled = takesCoins;
        items[kCoins2P].enabled = items[kCredits2P].enabled = takesCoins && settings.chuteSeparate != 0;
    }
};

class StateConfig : public MenuScreen {
public:
    // The names are written once, when the screen is made: 1 gives " 1 WINNING" and 12 gives "12
    // WINNINGS". Value 0 has a fixed text, so its buffer stays unused.
    StateConfig() : MenuScreen(ScreenId::Config) {
        winningNames[0] = "WITHOUT LIMIT";
        for (int wins = 1; wins < kWinningValues; ++wins) {
            // The buffer's size is passed along, so a text that is too long is cut off and does
            // not run over.
            std::snprintf(winningTexts[wins].data(), winningTexts[wins].size(), "%2d WINNING%s", wins,
                          wins > 1 ? "S" : "");
            winningNames[wins] = winningTexts[wins].data();
        }
    }

private:
    static constexpr int kColumn = 32;
    // The values 0 to 99, which also keeps the numbers within the two digits of the format.
    static constexpr int kWinningValues = 100;

    std::vector<MenuItem> MakeItems(OperatorSettings& settings) override {
        return {
            {3, "CONTINUE", Named(kColumn, kSwitchNames, settings.allowContinue)},
            {5, "DIFFICULTY", Prop(kColumn, "LEVEL %d", &settings.difficulty, 1, kDifficultyLevels)},
            {7, "ROUND TIME", Prop(kColumn, "%d COUNTS", &settings.roundTime, kMinRoundTime, kMaxRoundTime)},
            {9, "1 COIN MATCH", Named(kColumn, kSwitchNames, settings.oneCoinMatch)},
            {11, "SOUND IN ADVERTISEMENT", Named(kColumn, kSwitchNames, settings.attractSound)},
            {13, "PLAYER WINS AGAINST COM", Named(kColumn, kRoundNames, settings.playerWinsAgainstCom, 1)},
            {15, "COM WINS AGAINST PLAYER", Named(kColumn, kRoundNames, settings.comWinsAgainstPlayer)},
            {17, "PLAYER WINS AGAINST PLAYER", Named(kColumn, kRoundNames, settings.playerWinsAgainstPlayer, 1)},
            {19, "STRAIGHT WINNINGS LIMIT", Named(kColumn, winningNames, settings.straightWinLimit)},
            {22, "RESTORE DEFAULTS"},
            {24, "EXIT"},
        };
    }

    void OnChosen(IContext& context, int /*item*/) override { RestoreConfiguration(context.GetSettings()); }

    // winningNames points into these buffers, so both must live as long as the rows that show
    // them. A copied or moved StateConfig would still point into the old object.
    std::array<Prop::TextBuffer, kWinningValues> winningTexts{};
    std::array<const char*, kWinningValues> winningNames{};
};

class StateGame : public MenuScreen {
public:
    StateGame() : MenuScreen(ScreenId::Game) {}

private:
    // Without a pad the USB row keeps its place in the list with a null label, so GAME RECORDS
    // stays item 4 and OnChosen needs no second numbering. Only the lines move: with a pad the
    // last three rows are at 11, 14 and 16, without one at 9, 12 and 14.
    std::vector<MenuItem> MakeItems(OperatorSettings& /*settings*/) override {
        const bool hasPad = IsPadPresent(0) || IsPadPresent(1);
        const int padRows = hasPad ? 2 : 0;
        return {
            {3, "CONFIGURATION"},          {5, "INPUT TEST"},
            {7, "SOUND SETTINGS"},         {9, hasPad ? "ASSIGN USB PAD" : nullptr},
            {9 + padRows, "GAME RECORDS"}, {12 + padRows, "RESTORE DEFAULTS"},
            {14 + padRows, "EXIT"},
        };
    }

    // The table follows the item order of MakeItems. Items 0 to 4 open a screen, and item 5, just
    // past its end, restores the game settings.
    void OnChosen(IContext& context, int item) override {
        constexpr std::array kOpens = {ScreenId::Config, ScreenId::Input, ScreenId::Sound, ScreenId::UsbPad,
                                       ScreenId::Record};
        item < std::ssize(kOpens) ? Open(context, item, kOpens[item]) : RestoreGameSettings(context.GetSettings());
    }
};

}  // namespace

std::unique_ptr<Screen> MakeCoinScreen() {
    return std::make_unique<StateCoin>();
}

std::unique_ptr<Screen> MakeConfigScreen() {
    return std::make_unique<StateConfig>();
}

std::unique_ptr<Screen> MakeGameScreen() {
    return std::make_unique<StateGame>();
}

}  // namespace tmd
