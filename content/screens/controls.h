// Pictures of the stick and the buttons, and the lessons that the screens teach with them.
#pragma once

#include <array>
#include <string_view>

#include "content/kit/canvas.h"

namespace content {

// A row of signs `size` high that starts at `left`, the middle of its left edge: A to D are buttons, a digit is a
// direction as on a number pad, and + joins them. Answers where the row ends.
Point PaintInputs(Canvas& canvas, std::string_view inputs, Point left, float size);

struct Lesson {
    std::string_view inputs;
    std::string_view meaning;
};

// The signs and then their meaning, in a line. Answers where the line ends.
Point PaintLesson(Canvas& canvas, const Lesson& lesson, Point left, float size);

// For a fighter who faces right, in the manual style.
inline constexpr std::array<Lesson, 4> kButtonLessons = {
    {{"A", "LIGHT"}, {"B", "MEDIUM"}, {"C", "HEAVY"}, {"D", "TALIS DASH"}}};
inline constexpr std::array<Lesson, 4> kTechniqueLessons = {
    {{"4", "GUARD"}, {"A+D", "THROW"}, {"ABC", "POWER UP"}, {"236+A", "SPECIAL"}}};

}  // namespace content
