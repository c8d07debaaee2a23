// Draws a fighter's large portrait and crest for the front-end screens. A portrait needs the fighter's own bank
// loaded, a crest kBankSymbol. A character that has no such picture draws nothing.
#pragma once

#include <cstdint>

#include "gfx/argb.h"

// The picture lies unscaled at (x, y), and scales and turns about its centre. A portrait's run is laid out for the
// whole screen, so (0, 0) is its home; it turns by angleZ only.
struct PortraitPlacement {
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
    int angleX = 0;
    int angleY = 0;
    int angleZ = 0;
    uint32_t color = kArgbWhite;
};

class clsBustUpDraw {
public:
    static void DrawNormal(int chara, const PortraitPlacement& placement, bool showOptional);
    static void DrawAlt(int chara, const PortraitPlacement& placement, bool showOptional);
    static void DrawRangeA(int chara, const PortraitPlacement& placement);
    static void DrawRangeB(int chara, const PortraitPlacement& placement);

    // The colour stays in the run's elements.
    static void DrawGroup(int first, const PortraitPlacement& placement);
};

class clsMonsyouDraw {
public:
    static void Draw(int chara, const PortraitPlacement& placement);
};
