/*
 * Loads sprite banks into the texture pools and finds, for a bank number, the pool and cells to
 * draw from. LoadBank picks a loader by kind; the loader reads the table and palettes, moves the
 * records to pool slots, uploads the pages and keeps the cells. Characters' file sets and bitmap
 * banks are packed behind a cursor, while the effect bank and the shared actors take a whole pool.
 * The banks object holds all of this, and SelectSpriteBank looks a number up through its slots.
 */
#include "gfx/banks.h"

#include <algorithm>

#include "base/file_loader.h"
#include "base/game_limits.h"
#include "base/trace.h"
#include "gfx/bank_files.h"

namespace {

// How many records and palette rows an area holds. A table's end record takes a place too.
struct AreaRoom {
    int records;
    int paletteRows;
};
constexpr AreaRoom kSideRoom = {1500, 32};
constexpr AreaRoom kEffectRoom = {300, 129};
constexpr AreaRoom kSharedActorRoom = {kSideRoom.records, kEffectRoom.paletteRows};
// Shared by all the resident banks: if the first keeps 4 records, the next table may have 7 at
// most, its end record included.
constexpr AreaRoom kCommonRoom = {11, 3};
constexpr AreaRoom kBmpRoom = {50, 128};
constexpr int kSpecialRecords = 10;

constexpr std::array kResidentBanks = {kBankChallenger, kBankCommon, kBankCmn0};

// The final boss has one look only, so its cells keep the formats of their file.
constexpr int kSingleColorChara = kBossChara;

// Says whether a set's cells take the side's palette row in place of the format read from their
// file.
enum class Recolor { UnlessSingleColor, Never, Always };
struct CharaFileSet {
    const char* suffix;
    Recolor recolor;
};
// The order fixes the cell numbers, as each set is placed behind the one before. The first set is
// required and the others are optional.
constexpr CharaFileSet kCharaFileSets[] = {
    {"", Recolor::UnlessSingleColor}, {"b", Recolor::UnlessSingleColor}, {"e", Recolor::Never}, {"p", Recolor::Always}};

// The kind decides where FindSpriteBank looks, while loadedKind is what LoadBank was last asked
// for under this number, even if that load failed. The record range is used for bitmap banks only.
struct BankSlot {
    int kind = kBankNotLoaded;
    int loadedKind = kBankNotLoaded;
    int firstRecord = 0;
    int recordCount = 0;
};

// Where the next bank or file set goes.
struct BankCursor {
    int record = 0;
    int paletteRow = 0;
    WindowPages pages{};
};

// The size of one of a character's file sets, measured from its files.
struct CharaBankRow {
    WindowPages pages{};
    int records = 0;
    int paletteRows = 0;
};

// The bitmap banks of one pool, packed one after another.
struct BmpArea {
    // The array is as large as the bigger of the two areas needs; the common area is held to its
    // smaller room when its tables are read.
    std::array<CellRecord, kBmpRoom.records> cells;
    BankCursor cursor;
};

struct BankState {
    std::array<BankSlot, kBankCount> slots;
    std::array<std::vector<CellRecord>, 2> sideCells;
    std::vector<CellRecord> effectCells;
    // Kept apart from the other bitmap banks, with its own cursor, so that rewinding theirs leaves
    // the resident banks in place.
    BmpArea common;
    BmpArea bitmaps;
    std::array<int, 2> sidePaletteRow{};
    bool sharedActorSprites = false;
    int sharedActorSide = 0;
    SpriteBank current;
    SpecialTextureSink specialSink = nullptr;
} banks;

bool IsBankId(int id) {
    return id >= 0 && id < kBankCount;
}
int SideIndex(int side) {
    return side != 0 ? 1 : 0;
}

void ClearTextures(std::span<Texture* const> textures) {
    std::ranges::for_each(textures, DXL_3D::ClearTexture);
}

// Each window is checked by itself: free pages in one cannot make up for a lack in another.
bool FitsPool(const WindowPages& taken, const WindowPages& more, const PoolShape& shape) {
    return taken[kWindow1] + more[kWindow1] <= shape.window1 && taken[kWindow2] + more[kWindow2] <= shape.window2 &&
           taken[kWindow3] + more[kWindow3] <= shape.window3;
}

// Gives the records their slots behind the cursor's pages. False when they do not fit there.
bool PlaceInPool(const std::string& stem, std::span<CellRecord> records, const PoolShape& shape,
                 const BankCursor& cursor) {
    // Checked before the first record is changed, so a refused table is never partly remapped.
    if (!FitsPool(cursor.pages, CountPages(records), shape)) {
        CmnTrace("%s.tbl: its pages do not fit the texture pool", stem.c_str());
        return false;
    }
    for (CellRecord& record : records) {
        RemapCellPage(record, shape, cursor.pages);
    }
    return true;
}

void Advance(BankCursor& cursor, int records, int paletteRows, const WindowPages& pages) {
    cursor.record += records;
    cursor.paletteRow += paletteRows;
    std::ranges::transform(cursor.pages, pages, cursor.pages.begin(), std::plus{});
}

// Nothing when the table is unusable: then the cell numbers of the later sets are unknown as well.
std::optional<CharaBankRow> LoadBankFileSet(const std::string& stem, int side, const BankCursor& cursor, bool recolor) {
    auto records = LoadCellTable(stem, kSideRoom.records - cursor.record);
    if (!records) return std::nullopt;
    CharaBankRow row = {CountPages(*records), static_cast<int>(records->size())};
    if (!PlaceInPool(stem, *records, kSidePoolShape, cursor)) return std::nullopt;
    if (recolor) {
        for (CellRecord& record : *records) {
            // Each side's cells name that side's own row. This comes after the pages are counted,
            // while the formats of the file still stand, and before the upload and the copy into
            // the side's cells.
            record.format = static_cast<uint16_t>(banks.sidePaletteRow[side]);
        }
    }
    // Without palettes the pages are not uploaded, but the cells are still stored below, so the
    // numbers of the later sets stay right.
    if (const auto palettes = LoadPalettes(stem, kSideRoom.paletteRows - cursor.paletteRow)) {
        row.paletteRows = static_cast<int>(palettes->size());
        UploadFromJoinedFiles(stem, *records, {GetGraphics().sidePools[side], kSidePoolShape, *palettes});
    }
    std::vector<CellRecord>& cells = banks.sideCells[side];
    // Cuts off the pixel-only records that the previous set left at the end. After a set of 100
    // records with 3 DXT1 pages the cursor stands at 97, and the new set starts there.
    cells.resize(cursor.record);
    cells.insert(cells.end(), records->begin(), records->end());
    return row;
}

void LoadCharaBanks(int side, int chara) {
    ClearTextures(GetGraphics().sidePools[side]);
    banks.sideCells[side].clear();
    BankCursor cursor;
    for (const CharaFileSet& set : kCharaFileSets) {
        const std::string stem = "FlashRom/act/chara/chara_" + TwoDigits(chara) + set.suffix;
        const bool isOptional = &set != kCharaFileSets;
        // The first set is tried even if its files are absent. An optional one is skipped only
        // when both its table and its palettes are missing.
        if (isOptional && !FileExists(stem + ".tbl") && !FileExists(stem + ".pal")) continue;
        const bool recolor =
            set.recolor == Recolor::Always || (set.recolor == Recolor::UnlessSingleColor && chara != kSingleColorChara);
        const std::optional<CharaBankRow> row = LoadBankFileSet(stem, side, cursor, recolor);
        if (!row) return;
        // The records that only carry the pixels of DXT1 pages come last, and give their places to the next set.
        Advance(cursor, std::max(row->records - row->pages[kWindow3], 0), row->paletteRows, row->pages);
    }
}

// A bank that has a pool to itself.
bool LoadWholePool(const std::string& stem, AreaRoom room, std::span<Texture* const> pool, const PoolShape& shape,
                   std::vector<CellRecord>& cells) {
    // Emptied first, so a failed load leaves a bank without cells rather than the old ones.
    cells.clear();
    auto records = LoadCellTable(stem, room.records);
    const auto palettes = records ? LoadPalettes(stem, room.paletteRows) : std::nullopt;
    if (!palettes) return false;
    cells = std::move(*records);
    for (CellRecord& record : cells) {
        // Nothing else shares this pool, so the pages are placed from its start.
        RemapCellPage(record, shape, {});
    }
    // Both files have been read by now; a failure above leaves the textures as they were.
    ClearTextures(pool);
    UploadFromJoinedFiles(stem, cells, {pool, shape, *palettes});
    return true;
}

bool LoadEffectBank() {
    return LoadWholePool("FlashRom/act/effect/effect_00_", kEffectRoom, GetGraphics().effectPool, kEffectPoolShape,
                         banks.effectCells);
}

bool LoadSharedActors(int side) {
    // Declares no window 3 pages, although the pool it fills is a side's. The load also replaces
    // that side's character cells.
    constexpr PoolShape kWithoutDxt1 = {kSidePoolShape.window1, kSidePoolShape.window2, 0};
    banks.sharedActorSide = side;
    return LoadWholePool("FlashRom/act/charas/charas_00_", kSharedActorRoom, GetGraphics().sidePools[side],
                         kWithoutDxt1, banks.sideCells[side]);
}

bool LoadBmpBank(int bank, BmpArea& area, AreaRoom room, std::span<Texture* const> pool, const PoolShape& shape) {
    const BmpBankInfo info = GetBmpBankInfo(bank);
    const std::string stem = "FlashRom/bmp/bmp_bank_" + info.name;
    BankCursor& cursor = area.cursor;
    auto records = LoadCellTable(stem, room.records - cursor.record);
    const auto palettes = records ? LoadPalettes(stem, room.paletteRows - cursor.paletteRow) : std::nullopt;
    if (!palettes) return false;
    const int recordCount = static_cast<int>(records->size());
    // The parsed table lacks its end record, which Records counts. Two window 1 pages and one DXT1
    // page make 2 + 2 + 1 = 5, so 4 parsed records are expected.
    if (recordCount + 1 != info.Records()) {
        CmnTrace("%s.tbl: it has %d records in place of %d", stem.c_str(), recordCount + 1, info.Records());
        return false;
    }
    const WindowPages pages = CountPages(*records);
    if (!PlaceInPool(stem, *records, shape, cursor)) return false;

    // A page that fails to load must not show what the last mode left in its slot.
    for (const CellRecord& record : *records) {
        if (record.page < pool.size()) DXL_3D::ClearTexture(pool[record.page]);
    }
    UploadFromSingleFiles(stem, *records, {pool, shape, *palettes});
    // Reached only after all checks have passed, so a refused bank changes neither the area nor
    // its cursor. The slot keeps the range by which the cells are found again.
    std::ranges::copy(*records, area.cells.begin() + cursor.record);
    banks.slots[bank].firstRecord = cursor.record;
    banks.slots[bank].recordCount = recordCount;
    Advance(cursor, recordCount, static_cast<int>(palettes->size()), pages);
    return true;
}

void LoadResidentBanks() {
    banks.common.cursor = {};
    for (const int bank : kResidentBanks) {
        // This also sets the record count to 0, so a resident bank that fails to load is found
        // with no cells.
        banks.slots[bank] = {.kind = kBankCommonSet};
        LoadBmpBank(bank, banks.common, kCommonRoom, GetGraphics().commonPool, kCommonPoolShape);
    }
}

void LoadModeBank(int bank) {
    if (bank > kLastBmpBank) return;
    // The kind is written only on success, because it is what makes FindSpriteBank look in the
    // bitmap area.
    if (LoadBmpBank(bank, banks.bitmaps, kBmpRoom, GetGraphics().bmpPool, kBmpPoolShape)) banks.slots[bank].kind = bank;
}

// The file holds one atlas, from which each special texture is cut.
void BuildSpecialTexture(const std::string& stem, std::span<const CellRecord> records) {
    constexpr PoolShape kAtlasOnly = {0, 0, 1};
    const auto found = std::ranges::find(records, CellRecord::kDxt1Page, &CellRecord::format);
    if (found == records.end()) return;
    CTextureMgr& textures = GetGraphics().textureMgr;
    // A copy, because the remapping below moves it into a pool of one page, while the table's own
    // records are still needed for the cuts.
    CellRecord atlasRecord = *found;
    Texture* atlas = textures.Create(atlasRecord.width, atlasRecord.height, TextureFormat::Dxt1);
    RemapCellPage(atlasRecord, kAtlasOnly, {});
    UploadFromJoinedFiles(stem, {&atlasRecord, 1}, {{&atlas, 1}, kAtlasOnly, {}});

    for (int index = 0; index < std::ssize(records); ++index) {
        const CellRecord& record = records[index];
        if (record.format != CellRecord::kSeparateTexture) continue;
        Texture* texture = textures.Create(record.width, record.height, TextureFormat::Dxt1);
        DXL_3D::CopySurface(texture, atlas, {record.x, record.y, record.width, record.height});
        // The sink receives the record's place in the table, not a running count, so skipped
        // records leave gaps in the numbers.
        if (banks.specialSink != nullptr) banks.specialSink(index, texture);
    }
    // Released only after the last cut, since every special texture is copied out of it.
    textures.Release(atlas);
}

bool LoadSpecialTextures() {
    const std::string stem = "FlashRom/tex/tex_bank_spl";
    const auto records = LoadCellTable(stem, kSpecialRecords);
    if (records) BuildSpecialTexture(stem, *records);
    return records.has_value();
}

SpriteBank SideBank(int id, int side) {
    // A side that was never loaded gives a bank with a number but no pool and no cells.
    if (side != kBankSide0 && side != kBankSide1) return {id};
    return {id, GetGraphics().sidePools[side], banks.sideCells[side]};
}

SpriteBank FindSpriteBank(int id) {
    if (!IsBankId(id)) return {id};
    const BankSlot& slot = banks.slots[id];
    const auto cellsIn = [&](const BmpArea& area) {
        return std::span(area.cells).subspan(slot.firstRecord, slot.recordCount);
    };
    switch (slot.kind) {
        case kBankSide0:
        // Uses the kind last loaded, so a number loaded with the other side's kind draws from that
        // side.
        case kBankSide1: return SideBank(id, slot.loadedKind);
        case kBankEffect:
            // While the shared actors are on, the effect number leads to the side pool that holds
            // them.
            if (SharedActorSprites()) return SideBank(id, SharedActorSide());
            return {id, GetGraphics().effectPool, banks.effectCells};
        case kBankCommonSet: return {id, GetGraphics().commonPool, cellsIn(banks.common)};
        case kBankSpecial:
        case kBankNotLoaded: return {id};
        default: return {id, GetGraphics().bmpPool, cellsIn(banks.bitmaps)};
    }
}

}  // namespace

