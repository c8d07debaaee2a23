/*
 * Draws a run of layout elements as one picture by passing them one after another through the
 * shared scratch sprite. SetGroup picks the run and measures the extent that flips and turns of
 * the group refer to, so it comes before Draw. For each visible element, DrawElement works out a
 * place inside the group, applies the group's flip, scale and turn to it, and then adds the
 * group's position. Colours are read from the elements, so the group's own color field has no
 * effect on the picture.
 */
#include "gfx/sprite_group.h"

#include <algorithm>
#include <utility>

#include "base/math.h"
#include "gfx/pattern.h"

namespace {

// Holds for one draw: both SetGroup and CSpriteGroup::Draw clear it.
bool groupCentreScaling = false;

struct Offset {
    float x = 0;
    float y = 0;
};

bool IsMirrored(const LayoutElement& element) {
    return element.flipH && element.flags.Test(ElementFlag::MirroredOffsetX);
}

Offset OffsetOf(const LayoutElement& element) {
    Offset offset;
    if (element.flags.Test(ElementFlag::OffsetX)) offset.x = element.a;
    if (element.flags.Test(ElementFlag::OffsetY)) offset.y = element.a;
    // The mirrored cases come last because they replace the plain offset: with a = 10 and b = 4, a
    // mirrored element moves by -4, not by 10.
    if (IsMirrored(element)) offset.x = -element.b;
    if (element.flipV && element.flags.Test(ElementFlag::MirroredOffsetY)) offset.y = element.b;
    return offset;
}

SpriteTrims TrimsOf(const LayoutElement& element) {
    const auto trimBy = [&](ElementFlag flag, int amount) { return element.flags.Test(flag) ? amount : 0; };
    SpriteTrims trim = {trimBy(ElementFlag::TrimLeft, element.a), trimBy(ElementFlag::TrimRight, element.b),
                        trimBy(ElementFlag::TrimTop, element.a), trimBy(ElementFlag::TrimBottom, element.b)};
    // The amounts were chosen for the unmirrored picture, so they change sides with it.
    if (IsMirrored(element)) std::swap(trim.left, trim.right);
    return trim;
}

// Gives the sprite its flips and angles, and answers its place inside the group.
Offset Arrange(CSprite& sprite, const LayoutElement& element, const CSpriteGroup& group) {
    const Offset offset = OffsetOf(element);
    Offset place = {(element.x + offset.x) * group.scaleX, (element.y + offset.y) * group.scaleY};
    if (group.flipH) {
        // The element's right edge becomes its distance from the group's right side. In a group
        // 100 wide, an element at 10 with width 20 lands at 70. Subtracting the offset here makes
        // it move the element the same way on the screen as in an unflipped group.
        const float right = element.x - offset.x + sprite.Width() * element.scaleX;
        place.x = group.Width() * group.scaleX - right * group.scaleX;
    }
    if (group.flipV) {
        const float bottom = element.y - offset.y + sprite.Height() * element.scaleY;
        place.y = group.Height() * group.scaleY - bottom * group.scaleY;
    }
    // Two flips cancel each other.
    sprite.flipH = element.flipH != group.flipH;
    sprite.flipV = element.flipV != group.flipV;
    sprite.angleX = WrapDeg(element.angleX + (group.flipV ? kHalfTurn : 0));
    sprite.angleY = WrapDeg(element.angleY + (group.flipH ? kHalfTurn : 0));
    // A single flip reverses the sense of a turn, while flips on both axes together leave it as it
    // was.
    sprite.angleZ = WrapDeg(group.flipH != group.flipV ? -element.angleZ : element.angleZ);
    return place;
}

// Carries the sprite's centre round the centre of the group.
Offset TurnWithGroup(CSprite& sprite, Offset place, const CSpriteGroup& group) {
    const float cosine = CosDeg(group.angleZ);
    const float sine = SinDeg(group.angleZ);
    // A place is a top left corner, so the pivot is the group's centre less half the sprite's
    // scaled size. In a 100 by 100 group, a 20 by 20 sprite at (70, 40) has pivot (40, 40); a
    // quarter turn takes it to (40, 10), straight above the centre.
    const float pivotX = group.Width() / 2 * group.scaleX - sprite.Width() * sprite.scaleX / 2;
    const float pivotY = group.Height() / 2 * group.scaleY - sprite.Height() * sprite.scaleY / 2;
    const float dx = place.x - pivotX;
    const float dy = place.y - pivotY;
    sprite.angleZ = WrapDeg(sprite.angleZ + group.angleZ);
    return {dx * cosine + dy * sine + pivotX, dy * cosine - dx * sine + pivotY};
}

void DrawElement(const LayoutElement& element, const CSpriteGroup& group) {
    CSprite& sprite = ScratchSprite();
    // This has to come first: it clears the angles and trims, and the steps below need the new
    // pattern's size.
    sprite.SetPattern(element.pattern + element.subIndex);
    sprite.scaleX = element.scaleX * group.scaleX;
    sprite.scaleY = element.scaleY * group.scaleY;

    Offset place = Arrange(sprite, element, group);
    if (group.angleZ != 0) place = TurnWithGroup(sprite, place, group);
    if (GroupCentreScaling()) {
        // A sprite 20 wide at scale 2 moves 10 to the left, so it grows from its centre and not
        // from its top left corner.
        place.x += sprite.Width() / 2.0f - sprite.Width() * sprite.scaleX / 2;
        place.y += sprite.Height() / 2.0f - sprite.Height() * sprite.scaleY / 2;
    }
    sprite.SetPos(group.x + place.x, group.y + place.y);

    // Additive is the only group blend that carries over; with others the element's own flag
    // decides.
    const bool isAdditive = element.flags.Test(ElementFlag::Additive) || group.blend == BlendKind::Additive;
    sprite.blend = isAdditive ? BlendKind::Additive : BlendKind::Alpha;
    sprite.color = element.color;
    sprite.noFade = group.noFade;
    sprite.linearFilter = group.linearFilter;
    sprite.trim = TrimsOf(element);
    sprite.Draw();
}

}  // namespace

