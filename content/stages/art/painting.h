// One layer of a stage while it is being painted: a canvas that knows the light of the place, shades solids in that
// light, and can be worked on pixel by pixel. Units are the stage's own, whatever the size of the result.
#pragma once

#include <cmath>
#include <span>

#include "content/kit/art/surface.h"
#include "content/kit/ornaments.h"
#include "content/stages/art/noise.h"

namespace content::scenery {

inline constexpr Box kStageArea = {0, 0, 2048, 1536};
inline constexpr float kMiddle = 1016;
inline constexpr float kGroundRow = 1425;  // where the fighters stand; they are about 280 tall
inline constexpr float kUsualTop = 989;    // the first row of the closest view; the widest starts at about 715

// The stage's whole width between two rows.
constexpr Box Rows(float top, float bottom) {
    return {0, top, kStageArea.width, bottom - top};
}

constexpr Box Around(Point center, float radiusX, float radiusY) {
    return {center.x - radiusX, center.y - radiusY, 2 * radiusX, 2 * radiusY};
}

// The box of something that stands with the middle of its base at `foot`.
constexpr Box Standing(Point foot, float width, float height) {
    return {foot.x - width / 2, foot.y - height, width, height};
}

// The point at fractions of the box's width and height.
constexpr Point Within(Box box, float across, float down) {
    return {box.x + box.width * across, box.y + box.height * down};
}

inline float Length(Point p) {
    return std::sqrt(p.x * p.x + p.y * p.y);
}

// Every colour is shaded towards these two, which holds a scene together.
struct Lighting {
    Color sun;
    Color shade;
    float side = -1;  // the light comes from the left (-1) or the right (1)
};

class Painting {
public:
    // Holds the part of the stage inside `window`, at `scale` pixels to a unit. Starts transparent.
    Painting(const Lighting& lighting, Box window, float scale);

    // The colour in full shade (-1), as it is (0) or in full light (1).
    Color Tone(Color color, float light) const;
    float LightSide() const { return lighting_.side; }
    float Chance(float low, float high) { return scatter_(low, high); }
    Color AnyOf(std::span<const Color> colors);

    // ---- Flat work

    void Fill(const Path& path, const Paint& paint) { surface_.Fill(path, paint); }
    void Fill(Box box, const Paint& paint) { Fill(Rectangle(box), paint); }
    void Stroke(const Path& path, const Paint& paint, float width) { surface_.Stroke(path, paint, width); }
    void Line(Point from, Point to, const Paint& paint, float width) { Stroke(Polyline({from, to}), paint, width); }
    void Clipped(const Path& path, const Canvas::Drawing& draw) { surface_.Clipped(path, draw); }
    // Draws with the origin moved and the units scaled. Pixel work ignores this, as it does clipping.
    void Placed(Point origin, float scale, const Canvas::Drawing& draw);
    // Draws only on what is already painted. The near layer is solid or clear, so thin paint must not stray off it.
    void Glazed(const Canvas::Drawing& draw);
    Canvas& GetCanvas() { return surface_; }

    // ---- Solids

    // Mottles the shape. `size` is that of the largest blotches: long ones make wood grain or rain stains.
    void Weather(const Path& path, float strength, Point size = {40, 40});
    void Block(Box box, Color color);              // a flat face with a lit top edge
    void Cylinder(const Path& path, Color color);  // round about an upright axis
    void Ball(const Path& path, Color color);
    void Relief(const Path& path, Color color, float depth = 2);  // a raised plate
    void Rod(const Path& path, Color color, float width);         // a round bar along the path
    void ShadowBelow(Box box, float strength = 0.7f);             // darkest along the box's top
    void ShadowAround(Point foot, float radius);                  // on the floor

    // ---- Pixel work

    // Lays shader(point), which may be translucent, over the area.
    void Spray(Box area, const auto& shader) {
        ForEachPixel(area, [&](Point at, uint32_t& pixel) {
            const Color color = shader(at);
            if (color.a > 0) pixel = Over(color, pixel);
        });
    }

    // Replaces each painted pixel's colour with shader(point, colour), and keeps its opacity.
    void Retouch(Box area, const auto& shader) {
        ForEachPixel(area, [&](Point at, uint32_t& pixel) {
            if (pixel == 0) return;
            const Color before = Unpack(pixel);
            pixel = Pack(shader(at, before), before.a);
        });
    }

    // The nearest pixel, or nothing outside the window.
    Color Sample(Point at) const;
    Image ToImage() const { return surface_.ToImage(); }

private:
    static constexpr float kFull = 255;

    static Color Unpack(uint32_t pixel) {
        const auto alpha = static_cast<float>(pixel >> 24);
        const float share = 1 / std::max(alpha, 1.0f);
        return {(pixel >> 16 & 0xFF) * share, (pixel >> 8 & 0xFF) * share, (pixel & 0xFF) * share, alpha / kFull};
    }
    static uint32_t Pack(Color color, float alpha) {
        const auto byte = [&](float v) {
            return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * alpha * kFull + 0.5f);
        };
        return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
    }
    static uint32_t Over(Color color, uint32_t pixel) {
        if (color.a >= 1) return Pack(color, 1);
        const Color under = Unpack(pixel);
        const float alpha = color.a + under.a * (1 - color.a);
        return Pack(Mix(under, color, color.a / alpha), alpha);
    }

    void ForEachPixel(Box area, const auto& visit) {
        const PixelRect rect = ToPixels(area);
        const float step = 1 / scale_;
        for (int y = rect.y; y < rect.y + rect.height; ++y) {
            uint32_t* row = pixels_ + static_cast<size_t>(y) * surface_.Width();
            for (int x = rect.x; x < rect.x + rect.width; ++x) {
                visit(Point{window_.x + (x + 0.5f) * step, window_.y + (y + 0.5f) * step}, row[x]);
            }
        }
    }

    PixelRect ToPixels(Box area) const;
    Ramp RoundRamp(Color color) const;

    Lighting lighting_;
    Box window_;
    float scale_;
    Surface surface_;
    uint32_t* pixels_;  // the surface's own, multiplied by alpha
    Scatter scatter_{1};
};

}  // namespace content::scenery
