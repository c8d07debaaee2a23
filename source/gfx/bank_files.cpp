/*
 * Reads a sprite bank from disk and sends its pages to textures. The table and palette loaders
 * read a whole file into a buffer sized by the room left, and answer nothing if it is unusable.
 * The two upload functions unpack page files into the shared graphics work buffer and pass each
 * record's pixels to UploadCell, between ResetLockedTexture and UnlockCurrentTexture. They report
 * bad cells but return no status, so cells that did upload stay in place.
 */
#include "gfx/bank_files.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/file_loader.h"
#include "base/trace.h"

namespace {

// Pixel offsets count as if each page file filled a block of this size: offset 0x280000 is byte
// 0x80000 of file 1.
constexpr size_t kPageFileBytes = 0x200000;
constexpr size_t kRecordBytes = 16;
constexpr int kDxt1PagesPerFile = 4;

std::string PageFilePath(const std::string& stem, size_t number) {
    return stem + "_" + TwoDigits(static_cast<int>(number)) + ".pk3";
}

// The bytes from `offset` on; none when that lies outside them.
std::span<const uint8_t> From(std::span<const uint8_t> bytes, int64_t offset) {
    // The offset is signed, so a record that points before its file gives a negative number and an
    // empty span.
    return offset >= 0 && offset <= std::ssize(bytes) ? bytes.subspan(offset) : std::span<const uint8_t>();
}

void ReportBadCells(const std::string& stem, size_t file) {
    CmnTrace("%s: missing, short, or not what %s.tbl describes", PageFilePath(stem, file).c_str(), stem.c_str());
}

}  // namespace

std::optional<std::vector<CellRecord>> LoadCellTable(const std::string& stem, int room) {
    const std::string path = stem + ".tbl";
    // Clamped before the multiplication, because a negative room would turn into a huge unsigned
    // size. A room of 11 gives 176 bytes.
    std::vector<uint8_t> bytes(std::max(room, 0) * kRecordBytes);
    const std::optional<size_t> size = LoadFile(path, bytes);
    if (!size) return std::nullopt;
    auto records = ParseCellTable(std::span(bytes).first(*size));
    if (!records) CmnTrace("%s: the table has no end", path.c_str());
    return records;
}

std::optional<std::vector<PaletteRow>> LoadPalettes(const std::string& stem, int room) {
    const std::string path = stem + ".pal";
    std::vector<uint8_t> bytes(std::max(room, 0) * sizeof(PaletteRow));
    const std::optional<size_t> size = LoadFile(path, bytes);
    if (!size) return std::nullopt;
    if (*size % sizeof(PaletteRow) != 0) {
        CmnTrace("%s: the last row is cut short", path.c_str());
        return std::nullopt;
    }
    // The row count comes from the size of the file, not of the buffer, so the unused bytes behind
    // the data never become rows.
    std::vector<PaletteRow> rows(*size / sizeof(PaletteRow));
    ByteReader reader(bytes);
    for (PaletteRow& row : rows) {
        std::ranges::generate(row, [&] { return reader.U16(); });
    }
    return rows;
}

void UploadFromJoinedFiles(const std::string& stem, std::span<const CellRecord> records, const UploadTarget& target) {
    const std::span<uint8_t> buffer = GetGraphics().WorkBuffer();
    size_t filled = 0;
    bool reported = false;
    // A short file ends the series too: whatever followed it would lie behind stale bytes.
    for (size_t file = 0; filled >= file * kPageFileBytes && FileExists(PageFilePath(stem, file)); ++file) {
        const auto size = LoadPackedFile(PageFilePath(stem, file), buffer.subspan(file * kPageFileBytes));
        // A file that fails to load counts as reported, so its missing cells do not add a second
        // line. It also leaves filled at the start of its block, which ends the loop.
        reported = !size;
        filled = file * kPageFileBytes + size.value_or(0);
    }

    ResetLockedTexture();
    for (const CellRecord& record : records) {
        if (record.pixelOffset == CellRecord::kPlaceholder) continue;
        // Only the filled part is offered, so a record that points beyond it gets no pixels
        // instead of old buffer contents.
        const auto pixels = From(buffer.first(filled), record.pixelOffset);
        if (UploadCell(target.pool, target.shape, record, pixels, target.palettes) || reported) continue;
        // The division names the file in which the data stops: 0x300000 bytes point to file 1, and
        // two full files to the absent file 2.
        ReportBadCells(stem, filled / kPageFileBytes);
        reported = true;
    }
    UnlockCurrentTexture();
}

void UploadFromSingleFiles(const std::string& stem, std::span<const CellRecord> records, const UploadTarget& target) {
    const std::span<uint8_t> buffer = GetGraphics().WorkBuffer();
    ResetLockedTexture();
    for (size_t next = 0, file = 0; next < records.size();) {
        // A placeholder uses up a record but no page file, so the two counters advance separately.
        if (records[next].pixelOffset == CellRecord::kPlaceholder) {
            ++next;
            continue;
        }
        const std::optional<size_t> size = LoadPackedFile(PageFilePath(stem, file), buffer);
        if (!size) break;
        // The first record of a group decides how many records share the file.
        const size_t inFile = records[next].FormatWindow() == kWindow3 ? kDxt1PagesPerFile : 1;
        bool intact = true;
        for (const size_t end = std::min(next + inFile, records.size()); next < end; ++next) {
            // The buffer holds one file only, so the start of that file's block is taken off the
            // offset.
            const auto pixels = From(buffer.first(*size), records[next].pixelOffset - int64_t(file * kPageFileBytes));
            intact &= UploadCell(target.pool, target.shape, records[next], pixels, target.palettes);
        }
        if (!intact) ReportBadCells(stem, file);
        ++file;
    }
    UnlockCurrentTexture();
}
