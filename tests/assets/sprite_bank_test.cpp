// Banks go through the builder's writers and come back through the game's loaders, whole or damaged.
#include <algorithm>
#include <random>

#include "base/file_loader.h"
#include "tests/support/screen_test.h"
#include "tools/assets/formats/pk3_packer.h"
#include "tools/assets/formats/sprite_set.h"

namespace {

using assets::Bytes;
using assets::PageKind;
using content::Image;

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;
// One alpha bit above five bits a colour: opaque red is 0x8000 | 31 << 10.
constexpr uint16_t kRedTexel = 0xFC00;
constexpr uint16_t kBlueTexel = 0x801F;
constexpr int kChara = 28;  // reserved, so that no built file is in the way
const std::string kStem = "act/chara/chara_28";

// A DXT1 block holds 4 x 4 texels, so for a plain colour it can be compared with the encoding of a
// 4 x 4 image. The texture must have bytes.
Bytes FirstBlockOf(const Texture& texture) {
    return {texture.Bytes().begin(), texture.Bytes().begin() + Texture::kDxt1BlockBytes};
}

class SpriteBanks : public testing::Test {
protected:
    SpriteBanks() { host.echoLog = false; }

    // Also undoes damage: it puts back every file that was written, even one that a test has
    // replaced or hidden.
    void Install() {
        for (const auto& [path, bytes] : output.Files()) {
            host.files.Replace("FlashRom/" + path, bytes);
        }
    }

    // Three sets: two large indexed cells whose pixels span two files; a DXT1 and a translucent cell; one more cell.
    void InstallFighter() {
        // Each indexed cell is filled with index 1, so its colour tells which palette row was
        // used: red for row 0 and blue for row 1. The last set swaps its rows, to show whose
        // palette it takes.
        assets::SpriteSet base;
        base.AddPalette({0, kRed});
        base.AddPalette({0, kBlue});
        // Leaves three columns free, too few for the 5 x 5 cell, so this set needs pages 0 to 2
        // and the last set's cell comes to page 3.
        base.AddIndexed({1021, 1024, 1});
        base.AddIndexed({1024, 1024, 1});
        base.AddIndexed({5, 5, 1});
        base.Write(output, kStem, assets::kFighterRoom);
        assets::SpriteSet effects;
        effects.AddDirect({8, 8, kRed}, PageKind::Dxt1);
        effects.AddDirect({3, 3, 0x88FF0000}, PageKind::Translucent);
        effects.Write(output, kStem + "e", assets::kFighterRoom);
        assets::SpriteSet last;
        last.AddPalette({0, kBlue});
        last.AddPalette({0, kRed});
        last.AddIndexed({2, 2, 1});
        last.Write(output, kStem + "p", assets::kFighterRoom);
        Install();
    }

    // The cell's last texel, or 0 when there is nothing to draw.
    static uint16_t TexelOf(int bank, int index) {
        const SpriteBank& sprites = SelectSpriteBank(bank);
        const CellRecord* cell = sprites.Cell(index);
        const Texture* page = cell != nullptr ? sprites.PageOf(*cell) : nullptr;
        if (page == nullptr || page->Bytes().empty()) return 0;
        const size_t at = (cell->y + cell->height - 1) * page->Pitch() + (cell->x + cell->width - 1) * 2;
        return page->Bytes()[at] | page->Bytes()[at + 1] << 8;
    }

