/*
 * Draws a string of control signs from left to right and, for a lesson, the words that explain it.
 * PaintInputs hands each character to the painter for a button, an arrow or a plus, then moves on
 * by that sign's width. PaintLesson starts its words a little after the point where that row ends.
 * The painters keep no state between calls, so the returned point is what a caller needs to
 * continue the line.
 */
#include "content/screens/controls.h"

#include "content/kit/lettering.h"

namespace content {
namespace {

constexpr std::array kButtonColors = {kVermilion, kGold, kAzure, kJade};

// By number-pad digit.
constexpr std::array<float, 10> kDirectionAngles = {0, 135, 90, 45, 180, 0, 0, 225, 270, 315};

void PaintButton(Canvas& canvas, char button, Point center, float radius) {
    // A letter after D throws here, as at() checks the range.
    const Color color = kButtonColors.at(button - 'A');
    canvas.Fill(Circle(center, radius), kInk);
    canvas.Fill(Circle(center, radius * 0.88f),
                Vertical(center.y - radius, center.y + radius, {{0, Mix(color, kWhite, 0.55f)}, {0.7f, color}}));
    const Path letter = canvas.TextOutline({&button, 1}, Typeface::Display, radius * 1.5f);
    // Centred by the bounds of its outline, so the letter's own spacing does not push it off the
    // middle.
    canvas.Fill(letter.Moved(center - letter.Bounds().Center()), kInk);
}

void PaintArrow(Canvas& canvas, char digit, Point center, float radius) {
    // Drawn pointing right, in units of the radius, then turned: 8 gives 270 degrees, which is up.
    const Path arrow =
        Polygon({{-0.8f, -0.3f}, {0, -0.3f}, {0, -0.72f}, {0.85f, 0}, {0, 0.72f}, {0, 0.3f}, {-0.8f, 0.3f}})
            .Scaled(radius, radius)
            .Rotated(kDirectionAngles.at(digit - '0'))
            .Moved(center);
    canvas.Stroke(arrow, kInk, 3);
    canvas.Fill(arrow, kPaper);
}

void PaintPlus(Canvas& canvas, Point center, float arm) {
    const Path bar = Polyline({{-arm, 0}, {arm, 0}});
    canvas.Stroke(bar.Rotated(90).Add(bar).Moved(center), kPaper, arm * 0.6f, Joint::Sharp);
}

}  // namespace

Point PaintInputs(Canvas& canvas, std::string_view inputs, Point left, float size) {
    for (const char sign : inputs) {
        // The plus and the digits come before A in the character set.
        const bool isButton = sign >= 'A';
        const float width = size * (isButton ? 1 : sign == '+' ? 0.55f : 0.88f);
        const Point center = {left.x + width / 2, left.y};
        if (isButton) {
            PaintButton(canvas, sign, center, size / 2);
        } else if (sign == '+') {
            PaintPlus(canvas, center, size * 0.18f);
        } else {
            PaintArrow(canvas, sign, center, size / 2);
        }
        left.x += width;
    }
    return left;
}

Point PaintLesson(Canvas& canvas, const Lesson& lesson, Point left, float size) {
    const Point start = PaintInputs(canvas, lesson.inputs, left, size) + Point{size * 0.25f, 0};
    const Path words = canvas.TextOutline(lesson.meaning, Typeface::Text, size * 0.7f);
    canvas.Fill(words.Moved(start + Point{0, size * 0.26f}), kPaper);
    return start + Point{words.Bounds().Right(), 0};
}

}  // namespace content
