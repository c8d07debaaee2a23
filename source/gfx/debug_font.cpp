/*
 * Draws text from one small glyph texture and keeps a ring of console lines. InitDebugFont paints
 * the glyphs as palette indices into the work buffer and uploads them through the cell code; it
 * must run before any text is drawn. DebugPrintXY formats a line and passes it to DrawDebugString,
 * which puts one sprite for each character. The console only stores its lines and shares nothing
 * with the drawing but the `font` object.
 */
#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

#include "base/math.h"
#include "gfx/cell.h"
#include "gfx/debug_glyphs.h"
#include "gfx/font.h"

namespace {

constexpr int kGlyphsPerRow = 16;
constexpr int kTextureSide = 128;
constexpr int kLongestLine = 128;

// The enlarged text spreads a small layout about the middle of the screen.
constexpr int kLargeCellWidth = 10;
constexpr int kLargeCellHeight = 16;
constexpr float kLargeSpreadX = 1.25f;
constexpr float kLargeSpreadY = 1.75f;
constexpr int kLargeCenterY = 336;

using Line = std::array<char, kLongestLine + 1>;

struct StartupConsole {
    std::array<Line, kConsoleLines> lines{};
    int counter = 0;  // 16 and above: the ring has wrapped
};

struct DebugFont {
    Texture* texture = nullptr;
    bool debugTextSmall = false;
    StartupConsole console;
} font;

// Glyph 65 is in column 65 % 16 = 1 and row 65 / 16 = 4, so its corner is at (8, 32).
PixelRect GlyphRect(int glyph) {
    return {glyph % kGlyphsPerRow * kDebugGlyphSide, glyph / kGlyphsPerRow * kDebugGlyphSide, kDebugGlyphSide,
            kDebugGlyphSide};
}

void UploadGlyphs() {
    constexpr PaletteRow kWhiteOnClear = {0, 0xFFFF};
    // This overwrites the start of the work buffer, so no loader may have data there at this
    // moment.
    const std::span<uint8_t> image = GetGraphics().WorkBuffer().first(kTextureSide * kTextureSide);
    std::ranges::fill(image, 0);
    for (int glyph = 0; glyph < kDebugGlyphCount; ++glyph) {
        const PixelRect cell = GlyphRect(glyph);
        for (int y = 0; y < cell.h; ++y) {
            for (int x = 0; x < cell.w; ++x) {
                image[(cell.y + y) * kTextureSide + cell.x + x] = IsDebugGlyphLit(glyph, x, y);
            }
        }
    }
    ResetLockedTexture();
    UploadIndexedCell({&font.texture, 1}, {.page = 0, .width = kTextureSide, .height = kTextureSide}, image,
                      kWhiteOnClear);
    UnlockCurrentTexture();
}

PixelRect FirstCell(int x, int y) {
    constexpr int kCenterX = kScreenWidth / 2;
    constexpr int kCenterY = kScreenHeight / 2;
    if (DebugTextSmall()) return {x, y, kDebugGlyphSide, kDebugGlyphSide};
    // A place 40 left of the centre moves to 50 left of it, and one 16 below the middle to 28
    // below kLargeCenterY. Columns 8 apart end up 10 apart, which is the large cell's width.
    return {ToInt((x - kCenterX) * kLargeSpreadX) + kCenterX, ToInt((y - kCenterY) * kLargeSpreadY) + kLargeCenterY,
            kLargeCellWidth, kLargeCellHeight};
}

}  // namespace

void InitDebugFont() {
    SetDebugTextSmall(false);
    ResetConsoleCounter();
    // Repeated calls reset the text state but keep the texture; ReleaseDebugFont clears the
    // pointer so that the next call makes a new one.
    if (font.texture != nullptr) return;
    font.texture = GetGraphics().textureMgr.Create(kTextureSide, kTextureSide, TextureFormat::A1R5G5B5);
    UploadGlyphs();
}

void ReleaseDebugFont() {
    GetGraphics().textureMgr.Release(font.texture);
    font.texture = nullptr;
}

void SetDebugTextSmall(bool small) {
    font.debugTextSmall = small;
}
bool DebugTextSmall() {
    return font.debugTextSmall;
}

void DrawDebugString(int x, int y, uint32_t color, std::string_view text) {
    PixelRect cell = FirstCell(x, y);
    for (const unsigned char byte : text.substr(0, text.find('\0'))) {
        // Bytes from 128 up wrap round to the ASCII glyphs: 0xC1 draws as 0x41.
        GetGraphics().PutSprite({font.texture, kTextureSide, cell, GlyphRect(byte % kDebugGlyphCount)}, color);
        cell.x += cell.w;
    }
}

void DebugPrintXY(int x, int y, const char* format, ...) {
    Line line;
    va_list arguments;
    va_start(arguments, format);
    // Longer text is cut to 128 characters, leaving room for the terminator.
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    DrawDebugString(x, y, TextColor(), line.data());
}

void ConsolePrintf(const char* format, ...) {
    Line& line = font.console.lines[font.console.counter % kConsoleLines];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    // Going from 32 back to 16 keeps the same ring position, as both are 0 modulo 16, and still
    // shows that the ring has wrapped.
    if (++font.console.counter == 2 * kConsoleLines) font.console.counter = kConsoleLines;
}

// `line` is a ring position from 0 to 15, not an age. The view points into the ring, so a later
// ConsolePrintf can change its text.
std::string_view GetConsoleLine(int line) {
    return font.console.lines[line].data();
}

void ResetConsoleCounter() {
    font.console.counter = 0;
}
