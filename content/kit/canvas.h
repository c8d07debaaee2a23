// What painters draw on. It is an interface so that a description can hold its painters and still link into the
// game, which reads its sizes and places but never paints. The builder's implementation is Surface (art/surface.h).
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "content/kit/color.h"
#include "content/kit/image.h"
#include "content/kit/path.h"

namespace content {

struct ColorStop {
    float at;  // 0 to 1 along the gradient
    Color color;
};
using Ramp = std::vector<ColorStop>;

// A flat colour or a gradient.
struct Paint {
    enum class Kind { Flat, Linear, Radial };

    Paint(Color color) : stops{{0, color}} {}  // NOLINT(google-explicit-constructor): a colour is a paint
    Paint(Kind k, Point a, Point b, Ramp ramp) : kind(k), from(a), to(b), stops(std::move(ramp)) {}

    Kind kind = Kind::Flat;
    Point from, to;  // radial: the centre, and the radii along x and y
    Ramp stops;
};

inline Paint Linear(Point from, Point to, Ramp ramp) {
    return {Paint::Kind::Linear, from, to, std::move(ramp)};
}
inline Paint Vertical(float top, float bottom, Ramp ramp) {
    return Linear({0, top}, {0, bottom}, std::move(ramp));
}
inline Paint Horizontal(float left, float right, Ramp ramp) {
    return Linear({left, 0}, {right, 0}, std::move(ramp));
}
inline Paint Oval(Point center, Point radii, Ramp ramp) {
    return {Paint::Kind::Radial, center, radii, std::move(ramp)};
}
inline Paint Radial(Point center, float radius, Ramp ramp) {
    return Oval(center, {radius, radius}, std::move(ramp));
}

enum class Mixing {
    Over,
    Add,
    Multiply,
    Atop,   // only where the canvas already has paint
    Erase,  // takes paint away
    Mask,   // keeps the canvas only where the layer has paint
};

struct LayerStyle {
    float opacity = 1;
    float blur = 0;  // radius in pixels of the canvas
    Mixing mixing = Mixing::Over;
};

enum class Typeface {
    Display,  // League Spartan Black: titles, names and numbers
    Label,    // League Spartan Bold: small capitals
    Text,     // M PLUS Bold: sentences, kana and symbols
    Mono,     // M PLUS Code Bold: letters that are set at a fixed pitch
};

enum class Joint { Round, Sharp };

class Canvas {
public:
    using Drawing = std::function<void()>;

    virtual ~Canvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    Box Area() const { return {0, 0, Width(), Height()}; }
    Point Center() const { return Area().Center(); }

    // Covers everything inside the current clip.
    virtual void Flood(const Paint& paint) = 0;
    virtual void Fill(const Path& path, const Paint& paint) = 0;
    virtual void Stroke(const Path& path, const Paint& paint, float width, Joint joint = Joint::Round) = 0;
    // Stretches the image over the box.
    virtual void Draw(const Image& image, Box box) = 0;

    // Each of these holds until the end of the enclosing Scoped, Clipped or Layer.
    virtual void Translate(Point offset) = 0;
    virtual void Scale(float x, float y) = 0;
    virtual void Rotate(float degrees) = 0;
    void Mirror() {
        Translate({Width(), 0});
        Scale(-1, 1);
    }

    virtual void Scoped(const Drawing& draw) = 0;
    virtual void Clipped(const Path& path, const Drawing& draw) = 0;
    // Draws on a clear sheet, then lays that sheet on the canvas.
    virtual void Layer(const LayerStyle& style, const Drawing& draw) = 0;

    // The outline of UTF-8 text whose baseline starts at the origin. `tracking` is extra pixels between letters.
    virtual Path TextOutline(std::string_view text, Typeface typeface, float size, float tracking = 0) = 0;
};

}  // namespace content
