#include "mode/portrait/portrait_draw.h"

#include "base/math.h"
#include "battle/interface/portrait_layout.h"
#include "gfx/sprite_group.h"

namespace {

bool IsChara(int chara) {
    return chara >= 0 && chara < kCharaCount;
}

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
    GetLayoutElement(row.first + row.optionalItem).ShowIf(showOptional);
    clsBustUpDraw::DrawGroup(row.first, placement);
}

void DrawLayer(int first, const PortraitPlacement& placement) {
    if (first == kNoPortraitLayer) return;
    GetLayoutElement(first).Show();
    clsBustUpDraw::DrawGroup(first, placement);
}

}  // namespace

void clsBustUpDraw::DrawNormal(int chara, const PortraitPlacement& placement, bool showOptional) {
    if (IsChara(chara)) DrawBust(kNormalPortraits[chara], placement, showOptional);
}

void clsBustUpDraw::DrawAlt(int chara, const PortraitPlacement& placement, bool showOptional) {
    if (IsChara(chara)) DrawBust(kAltPortraits[chara], placement, showOptional);
}

void clsBustUpDraw::DrawRangeA(int chara, const PortraitPlacement& placement) {
    if (IsChara(chara)) DrawLayer(PortraitRangeA(chara), placement);
}

void clsBustUpDraw::DrawRangeB(int chara, const PortraitPlacement& placement) {
    if (IsChara(chara)) DrawLayer(PortraitRangeB(chara), placement);
}

void clsBustUpDraw::DrawGroup(int first, const PortraitPlacement& placement) {
    CSpriteGroup group(first);
    group.SetColor(placement.color);
    DrawPlaced(group, placement);
}

void clsMonsyouDraw::Draw(int chara, const PortraitPlacement& placement) {
    if (!IsChara(chara)) return;
    const int pattern = GetLayoutElement(CrestElement(chara)).pattern;
    if (pattern == LayoutElement::kEndOfRun) return;
    CSprite crest(pattern);
    crest.color = placement.color;
    DrawPlaced(crest, placement);
}
