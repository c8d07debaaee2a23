/*
 * Keeps one portrait selected and draws it, tinted, at a place given by side and step. SelectPlate
 * changes which layout elements are visible and remembers the plate; DrawPlate and DrawPlateScaled
 * draw whatever was selected last. The name plate functions draw the name and leave the
 * character's alternative portrait selected for the next draw.
 */
#include "battle/interface/caption_plates.h"

#include "base/math.h"
#include "battle/interface/portrait_layout.h"
#include "gfx/sprite_group.h"

namespace {

constexpr int kSlideHome = 125;
constexpr int kSlideStep = 25;

// The element that `hideExtra` hides.
struct PlateExtra {
    int plate;
    int element;
};
constexpr PlateExtra kPlateExtras[] = {{0, 52}, {1, 61}, {7, 96}, {8, 103}, {11, 122}, {12, 129}, {15, 196}, {22, 242}};

struct Selection {
    int plate = 0;
    int flag = 0;  // the face that the script asks for; every face looks the same
} selected;

BustUpRow CaptionPlate(int plate) {
    // Plate 31 is character 2 in form 1, the normal portrait; plate 72 is character 14 in form 2,
    // the boss's third.
    const int chara = plate % kCharaCount;
    const int form = plate / kCharaCount;
    if (form == 2 && chara == kBossPortraitChara) return kBossThirdPortrait;
    return form == 1 ? kNormalPortraits[chara] : kAltPortraits[chara];
}

float TowardsSide(int side, int distance) {
    return static_cast<float>(side == 1 ? distance : -distance);
}

void DrawTinted(CSpriteGroup& group, uint32_t color) {
    group.SetColor(color);
    group.Draw();
    group.SetColor(kArgbWhite);
}

void DrawRunAt(int first, float x, uint32_t color) {
    CSpriteGroup group(first);
    group.SetPos(x, 0);
    DrawTinted(group, color);
}

void DrawNamePlate(int chara, int flag, float x, uint32_t color) {
    // Tested before the name table is indexed. An unknown character draws nothing and leaves the
    // selection as it was.
    if (chara < 0 || chara >= kCharaCount) return;
    DrawRunAt(PlateNameRuns(chara), x, color);
    SelectPlate(chara, flag);
}

}  // namespace

void SelectPlate(int plate, int flag) {
    if (plate < 0 || plate >= kCaptionPlateCount) return;
    selected = {plate, flag};
    // The loop also hides the new plate's own run, so showing that run has to come after it.
    for (int other = 0; other < kCaptionPlateCount; ++other) {
        HideElements(CaptionPlate(other).first, CaptionPlate(other).count);
    }
    const BustUpRow row = CaptionPlate(plate);
    ShowElements(row.first, row.count);
    GetLayoutElement(row.first + row.optionalItem).Hide();
}

void DrawPlate(int side, int step, uint32_t color, bool slide, bool hideExtra) {
    for (const PlateExtra& extra : kPlateExtras) {
        // The element stays hidden in later draws too, until SelectPlate shows the run again.
        if (hideExtra && extra.plate == selected.plate) GetLayoutElement(extra.element).Hide();
    }
    // When sliding, step 2 puts side 1 at 125 + 2 * 25 = 175 and the other side at -175.
    DrawRunAt(CaptionPlate(selected.plate).first, TowardsSide(side, slide ? kSlideHome + step * kSlideStep : 0), color);
}

void DrawPlateScaled(float x, float y, uint32_t color, float scaleX, float scaleY, bool filter) {
    CSpriteGroup group(CaptionPlate(selected.plate).first);
    group.scaleX = scaleX;
    group.scaleY = scaleY;
    group.SetScaledPos(ToInt(x), ToInt(y));
    group.linearFilter = filter;
    DrawTinted(group, color);
}

void DrawPlateByIndexA(int chara, int flag, int side, int step, uint32_t color) {
    DrawNamePlate(chara, flag, TowardsSide(side, kSlideHome + step * kSlideStep), color);
}

void DrawPlateByIndexB(int chara, int flag, int side, int step, uint32_t color) {
    DrawNamePlate(chara, flag, TowardsSide(side, step), color);
}
