// Reads the three kinds of file that make a sprite bank. Each failure is reported in one line that names the file.
#pragma once

#include <string>

#include "gfx/cell.h"

// `stem` is the path without ".tbl", ".pal" or "_NN.pk3". `room` is how many records or rows are still free.
std::optional<std::vector<CellRecord>> LoadCellTable(const std::string& stem, int room);
std::optional<std::vector<PaletteRow>> LoadPalettes(const std::string& stem, int room);

// The pool that a bank's records are uploaded to, and the bank's own palette rows.
struct UploadTarget {
    std::span<Texture* const> pool;
    PoolShape shape;
    std::span<const PaletteRow> palettes;
};

// Unpacks all the page files end to end, then uploads the records.
void UploadFromJoinedFiles(const std::string& stem, std::span<const CellRecord> records, const UploadTarget& target);

// Unpacks the page files one at a time: a file for each 16-bit page, and for every four DXT1 pages.
void UploadFromSingleFiles(const std::string& stem, std::span<const CellRecord> records, const UploadTarget& target);
