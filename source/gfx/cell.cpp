/*
 * Turns a bank's table and pixel bytes into texels of a pool. Records are parsed, their pages
 * counted, then remapped from the bank's numbering to pool slots; this must precede UploadCell,
 * which reads the page as a slot and picks an uploader by format. The indexed and direct uploaders
 * share the page held in `locked`, so neighbouring cells on one page lock it once. The DXT1
 * uploader locks for itself.
 */
#include "gfx/cell.h"

#include <algorithm>

#include "base/byte_reader.h"

namespace {

// In a file, pages 0 to 255 belong to window 1, 256 to 319 to window 2 and 320 to 383 to window 3.
constexpr WindowPages kFirstFilePage = {0, 256, 320};
constexpr int kFirstInvalidPage = 384;
constexpr uint16_t kWindow2Bit = 0x8000;
constexpr uint16_t kLastWindow2Format = 0xBFFF;
constexpr uint16_t kPaletteRowMask = 0x3FFF;
constexpr uint16_t kDirectColor = 0x3FFF;
constexpr size_t kIndexRowAlignment = 4;
constexpr size_t kDxt1HeaderBytes = 128;

struct LockedPage {
    Texture* texture = nullptr;
    std::span<uint16_t> texels;
} locked;

WindowPages SizesOf(const PoolShape& shape) {
    return {shape.window1, shape.window2, shape.window3};
}
WindowPages FirstSlotsOf(const PoolShape& shape) {
    return {0, shape.window1, shape.window1 + shape.window2};
}

Texture* PageOf(std::span<Texture* const> pool, const CellRecord& record) {
    return record.page < pool.size() ? pool[record.page] : nullptr;
}

// Locks the record's page, provided that the cell lies on it.
bool LockPageOf(std::span<Texture* const> pool, const CellRecord& record) {
    Texture* page = PageOf(pool, record);
    // DXT1 pages are refused because the callers write single 16-bit texels, while DXT1 stores
    // compressed blocks.
    if (page == nullptr || page->Format() == TextureFormat::Dxt1) return false;
    if (record.x + record.width > page->Width() || record.y + record.height > page->Height()) return false;
    if (page != locked.texture) locked = {page, page->LockTexels()};
    return true;
}

uint16_t* LockedRow(const CellRecord& record, int row) {
    return locked.texels.data() + static_cast<size_t>(record.y + row) * locked.texture->Width() + record.x;
}

}  // namespace

std::optional<PageWindow> CellRecord::FormatWindow() const {
    if (format < kWindow2Bit) return kWindow1;
    if (format <= kLastWindow2Format) return kWindow2;
    if (format == kDxt1Page) return kWindow3;
    return std::nullopt;
}

// The low 14 bits are the row: 0x8005 is row 5, in window 2. All 14 set means direct colour, as in
// 0x3FFF, 0x7FFF and 0xBFFF.
std::optional<int> CellRecord::PaletteRowIndex() const {
    const int row = format & kPaletteRowMask;
    if (format > kLastWindow2Format || row == kDirectColor) return std::nullopt;
    return row;
}

std::optional<std::vector<CellRecord>> ParseCellTable(std::span<const uint8_t> bytes) {
    std::vector<CellRecord> records;
    ByteReader reader(bytes);
    while (true) {
        const CellRecord record = {reader.I32(), reader.U16(), reader.U16(), reader.U16(),
                                   reader.U16(), reader.U16(), reader.U16()};
        // An end record that is cut short also gives nothing, since this test comes before the one
        // for kEnd.
        if (!reader.Ok()) return std::nullopt;
        if (record.pixelOffset == CellRecord::kEnd) return records;
        records.push_back(record);
    }
}

WindowPages CountPages(std::span<const CellRecord> records) {
    WindowPages counts{};
    for (const CellRecord& record : records) {
        if (record.page >= kFirstInvalidPage) continue;
        // For page 258, upper_bound stops at 320, so the window is index 1 and its count rises to
        // at least 258 - 256 + 1 = 3.
        const auto window = std::ranges::upper_bound(kFirstFilePage, record.page) - kFirstFilePage.begin() - 1;
        counts[window] = std::max(counts[window], record.page - kFirstFilePage[window] + 1);
    }
    return counts;
}

