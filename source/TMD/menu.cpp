/*
 * Runs the list of items for whichever screen has set it up. Each update either edits the value
 * under the cursor or lets the keys move, choose or leave, and reports the outcome through the
 * callbacks. Whether an edit is under way is kept in the item's own value, not in the menu, so
 * updating and drawing both ask the item under the cursor. The items belong to the screen and must
 * stay in place until they are cleared or replaced.
 */
#include "TMD/menu.h"

#include "TMD/console.h"
#include "TMD/test_input.h"
#include "base/trace.h"
#include "io/pads.h"

namespace tmd {
namespace {

// TEST and SERVICE alone are enough to work every screen.
constexpr BoardInputWord kEnterKeys = kAnyButton | kTestSwitch;
// START joins in here, so that during an edit it applies the value and does not leave the screen.
constexpr BoardInputWord kApplyKeys = kEnterKeys | kAnyStart;
constexpr BoardInputWord kUpKeys = EitherPlayer(button::kUp);
// SERVICE only ever goes down, or right in an edit; the wrap at the end of the range still brings
// every item and value within its reach.
constexpr BoardInputWord kDownKeys = EitherPlayer(button::kDown) | kServiceSwitch;
constexpr BoardInputWord kLeftKeys = EitherPlayer(button::kLeft);
constexpr BoardInputWord kRightKeys = EitherPlayer(button::kRight) | kServiceSwitch;

constexpr int kHoldOffFrames = 10;
// Column 1, which leaves the widest arrow picture, three characters, just clear of the labels.
constexpr int kArrowColumn = kLabelColumn - 3;
constexpr int kSetupAssertLine = 98;

struct GuideLine {
    Cell cell;
    const char* text;
};

constexpr GuideLine kFreeInputGuide[] = {
    {{31, 23}, "INPUT: [UP][DOWN][LEFT][RIGHT]"},
    {{31, 24}, "       [A][B][C][D]"},
    {{31, 25}, "       [START][TEST][SERVICE]"},
};
constexpr GuideLine kSelectGuide[] = {
    {{34, 23}, "SELECT: [UP][DOWN][SERVICE]"},
    {{27, 24}, "ENTER/EXECUTE: [A][B][C][D][TEST]"},
    {{36, 25}, "EXIT: [START]"},
};
constexpr GuideLine kPadAssignGuide[] = {
    {{27, 23}, "CHANGE: [LEFT][RIGHT][SERVICE]"},
    {{28, 24}, "APPLY: [A][B][C][D][START][TEST]"},
    {{28, 25}, "       PAD BUTTON [1-15]"},
};
constexpr GuideLine kEditGuide[] = {
    {{27, 24}, "CHANGE: [LEFT][RIGHT][SERVICE]"},
    {{28, 25}, "APPLY: [A][B][C][D][START][TEST]"},
};

bool IsPressed(BoardInputWord keys) {
    return (GetTestPressed() & keys) != 0;
}

// -1, 1, or 0 when neither repeats.
int Direction(BoardInputWord backKeys, BoardInputWord onKeys) {
    // Back wins when both directions repeat in the same frame.
    if ((GetTestRepeat() & backKeys) != 0) return -1;
    return (GetTestRepeat() & onKeys) != 0 ? 1 : 0;
}

}  // namespace

// The cursor is taken as given and must index an item. Edit flags are lowered because a list that
// is set up again could still carry one, and the menu would then open in the middle of an edit.
void Menu::Setup(std::span<MenuItem> newItems, int newCursor) {
    CmnNullAssert(newItems.data(), __FILE__, kSetupAssertLine);
    items = newItems;
    cursor = newCursor;
    for (MenuItem& item : items) {
        if (item.value) item.value->editing = false;
    }
}

bool Menu::IsEditing() const {
    if (items.empty()) return false;
    const std::optional<Prop>& value = items[cursor].value;
    return value && value->editing;
}

void Menu::Update() {
    if (items.empty()) return;
    if (IsEditing()) {
        Edit();
        // Refilled on every frame of the edit, so the count starts from its last frame.
        holdOff = kHoldOffFrames;
        return;
    }
    // Only frames without a press count down, and a press made meanwhile is dropped. The tenth
    // quiet frame reaches 0 and already goes on to the selection below.
    if (holdOff > 0 && GetTestPressed() == 0) --holdOff;
    if (holdOff > 0) return;
    if (!freeInput) Select();
    items[cursor].hasCursor = true;
    SetArrowPos({kArrowColumn, items[cursor].row});
}

// The order of the tests settles presses that coincide: START beats the enter keys, and those beat
// a move. An item with a value opens for editing, and only one without reports a choice.
void Menu::Select() {
    std::optional<Prop>& value = items[cursor].value;
    if (IsPressed(kAnyStart)) {
        callbacks.exit(cursor);
    } else if (!IsPressed(kEnterKeys)) {
        MoveCursor();
    } else if (value) {
        value->editing = true;
    } else {
        callbacks.select(cursor);
    }
}

void Menu::MoveCursor() {
    const int direction = Direction(kUpKeys, kDownKeys);
    if (direction == 0) return;
    items[cursor].hasCursor = false;
    // Steps over hidden and disabled items, wrapping at the ends: with 5 items, down from 4 leads
    // to 0. If no item were shown and enabled, this would never end; if just one is, the cursor
    // returns to it.
    do {
        WrapAdd(cursor, direction, 0, static_cast<int>(items.size()) - 1);
    } while (items[cursor].label == nullptr || !items[cursor].enabled);
}

void Menu::Edit() {
    Prop& value = *items[cursor].value;
    const std::optional<int> padInput = FindPadInput();
    // An empty optional compares below every number, so no pad input means no pad button.
    const bool padButton = padInput >= kFirstPadButton;
    if (padButton || IsPressed(kApplyKeys)) {
        // A pad button is stored counting from 0 at the first button. The apply keys pass no new
        // value, yet the change is still reported, so the screen hears of the end of an edit.
        ReportChange(value, padButton ? std::optional(*padInput - kFirstPadButton) : std::nullopt);
        value.editing = false;
    } else if (const int direction = Direction(kLeftKeys, kRightKeys); direction != 0 && !padInput) {
        // A range of a single value steps onto itself and reports nothing.
        if (value.Stepped(direction) != value.Get()) ReportChange(value, value.Stepped(direction));
    }
}

std::optional<int> Menu::FindPadInput() const {
    for (int input = 0; padAssign && input < kPadInputCount; ++input) {
        // Items 0 to 5 listen to pad 0 and later ones to pad 1, so the screen must list its items
        // in that order. The lowest input wins when several are down.
        if (GetTestPadButton(cursor < kButtonsPerPad ? 0 : 1, input)) return input;
    }
    return std::nullopt;
}

void Menu::ReportChange(Prop& value, std::optional<int> newValue) {
    // The value and its flag are set before the callback, so that the screen reads the new state.
    // Without a new value the previous one stays as it was.
    if (newValue) value.Set(*newValue);
    value.SetChanged(true);
    callbacks.change(cursor);
}

void Menu::Draw() const {
    if (items.empty()) return;
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        DrawItem(*item);
    DrawGuide();
}

// Yellow marks the label under the cursor, and moves to the value while that is edited. Label and
// value are tested separately, so a value without a label is still printed.
void Menu::DrawItem(const MenuItem& item) const {
    const bool editing = IsEditing();
    const auto colorFor = [&item](bool inFocus) {
        if (!item.enabled) return kBlue;
        return item.hasCursor && inFocus ? kYellow : kWhite;
    };
    if (item.label != nullptr) PrintAt({kLabelColumn, item.row}, colorFor(!editing), "%s", item.label);
    // The formatted text may lie in this buffer, which must therefore last until the print is
    // done.
    Prop::TextBuffer text;
    if (item.value) PrintAt({item.value->column, item.row}, colorFor(editing), "%s", item.value->Format(text));
}

void Menu::DrawGuide() const {
    std::span<const GuideLine> guide = kSelectGuide;
    if (IsEditing()) guide = padAssign ? std::span<const GuideLine>(kPadAssignGuide) : kEditGuide;
    if (freeInput) guide = kFreeInputGuide;
    for (const GuideLine& line : guide)
        PrintAt(line.cell, kMagenta, "%s", line.text);
}

}  // namespace tmd
