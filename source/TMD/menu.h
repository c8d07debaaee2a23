// The list of items that a screen of the test menu shows: it moves the cursor, edits values and reports both.
#pragma once

#include <optional>
#include <span>

#include "TMD/prop.h"

namespace tmd {

// Every label stands in this column.
inline constexpr int kLabelColumn = 4;

struct MenuItem {
    int row = 0;
    const char* label = nullptr;  // None hides the item.
    std::optional<Prop> value;
    bool enabled = true;
    bool hasCursor = false;
};

struct MenuEvent {
    enum Kind { kChosen, kChanged, kExit };

    Kind kind = kChosen;
    int item = 0;
};

// What the menu reports, each with the item under the cursor.
struct MenuCallbacks {
    void (*select)(int item) = nullptr;  // An item without a value was chosen.
    void (*change)(int item) = nullptr;  // A value was stepped or applied.
    void (*exit)(int item) = nullptr;    // START.
};

class Menu {
public:
    explicit Menu(const MenuCallbacks& callbacks) : callbacks(callbacks) {}

    // The screen keeps the items. At least one must be shown and enabled.
    void Setup(std::span<MenuItem> newItems, int newCursor);
    void Clear() { items = {}; }

    // The cursor stands still, and the screen reads the switches itself.
    void SetFreeInputMode(bool on) { freeInput = on; }

    // While a value is edited, a button of the pad on the cursor's side becomes the value.
    void SetPadAssignMode(bool on) { padAssign = on; }

    void Update();
    void Draw() const;

private:
    void Select();
    void MoveCursor();
    void Edit();
    std::optional<int> FindPadInput() const;
    void ReportChange(Prop& value, std::optional<int> newValue);
    void DrawItem(const MenuItem& item) const;
    void DrawGuide() const;
    bool IsEditing() const;

    MenuCallbacks callbacks;
    std::span<MenuItem> items;
    int cursor = 0;
    bool freeInput = false;
    bool padAssign = false;
    int holdOff = 0;  // Quiet frames to pass after an edit, so that its last press does nothing more.
};

// The pad screen lists this many buttons for each pad.
inline constexpr int kButtonsPerPad = 6;

}  // namespace tmd
