// The 2D drawables: CPrimitive, their base, and CSprite, one pattern as one quad. They are plain values.
#pragma once

#include <cstdint>

#include "gfx/argb.h"
#include "gfx/renderer.h"

class CPrimitive {
public:
    virtual ~CPrimitive() = default;
    virtual void Draw() = 0;
    virtual void SetPos(float left, float top);

    // Centres the scaled rectangle on the point.
    void SetCenterPos(int centerX, int centerY);
    // Scales about the centre that the picture would have unscaled at (left, top).
    void SetScaledPos(int left, int top);
    void SetScale(float scale) { scaleX = scaleY = scale; }

    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }

    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
    int x0 = 0;  // a sprite's rectangle on its page; a group's extent
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    uint32_t color = kArgbWhite;
    int angleX = 0;
    int angleY = 0;
    int angleZ = 0;
    bool flipH = false;
    bool flipV = false;
    bool noFade = false;  // ignores the screen's brightness
    bool linearFilter = false;
    BlendKind blend = BlendKind::Alpha;
};

enum class RotationOrder { XYZ, ZXY, ZYX };

// Pixels cut off each edge of the picture.
struct SpriteTrims {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

class CSprite : public CPrimitive {
public:
    CSprite() = default;
    explicit CSprite(int id) { SetPattern(id); }

    // Also clears the angles and trims.
    void SetPattern(int id);
    void Draw() override;

    int pattern = -1;
    int texture = -1;
    SpriteTrims trim;
    RotationOrder rotationOrder = RotationOrder::XYZ;
};

void DrawPattern(int pattern, float x, float y, float scale = 1, uint32_t color = kArgbWhite,
                 BlendKind blend = BlendKind::Alpha);

// Groups draw their elements through it.
CSprite& ScratchSprite();
