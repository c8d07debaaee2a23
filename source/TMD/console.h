// The test menu's text, in a grid of 64 columns and 27 rows, and the arrow that marks the cursor.
#pragma once

#include <cstdint>

namespace tmd {

inline constexpr uint32_t kBlack = 0xFF000000;
inline constexpr uint32_t kWhite = 0xFFFFFFFF;
inline constexpr uint32_t kRed = 0xFFFF0000;
inline constexpr uint32_t kGreen = 0xFF00FF00;
inline constexpr uint32_t kBlue = 0xFF0000FF;
inline constexpr uint32_t kYellow = 0xFFFFFF00;
inline constexpr uint32_t kCyan = 0xFF00FFFF;
inline constexpr uint32_t kMagenta = 0xFFFF00FF;

struct Cell {
    int column = 0;
    int row = 0;
};

void ConsoleLocate(Cell cell);
void ConsoleColor(uint32_t argb);

// Moves on by as many columns as it prints.
[[gnu::format(printf, 1, 2)]] void ConsolePrint(const char* format, ...);

// All three in one.
[[gnu::format(printf, 3, 4)]] void PrintAt(Cell cell, uint32_t argb, const char* format, ...);

void SetArrowPos(Cell cell);
void UpdateArrow();
void DrawArrow();

}  // namespace tmd