    TestScreen screen;
    host::SimHost& host = host::SimHost::Current();
    assets::Output output;
};

TEST(Pk3Packer, WhateverIsPackedUnpacksAgain) {
    // A fixed seed gives the same data in every run. An alphabet of 1 gives only zeros, the best
    // case for matches, and 256 gives bytes that hardly repeat.
    std::mt19937 random(1);
    for (const unsigned alphabet : {1, 2, 5, 256}) {
        for (const size_t size : {0, 2, 32, 34, 100'000}) {
            Bytes data(size);
            std::ranges::generate(data, [&] { return random() % alphabet; });
            const Bytes packed = assets::Pk3Pack(data);
            Bytes unpacked(size);
            EXPECT_EQ(UnpackBuffer(packed, unpacked), size);
            EXPECT_EQ(unpacked, data);
            if (alphabet == 1) {
                // A match covers at most 17 words, or 34 bytes, for a two-byte code, and 16 codes
                // share a two-byte flag word. That is 34 bytes for 544, a sixteenth, so the bound
                // leaves a little room.
                EXPECT_LE(packed.size(), size / 15 + 8);
            }
        }
    }
}

TEST_F(SpriteBanks, AFightersSetsFollowOneAnotherInThePlayersColour) {
    InstallFighter();
    SetSidePaletteRow(1, 1);
    for (const int side : {0, 1}) {
        SetPlayerCharaBank(side, kChara, 0);
    }
    EXPECT_TRUE(host.log.empty());
    for (const int cell : {0, 1, 2}) {
        EXPECT_EQ(TexelOf(kBankSide0, cell), kRedTexel);
        EXPECT_EQ(TexelOf(kBankSide1, cell), kBlueTexel);
    }
    const SpriteBank& bank = SelectSpriteBank(kBankSide1);
    // Three cells, two and one, numbered on from set to set.
    ASSERT_EQ(bank.cells.size(), 6u) << "the DXT1 page's own record gives way to the next set";
    EXPECT_EQ(bank.Cell(3)->page, 60);
    EXPECT_EQ(FirstBlockOf(*bank.PageOf(*bank.Cell(3))), assets::EncodeDxt1({4, 4, kRed}));
    // 0x88FF0000 in four bits a channel. Side 1 has palette row 1, but direct colours do not pass
    // through a palette.
    EXPECT_EQ(TexelOf(kBankSide1, 4), 0x8F00) << "effects keep their colours";
    EXPECT_EQ(SelectSpriteBank(kBankSide1).Cell(5)->page, 3);
    // Row 1 is red in this set and blue in the first, so blue here would mean that the first set's
    // palette was used.
    EXPECT_EQ(TexelOf(kBankSide1, 5), kRedTexel) << "from the set's own rows";
}

TEST_F(SpriteBanks, ABadFileIsNamedOnceAndTheRestStillLoads) {
    InstallFighter();
    const auto cut = [&](const std::string& file, size_t size) {
        // Cuts the builder's output, which the damage to the host's files never touches, so every
        // case starts from whole bytes.
        const Bytes& whole = output.Files().at(kStem + file);
        return Bytes(whole.begin(), whole.begin() + size);
    };
    Bytes wildCell = output.Files().at(kStem + "e.tbl");
    wildCell[16 + 7] = 0x7F;
    // No bytes means that the file is missing. The lost cell must have nothing to draw, while the
    // kept one shows that loading went on past the bad file.
    const struct {
        std::string file;
        std::optional<Bytes> bytes;
        int lostCell, keptCell;
    } cases[] = {
        {"_01.pk3", std::nullopt, 2, 0},  {"_00.pk3", cut("_00.pk3", 200), 0, 5}, {"_00.pk3", Bytes(64, 0xFF), 2, 5},
        {".pal", cut(".pal", 600), 0, 5}, {"e.pal", std::nullopt, 4, 5},          {"e.tbl", cut("e.tbl", 40), 4, 2},
        {"e.tbl", std::nullopt, 5, 2},    {"p.tbl", Bytes(30'000), 6, 4},
    };
    for (const auto& [file, bytes, lostCell, keptCell] : cases) {
        SCOPED_TRACE(file);
        // Mends the file of the round before; otherwise a second line would be logged.
        Install();
        host.log.clear();
        bytes ? host.files.Replace("FlashRom/" + kStem + file, *bytes) : host.files.Hide("FlashRom/" + kStem + file);
        SetPlayerCharaBank(0, kChara, 0);
        EXPECT_EQ(host.log.size(), 1u);
        EXPECT_EQ(host.CountLogLines(kStem + file), 1);
        EXPECT_EQ(TexelOf(kBankSide0, lostCell), 0);
        EXPECT_NE(TexelOf(kBankSide0, keptCell), 0);
    }

    Install();
    host.log.clear();
    host.files.Replace("FlashRom/" + kStem + "e.tbl", wildCell);
    SetPlayerCharaBank(0, kChara, 0);
    EXPECT_EQ(host.CountLogLines(kStem + "e.tbl"), 1) << "a cell that lies off its page";
}

TEST_F(SpriteBanks, AModesBanksArePackedOneAfterAnotherUntilTheNextReset) {
    // Taken for its page count: the next bank in the same window begins where the battle bank's
    // pages end.
    const BmpBankInfo first = GetBmpBankInfo(kBankBattle);
    LoadBankSync(kBankCommonSet);
    LoadBankSync(kBankBattle);
    LoadBankSync(kBankAqv1);
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(SelectSpriteBank(kBankAqv1).Cell(0)->page, first.window1Pages);

    // The mode's banks are dropped and pages are handed out from 0 again, but the common bank
    // stays loaded.
    ResetBankSlots("Next");
    EXPECT_TRUE(SelectSpriteBank(kBankBattle).cells.empty());
    EXPECT_EQ(BankKind(kBankCommon), kBankCommonSet);
    host.files.Hide("FlashRom/bmp/bmp_bank_aqv1_00.pk3");
    LoadBankSync(kBankAqv1);
    const SpriteBank& bank = SelectSpriteBank(kBankAqv1);
    EXPECT_EQ(bank.Cell(0)->page, 0);
    // The table loads although its picture is missing. The page it points to was in use before the
    // reset and must now be empty.
    EXPECT_TRUE(bank.PageOf(*bank.Cell(0))->Bytes().empty()) << "and not the last mode's picture";
    EXPECT_EQ(host.log.size(), 1u);
}

TEST_F(SpriteBanks, ABankThatDoesNotFitIsRefused) {
    // Runs once more than the window has pages. The bank takes one page each time, so only the
    // last load is refused.
    for (int i = 0; i <= kBmpPoolShape.window1; ++i) {
        LoadBankSync(kBankAqv1);
    }
    EXPECT_EQ(host.CountLogLines("do not fit"), 1);
    EXPECT_FALSE(LoadBankSync(kBankCount));
}

TEST_F(SpriteBanks, EachSpecialTextureIsCutFromTheAtlas) {
    // Static because the sink below captures nothing. The sink has to be set before the load that
    // calls it.
    static std::array<Texture*, 3> received;
    // Three different shapes, so a texture delivered under the wrong index or cut at the wrong
    // place is noticed.
    WriteSpecialBank(output, {Image(8, 8, kRed), Image(16, 4, kRed), Image(4, 12, kBlue)});
    Install();
    SetSpecialTextureSink([](int index, Texture* texture) { received.at(index) = texture; });
    ASSERT_TRUE(LoadBankSync(kBankSpecial));
    EXPECT_EQ(received[1]->Width(), 16);
    EXPECT_EQ(FirstBlockOf(*received[2]), assets::EncodeDxt1({4, 4, kBlue}));
}

TEST(BankNames, CharacterBanksFollowTheirFamily) {
    EXPECT_EQ(BmpBankName(FindCharaBank(kBankChr0, 5)), "chr0_chara05");
    // 28 is still a character's number. 29 is past the end and gives the family's bank back, just
    // as a bank without characters gives back itself.
    EXPECT_EQ(FindCharaBank(kBankLoading, 28), 102);
    EXPECT_EQ(FindCharaBank(kBankChr0, 29), kBankChr0);
    EXPECT_EQ(FindCharaBank(kBankBattle, 0), kBankBattle);
}

}  // namespace
