/*
 * Draws a fighter's portrait, or a layer of it, from elements of the layout, and a crest from its
 * pattern alone. For portraits the wanted elements are first shown and then drawn as one group,
 * with the group's first element tying the two steps together. Numbers outside the cast draw
 * nothing.
 */
#include "mode/portrait/portrait_draw.h"

#include <array>
#include <cstdint>

#include "base/math.h"
#include "battle/interface/portrait_layout.h"
#include "gfx/sprite_group.h"

namespace {

// The elements of a one-picture layer, the end one not included.
struct BustUpRange {
    int16_t first = kNoPortraitLayer;
    int16_t end = kNoPortraitLayer;
};
using BustUpRanges = std::array<BustUpRange, kCharaCount>;

// Each layer is a single element, so its end is first + 1. A fighter without the layer keeps the
// default in both fields.
constexpr BustUpRanges MakeRanges(int (*firstOf)(int)) {
    BustUpRanges ranges;
    for (int chara = 0; chara < kCharaCount; ++chara) {
        const int first = firstOf(chara);
        if (first != kNoPortraitLayer) ranges[chara] = {static_cast<int16_t>(first), static_cast<int16_t>(first + 1)};
    }
    return ranges;
}

constexpr BustUpRanges kRangesA = MakeRanges(PortraitRangeA);
constexpr BustUpRanges kRangesB = MakeRanges(PortraitRangeB);

bool IsChara(int chara) {
    return chara >= 0 && chara < kCharaCount;
}

// Takes the common base, so that a group and a single sprite are placed by the same rules.
void DrawPlaced(CPrimitive& picture, const PortraitPlacement& placement) {
    picture.angleX = WrapDeg(placement.angleX);
    picture.angleY = WrapDeg(placement.angleY);
    picture.angleZ = WrapDeg(placement.angleZ);
    picture.scaleX = placement.scaleX;
    picture.scaleY = placement.scaleY;
    picture.linearFilter = true;
    picture.SetScaledPos(ToInt(placement.x), ToInt(placement.y));
    picture.Draw();
}

void DrawBust(BustUpRow row, const PortraitPlacement& placement, bool showOptional) {
    ShowElements(row.first, row.count);
    // Has to follow ShowElements, which would show the optional element again. Its index counts
    // from the row's first element.
    GetLayoutElement(row.first + row.optionalItem).ShowIf(showOptional);
    clsBustUpDraw::DrawGroup(row.first, placement);
}

void DrawLayer(BustUpRange range, const PortraitPlacement& placement) {
    if (range.first == kNoPortraitLayer) return;
    ShowElements(range.first, range.end - range.first);
    clsBustUpDraw::DrawGroup(range.first, placement);
}

}  // namespace

void clsBustUpDraw::DrawNormal(int chara, const PortraitPlacement& placement, bool showOptional) {
    if (IsChara(chara)) DrawBust(kNormalPortraits[chara], placement, showOptional);
}

void clsBustUpDraw::DrawAlt(int chara, const PortraitPlacement& placement, bool showOptional) {
    if (IsChara(chara)) DrawBust(kAltPortraits[chara], placement, showOptional);
}

void clsBustUpDraw::DrawRangeA(int chara, const PortraitPlacement& placement) {
    if (IsChara(chara)) DrawLayer(kRangesA[chara], placement);
}

void clsBustUpDraw::DrawRangeB(int chara, const PortraitPlacement& placement) {
    if (IsChara(chara)) DrawLayer(kRangesB[chara], placement);
}

// Draws what is shown at the moment of the call, so the caller sets that up first.
void clsBustUpDraw::DrawGroup(int first, const PortraitPlacement& placement) {
    CSpriteGroup group(first);
    group.SetColor(placement.color);
    DrawPlaced(group, placement);
}

void clsMonsyouDraw::Draw(int chara, const PortraitPlacement& placement) {
    if (!IsChara(chara)) return;
    const int pattern = GetLayoutElement(CrestElement(chara)).pattern;
    // A fighter whose element holds this value in place of a pattern has no crest to draw.
    if (pattern == LayoutElement::kEndOfRun) return;
    CSprite crest(pattern);
    crest.color = placement.color;
    DrawPlaced(crest, placement);
}
