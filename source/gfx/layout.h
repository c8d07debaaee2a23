// The layout table. Every 2D screen is made of runs of its elements; a run is named by the index of its first element
// and lasts until an end marker. Screens change the elements in place, and the changes stay. Main thread only.
#pragma once

#include <cstdint>
#include <span>

#include "base/flag_set.h"
#include "gfx/argb.h"

inline constexpr int kLayoutElementCount = 3203;

enum class ElementFlag {
    OffsetX = 0,          // by a
    MirroredOffsetX = 1,  // when flipped horizontally: by -b, and the left and right trims change places
    OffsetY = 2,          // by a
    MirroredOffsetY = 3,  // when flipped vertically: by b
    TrimLeft = 4,         // by a
    TrimRight = 5,        // by b
    TrimTop = 6,          // by a
    TrimBottom = 7,       // by b
    Additive = 9,
};
using ElementFlags = FlagSet<ElementFlag>;

struct LayoutElement {
    static constexpr int16_t kEndOfRun = -1;  // patterns
    static constexpr int16_t kSkipped = -2;
    static constexpr int16_t kHidden = -1;  // sub-index

    int16_t pattern = kEndOfRun;
    int16_t x = 0;
    int16_t y = 0;
    int16_t angleX = 0;
    int16_t angleY = 0;
    int16_t angleZ = 0;
    float scaleX = 1;
    float scaleY = 1;
    bool flipH = false;
    bool flipV = false;
    uint32_t color = kArgbWhite;
    ElementFlags flags;
    int16_t subIndex = 0;  // added to the pattern: a digit, a colour, a form
    int16_t a = 0;
    int16_t b = 0;

    LayoutElement& Show(int variant = 0) {
        subIndex = static_cast<int16_t>(variant);
        return *this;
    }
    void Hide() { subIndex = kHidden; }
    void ShowIf(bool visible) { subIndex = visible ? 0 : kHidden; }
    bool IsShown() const { return subIndex != kHidden; }

    void MoveTo(int left, int top) {
        x = static_cast<int16_t>(left);
        y = static_cast<int16_t>(top);
    }
    void SetScale(float scale) { scaleX = scaleY = scale; }
    void SetAlpha(int alpha) { color = WithAlpha(color, alpha); }
};

// An index outside the table gives an end marker that belongs to no run.
LayoutElement& GetLayoutElement(int index);

void ShowElements(int first, int count);
void HideElements(int first, int count);

// A handle on a run. Index k is its k-th element.
class LayoutRun {
public:
    constexpr explicit LayoutRun(int first) : first(first) {}

    LayoutElement& operator[](int k) const { return GetLayoutElement(first + k); }
    // Up to the end marker.
    std::span<LayoutElement> Elements() const;

    void HideAll() const;
    // Through the SharedSpriteGroup.
    void Draw(float x = 0, float y = 0) const;
    // The same in one colour; it leaves the elements white.
    void DrawTinted(uint32_t color, float x = 0, float y = 0) const;
    // Through a group of its own with linear filtering, for runs that scale or turn.
    void DrawFiltered(float x = 0, float y = 0) const;

    int first;
};

// Writes one colour into every element of the run.
void SetLayoutColor(int first, uint32_t color);

// Centres the scaled picture on (x, y), or on the element's own position.
void PlaceLayoutElement(LayoutElement& element, int x, int y);
inline void PlaceLayoutElement(LayoutElement& element) {
    PlaceLayoutElement(element, element.x, element.y);
}

enum class Anchor { Left, Right, Top, Bottom, CenterX, CenterY };

// Moves the element so that its `anchor` lies where its `from` was. Anchors of different axes do nothing.
void AlignLayoutElement(LayoutElement& element, Anchor anchor, Anchor from);

// The start-up copy, from which screens restore what they have changed.
void BackupPrimitiveTable();
void FreePrimitiveBackup();
const LayoutElement& GetPrimitiveBackup(int index);

// The alpha that the element was authored with; opaque for an element outside the table.
int GetAuthoredAlpha(const LayoutElement& element);
