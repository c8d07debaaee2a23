// The two fonts: the built-in 8 x 8 debug font of the test menu, and the 24 x 24 Shift-JIS glyph font of the
// message windows. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr int kGlyphSize = 24;

// The TextColor, in which DebugPrintXY and DrawFontChar draw.
void SetTextColor(uint32_t argb);
uint32_t TextColor();
void ResetFontColor();

// Also turns DebugTextSmall off and restarts the console.
void InitDebugFont();
// Before the renderer goes, so that a later start makes the texture anew.
void ReleaseDebugFont();

// On: 8 x 8 cells at the given place. Off: 10 x 16 cells, with the places spread over the screen.
void SetDebugTextSmall(bool small);
bool DebugTextSmall();

void DrawDebugString(int x, int y, uint32_t color, std::string_view text);
[[gnu::format(printf, 3, 4)]] void DebugPrintXY(int x, int y, const char* format, ...);

// The StartupConsole keeps the last 16 progress lines for a debugger; nothing draws it.
inline constexpr int kConsoleLines = 16;
[[gnu::format(printf, 1, 2)]] void ConsolePrintf(const char* format, ...);
std::string_view GetConsoleLine(int line);
void ResetConsoleCounter();

void LoadFont();

// `code` is a double-byte character, lead byte high. One that the font does not hold draws nothing.
void DrawFontChar(int code, int x, int y);
