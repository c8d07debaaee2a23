/*
 * Spells out the expected paths from a few counts and naming patterns, and looks them up by exact
 * match. The list is built at the first lookup and not changed afterwards, so the pointers handed
 * out stay valid while the program runs. The checksum works a byte at a time through a table
 * computed at compile time.
 */
#include "base/manifest.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/file_loader.h"

namespace {

// Sprite pages by folder number. The array's length also sets how many folders are listed, here
// 25, from 00 to 24.
constexpr std::array kActPageCounts = {8, 5, 8, 5, 6, 8, 4, 4, 9, 9, 9, 7, 3, 1, 2, 1, 2, 2, 3, 2, 3, 3, 2, 3, 3};
constexpr int kBackgrounds = 13;
constexpr int kBackgroundPages = 6;
constexpr int kFontFiles = 8;

struct BitmapBank {
    const char* stem;
    int pages;
};
constexpr std::array<BitmapBank, 3> kBitmapBanks = {{
    {"FlashRom/bmp/bmp_bank", 7},
    {"FlashRom/bmp/bmp_bank_btl", 6},
    {"FlashRom/bmp/bmp_bank_demo", 9},
}};

std::vector<ManifestEntry> BuildManifest() {
    std::vector<ManifestEntry> rows;
    const auto add = [&rows](const std::string& path) { rows.push_back({.path = path}); };
    const auto addPages = [&add](const std::string& stem, int count) {
        // Pages count from 00, so six pages of the stem "FlashRom/BG/bg03/bg" end with
        // "bg_05.pk3".
        for (int page = 0; page < count; ++page)
            add(stem + '_' + TwoDigits(page) + ".pk3");
    };

    for (int act = 0; act < std::ssize(kActPageCounts); ++act) {
        const std::string folder = "FlashRom/act/" + TwoDigits(act);
        const std::string sprites = folder + "/bmp" + TwoDigits(act);
        add(folder + "/act_" + TwoDigits(act) + ".pk3");
        add(sprites + ".tbl");
        add(sprites + ".pal");
        addPages(sprites, kActPageCounts[act]);
    }
    for (int stage = 0; stage < kBackgrounds; ++stage) {
        addPages("FlashRom/BG/bg" + TwoDigits(stage) + "/bg", kBackgroundPages);
    }
    for (const BitmapBank& bank : kBitmapBanks) {
        add(std::string(bank.stem) + ".pal");
        add(std::string(bank.stem) + ".tbl");
        addPages(bank.stem, bank.pages);
    }
    // These numbers are not padded: "font0.bin" to "font7.bin".
    for (int font = 0; font < kFontFiles; ++font)
        add("FlashRom/font/font" + std::to_string(font) + ".bin");
    add("FlashRom/font/font_dat.tbl");
    return rows;
}

constexpr uint16_t kCrcPolynomial = 0x1021;
constexpr uint16_t kCrcStart = 0xFFFF;
constexpr uint16_t kCrcTopBit = 0x8000;

// Each entry is what one byte becomes after eight shifts. Byte 1 starts as 0x0100, reaches 0x8000
// after seven, and the eighth drops that bit and leaves 0x1021.
constexpr std::array<uint16_t, 256> kCrcTable = [] {
    std::array<uint16_t, 256> table{};
    for (size_t byte = 0; byte < table.size(); ++byte) {
        uint16_t crc = byte << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc << 1) ^ ((crc & kCrcTopBit) != 0 ? kCrcPolynomial : 0);
        table[byte] = crc;
    }
    return table;
}();

}  // namespace

const ManifestEntry* FindManifestEntry(std::string_view path) {
    // A local static is initialised once even if two threads arrive together, and later searches
    // only read it, so no lock is needed.
    static const std::vector<ManifestEntry> manifest = BuildManifest();
    const auto row = std::ranges::find(manifest, path, &ManifestEntry::path);
    return row != manifest.end() ? &*row : nullptr;
}

uint16_t Crc16(std::span<const uint8_t> bytes) {
    // Also the answer for an empty span.
    uint16_t crc = kCrcStart;
    for (const uint8_t byte : bytes)
        crc = kCrcTable[(crc >> 8) ^ byte] ^ (crc << 8);
    return crc;
}
