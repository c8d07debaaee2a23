/*
 * Holds the one mutable layout table, copied from the authored layout on first use, and gives out
 * references and runs into it. Screens change elements through these, and sprite groups draw the
 * runs. GetPrimitiveBackup and GetAuthoredAlpha read a separate backup copy, or the authored
 * layout while there is no backup. A single index outside the table leads to a stray element
 * instead of a failure.
 */
#include "gfx/layout.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "base/math.h"
#include "gfx/screen_content.h"
#include "gfx/sprite_group.h"

namespace {

std::vector<LayoutElement> backup;

std::span<LayoutElement> Table() {
    // Never resized, so references and spans into it stay valid. IsInTable trusts
    // kLayoutElementCount, so the authored layout must hold that many elements.
    static std::vector<LayoutElement> table(GetAuthoredLayout().begin(), GetAuthoredLayout().end());
    return table;
}

bool IsInTable(int index) {
    return index >= 0 && index < kLayoutElementCount;
}

// One object serves all bad indices and is reset at each request, so nothing written to it lasts.
LayoutElement& StrayElement() {
    static LayoutElement stray;
    return stray = {};
}

const PatternRecord& ShownPattern(const LayoutElement& element) {
    return GetPattern(element.pattern + element.subIndex);
}

bool IsHorizontal(Anchor anchor) {
    return anchor == Anchor::Left || anchor == Anchor::Right || anchor == Anchor::CenterX;
}

// How many half sizes the anchor lies from the left or top edge.
int HalvesFromStart(Anchor anchor) {
    if (anchor == Anchor::Left || anchor == Anchor::Top) return 0;
    return anchor == Anchor::Right || anchor == Anchor::Bottom ? 2 : 1;
}

}  // namespace

const PatternRecord& GetPattern(int id) {
    static constexpr PatternRecord kEmpty;
    return id >= 0 && id < kPatternCount ? GetPatternTable()[id] : kEmpty;
}

LayoutElement& GetLayoutElement(int index) {
    return IsInTable(index) ? Table()[index] : StrayElement();
}

void ShowElements(int first, int count) {
    for (int index = first; index < first + count; ++index) {
        GetLayoutElement(index).Show();
    }
}

void HideElements(int first, int count) {
    for (int index = first; index < first + count; ++index) {
        GetLayoutElement(index).Hide();
    }
}

std::span<LayoutElement> LayoutRun::Elements() const {
    if (!IsInTable(first)) return {};
    const std::span<LayoutElement> rest = Table().subspan(first);
    // A run without an end marker goes on to the end of the table; elements with pattern kSkipped
    // do not end it.
    return {rest.begin(), std::ranges::find(rest, LayoutElement::kEndOfRun, &LayoutElement::pattern)};
}

void LayoutRun::HideAll() const {
    std::ranges::for_each(Elements(), &LayoutElement::Hide);
}

void LayoutRun::Draw(float x, float y) const {
    CSpriteGroup& group = SharedSpriteGroup();
    group.SetGroup(first);
    group.SetPos(x, y);
    group.Draw();
}

void LayoutRun::DrawTinted(uint32_t color, float x, float y) const {
    SetLayoutColor(first, color);
    Draw(x, y);
    SetLayoutColor(first, kArgbWhite);
}

void LayoutRun::DrawFiltered(float x, float y) const {
    CSpriteGroup group(first);
    group.linearFilter = true;
    group.SetPos(x, y);
    group.Draw();
}

void SetLayoutColor(int first, uint32_t color) {
    for (LayoutElement& element : LayoutRun(first).Elements()) {
        element.color = color;
    }
}

// Reads the scale and the shown pattern, so set those first. At scale 0.5, a picture 80 wide
// centred on 100 gets x = 100 - 20 = 80.
void PlaceLayoutElement(LayoutElement& element, int x, int y) {
    const PatternRecord& pattern = ShownPattern(element);
    element.MoveTo(x - ToInt(element.scaleX * pattern.Width() / 2), y - ToInt(element.scaleY * pattern.Height() / 2));
}

void AlignLayoutElement(LayoutElement& element, Anchor anchor, Anchor from) {
    if (IsHorizontal(anchor) != IsHorizontal(from)) return;
    const PatternRecord& pattern = ShownPattern(element);
    // Laying the left edge where the right one was takes 2 - 0 = 2 halves. Multiplying before
    // dividing moves an odd width of 41 by 41, not 40. The element's scale is not counted.
    const int halves = HalvesFromStart(from) - HalvesFromStart(anchor);
    if (IsHorizontal(anchor)) {
        element.MoveTo(element.x + halves * pattern.Width() / 2, element.y);
    } else {
        element.MoveTo(element.x, element.y + halves * pattern.Height() / 2);
    }
}

void BackupPrimitiveTable() {
    backup.assign(Table().begin(), Table().end());
}

void FreePrimitiveBackup() {
    // Assigning a new vector gives the memory back, which clear() would not.
    backup = std::vector<LayoutElement>();
}

const LayoutElement& GetPrimitiveBackup(int index) {
    if (!IsInTable(index)) return StrayElement();
    return backup.empty() ? GetAuthoredLayout()[index] : backup[index];
}

int GetAuthoredAlpha(const LayoutElement& element) {
    const LayoutElement* first = Table().data();
    // The element may lie outside the table, and std::less orders unrelated pointers too, where a
    // plain < promises nothing.
    const std::less<const LayoutElement*> before;
    if (before(&element, first) || !before(&element, first + kLayoutElementCount)) return kOpaqueAlpha;
    return AlphaOf(GetPrimitiveBackup(static_cast<int>(&element - first)).color);
}
