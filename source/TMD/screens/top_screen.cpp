// The first screen, which is also the only way out, and its hidden commands.
#include <algorithm>
#include <array>

#include "NVM/nv_mem.h"
#include "TMD/console.h"
#include "TMD/restore.h"
#include "TMD/screens/screens.h"
#include "TMD/test_input.h"
#include "snd/sound.h"

namespace tmd {
namespace {

using namespace button;

// Runs the menu's first page, which opens five other screens, restores defaults, saves on leaving
// and takes hidden commands typed on the first player's switches. Update records each change of
// the held word in a ring. Once the ring matches the arming sequence, eight more presses are
// counted and the same ring is compared with the known commands.
constexpr int kCommandPresses = 8;

// The values that the held word goes through: each press, with a release between.
using Sequence = std::array<BoardInputWord, 2 * kCommandPresses - 1>;

// Presses go to the even places, and the zeros between them stand for the releases: the first
// press is at 0, the eighth at 14. The whole input word is compared, so any other switch held at
// the same time spoils the match.
constexpr Sequence Presses(const std::array<uint16_t, kCommandPresses>& switches) {
    Sequence sequence{};
    for (int press = 0; press < kCommandPresses; ++press)
        sequence[2 * press] = SwitchOf(0, switches[press]);
    return sequence;
}

// The menu is still live while it is being armed, so that takes the stick alone.
constexpr Sequence kArming = Presses({kLeft, kLeft, kRight, kRight, kLeft, kRight, kUp, kDown});
constexpr Sequence kClearEverything = Presses({kD, kD, kC, kC, kB, kB, kA, kA});
constexpr Sequence kUnveilFirst = Presses({kA, kB, kC, kD, kUp, kUp, kUp, kA});
constexpr Sequence kUnveilSecond = Presses({kA, kB, kC, kD, kDown, kDown, kDown, kB});

constexpr Cell kCommandCell = {45, 11};
constexpr Cell kResultCell = {45, 13};

// The last changes of the held word.
class InputRing {
public:
    BoardInputWord Last() const { return words.back(); }

    void Push(BoardInputWord word) {
        // The oldest value drops out at the front, so the newest is at the back, where Last reads
        // it.
        std::shift_left(words.begin(), words.end(), 1);
        words.back() = word;
    }

    // The ring is compared as a cycle.
    bool Matches(const Sequence& sequence) const {
        // Works on a copy, turned left one step at a time until it equals the sequence. After 15
        // turns the copy is as it began, and the last comparison answers false.
        Sequence turned = words;
        for (size_t turn = 0; turn < turned.size() && turned != sequence; ++turn)
            std::ranges::rotate(turned, turned.begin() + 1);
        return turned == sequence;
    }

private:
    Sequence words{};
};

class StateTop : public MenuScreen {
public:
    StateTop() : MenuScreen(ScreenId::Top) {}

    // Clears what an earlier visit left behind, so that a half-typed command cannot carry on. The
    // press count needs no reset here, as Record zeroes it while the screen is not armed.
    void Enter(IContext& context) override {
        ring = {};
        armed = false;
        result = nullptr;
        MenuScreen::Enter(context);
    }

    void Update(IContext& context) override {
        const BoardInputWord held = GetTestHeld();
        // A result stays through the release of the last press and goes at the next new press.
        // This comes before RunCommand, so a fresh result is not wiped in its own frame.
        if (held != 0 && held != lastHeld) result = nullptr;
        lastHeld = held;
        // Commands are listened for only once GAME SETTINGS has been chosen.
        if (rememberedItem != kGameSettings) return;

        // The newest change must be in the ring before it is compared.
        Record(held);
        armed = armed || ring.Matches(kArming);
        // The count reaches eight in the frame of the eighth press, not at its release. At that
        // moment the ring holds exactly the eight presses and the seven releases between them.
        if (armed && count == kCommandPresses) {
            armed = false;
            result = RunCommand(context);
        }
        // Passed on in each frame while listening, so the menu leaves free input in the same frame
        // in which a command ends.
        context.SetFreeInputMode(armed);
    }

