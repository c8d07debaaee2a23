// The glyph font and the movie go through the builder's writers, or come from the built files, and are read back
// through the game's loaders.
#include <algorithm>
#include <span>

#include "base/byte_reader.h"
#include "base/file_loader.h"
#include "gfx/brightness.h"
#include "gfx/font.h"
#include "gfx/movie.h"
#include "tests/support/screen_test.h"
#include "tools/assets/media/avi.h"

namespace {

using assets::Bytes;
using content::Image;

// Shift-JIS codes. The table has an entry for each code from kFirstCode on, so the wide A is read
// at 0x8260 - 0x8140 = 288.
constexpr int kWideA = 0x8260;
constexpr int kFirstCode = 0x8140;
constexpr int kGlyphsPerRow = 21;
constexpr int kGlyphPageSide = 512;
const std::string kMoviePath = "flashrom\\Movie\\QV1.avi";
constexpr int kChunkHeaderSize = 8;
constexpr int kDamagedBytes = 200;

// A file that cannot be loaded gives an empty table, not an error, so callers check the size
// before they rely on the entries. The reader keeps its place between calls, which is why the
// entries come out in file order.
std::vector<uint16_t> BuiltGlyphTable() {
    std::vector<uint8_t> bytes(0x10000);
    const size_t size = LoadFile("FlashRom/font/font_dat.tbl", bytes).value_or(0);
    ByteReader reader(std::span<const uint8_t>(bytes).first(size));
    std::vector<uint16_t> table(size / 2);
    std::ranges::generate(table, [&] { return reader.U16(); });
    return table;
}

class Media : public testing::Test {
protected:
    Media() { host.echoLog = false; }

    // The movie's frames are filled with these colours.
    void InstallMovie(std::vector<uint32_t> colors, int rows = kScreenWidth) {
        std::vector<Bytes> frames;
        for (const uint32_t color : colors) {
            frames.push_back(assets::EncodeJpeg(Image(kMovieRowLength, rows, color)));
        }
        host.files.Replace(kMoviePath, assets::EncodeAvi({kMovieRowLength, rows, kMovieFrameMs}, frames));
    }

    // The texel at the top left of the movie's texture, if a quad showed it.
    std::optional<uint16_t> MovieTexel() {
        const std::vector<QuadSlot> quads = screen.TakeQuads();
        if (quads.size() != 1) return std::nullopt;
        const std::span<const uint8_t> bytes = quads[0].texture->Bytes();
        return bytes[0] | bytes[1] << 8;
    }

