/*
 * Turns the screen book into the tables that the game reads. Every series first gets its pattern
 * numbers, then each bank's pictures are packed onto pages, the page counts are checked against
 * what each mode can hold, and the runs are written out as layout elements. Numbering must come
 * first, because both the packing and the runs look pictures up by pattern number. The result is
 * built once on first use, and the accessors at the end return from that one copy.
 */
#include "content/screens/screen_tables.h"

#include <algorithm>
#include <stdexcept>

#include "gfx/game_graphics.h"

namespace content {
namespace {

constexpr int kGutter = 2;  // keeps filtering from reaching a neighbour
constexpr int kDxt1Alignment = 4;
constexpr int kBmpAreaRecords = 50;
// Cannot be mistaken for an owner, since series indices and the accepted starts of runs are never
// negative.
constexpr int kFree = -1;

// The banks that one mode holds at the same time, with so many character banks of one family.
struct ModeBanks {
    const char* mode;
    std::vector<int> banks;
    int firstCharaBank = kBankChr0Chara;
    // At 0 the character banks add nothing, whatever firstCharaBank says.
    int charaBanks = 0;
};

const std::vector<ModeBanks>& Modes() {
    static const std::vector<ModeBanks> modes = {
        {"title", {kBankTitle0, kBankWarning, kBankAqv2, kBankSymbol}, kBankChr0Chara, 4},
        {"select", {kBankSelect0}},
        {"loading", {kBankLoading, kBankStage}, kBankLoadingChara, 2},
        {"battle", {kBankBattle, kBankChr1, kBankAqv1}, kBankChr1Chara, 2},
        {"winner", {kBankChr0, kBankWinner0, kBankWinner1}, kBankChr0Chara, 1},
        {"game over", {kBankChr0, kBankContinue, kBankGameOver, kBankSymbol}, kBankChr0Chara, 1},
        {"staff roll", {kBankEnding, kBankStaffRoll}},
        {"opening scene", {kBankChr0, kBankOpeningDemo}, kBankChr0Chara, 3},
        {"cut-scene", {kBankChr0, kBankEvent}, kBankChr0Chara, 3},
        {"ending scene", {kBankChr0, kBankEnding}, kBankChr0Chara, 3},
    };
    return modes;
}

[[noreturn]] void Fail(const std::string& fault) {
    throw std::logic_error("screens: " + fault);
}

// Answers each series' first pattern number.
std::vector<int> NumberPatterns(const ScreenBook& book) {
    std::vector<int> owners(kPatternCount, kFree);
    std::vector<int> firsts(book.pictures.size());
    // Pinned series claim their numbers first, and the others fill the gaps around them. With one
    // picture pinned at 3 and nothing else placed, a free series of four skips 0 to 2 and starts
    // at 4.
    for (const bool pinned : {true, false}) {
        for (int i = 0; i < std::ssize(book.pictures); ++i) {
            const PictureSeries& series = book.pictures[i];
            if (series.pinnedPattern.has_value() != pinned) continue;
            const int first = pinned
                                  ? *series.pinnedPattern
                                  : std::search_n(owners.begin(), owners.end(), series.count, kFree) - owners.begin();
            // When no gap is long enough, the search answers kPatternCount, which this catches
            // too. It must stand before subspan, whose range has to lie inside the table.
            if (first < 0 || first + series.count > kPatternCount)
                Fail("no pattern numbers are left for " + series.name);
            for (int& owner : std::span(owners).subspan(first, series.count)) {
                // Only pinned series can clash here, as the search returns numbers that are all
                // free.
                if (owner != kFree) Fail(series.name + " takes a pattern number of " + book.pictures[owner].name);
                owner = i;
            }
            firsts[i] = first;
        }
    }
    return firsts;
}

// Adds the bank's plain or compressed pictures behind its pages so far, and answers how many pages they take.
int PackPages(const ScreenBook& book, int bank, bool compressed, BankContents& contents) {
    std::vector<PixelSize> sizes;
    // The bank's plain pictures may already be listed, so this call's entries start here and run
    // parallel to sizes.
    const size_t firstPicture = contents.pictures.size();
    for (int i = 0; i < std::ssize(book.pictures); ++i) {
        const PictureSeries& series = book.pictures[i];
        if (series.bank != bank || series.isCompressed != compressed) continue;
        for (int index = 0; index < series.count; ++index) {
            sizes.push_back(series.size);
            contents.pictures.push_back({i, index});
        }
    }
    // DXT1 stores blocks of 4 by 4 pixels, hence the coarser alignment.
    const Packing packing = PackRectangles(sizes, kPageSide, kGutter, compressed ? kDxt1Alignment : 1);
    for (size_t i = 0; i < sizes.size(); ++i) {
        PagePlace& place = contents.pictures[firstPicture + i].place = packing.places[i];
        // During the plain call window1 is still 0. During the compressed one it holds the plain
        // page count, so with 3 plain pages the first compressed page becomes page 3.
        place.page += contents.pages.window1;
    }
    return packing.pageCount;
}

void PackBanks(const ScreenBook& book, std::span<const int> firstPatterns, ScreenTables& tables) {
    int firstTexture = 0;
    for (int bank = kFirstBmpBank; bank <= kLastBmpBank; ++bank) {
        BankContents& contents = tables.banks[bank];
        // The plain pages must be packed and counted first, because the second call numbers its
        // pages after them.
        contents.pages.window1 = PackPages(book, bank, false, contents);
        contents.pages.window3 = PackPages(book, bank, true, contents);
        for (const auto& [series, index, place] : contents.pictures) {
            const PixelSize size = book.pictures[series].size;
            // Right and bottom lie just past the picture: one of 96 by 72 placed at 2, 2 ends at
            // 98, 74. Texture ids run on from bank to bank, so after a first bank of 3 plain pages
            // and 1 compressed page the next bank starts at 4.
            tables.patterns[firstPatterns[series] + index] = {
                static_cast<int16_t>(firstTexture + place.page), static_cast<int16_t>(place.x),
                static_cast<int16_t>(place.y), static_cast<int16_t>(place.x + size.width),
                static_cast<int16_t>(place.y + size.height)};
        }
        firstTexture += contents.pages.window1 + contents.pages.window3;
    }
    if (firstTexture > kTextureIdCount)
        Fail(std::to_string(firstTexture) + " pages are more than there are texture ids");
}

void CheckFit(const ScreenTables& tables, const ModeBanks& mode, const PoolShape& pool) {
    BmpBankPages total;
    for (int chara = 0; chara < kBanksPerCharaFamily; ++chara) {
        const BmpBankPages pages = tables.banks[mode.firstCharaBank + chara].pages;
        // Assumes the heaviest character in every slot, as players may pick the same one. The two
        // maxima may come from different characters.
        total = {std::max(total.window1, pages.window1 * mode.charaBanks),
                 std::max(total.window3, pages.window3 * mode.charaBanks)};
    }
    for (const int bank : mode.banks) {
        total.window1 += tables.banks[bank].pages.window1;
        total.window3 += tables.banks[bank].pages.window3;
    }
    if (total.window1 > pool.window1 || total.window3 > pool.window3 ||
        total.window1 + 2 * total.window3 >= kBmpAreaRecords) {
        Fail(std::string("the ") + mode.mode + " banks are overfull, with " + std::to_string(total.window1) +
             " pages and " + std::to_string(total.window3) + " compressed pages");
    }
}

void LayOutRuns(const ScreenBook& book, std::span<const int> firstPatterns, std::vector<LayoutElement>& layout) {
    std::vector<int> owners(kLayoutElementCount, kFree);
    for (const auto& [first, elements] : book.runs) {
        const std::string name = "run " + std::to_string(first);
        // The slot after the last element belongs to the run as well and is left as constructed.
        // Three elements from 10 on occupy 10 to 13, and the next run may start at 14.
        const int endMarker = first + static_cast<int>(elements.size());
        if (first < 0 || endMarker >= kLayoutElementCount) Fail(name + " lies outside the table");
        for (int index = first; index <= endMarker; ++index) {
            if (owners[index] != kFree) Fail(name + " overlaps run " + std::to_string(owners[index]));
            owners[index] = first;
        }
        for (size_t k = 0; k < elements.size(); ++k) {
            const Picture picture = elements[k].picture;
            LayoutElement& element = layout[first + k] = elements[k].layout;
            // The copied layout gets its pattern only here, where the handle's series and
            // sub-index become a number.
            element.pattern = picture.series < 0 ? LayoutElement::kSkipped
                                                 : static_cast<int16_t>(firstPatterns[picture.series] + picture.index);
        }
    }
}

}  // namespace

ScreenTables DeriveTables(const ScreenBook& book) {
    ScreenTables tables{.patterns = std::vector<PatternRecord>(kPatternCount),
                        .layout = std::vector<LayoutElement>(kLayoutElementCount)};
    const std::vector<int> firstPatterns = NumberPatterns(book);
    PackBanks(book, firstPatterns, tables);
    CheckFit(tables, {"resident", {kBankChallenger, kBankCommon, kBankCmn0}}, kCommonPoolShape);
    for (const ModeBanks& mode : Modes()) {
        CheckFit(tables, mode, kBmpPoolShape);
    }
    LayOutRuns(book, firstPatterns, tables.layout);
    return tables;
}

const ScreenTables& GetScreenTables() {
    // If deriving throws, nothing is kept and the next call tries again.
    static const ScreenTables tables = DeriveTables(GetScreenBook());
    return tables;
}

}  // namespace content

std::span<const PatternRecord, kPatternCount> GetPatternTable() {
    // The view stays valid because the tables are static, and DeriveTables gave the vector exactly
    // this length.
    return std::span(content::GetScreenTables().patterns).first<kPatternCount>();
}

std::span<const LayoutElement, kLayoutElementCount> GetAuthoredLayout() {
    return std::span(content::GetScreenTables().layout).first<kLayoutElementCount>();
}

BmpBankPages GetBmpBankPages(int bank) {
    // A bank number outside the array throws std::out_of_range.
    return content::GetScreenTables().banks.at(bank).pages;
}
