/*
 * Lays sprites out on numbered texture pages and writes banks as a table of 16-byte records beside
 * packed pixel files. SpriteSet gathers palettes and cells; its Write places the cells, then goes
 * through them in the order they were added, giving each a record and appending its pixels to one
 * stream, which is cut into files last. A record's offset is a position in that stream. DXT1 cells
 * get a placeholder instead, as they are painted into shared pages whose records follow the cells.
 * The bitmap and special banks use the same records without the packing step.
 */
#include "tools/assets/formats/sprite_set.h"

#include <algorithm>
#include <stdexcept>

namespace assets {
namespace {

using content::Image;
using content::PagePlace;
using content::PixelSize;

// Exactly one large page of 16-bit texels: 1024 x 1024 x 2 = 2,097,152 bytes.
constexpr size_t kPageFileBytes = 2 << 20;
constexpr size_t kMaxPageFiles = 32;
constexpr int kDxt1PagesPerFile = 4;
constexpr int kLargePage = 1024;
constexpr int kDxt1BlockSide = 4;
constexpr int kGutter = 1;

// Negative offsets are marks, not positions: one closes the table, the other fills records whose
// pixels belong to a page recorded later.
constexpr int kEndOffset = -1;
constexpr int kPlaceholderOffset = -2;
constexpr uint16_t kDirectFormat = 0x3FFF;
constexpr uint16_t kTranslucentBit = 0x8000;
constexpr uint16_t kDxt1Format = 0xFFFE;
constexpr uint16_t kSeparateFormat = 0xFFFF;

struct PageShape {
    const char* name;
    int firstNumber;
    int size;
    int alignment;
};
// Indexed by PageKind, so the rows must keep the order of the enum. The first numbers put the
// three kinds into one numbering: the third DXT1 page is 322, and 256 to 319 leaves 64 numbers for
// translucent pages.
constexpr std::array<PageShape, 3> kPageShapes = {{
    {"solid pages", 0, kLargePage, 1},
    {"translucent pages", 256, 512, 1},
    {"DXT1 pages", 320, kLargePage, kDxt1BlockSide},
}};
constexpr int kFirstDxt1Page = kPageShapes[static_cast<int>(PageKind::Dxt1)].firstNumber;

Texel16 TexelOf(PageKind kind) {
    return kind == PageKind::Translucent ? Texel16::A4R4G4B4 : Texel16::A1R5G5B5;
}

void PutRecord(Bytes& table, int64_t offset, PagePlace place, PixelSize size, uint16_t format) {
    PutU32(table, offset);
    // The braced list needs a single element type, hence the int{} around the 16-bit format.
    for (const int field : {place.page, place.x, place.y, size.width, size.height, int{format}}) {
        PutU16(table, field);
    }
}

// Takes the table over to close it with the end record, so it must be complete by now.
void WriteTable(Output& output, const std::string& stem, Bytes table) {
    PutRecord(table, kEndOffset, {}, {}, 0);
    output.Write(stem + ".tbl", std::move(table));
}

std::string PageFileName(const std::string& stem, size_t number) {
    return stem + (number < 10 ? "_0" : "_") + std::to_string(number) + ".pk3";
}

void CheckRoom(size_t needed, size_t room, const std::string& what) {
    if (needed <= room) return;
    throw std::length_error(std::to_string(needed) + " " + what + ", but there is room for " + std::to_string(room));
}

// The game unpacks the files end to end, so a cell may straddle two of them.
void WritePixelFiles(Output& output, const std::string& stem, std::span<const uint8_t> pixels) {
    // Rounds up: 5,000,000 bytes make two full files and a third of 805,696. No pixels make no
    // file.
    const size_t fileCount = (pixels.size() + kPageFileBytes - 1) / kPageFileBytes;
    CheckRoom(fileCount, kMaxPageFiles, "page files");
    for (size_t file = 0; file < fileCount; ++file) {
        const auto rest = pixels.subspan(file * kPageFileBytes);
        output.WritePacked(PageFileName(stem, file), rest.first(std::min(rest.size(), kPageFileBytes)));
    }
}

// Rows below the last painted one are left out: they only cost loading time.
Image WithoutEmptyBottom(const Image& page, int alignment) {
    const content::PixelRect used = page.Bounds();
    const int height = (used.y + used.height + kGutter + alignment) / alignment * alignment;
    return page.Cropped({0, 0, page.width, std::min(height, page.height)});
}

}  // namespace

PixelSize SpriteSet::Cell::Size() const {
    return paletteRow < 0 ? PixelSize{direct.width, direct.height} : PixelSize{indexed.width, indexed.height};
}

// Palette row 5 gives 0x0005, or 0x8005 in a translucent cell; direct colour gives 0x3FFF or
// 0xBFFF. Rows must therefore stay below 0x3FFF. DXT1 is settled first, as its word is a mark of
// its own and takes no added bit.
uint16_t SpriteSet::Cell::FormatWord() const {
    if (kind == PageKind::Dxt1) return kDxt1Format;
    return (paletteRow < 0 ? kDirectFormat : paletteRow) | (kind == PageKind::Translucent ? kTranslucentBit : 0);
}

Bytes SpriteSet::Cell::Encode() const {
    constexpr int kRowAlignment = 4;
    if (paletteRow < 0) return EncodeTexels(direct, TexelOf(kind));
    // Rows of palette indices are stored at a multiple of 4 bytes: a cell 13 wide gets (13 + 3) /
    // 4 * 4 = 16 per row, while its record still says 13.
    const int pitch = (indexed.width + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    return indexed.Cropped({0, 0, pitch, indexed.height}).pixels;
}

int SpriteSet::AddPalette(const content::Palette& palette, PageKind kind) {
    palettes_.push_back({palette, kind});
    return static_cast<int>(palettes_.size()) - 1;
}

// The row must be 0 or more. A negative one marks direct colour, and Size and Encode would then
// turn to the empty direct image.
int SpriteSet::AddIndexed(content::IndexedImage image, int paletteRow, PageKind kind) {
    if (kind == PageKind::Dxt1) throw std::invalid_argument("a DXT1 cell cannot be indexed");
    cells_.push_back({kind, paletteRow, std::move(image), {}});
    return CellCount() - 1;
}

int SpriteSet::AddDirect(Image image, PageKind kind) {
    cells_.push_back({kind, -1, {}, std::move(image)});
    return CellCount() - 1;
}

void SpriteSet::Write(Output& output, const std::string& stem, const BankRoom& room) const {
    CheckRoom(palettes_.size(), room.paletteRows, "palette rows");
    // Runs ahead of the placing, so a set that overflows its pages has already handed over its
    // samples when it throws.
    AddSamples(output, stem);
    int dxt1PageCount = 0;
    const std::vector<PagePlace> places = PlaceCells(room, dxt1PageCount);
    // The one extra is the end record, and the page count is known only after PlaceCells. In
    // kEffectRoom, 290 cells on 9 DXT1 pages need 290 + 9 + 1 = 300 records, which just fits.
    CheckRoom(cells_.size() + dxt1PageCount + 1, room.records, "records");

    Bytes table;
    Bytes pixels;
    for (size_t i = 0; i < cells_.size(); ++i) {
        const Cell& cell = cells_[i];
        const bool hasPixels = cell.kind != PageKind::Dxt1;
        // The offset must be taken before the cell's pixels are appended, so that it points to
        // their start. DXT1 cells get a record too, which keeps record i in step with cell i.
        PutRecord(table, hasPixels ? std::ssize(pixels) : kPlaceholderOffset, places[i], cell.Size(),
                  cell.FormatWord());
        if (hasPixels) PutBytes(pixels, cell.Encode());
    }
    // These come last, as the fighter's next set overwrites them.
    for (int page = kFirstDxt1Page; page < kFirstDxt1Page + dxt1PageCount; ++page) {
        PutRecord(table, std::ssize(pixels), {.page = page}, {kLargePage, kLargePage}, kDxt1Format);
        PutBytes(pixels, EncodeDxt1WithHeader(ComposeDxt1Page(page, places)));
    }
    WriteTable(output, stem, std::move(table));
    output.Write(stem + ".pal", EncodePalettes());
    WritePixelFiles(output, stem, pixels);
}

// Packs each kind by itself, then walks the cells again with the same filter to hand the places
// back. With kinds Solid, Dxt1, Solid, the cells 0 and 2 take the first and second solid place,
// and cell 1 the first DXT1 place. Both loops must pick the same cells in the same order, or
// places would go to the wrong cells.
std::vector<PagePlace> SpriteSet::PlaceCells(const BankRoom& room, int& dxt1PageCount) const {
    std::vector<PagePlace> places(cells_.size());
    for (const PageKind kind : {PageKind::Solid, PageKind::Translucent, PageKind::Dxt1}) {
        const PageShape& shape = kPageShapes[static_cast<int>(kind)];
        std::vector<PixelSize> sizes;
        for (const Cell& cell : cells_) {
            if (cell.kind == kind) sizes.push_back(cell.Size());
        }
        const content::Packing packing = content::PackRectangles(sizes, shape.size, kGutter, shape.alignment);
        CheckRoom(packing.pageCount, room.pages[static_cast<int>(kind)], shape.name);
        if (kind == PageKind::Dxt1) dxt1PageCount = packing.pageCount;

        auto place = packing.places.begin();
        for (size_t i = 0; i < cells_.size(); ++i) {
            if (cells_[i].kind != kind) continue;
            places[i] = *place++;
            places[i].page += shape.firstNumber;
        }
    }
    return places;
}

Image SpriteSet::ComposeDxt1Page(int page, const std::vector<PagePlace>& places) const {
    Image image(kLargePage, kLargePage);
    for (size_t i = 0; i < cells_.size(); ++i) {
        // The page number alone picks out DXT1 cells, as the rooms keep solid and translucent
        // pages below 320. Those cells have their picture in the direct image, since AddIndexed
        // refuses the kind.
        if (places[i].page == page) image.Paste(cells_[i].direct, places[i].x, places[i].y);
    }
    return image;
}

// Rows go out in the order of AddPalette, so the number it returned finds them. Each is stored in
// the texel format of its own kind, rounded without dither, because a palette entry has no
// position in a picture.
Bytes SpriteSet::EncodePalettes() const {
    Bytes bytes;
    for (const auto& [colors, kind] : palettes_) {
        for (const uint32_t color : colors) {
            PutU16(bytes, ToTexel(color, TexelOf(kind)));
        }
    }
    return bytes;
}

void SpriteSet::AddSamples(Output& output, const std::string& stem) const {
    if (!output.WantsSamples()) return;
    // Without a slash, rfind returns npos, and adding 1 wraps to 0, which keeps the whole stem.
    const std::string name = stem.substr(stem.rfind('/') + 1);
    for (size_t i = 0; i < cells_.size(); ++i) {
        const Cell& cell = cells_[i];
        const Image image =
            cell.paletteRow < 0 ? cell.direct : Colorize(cell.indexed, palettes_.at(cell.paletteRow).colors);
        output.AddSample(name + " " + std::to_string(i), AsSeenIn(image, TexelOf(cell.kind)));
    }
}

// Each solid page fills a file of its own, and the DXT1 pages follow, up to four to a file.
// Offsets start from the file's number times kPageFileBytes, whatever the length of the files
// before it. As in SpriteSet::Write, placeholder records precede those of the DXT1 pages
// themselves.
void WriteBitmapBank(Output& output, const std::string& name, std::span<const Image> solidPages,
                     std::span<const Image> dxt1Pages) {
    const std::string stem = "bmp/bmp_bank_" + name;
    Bytes table;
    size_t file = 0;
    for (int page = 0; page < std::ssize(solidPages); ++page, ++file) {
        const Image image = WithoutEmptyBottom(solidPages[page], 1);
        PutRecord(table, file * kPageFileBytes, {.page = page}, {image.width, image.height}, kDirectFormat);
        output.WritePacked(PageFileName(stem, file), EncodeTexels(image, Texel16::A1R5G5B5));
    }
    for (int page = 0; page < std::ssize(dxt1Pages); ++page) {
        PutRecord(table, kPlaceholderOffset, {.page = kFirstDxt1Page + page}, {kLargePage, kLargePage}, kDxt1Format);
    }
    // The inner loop advances the page and this one only the file, which counts on from the solid
    // pages. After 2 solid pages, 6 DXT1 pages go into file 2 (four) and file 3 (two).
    for (int page = 0; page < std::ssize(dxt1Pages); ++file) {
        Bytes pixels;
        for (int inFile = 0; inFile < kDxt1PagesPerFile && page < std::ssize(dxt1Pages); ++inFile, ++page) {
            PutRecord(table, file * kPageFileBytes + pixels.size(), {.page = kFirstDxt1Page + page},
                      {kLargePage, kLargePage}, kDxt1Format);
            PutBytes(pixels, EncodeDxt1WithHeader(dxt1Pages[page]));
        }
        output.WritePacked(PageFileName(stem, file), pixels);
    }
    WriteTable(output, stem, std::move(table));
    output.Write(stem + ".pal", {});
}

// Stacks the textures in one atlas, as wide as the widest. Heights of 4, 4 and 256 put them at y =
// 0, 4 and 8 in an atlas 264 high. Heights in multiples of 4 start each texture on a fresh DXT1
// block. The atlas has the only record with a real offset, 0.
void WriteSpecialBank(Output& output, const std::array<Image, 3>& textures) {
    const std::string stem = "tex/tex_bank_spl";
    PixelSize atlasSize;
    for (const Image& texture : textures) {
        atlasSize = {std::max(atlasSize.width, texture.width), atlasSize.height + texture.height};
    }
    Image atlas(atlasSize.width, atlasSize.height);
    Bytes table;
    int y = 0;
    for (const Image& texture : textures) {
        atlas.Paste(texture, 0, y);
        PutRecord(table, kPlaceholderOffset, {kFirstDxt1Page, 0, y}, {texture.width, texture.height}, kSeparateFormat);
        y += texture.height;
    }
    PutRecord(table, 0, {.page = kFirstDxt1Page}, atlasSize, kDxt1Format);
    WriteTable(output, stem, std::move(table));
    WritePixelFiles(output, stem, EncodeDxt1WithHeader(atlas));
    output.AddSample("special textures", atlas);
}

}  // namespace assets