int BankKind(int id) {
    return IsBankId(id) ? banks.slots[id].kind : kBankNotLoaded;
}

void ResetAllBanks() {
    SetSharedActorSprites(false);
    // The slots are reset before the loads, because loading the resident banks writes their kinds
    // and record ranges into them.
    ResetBankSlots("All Reset", true);
    for (const int bank : {kBankEffect, kBankCommonSet, kBankSpecial}) {
        LoadBankSync(bank);
    }
}

void ResetBankSlots(std::string_view /*label*/, bool all) {
    for (int id = 0; id < kBankCount; ++id) {
        BankSlot& slot = banks.slots[id];
        if (all) {
            // Numbers up to kBankCmn0 start with themselves as their kind, and all others as not
            // loaded.
            slot = {.kind = id <= kBankCmn0 ? id : kBankNotLoaded};
        } else if (id >= kFirstBmpBank && slot.kind != kBankCommonSet) {
            // Resident banks keep their slots here, since their pages and cells stay loaded
            // between modes.
            slot = {};
        }
    }
    // Goes with the slots: the next bitmap bank is packed from the start of the pool, over what
    // the forgotten banks left there.
    ResetBankCursor();
}

void ResetBankCursor() {
    banks.bitmaps.cursor = {};
}

bool LoadBank(int id, int kind, int arg, int side) {
    // Both numbers are checked, as the first indexes the slots and the second selects the loader.
    if (!IsBankId(id) || !IsBankId(kind)) return false;
    banks.slots[id].loadedKind = kind;
    switch (kind) {
        case kBankSide0:
        // Character, resident and other bitmap banks answer true whatever became of their files;
        // the effect, shared actor and special loads report their result.
        case kBankSide1: LoadCharaBanks(kind, arg); return true;
        case kBankEffect: return arg != 0 ? LoadSharedActors(SideIndex(side)) : LoadEffectBank();
        case kBankCommonSet: LoadResidentBanks(); return true;
        case kBankSpecial: return LoadSpecialTextures();
        default: LoadModeBank(kind); return true;
    }
}

