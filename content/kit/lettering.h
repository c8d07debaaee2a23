// The game's lettering: heavy slanted capitals with a metal face, a rim and an ink outline.
#pragma once

#include "content/kit/canvas.h"

namespace content {

// A surface, from top to bottom.
enum class Metal { Gold, Vermilion, Azure, Jade, Violet, Paper, Steel, Lacquer };

Ramp RampOf(Metal metal);
Paint MetalPaint(Metal metal, Box box);

enum class Align { Left, Center, Right };

inline constexpr float kSlant = 0.22f;

// Lengths are fractions of the height of the box that is lettered.
struct Lettering {
    Metal face = Metal::Gold;
    Align align = Align::Center;
    Typeface typeface = Typeface::Display;
    float slant = kSlant;
    float tracking = 0.02f;
    float outline = 0.07f;  // in ink; at least a pixel and a half
    float rim = 0;          // a band of `rimMetal` between the face and the outline
    Metal rimMetal = Metal::Vermilion;
    float depth = 0;  // a block of ink behind the letters, down and to the right

    constexpr Lettering Aligned(Align to) const {
        Lettering style = *this;
        style.align = to;
        return style;
    }
    constexpr Lettering In(Metal metal) const {
        Lettering style = *this;
        style.face = metal;
        return style;
    }
};

// For words that fill the screen, for headings and numbers, and for small print.
inline constexpr Lettering kGoldTitle = {.tracking = 0.04f, .outline = 0.035f, .rim = 0.04f, .depth = 0.05f};
inline constexpr Lettering kRedTitle = {.face = Metal::Vermilion,
                                        .tracking = 0.04f,
                                        .outline = 0.035f,
                                        .rim = 0.028f,
                                        .rimMetal = Metal::Gold,
                                        .depth = 0.05f};
inline constexpr Lettering kHeading = {};
inline constexpr Lettering kSmallPrint = {.face = Metal::Paper, .typeface = Typeface::Label, .tracking = 0.07f};

// Capitals fill the box's height, outline included; a text too long for its width is squeezed.
void Letter(Canvas& canvas, std::string_view text, Box box, const Lettering& style = kHeading);
// Over the whole canvas.
inline void Letter(Canvas& canvas, std::string_view text, const Lettering& style = kHeading) {
    Letter(canvas, text, canvas.Area(), style);
}

// The two halves of Letter, for glows and for shapes that are to look like letters. `height` is the box's.
Path LetterShapes(Canvas& canvas, std::string_view text, Box box, const Lettering& style = kHeading);
void Emboss(Canvas& canvas, const Path& shapes, float height, const Lettering& style = kHeading);

// Upright text in one colour with no outline, for use on a panel. `at` is on the baseline.
void Print(Canvas& canvas, std::string_view text, Point at, float size, const Paint& paint, Align align = Align::Left,
           Typeface typeface = Typeface::Text, float tracking = 0);

}  // namespace content
