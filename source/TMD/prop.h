// A value that a menu item shows and edits: a view of a number kept elsewhere, with its range and its wording.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <variant>

namespace tmd {

// Step a value round the range from `low` to `high`.
void WrapAdd(int& value, int step, int low, int high);
void WrapSubtract(int& value, int step, int low, int high);

inline void WrapIncrement(int& value, int low, int high) {
    WrapAdd(value, 1, low, high);
}

inline void WrapDecrement(int& value, int low, int high) {
    WrapSubtract(value, 1, low, high);
}

// A name for each value, from `base` up.
struct ValueNames {
    std::span<const char* const> names;
    int base = 0;
};

class Prop {
public:
    // A byte of the settings is read as signed, so that 255 is -1.
    using Value = std::variant<uint8_t*, int*>;

    // A printf format with one %d or %X, or names.
    using Wording = std::variant<const char*, ValueNames>;

    using TextBuffer = std::array<char, 32>;

    Prop(int column, Wording wording, Value value, int min, int max);

    int Get() const;
    void Set(int newValue);
    int GetPrevious() const { return previous; }

    // Up or down by one, round the range. A stored value outside it takes the same sum, counted round the range so
    // that it lands inside.
    int Stepped(int direction) const;

    // A number is printed as it is, even out of range; a name that the table lacks is "?".
    const char* Format(TextBuffer& buffer) const;

    // Raised by the menu before it reports a change or the end of an edit, and down only in a value made anew.
    bool IsChanged() const { return changed; }
    void SetChanged(bool isChanged) { changed = isChanged; }

    int column;
    int min;
    int max;
    bool editing = false;  // The menu's edit mode, while this value is under its cursor.

private:
    Wording wording;
    Value value;
    int previous = 0;
    bool changed = false;
};

}  // namespace tmd
