// Writers for the three shapes of sprite bank: a set of cells (a fighter's sets, the effect bank, the shared actors),
// a bitmap bank of whole pages, and the special textures.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/kit/image.h"
#include "content/kit/rect_packer.h"
#include "tools/assets/formats/output.h"
#include "tools/assets/formats/texels.h"

namespace assets {

// The three kinds of page in a texture pool.
enum class PageKind {
    Solid,        // 1024 x 1024 A1R5G5B5
    Translucent,  // 512 x 512 A4R4G4B4
    Dxt1,         // 1024 x 1024
};

// What the game has room for. A fighter's four sets share one side's room; Write checks each alone.
struct BankRoom {
    int records;
    int paletteRows;
    std::array<int, 3> pages;  // by PageKind
};
inline constexpr BankRoom kFighterRoom = {1500, 32, {50, 10, 64}};
inline constexpr BankRoom kEffectRoom = {300, 129, {0, 1, 10}};
inline constexpr BankRoom kSharedActorRoom = {1500, 129, {50, 10, 0}};

// Cells keep the order in which they were added: each Add returns the cell's index in the set, from 0. An act piece
// names it as index + 1 + the cells of the fighter's earlier sets, and leaves out its outermost pixel on each side.
class SpriteSet {
public:
    // Returns the row. A row that colours translucent cells must be stored for them.
    int AddPalette(const content::Palette& palette, PageKind kind = PageKind::Solid);

    int AddIndexed(content::IndexedImage image, int paletteRow = 0, PageKind kind = PageKind::Solid);
    int AddDirect(content::Image image, PageKind kind);

    int CellCount() const { return static_cast<int>(cells_.size()); }

    // Writes STEM.tbl, STEM.pal and STEM_NN.pk3; for example "act/chara/chara_03b" or "act/effect/effect_00_".
    // Throws when the set does not fit the room.
    void Write(Output& output, const std::string& stem, const BankRoom& room) const;

private:
    struct Cell {
        PageKind kind;
        int paletteRow;  // negative for direct colour
        content::IndexedImage indexed;
        content::Image direct;

        content::PixelSize Size() const;
        uint16_t FormatWord() const;
        Bytes Encode() const;
    };
    struct PaletteRow {
        content::Palette colors;
        PageKind kind;
    };

    std::vector<content::PagePlace> PlaceCells(const BankRoom& room, int& dxt1PageCount) const;
    content::Image ComposeDxt1Page(int page, const std::vector<content::PagePlace>& places) const;
    Bytes EncodePalettes() const;
    void AddSamples(Output& output, const std::string& stem) const;

    std::vector<Cell> cells_;
    std::vector<PaletteRow> palettes_;
};

// Writes "bmp/bmp_bank_NAME" from pages of 1024 x 1024.
void WriteBitmapBank(Output& output, const std::string& name, std::span<const content::Image> solidPages,
                     std::span<const content::Image> dxt1Pages);

// Writes "tex/tex_bank_spl": texture i becomes the stage's extra texture i. Sides must be multiples of 4.
void WriteSpecialBank(Output& output, const std::array<content::Image, 3>& textures);

}  // namespace assets