void CSpriteGroup::SetGroup(int first) {
    firstElement = first;
    x0 = y0 = x1 = y1 = 0;
    for (const LayoutElement& element : LayoutRun(first).Elements()) {
        // Keeps numbers outside the pattern table from reaching GetPattern. The extent uses
        // unscaled sizes and counts hidden elements too.
        if (element.pattern < 0 || element.pattern >= kPatternCount) continue;
        const PatternRecord& pattern = GetPattern(element.pattern);
        x0 = std::min<int>(x0, element.x);
        y0 = std::min<int>(y0, element.y);
        x1 = std::max(x1, element.x + pattern.Width());
        y1 = std::max(y1, element.y + pattern.Height());
    }
    groupCentreScaling = false;
}

void CSpriteGroup::SetColor(uint32_t argb) const {
    // This changes the layout table itself, so any other group showing these elements changes
    // colour as well.
    SetLayoutColor(firstElement, argb);
}

void CSpriteGroup::Draw() {
    for (const LayoutElement& element : LayoutRun(firstElement).Elements()) {
        const bool isVisible = element.IsShown() && AlphaOf(element.color) != 0;
        if (isVisible && element.pattern != LayoutElement::kSkipped) DrawElement(element, *this);
    }
    groupCentreScaling = false;
}

CSpriteGroup& SharedSpriteGroup() {
    // SetGroup renews only the run and the extent; position, scale, flips and angles stay from the
    // previous user.
    static CSpriteGroup group;
    return group;
}

CSprite SpriteOfElement(const LayoutElement& element) {
    // The element's subIndex, offsets and trims are left out as well.
    CSprite sprite(element.pattern);
    sprite.SetPos(element.x, element.y);
    sprite.scaleX = element.scaleX;
    sprite.scaleY = element.scaleY;
    sprite.flipH = element.flipH;
    sprite.flipV = element.flipV;
    sprite.blend = element.flags.Test(ElementFlag::Additive) ? BlendKind::Additive : BlendKind::Alpha;
    return sprite;
}

void SetGroupCentreScaling() {
    groupCentreScaling = true;
}
bool GroupCentreScaling() {
    return groupCentreScaling;
}