    TestScreen screen;
    host::SimHost& host = host::SimHost::Current();
};

TEST_F(Media, TheGlyphFontHoldsEveryWideLetterDigitSignAndKana) {
    const std::vector<uint16_t> table = BuiltGlyphTable();
    ASSERT_EQ(table.size(), 27136u);
    // The gaps at 0x817F and 0x837F are deliberate: Shift-JIS has no second byte 0x7F. An entry of
    // 0 means that a code has no glyph.
    const struct {
        int first, last;
    } ranges[] = {{0x8141, 0x817E}, {0x8180, 0x81AC}, {0x824F, 0x8258}, {0x8260, 0x8279},
                  {0x8281, 0x829A}, {0x829F, 0x82F1}, {0x8340, 0x837E}, {0x8380, 0x8396}};
    for (const auto& [first, last] : ranges) {
        for (int code = first; code <= last; ++code) {
            EXPECT_NE(table[code - kFirstCode], 0) << std::hex << code;
        }
    }
    EXPECT_LT(*std::ranges::max_element(table), 7056);
}

TEST_F(Media, AGlyphIsDrawnFromItsCellInTheTextColourDimmedByTheScreen) {
    LoadFont();
    EXPECT_TRUE(host.log.empty());
    const int glyph = BuiltGlyphTable()[kWideA - kFirstCode];
    SetTextColor(0xFFFFFFFF);
    SetScreenBrightness(128);
    DrawFontChar(kWideA, 100, 200);
    const std::vector<QuadSlot> quads = screen.TakeQuads();
    ASSERT_EQ(quads.size(), 1u);
    const QuadVertex& corner = quads[0].vertices[kTopLeft];
    // Half of 255, rounded down, is 0x7F. Only the colours are dimmed; alpha stays at 0xFF.
    EXPECT_EQ(corner.color, 0xFF7F7F7Fu);
    // Glyphs fill the page row by row: number 45 would be in column 45 % 21 = 3 and row 45 / 21 =
    // 2. The texture coordinates are fractions of the page, so they are scaled back to pixels
    // first.
    EXPECT_FLOAT_EQ(corner.u * kGlyphPageSide, glyph % kGlyphsPerRow * kGlyphSize);
    EXPECT_FLOAT_EQ(corner.v * kGlyphPageSide, glyph / kGlyphsPerRow * kGlyphSize);
    const std::span<const uint8_t> page = quads[0].texture->Bytes();
    // Right corners would also pass on a blank page, so some pixel has to be set.
    EXPECT_TRUE(std::ranges::any_of(page, [](uint8_t byte) { return byte != 0; }));
}

TEST_F(Media, ABadFontFileIsNamedAndTheOthersStillLoad) {
    for (const char* file : {"font_dat.tbl", "font.pal", "font_00.pk3"}) {
        SCOPED_TRACE(file);
        const std::string path = std::string("FlashRom/font/") + file;
        host.files.Replace(path, std::vector<uint8_t>(100, 7));
        host.log.clear();
        LoadFont();
        // One line in all, and it names the bad file, so the other two loaded without complaint.
        EXPECT_EQ(host.log.size(), 1u);
        EXPECT_EQ(host.CountLogLines(path), 1);
        // Puts the built file back, so that the next round has one bad file again and not two.
        host.files.Restore(path);
    }
}

TEST_F(Media, TheMovieShowsTheFrameThatIsDueAndEndsBeforeItsLast) {
    InstallMovie({0xFFFF0000, 0xFF0000FF, 0xFF00FF00});
    ASSERT_TRUE(MovieOpen());
    const uint64_t openedMs = platform::NowMs();
    // Showing a frame takes time of its own.
    const auto updateAt = [&](uint64_t ms) {
        platform::Sleep(static_cast<int>(openedMs + ms - platform::NowMs()));
        return MovieUpdate();
    };
    EXPECT_FALSE(MovieOpen());
    EXPECT_FALSE(updateAt(0));
    EXPECT_EQ(MovieTexel(), 0x7C00) << "red";
    // One millisecond before the second frame is due the first is still drawn, so an update
    // without a new frame must queue its quad again.
    EXPECT_FALSE(updateAt(kMovieFrameMs - 1));
    EXPECT_EQ(MovieTexel(), 0x7C00);
    EXPECT_FALSE(updateAt(kMovieFrameMs));
    EXPECT_EQ(MovieTexel(), 0x001F) << "blue";
    // True means that the movie is over. With three frames that happens when the third falls due,
    // and nothing is drawn for it.
    EXPECT_TRUE(updateAt(2 * kMovieFrameMs)) << "the last frame is never shown";
    EXPECT_EQ(MovieTexel(), std::nullopt);
    EXPECT_TRUE(MovieClose());
    EXPECT_FALSE(MovieClose());

    InstallMovie({0xFFFF0000});
    ASSERT_TRUE(MovieOpen());
    EXPECT_TRUE(MovieUpdate()) << "a movie of one frame is over at once";
    MovieClose();
    EXPECT_TRUE(host.log.empty());
}

TEST_F(Media, AMovieThatCannotBePlayedIsNamedAndSkipped) {
    // A missing file, one that is no AVI, and a well-formed movie with eight rows too many.
    const std::vector<std::function<void()>> installs = {
        [&] { host.files.Hide(kMoviePath); },
        [&] { host.files.Replace(kMoviePath, Bytes(500, 1)); },
        [&] { InstallMovie({0xFFFF0000}, kMovieMaxRows + 8); },
    };
    for (const auto& install : installs) {
        install();
        host.log.clear();
        EXPECT_FALSE(MovieOpen());
        EXPECT_EQ(host.CountLogLines(kMoviePath), 1);
        // A failed open leaves nothing to close.
        EXPECT_FALSE(MovieClose());
    }

    InstallMovie({0xFFFF0000, 0xFF0000FF, 0xFF00FF00});
    const std::unique_ptr<platform::File> file = host.files.Open(kMoviePath);
    Bytes damaged(file->Size());
    file->Read(0, damaged);
    const std::string_view frameTag = "00dc";
    const auto first = std::search(damaged.begin(), damaged.end(), frameTag.begin(), frameTag.end());
    // Starts one byte further on, or it would find the first frame's tag again.
    const auto second = std::search(first + 1, damaged.end(), frameTag.begin(), frameTag.end());
    // The tag and the size, four bytes each, stay intact, so the file can still be walked and only
    // the second frame's JPEG data is broken.
    std::fill_n(second + kChunkHeaderSize, kDamagedBytes, 0);
    host.files.Replace(kMoviePath, damaged);
    host.log.clear();
    ASSERT_TRUE(MovieOpen());
    EXPECT_FALSE(MovieUpdate());
    // The second of three frames is now due. An undamaged movie would go on for another frame
    // time, so the end here can only come from the damage.
    platform::Sleep(kMovieFrameMs);
    EXPECT_TRUE(MovieUpdate()) << "a damaged frame ends the movie";
    EXPECT_EQ(host.CountLogLines(kMoviePath), 1);
}

}  // namespace
