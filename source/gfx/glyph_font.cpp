/*
 * Draws double-byte text from glyph bitmaps. LoadFont makes the page textures, reads the glyph
 * table and the palette, and uploads the page images in that palette; DrawFontChar then turns a
 * code into a glyph number, a page and a cell, and puts out one sprite. All of it shares the one
 * `font` object, so LoadFont has to run before the first character is drawn. The text colour is
 * shared too and holds for later characters until it is set again.
 */
#include <algorithm>
#include <array>

#include "base/byte_reader.h"
#include "base/file_loader.h"
#include "base/trace.h"
#include "gfx/argb.h"
#include "gfx/bank_files.h"
#include "gfx/brightness.h"
#include "gfx/font.h"

namespace {

constexpr int kFirstCode = 0x8140;
// The last code is 0xEB3F, since 0x8140 + 27136 = 0xEB40 is the first one past the table.
constexpr int kCodeCount = 27136;
constexpr int kGlyphPageSide = 512;
constexpr int kGlyphsPerRow = 21;
constexpr int kGlyphsPerPage = kGlyphsPerRow * kGlyphsPerRow;
constexpr int kPageFiles = 2;
constexpr int kPagesPerFile = 8;
constexpr size_t kPageBytes = kGlyphPageSide * kGlyphPageSide;

// The glyph number of each double-byte code from kFirstCode on.
using GlyphTable = std::array<uint16_t, kCodeCount>;

struct GlyphFont {
    std::array<Texture*, kPageFiles * kPagesPerFile> pages{};
    GlyphTable glyphTable{};
    uint32_t textColor = kArgbWhite;
} font;

using Loader = std::optional<size_t> (*)(std::string_view path, std::span<uint8_t> destination);

std::optional<size_t> LoadRawFile(std::string_view path, std::span<uint8_t> destination) {
    return LoadFile(path, destination);
}

// Empty unless the file gives exactly `size` bytes.
std::span<const uint8_t> LoadExactly(Loader load, const std::string& path, size_t size) {
    // The bytes lie in the shared work buffer, so a caller has to use up one result before it
    // loads the next.
    const std::span<uint8_t> bytes = GetGraphics().WorkBuffer().first(size);
    const std::optional<size_t> loaded = load(path, bytes);
    if (loaded && *loaded != size) CmnTrace("%s: the file is cut short", path.c_str());
    return loaded == size ? bytes : std::span<uint8_t>();
}

// A file that fails leaves zeros.
void LoadWords(const std::string& path, std::span<uint16_t> words) {
    ByteReader reader(LoadExactly(LoadRawFile, path, words.size_bytes()));
    std::ranges::generate(words, [&] { return reader.U16(); });
}

void LoadPageFile(int file, const PaletteRow& palette) {
    const std::string path = "FlashRom/font/font_" + TwoDigits(file) + ".pk3";
    ByteReader images(LoadExactly(LoadPackedFile, path, kPagesPerFile * kPageBytes));
    for (int image = 0; image < kPagesPerFile; ++image) {
        // Pages count on through the files: image 3 of file 1 is page 1 * 8 + 3 = 11.
        const CellRecord wholePage = {.page = static_cast<uint16_t>(file * kPagesPerFile + image),
                                      .width = kGlyphPageSide,
                                      .height = kGlyphPageSide};
        UploadIndexedCell(font.pages, wholePage, images.Bytes(kPageBytes), palette);
    }
}

}  // namespace

void SetTextColor(uint32_t argb) {
    font.textColor = argb;
}
uint32_t TextColor() {
    return font.textColor;
}
void ResetFontColor() {
    SetTextColor(kArgbWhite);
}

void LoadFont() {
    for (Texture*& page : font.pages) {
        page = GetGraphics().textureMgr.Create(kGlyphPageSide, kGlyphPageSide, TextureFormat::A1R5G5B5);
    }
    PaletteRow palette;
    LoadWords("FlashRom/font/font_dat.tbl", font.glyphTable);
    LoadWords("FlashRom/font/font.pal", palette);
    ResetLockedTexture();
    for (int file = 0; file < kPageFiles; ++file) {
        LoadPageFile(file, palette);
    }
    UnlockCurrentTexture();
    ResetFontColor();
}

void DrawFontChar(int code, int x, int y) {
    if (code < kFirstCode || code >= kFirstCode + kCodeCount) return;
    const int glyph = font.glyphTable[code - kFirstCode];
    // Glyph 500 lies on page 500 / 441 = 1 in cell 59, which is row 59 / 21 = 2 and column 59 % 21
    // = 17.
    const size_t page = glyph / kGlyphsPerPage;
    const int cell = glyph % kGlyphsPerPage;
    // The table's 16-bit numbers can reach past the last page: 16 pages hold glyphs 0 to 7055.
    if (page >= font.pages.size()) return;
    const PixelRect source = {cell % kGlyphsPerRow * kGlyphSize, cell / kGlyphsPerRow * kGlyphSize, kGlyphSize,
                              kGlyphSize};
    GetGraphics().PutSprite({font.pages[page], kGlyphPageSide, {x, y, kGlyphSize, kGlyphSize}, source},
                            ApplyBrightness(font.textColor));
}
