// The tables that follow from the screen descriptions.
#pragma once

#include <array>

#include "content/screens/screen_book.h"
#include "gfx/screen_content.h"

namespace content {

// Where one picture of a series lies. A bank's DXT1 pages are numbered after its others.
struct PagedPicture {
    int series;
    int index;
    PagePlace place;
};

struct BankContents {
    BmpBankPages pages;
    std::vector<PagedPicture> pictures;
};

struct ScreenTables {
    std::vector<PatternRecord> patterns;
    std::vector<LayoutElement> layout;
    std::array<BankContents, kBankCount> banks;
};

// Throws std::logic_error, naming the fault, when runs or pinned patterns overlap or something does not fit.
ScreenTables DeriveTables(const ScreenBook& book);

// The whole game's screens.
const ScreenBook& GetScreenBook();
const ScreenTables& GetScreenTables();

}  // namespace content