    void Draw(IContext& /*context*/) override {
        if (result != nullptr) PrintAt(kResultCell, kRed, "%s", result);
        if (!armed) return;
        PrintAt(kCommandCell, kYellow, "COMMAND");
        ConsoleLocate({kCommandCell.column, kCommandCell.row + 1});
        for (int press = 0; press < count; ++press)
            ConsolePrint("*");
    }

private:
    // The first five items match the entries of kOpens in OnChosen. The exit row is not in the
    // table, so it must not be looked up there.
    enum Item { kGameSettings = 4, kRestore };

    std::vector<MenuItem> MakeItems(OperatorSettings& /*settings*/) override {
        return {
            {3, "COIN-CREDIT SETTINGS"},    {5, "DISPLAY SETTINGS"},
            {7, "TIME ADJUSTMENT"},         {9, "BOOKKEEPING"},
            {11, "GAME SETTINGS"},          {14, "CLEAR GAME RECORDS & RESTORE DEFAULTS"},
            {16, "EXIT TO SAVE CHANGINGS"},
        };
    }

    void OnChosen(IContext& context, int item) override {
        constexpr std::array kOpens = {ScreenId::Coin, ScreenId::Display, ScreenId::Time, ScreenId::Book,
                                       ScreenId::Game};
        // Update reads this to decide whether to listen for commands, so it is set even if the
        // screen stays.
        rememberedItem = item;
        if (item == kRestore) return Restore(context, /*full=*/false);
        // Choosing GAME SETTINGS with the first player's stick held right opens nothing and leaves
        // this screen up for the arming sequence.
        const bool staysForCommand = item == kGameSettings && (GetTestHeld() & SwitchOf(0, kRight)) != 0;
        if (!staysForCommand) context.ChangeState(kOpens[item]);
    }

    // The changes made on the other screens are in the context's working copy until this call. In
    // TestMode it also ends the active state.
    void Leave(IContext& context) override { context.SaveSettings(); }

    // The full form, reached only by the hidden command, also hides the two unveiled characters
    // again and clears the bookkeeping.
    static void Restore(IContext& context, bool full) {
        OperatorSettings& settings = context.GetSettings();
        RestoreCoinSettings(settings);
        RestoreGameSettings(settings);
        if (!full) return;
        settings.firstHiddenUnveiled = settings.secondHiddenUnveiled = 0;
        GetNVMem().ClearBookkeeping();
    }

    void Record(BoardInputWord held) {
        // A word held over many frames is entered once.
        if (held == ring.Last()) return;
        if (!armed) {
            // A press counts only if nothing was held before it. Releasing the last arming press
            // therefore adds nothing, while sliding from one button to another enters the ring
            // uncounted and shifts the sequence.
            count = 0;
        } else if (ring.Last() == 0) {
            ++count;
            PlaySE(se::kCursor, 0);
        }
        ring.Push(held);
    }

    // Answers the text to show.
    const char* RunCommand(IContext& context) const {
        // Only a recognised command gets the confirming sound; ERROR is returned without it.
        const auto confirm = [](const char* text) {
            PlaySE(se::kConfirm, 0);
            return text;
        };
        if (ring.Matches(kClearEverything)) {
            Restore(context, /*full=*/true);
            return confirm("CLEARED");
        }
        if (ring.Matches(kUnveilFirst)) {
            context.GetSettings().firstHiddenUnveiled = 1;
            return confirm("CHARROW UNVEILED");
        }
        if (ring.Matches(kUnveilSecond)) {
            context.GetSettings().secondHiddenUnveiled = 1;
            return confirm("AURELIS UNVEILED");
        }
        return "ERROR";
    }

    InputRing ring;
    BoardInputWord lastHeld = 0;
    bool armed = false;
    int count = 0;
    const char* result = nullptr;
};

}  // namespace

std::unique_ptr<Screen> MakeTopScreen() {
    return std::make_unique<StateTop>();
}

}  // namespace tmd
