// The glyph font: the double-byte Shift-JIS symbols, digits, Latin letters and kana, white with an ink outline.
#include <iconv.h>

#include <stdexcept>

#include "content/kit/art/surface.h"
#include "tools/assets/formats/texels.h"
#include "tools/assets/jobs/jobs.h"

namespace assets {
namespace {

using namespace content;

constexpr int kFirstCode = 0x8140;  // the wide space, and so the blank glyph 0 that unlisted codes get
constexpr int kLastDrawnCode = 0x83D6;
constexpr int kCodeCount = 27136;
constexpr int kGlyphSize = 24;
constexpr int kGlyphsPerRow = 21;
constexpr int kGlyphsPerPage = kGlyphsPerRow * kGlyphsPerRow;
constexpr int kPageSize = 512;
constexpr int kPagesPerFile = 8;
constexpr int kGreyLevels = 32;

// Empty for a code that Shift-JIS leaves unassigned.
std::string ToUtf8(int code) {
    const iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv has no Shift-JIS");
    std::array<char, 2> bytes = {static_cast<char>(code >> 8), static_cast<char>(code)};
    std::array<char, 8> text{};
    char* in = bytes.data();
    char* out = text.data();
    size_t inLeft = bytes.size();
    size_t outLeft = text.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    return {text.data(), out};
}

// The typeface has no full-width forms of the ASCII characters, U+FF01 to U+FF5E, so their plain forms stand in.
std::string Narrowed(const std::string& text) {
    constexpr int kFullWidthOffset = 0xFEE0;
    if (text.size() != 3) return text;
    const int ascii = ((text[0] & 0x0F) << 12 | (text[1] & 0x3F) << 6 | (text[2] & 0x3F)) - kFullWidthOffset;
    return ascii >= '!' && ascii <= '~' ? std::string(1, static_cast<char>(ascii)) : text;
}

// The windows set every glyph at the pitch of a kana, so Latin letters are drawn wide enough to join into words.
Path GlyphShape(Surface& surface, const std::string& text) {
    constexpr float kSize = 21;
    constexpr float kLatinStretch = 1.7f;
    const std::string narrow = Narrowed(text);
    if (narrow == text) return surface.TextOutline(text, Typeface::Text, kSize);
    return surface.TextOutline(narrow, Typeface::Mono, kSize).Scaled(kLatinStretch, 1);
}

Image PaintGlyph(const std::string& text) {
    constexpr float kBaseline = 18;
    constexpr float kOutlineWidth = 3;
    Surface surface(kGlyphSize, kGlyphSize);
    const Path shape = GlyphShape(surface, text);
    const Path outline = shape.Moved({kGlyphSize / 2 - shape.Bounds().Center().x, kBaseline});
    surface.Stroke(outline, kBlack, kOutlineWidth);
    surface.Fill(outline, kWhite);
    return surface.ToImage();
}

Palette GreyPalette() {
    Palette palette{};
    for (int level = 0; level < kGreyLevels; ++level) {
        palette[1 + level] = Mix(kBlack, kWhite, level / (kGreyLevels - 1.0f)).ToArgb();
    }
    return palette;
}

void BuildFont(Output& output) {
    const Palette palette = GreyPalette();
    IndexedImage pages(kPageSize, kPageSize * kPagesPerFile);
    Bytes table;
    int glyph = 0;
    for (int code = kFirstCode; code < kFirstCode + kCodeCount; ++code) {
        const std::string text = code <= kLastDrawnCode ? ToUtf8(code) : "";
        PutU16(table, text.empty() ? 0 : glyph);
        if (text.empty()) continue;
        const int cell = glyph % kGlyphsPerPage;
        pages.Paste(Quantize(PaintGlyph(text), palette, 1 + kGreyLevels), cell % kGlyphsPerRow * kGlyphSize,
                    glyph / kGlyphsPerPage * kPageSize + cell / kGlyphsPerRow * kGlyphSize);
        ++glyph;
    }

    Bytes paletteBytes;
    for (const uint32_t color : palette) {
        PutU16(paletteBytes, ToTexel(color, Texel16::A1R5G5B5));
    }
    output.Write("font/font_dat.tbl", std::move(table));
    output.Write("font/font.pal", std::move(paletteBytes));
    output.WritePacked("font/font_00.pk3", pages.pixels);
    output.WritePacked("font/font_01.pk3", Bytes(pages.pixels.size()));
    output.AddSample("glyphs", Colorize(pages.Cropped(pages.Bounds()), palette));
}

}  // namespace

void AddFontJob(JobList& jobs) {
    jobs.push_back({"font", {"tools/assets/jobs/font_job"}, BuildFont});
}

}  // namespace assets
