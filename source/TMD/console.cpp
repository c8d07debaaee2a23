/*
 * Formats text and draws it by character cell through the debug font. One position and one colour
 * are shared by all callers: each print uses them and moves the column on, never the row. The
 * arrow has its own cell and frame count but prints through the same path, so drawing it moves the
 * shared position and leaves the colour red.
 */
#include "TMD/console.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <string_view>

#include "gfx/font.h"

namespace tmd {
namespace {

// The grid as the debug font is given it; the font then spreads it over the whole screen.
constexpr int kGridLeft = 64;
constexpr int kGridTop = 48;
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 10;
constexpr size_t kTextCapacity = 260;

constexpr std::array kArrowPictures = {">", "->", "-->", " ->", "  >"};
// Five pictures of 4 frames each make a cycle of 20: frame 9 gives 9 / 4 % 5 = 2, the picture
// "-->".
constexpr unsigned kFramesPerArrowPicture = 4;

struct TextConsole {
    Cell cell;
    uint32_t color = kWhite;
};

struct ArrowCursor {
    Cell cell;
    unsigned frames = 0;
};

TextConsole console;
ArrowCursor arrow;

// Text beyond 259 characters is cut to fit the buffer. Column 4, row 3 is drawn at x = 64 + 4 * 8
// = 96 and y = 48 + 3 * 10 = 78.
void Print(const char* format, va_list arguments) {
    std::array<char, kTextCapacity> buffer;
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    const std::string_view text = buffer.data();
    DrawDebugString(kGridLeft + console.cell.column * kCellWidth, kGridTop + console.cell.row * kCellHeight,
                    console.color, text);
    console.cell.column += static_cast<int>(text.size());
}

}  // namespace

void ConsoleLocate(Cell cell) {
    console.cell = cell;
}

void ConsoleColor(uint32_t argb) {
    console.color = argb;
}

void ConsolePrint(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Print(format, arguments);
    va_end(arguments);
}

void PrintAt(Cell cell, uint32_t argb, const char* format, ...) {
    ConsoleLocate(cell);
    ConsoleColor(argb);
    va_list arguments;
    va_start(arguments, format);
    Print(format, arguments);
    va_end(arguments);
}

void SetArrowPos(Cell cell) {
    arrow.cell = cell;
}

void UpdateArrow() {
    ++arrow.frames;
}

void DrawArrow() {
    PrintAt(arrow.cell, kRed, "%s", kArrowPictures[arrow.frames / kFramesPerArrowPicture % kArrowPictures.size()]);
}

}  // namespace tmd
