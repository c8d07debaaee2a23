// Which button of each USB pad stands for which of the cabinet's.
#include <array>

#include "TMD/screens/screens.h"
#include "io/pads.h"

namespace tmd {
namespace {

// Builds the test menu page on which the operator maps pad buttons to cabinet functions. The rows
// edit the pad assignments in the settings directly, and OnChanged follows an edit with a swap
// inside the same pad. RESTORE DEFAULTS resets both pads together.
constexpr std::array kButtonNames = {
    "UNASSIGNED",        "USB PAD BUTTON  1", "USB PAD BUTTON  2", "USB PAD BUTTON  3",
    "USB PAD BUTTON  4", "USB PAD BUTTON  5", "USB PAD BUTTON  6", "USB PAD BUTTON  7",
    "USB PAD BUTTON  8", "USB PAD BUTTON  9", "USB PAD BUTTON 10", "USB PAD BUTTON 11",
    "USB PAD BUTTON 12", "USB PAD BUTTON 13", "USB PAD BUTTON 14", "USB PAD BUTTON 15",
};

// The member pointer lets one table row serve both pads: MakeItems picks the pad with labels[pad]
// and pads[pad].*setting.
struct ButtonRow {
    std::array<const char*, kPadCount> labels;
    uint8_t PadAssignment::*setting;
};

constexpr std::array<ButtonRow, kButtonsPerPad> kButtonRows = {{
    {{"1P: BUTTON [A]", "2P: BUTTON [A]"}, &PadAssignment::a},
    {{"1P: BUTTON [B]", "2P: BUTTON [B]"}, &PadAssignment::b},
    {{"1P: BUTTON [C]", "2P: BUTTON [C]"}, &PadAssignment::c},
    {{"1P: BUTTON [D]", "2P: BUTTON [D]"}, &PadAssignment::d},
    {{"1P: BUTTON [START]", "2P: BUTTON [START]"}, &PadAssignment::start},
    {{"1P: BUTTON [COIN]", "2P: BUTTON [COIN]"}, &PadAssignment::coin},
}};

class StateUsbPad : public MenuScreen {
public:
    StateUsbPad() : MenuScreen(ScreenId::UsbPad) {}

    void Enter(IContext& context) override {
        MenuScreen::Enter(context);
        // The mode belongs to the one menu that the screens share, so Exit has to take back what
        // is set here.
        context.SetPadAssignMode(true);
    }

    void Exit(IContext& context) override {
        context.SetPadAssignMode(false);
        MenuScreen::Exit(context);
    }

private:
    static constexpr int kColumn = 23;
    static constexpr std::array kFirstRows = {3, 10};
    static constexpr int kRestoreRow = 17;
    static constexpr int kExitRow = kRestoreRow + 1;

    std::vector<MenuItem> MakeItems(OperatorSettings& settings) override {
        std::vector<MenuItem> list;
        for (int pad = 0; pad < kPadCount; ++pad) {
            int row = kFirstRows[pad];
            for (const auto& [labels, setting] : kButtonRows) {
                const Prop value(kColumn, ValueNames{kButtonNames, kUnassignedPadButton},
                                 &(settings.pads[pad].*setting), kUnassignedPadButton, kPadButtonCount - 1);
                // The rows of an absent pad are added too, but disabled. Leaving them out would
                // shift the indices that OnChanged relies on.
                list.push_back({row++, labels[pad], value, IsPadPresent(pad)});
            }
        }
        list.push_back({kRestoreRow, "RESTORE DEFAULTS"});
        list.push_back({kExitRow, "EXIT"});
        return list;
    }

    // The item is not tested, so another command row added to this screen would restore the
    // defaults as well.
    void OnChosen(IContext& context, int /*item*/) override { context.GetSettings().pads = {}; }

    // Taking a button that another function has gives that function the button just let go.
    void OnChanged(IContext& /*context*/, int item) override {
        const Prop& edited = *items[item].value;
        if (!edited.IsChanged()) return;
        // The rows lie in blocks of kButtonsPerPad, one block for each pad. With six buttons, item
        // 8 gives 8 - 2 = 6, so only items 6 to 11, the second pad's, are searched.
        for (MenuItem& other : std::span(items).subspan(item - item % kButtonsPerPad, kButtonsPerPad)) {
            if (&other != &items[item] && other.value->Get() == edited.Get())
                return other.value->Set(edited.GetPrevious());
        }
    }
};

}  // namespace

std::unique_ptr<Screen> MakeUsbPadScreen() {
    return std::make_unique<StateUsbPad>();
}

}  // namespace tmd