void SetSidePaletteRow(int side, int row) {
    // Read while a character's cells are loaded, so set it before SetPlayerCharaBank; cells
    // already loaded keep their old row.
    banks.sidePaletteRow[SideIndex(side)] = row;
}
int SidePaletteRow(int side) {
    return banks.sidePaletteRow[SideIndex(side)];
}

bool SetPlayerCharaBank(int side, int chara, int /*color*/) {
    return LoadBankSync(SideIndex(side), SideIndex(side), chara, 0);
}

void SetSharedActorSprites(bool on) {
    // Changes only where the effect number is looked up. The actors themselves are loaded by
    // LoadBank with kBankEffect and an argument other than 0.
    banks.sharedActorSprites = on;
}
bool SharedActorSprites() {
    return banks.sharedActorSprites;
}
int SharedActorSide() {
    return banks.sharedActorSide;
}

const CellRecord* SpriteBank::Cell(int index) const {
    return index >= 0 && index < std::ssize(cells) ? &cells[index] : nullptr;
}

const Texture* SpriteBank::PageOf(const CellRecord& cell) const {
    // A bank without a pool answers null for every cell.
    return cell.page < pool.size() ? pool[cell.page] : nullptr;
}

const SpriteBank& SelectSpriteBank(int id) {
    // Each selection overwrites the same object, so a reference from an earlier call shows the new
    // bank. It holds views of the cells, so select again after a load has replaced them.
    return banks.current = FindSpriteBank(id);
}
const SpriteBank& GetCurrentSpriteBank() {
    return banks.current;
}

void SetSpecialTextureSink(SpecialTextureSink sink) {
    // Textures are handed over during the load of the special bank, so a sink set later gets
    // nothing until the next one.
    banks.specialSink = sink;
}
