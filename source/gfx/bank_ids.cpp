/*
 * Translates bank numbers into file names, page counts and texture ids. A character's bank has no
 * name of its own: it is derived from the family bank that precedes it, and FindCharaBank does the
 * same sum the other way round. Texture ids are indexes into a directory that is built once by
 * walking the bitmap banks in order, so a change to any bank's page count shifts the ids of all
 * banks after it.
 */
#include "gfx/bank_ids.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/file_loader.h"
#include "gfx/screen_content.h"

namespace {

struct NamedBank {
    BankId id;
    const char* name;
};

// Must stay sorted by id, because BmpBankName searches it by halves.
constexpr NamedBank kNamedBanks[] = {
    {kBankCmn0, "cmn0"},      {kBankChr0, "chr0"},     {kBankChr1, "chr1"},           {kBankWarning, "war"},
    {kBankLog, "log"},        {kBankTitle0, "ttl0"},   {kBankTitle1, "ttl1"},         {kBankSelect0, "csel0"},
    {kBankSelect1, "csel1"},  {kBankSelect2, "csel2"}, {kBankLoading, "ld"},          {kBankBattle, "btl"},
    {kBankChallenger, "clg"}, {kBankWinner0, "win0"},  {kBankWinner1, "win1"},        {kBankContinue, "cnt"},
    {kBankGameOver, "ovr"},   {kBankClear, "clr"},     {kBankEnding, "end"},          {kBankEvent, "evt"},
    {kBankStaffRoll, "stf"},  {kBankAqv0, "aqv0"},     {kBankAqv1, "aqv1"},           {kBankAqv2, "aqv2"},
    {kBankStage, "stg"},      {kBankSymbol, "symbol"}, {kBankOpeningDemo, "op_demo"}, {kBankCommon, "common"},
};

// Each is followed by its character banks.
constexpr std::array kCharaFamilies = {kBankChr0, kBankChr1, kBankLoading};

std::vector<TextureEntry> BuildTextureDirectory() {
    std::vector<TextureEntry> directory;
    for (int bank = kFirstBmpBank; bank <= kLastBmpBank; ++bank) {
        const BmpBankPages pages = GetBmpBankPages(bank);
        // One entry for each page to draw from: two window 1 pages and three window 3 pages give
        // records 0 to 4. The records that only hold pixels get none.
        for (int record = 0; record < pages.window1 + pages.window3; ++record) {
            directory.push_back({bank, record});
        }
    }
    return directory;
}

}  // namespace

std::string BmpBankName(int bank) {
    // Finds the last named bank at or below the number. Bank 40 finds kBankChr1 at 36, and 40 - 36
    // - 1 makes it character 3. A number below the first entry would step off the front of the
    // table.
    const NamedBank& named = *(std::ranges::upper_bound(kNamedBanks, bank, {}, &NamedBank::id) - 1);
    if (named.id == bank) return named.name;
    const int chara = bank - named.id - 1;
    return std::string(named.name) + "_chara" + TwoDigits(chara);
}

BmpBankInfo GetBmpBankInfo(int bank) {
    const BmpBankPages pages = GetBmpBankPages(bank);
    return {BmpBankName(bank), pages.window1, pages.window3};
}

int FindCharaBank(int bank, int chara) {
    const bool hasCharaBanks = std::ranges::count(kCharaFamilies, bank) != 0;
    return hasCharaBanks && chara >= 0 && chara < kBanksPerCharaFamily ? bank + 1 + chara : bank;
}

std::span<const TextureEntry> TextureDirectory() {
    // Built on the first call and not changed afterwards, so the spans handed out stay valid.
    static const std::vector<TextureEntry> directory = BuildTextureDirectory();
    return directory;
}

std::optional<TextureEntry> FindTextureEntry(int textureId) {
    const std::span<const TextureEntry> directory = TextureDirectory();
    if (textureId < 0 || textureId >= std::ssize(directory)) return std::nullopt;
    return directory[textureId];
}
