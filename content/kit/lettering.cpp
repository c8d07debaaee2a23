/*
 * Turns text into slanted metal letters in two steps: LetterShapes fits the outlines into a box,
 * and Emboss paints ink, rim, face and bevel over one another. Both derive their edge widths from
 * EdgesOf, so they must be given the same style and box height, as Letter does. Print is the plain
 * route, with one fill and no fitting.
 */
#include "content/kit/lettering.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr float kThinnestOutline = 1.5f;
constexpr float kSmallestBevelled = 40;
constexpr float kTrialSize = 100;

struct Edges {
    float rim;
    float outline;  // from the face outwards, so it includes the rim
    float depth;
};

// At height 100, a rim of 0.04 and an outline of 0.035 give a rim of 4 and an outline of 7.5 from
// the face.
Edges EdgesOf(const Lettering& style, float height) {
    const float rim = style.rim * height;
    return {rim, rim + std::max(style.outline * height, kThinnestOutline), style.depth * height};
}

// The share of spare width that goes before the text; Print uses it as the share of the text that
// lies before its point.
float ShareBefore(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
}

// Light from the upper left catches the edges of the face.
void Bevel(Canvas& canvas, const Path& shapes, float width) {
    canvas.Clipped(shapes, [&] {
        for (const auto& [color, shift] :
             {std::pair{kWhite.WithAlpha(0.75f), width}, {kOxblood.WithAlpha(0.45f), -width}}) {
            canvas.Layer({}, [&] {
                canvas.Flood(color);
                // Erasing the shifted shape leaves a sliver of colour along one side: upper left
                // for a positive shift, lower right for a negative one. The enclosing layer
                // confines the erasing to that colour, so the face below stays.
                canvas.Layer({.mixing = Mixing::Erase}, [&] {
                    canvas.Fill(shapes.Moved({shift * 0.6f, shift}), kBlack);
                });
            });
        }
    });
}

}  // namespace

Ramp RampOf(Metal metal) {
    // A hard step just below the middle reads as a reflected horizon.
    const auto polished = [](uint32_t top, uint32_t upper, uint32_t lower, uint32_t bottom) {
        return Ramp{{0, Rgb(top)}, {0.52f, Rgb(upper)}, {0.56f, Rgb(lower)}, {1, Rgb(bottom)}};
    };
    switch (metal) {
        case Metal::Gold: return polished(0xFFFBE0, 0xFFD24A, 0xE89A1E, 0xFFD868);
        case Metal::Vermilion: return polished(0xFF9A5A, 0xF2401E, 0xC81E14, 0xF04A20);
        case Metal::Azure: return polished(0xC8F0FF, 0x48A8FF, 0x2070E0, 0x50B8FF);
        case Metal::Jade: return polished(0xD8FFE8, 0x48E0A0, 0x18A878, 0x50E8B0);
        case Metal::Violet: return polished(0xF0D8FF, 0xB070F0, 0x8040D0, 0xB880F8);
        case Metal::Steel: return polished(0xD8D4DC, 0x9C94A0, 0x78707C, 0xA098A4);
        case Metal::Lacquer: return polished(0x4A3840, 0x2A1E24, 0x181016, 0x241A20);
        case Metal::Paper: break;
    }
    return {{0.3f, kWhite}, {1, Rgb(0xF0DCB4)}};
}

Paint MetalPaint(Metal metal, Box box) {
    return Vertical(box.y, box.Bottom(), RampOf(metal));
}

Path LetterShapes(Canvas& canvas, std::string_view text, Box box, const Lettering& style) {
    const Edges edges = EdgesOf(style, box.height);
    Box room = box.Inset(edges.outline + 0.5f);
    // Only the right and bottom give way, since the ink block extends that way.
    room.width -= edges.depth;
    room.height -= edges.depth;

    const float capitalHeight = canvas.TextOutline("H", style.typeface, kTrialSize).Bounds().height;
    // Sized by a capital and not by the text, so every text in the same box and style gets equal
    // letters. If H is 70 high at the trial size and the room is 35, the size is 50.
    const float size = kTrialSize * room.height / capitalHeight;
    Path shapes = canvas.TextOutline(text, style.typeface, size, style.tracking * box.height);
    const float lean = style.slant * room.height;
    // Long text is narrowed but short text is never widened. With room for 200, a lean of 20 and a
    // text 240 wide, the factor is 0.75. The minimum width of 1 covers text without any shapes.
    const float squeeze = std::min(1.0f, (room.width - lean) / std::max(shapes.Bounds().width, 1.0f));
    shapes = shapes.Scaled(squeeze, 1).Slanted(style.slant);

    const Box bounds = shapes.Bounds();
    // The outline's baseline is at zero, so this sets it on the bottom of the room; descenders
    // hang below.
    return shapes.Moved({room.x - bounds.x + (room.width - bounds.width) * ShareBefore(style.align), room.Bottom()});
}

void Emboss(Canvas& canvas, const Path& shapes, float height, const Lettering& style) {
    const Edges edges = EdgesOf(style, height);
    const Box bounds = shapes.Bounds();
    // Builds the block from back to front. A depth of 2.5 gives shifts of 2.5, 2, 1 and 0, and a
    // depth of zero still draws the outline once.
    for (float step = std::ceil(edges.depth); step >= 0; --step) {
        const float shift = std::min(step, edges.depth);
        const Path layer = shapes.Moved({shift, shift});
        // A stroke is centred on its path, so half of it lies outside the letter. The inner half
        // is covered by the face, which must therefore come later.
        canvas.Stroke(layer, kInk, 2 * edges.outline);
        canvas.Fill(layer, kInk);
    }
    if (edges.rim > 0) {
        canvas.Stroke(shapes, MetalPaint(style.rimMetal, bounds), 2 * edges.rim);
        canvas.Stroke(shapes, kInk, edges.rim * 0.7f);
    }
    canvas.Fill(shapes, MetalPaint(style.face, bounds));
    // The bevel is a pixel wide up to a height of 60, and 2 pixels at 120.
    if (height >= kSmallestBevelled) Bevel(canvas, shapes, std::max(1.0f, height / 60));
}

void Letter(Canvas& canvas, std::string_view text, Box box, const Lettering& style) {
    Emboss(canvas, LetterShapes(canvas, text, box, style), box.height, style);
}

void Print(Canvas& canvas, std::string_view text, Point at, float size, const Paint& paint, Align align,
           Typeface typeface, float tracking) {
    const Path shapes = canvas.TextOutline(text, typeface, size, tracking);
    const Box bounds = shapes.Bounds();
    // Subtracting bounds.x makes the visible edge count, not the origin of the first letter.
    // Centred at 100, a text 40 wide runs from 80 to 120.
    canvas.Fill(shapes.Moved({at.x - bounds.x - bounds.width * ShareBefore(align), at.y}), paint);
}

}  // namespace content