bool RemapCellPage(CellRecord& record, const PoolShape& shape, const WindowPages& cursor) {
    const WindowPages sizes = SizesOf(shape);
    // The highest window goes first, and one of size 0 hands the page down. In a pool of {10, 0,
    // 0}, page 330 lands in window 1 at 330 % 10 = 0 plus the cursor. In {0, 1, 10}, page 5 finds
    // no window and becomes kNoPage.
    for (const PageWindow window : {kWindow3, kWindow2, kWindow1}) {
        const int page = record.page - kFirstFilePage[window];
        if (record.page >= kFirstInvalidPage || page < 0 || sizes[window] == 0) continue;
        record.page = static_cast<uint16_t>(FirstSlotsOf(shape)[window] + cursor[window] + page % sizes[window]);
        return true;
    }
    record.page = CellRecord::kNoPage;
    return false;
}

bool UploadCell(std::span<Texture* const> pool, const PoolShape& shape, const CellRecord& record,
                std::span<const uint8_t> pixels, std::span<const PaletteRow> palettes) {
    const std::optional<PageWindow> window = record.FormatWindow();
    if (!window) return true;
    const int pageInWindow = record.page - FirstSlotsOf(shape)[*window];
    // A record whose page could not be remapped also ends here, and counts as success.
    if (pageInWindow < 0 || pageInWindow >= SizesOf(shape)[*window]) return true;

    if (*window == kWindow3) return UploadDxt1Cell(pool, record, pixels);
    const std::optional<int> row = record.PaletteRowIndex();
    if (!row) return UploadDirectCell(pool, record, pixels);
    return *row < std::ssize(palettes) && UploadIndexedCell(pool, record, pixels, palettes[*row]);
}

bool UploadIndexedCell(std::span<Texture* const> pool, const CellRecord& record, std::span<const uint8_t> pixels,
                       const PaletteRow& palette) {
    // Rows are padded to 4 bytes: a cell 5 wide takes 8 bytes a row, of which 5 are read.
    const size_t pitch = (record.width + kIndexRowAlignment - 1) / kIndexRowAlignment * kIndexRowAlignment;
    if (pixels.size() < pitch * record.height || !LockPageOf(pool, record)) return false;
    for (int row = 0; row < record.height; ++row) {
        uint16_t* texel = LockedRow(record, row);
        for (const uint8_t index : pixels.subspan(row * pitch, record.width)) {
            // Index 0 leaves the texel as it was, so earlier contents show through.
            if (index != 0) *texel = palette[index];
            ++texel;
        }
    }
    return true;
}

bool UploadDirectCell(std::span<Texture* const> pool, const CellRecord& record, std::span<const uint8_t> pixels) {
    const size_t pitch = record.width * sizeof(uint16_t);
    if (pixels.size() < pitch * record.height || !LockPageOf(pool, record)) return false;
    for (int row = 0; row < record.height; ++row) {
        uint16_t* texels = LockedRow(record, row);
        const uint8_t* bytes = pixels.data() + row * pitch;
        for (size_t x = 0; x < record.width; ++x) {
            texels[x] = static_cast<uint16_t>(bytes[2 * x] | bytes[2 * x + 1] << 8);
        }
    }
    return true;
}

bool UploadDxt1Cell(std::span<Texture* const> pool, const CellRecord& record, std::span<const uint8_t> pixels) {
    Texture* page = PageOf(pool, record);
    if (page == nullptr || page->Format() != TextureFormat::Dxt1) return false;
    // A zero size stands for the whole page. The record's x and y are not used: blocks are written
    // from the page's top left corner.
    const int width = record.width != 0 ? record.width : page->Width();
    const int height = record.height != 0 ? record.height : page->Height();
    const size_t pitch = width / Texture::kDxt1BlockSide * Texture::kDxt1BlockBytes;
    const size_t blockRows = height / Texture::kDxt1BlockSide;
    if (width > page->Width() || height > page->Height()) return false;
    if (pixels.size() < kDxt1HeaderBytes + pitch * blockRows) return false;

    const std::span<uint8_t> blocks = page->Lock();
    for (size_t row = 0; row < blockRows; ++row) {
        std::ranges::copy(pixels.subspan(kDxt1HeaderBytes + row * pitch, pitch), blocks.data() + row * page->Pitch());
    }
    return true;
}

void ResetLockedTexture() {
    // Pages are compared by address alone, so without this a new texture at the old address would
    // be written through the old span.
    locked = {};
}

// Textures live in main memory and the device notices a change by itself, so letting go is all there is to do.
void UnlockCurrentTexture() {
    ResetLockedTexture();
}
