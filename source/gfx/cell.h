// A cell is one rectangle of a sprite bank. These are the records of a bank's table file, and their way into the
// textures of a pool.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gfx/game_graphics.h"

enum PageWindow { kWindow1, kWindow2, kWindow3, kPageWindowCount };
using WindowPages = std::array<int, kPageWindowCount>;

inline constexpr int kPaletteEntries = 256;
using PaletteRow = std::array<uint16_t, kPaletteEntries>;

struct CellRecord {
    static constexpr int32_t kEnd = -1;
    static constexpr int32_t kPlaceholder = -2;  // its pixels come with another record's page
    static constexpr uint16_t kDxt1Page = 0xFFFE;
    static constexpr uint16_t kSeparateTexture = 0xFFFF;
    static constexpr uint16_t kNoPage = 0xFFFF;  // lies outside every pool

    int32_t pixelOffset = kPlaceholder;
    uint16_t page = kNoPage;  // in the file a page of the bank; once loaded, a slot of the pool
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t format = 0;

    // The window that the format is uploaded to, if any.
    std::optional<PageWindow> FormatWindow() const;
    // Of an indexed cell.
    std::optional<int> PaletteRowIndex() const;
};

// The records before the end record. Nothing when there is no end record.
std::optional<std::vector<CellRecord>> ParseCellTable(std::span<const uint8_t> bytes);

// How many pages of each window the records of a file name.
WindowPages CountPages(std::span<const CellRecord> records);

// Turns the bank's page into a pool slot; `cursor` holds the pages that earlier banks took. False for a page that
// the pool cannot hold, which is then never uploaded or drawn.
bool RemapCellPage(CellRecord& record, const PoolShape& shape, const WindowPages& cursor);

// Uploads a remapped record from `pixels`, which start at its first byte. A record whose format belongs to another
// window is passed over. False when the record is damaged or its pixels are not all there.
bool UploadCell(std::span<Texture* const> pool, const PoolShape& shape, const CellRecord& record,
                std::span<const uint8_t> pixels, std::span<const PaletteRow> palettes);

// Each answers false, with nothing written, when the cell does not fit its page or its pixels run short.
bool UploadIndexedCell(std::span<Texture* const> pool, const CellRecord& record, std::span<const uint8_t> pixels,
                       const PaletteRow& palette);
bool UploadDirectCell(std::span<Texture* const> pool, const CellRecord& record, std::span<const uint8_t> pixels);
bool UploadDxt1Cell(std::span<Texture* const> pool, const CellRecord& record, std::span<const uint8_t> pixels);

// A page stays locked from one cell to the next. Call these before and after a series of uploads.
void ResetLockedTexture();
void UnlockCurrentTexture();
