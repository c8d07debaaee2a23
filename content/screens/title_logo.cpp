// The title's backdrop, and the pieces from which its logo flies together.
#include "battle/interface/title_layout.h"
#include "content/fighters/cast.h"
#include "content/kit/ornaments.h"
#include "content/screens/logo.h"
#include "content/screens/screen_book.h"

namespace content {
namespace {

using namespace title;

constexpr int kCaptionY = 346;

// Paints the part of the screen that the box covers.
template <typename Draw>
Element AddPart(const Shelf& shelf, const char* name, Box box, Draw draw) {
    const PixelSize size = {static_cast<int>(box.width), static_cast<int>(box.height)};
    const Picture picture = shelf.Add(name, size, [=](Canvas& canvas) {
        // Brings the box's corner to the picture's origin, so that `draw` can use screen
        // coordinates. The glow's box is 30 larger on each side than kLogoBox, so its logo lies 30
        // in from the edges.
        canvas.Translate({-box.x, -box.y});
        draw(canvas);
    });
    return Put(picture, static_cast<int>(box.x), static_cast<int>(box.y));
}

// The first talis and its maker face each other out of the dark.
void PaintDuellists(Canvas& canvas, Gallery& gallery) {
    // Spans x from -250 to 410, centred on 80, so the bust is partly off the left of the screen.
    // Mirrored on a 640 wide canvas, the other is centred on 560.
    constexpr Box kPlace = {-250, 262, 660, 330};
    // The busts get a layer of their own because the tint below is mixed Atop, which colours only
    // what the layer already holds. Straight on the canvas it would tint the backdrop as well.
    canvas.Layer({}, [&] {
        gallery.Bust(kVermil, kPlace);
        canvas.Scoped([&] {
            canvas.Mirror();
            gallery.Bust(kVortan, kPlace);
        });
        canvas.Layer({.mixing = Mixing::Atop}, [&] {
            canvas.Flood(Vertical(
                280, 480, {{0, kOxblood.WithAlpha(0.3f)}, {0.6f, kInk.WithAlpha(0.1f)}, {1, kInk.WithAlpha(0.6f)}}));
        });
    });
}

void PaintBackdrop(Canvas& canvas, Gallery& gallery, Color light) {
    canvas.Flood(
        Radial(kLogoEmblemCenter, 430, {{0, Mix(light, kPaleGold, 0.5f)}, {0.3f, light}, {1, Mix(kInk, light, 0.2f)}}));
    Sunburst(canvas, kLogoEmblemCenter, 600, 24, kInk.WithAlpha(0.16f));
    Seal(canvas, kLogoEmblemCenter, 290, kGold.WithAlpha(0.3f), 12);
    // Laid before the duellists, so it dims the light and the seal behind them but not the busts,
    // which PaintDuellists shades itself.
    canvas.Flood(Vertical(270, 420, {{0, kInk.WithAlpha(0)}, {1, kInk.WithAlpha(0.7f)}}));
    PaintDuellists(canvas, gallery);
}

void DescribeBackdrop(const Shelf& shelf) {
    shelf.At(kOpeningBackdropPattern).Add("title opening", kFullScreen, [](Canvas& canvas, Gallery& gallery) {
        PaintBackdrop(canvas, gallery, kVermilion);
    });
    shelf.At(kLoopBackdropPattern).Add("title loop", kFullScreen, [](Canvas& canvas, Gallery& gallery) {
        PaintBackdrop(canvas, gallery, Rgb(0xC82820));
    });
    shelf.Tint().At(kTilePattern).Add("title tile", kFullScreen, [](Canvas& canvas) {
        Waves(canvas, canvas.Area(), 80, Rgb(0xE8E0E0), kWhite);
    });
    shelf.Tint().At(kShadePattern).Add("title shade", kFullScreen, [](Canvas& canvas) { Vignette(canvas, 0.6f); });
}

// At twice its size, and off centre by as much as its place in the logo is from where it lands.
void PaintFlyingLetter(Canvas& canvas, int index) {
    // These steps reach the letter from the last to the first: its point in kFlyingLetters goes to
    // the origin, is doubled, then goes to the middle of the canvas. On the 336 wide canvas, a
    // spot 5 to the right of that point lands at 168 + 10 = 178.
    canvas.Translate(canvas.Center());
    canvas.Scale(2, 2);
    canvas.Translate({-kFlyingLetters[index].x, -kFlyingLetters[index].y});
    // One index picks from both lists, so kFlyingLetters must keep the order of LogoLetters.
    PaintLogoLetters(canvas, LogoLetters(canvas)[index]);
}

// Atop floods the logo's own shape with one colour, and the blur spreads the finished layer. The
// box that DescribeLogo passes leaves 30 around the logo for that spread.
void PaintLogoGlow(Canvas& canvas) {
    canvas.Layer({.blur = 14}, [&] {
        PaintLogo(canvas);
        canvas.Layer({.mixing = Mixing::Atop}, [&] { canvas.Flood(kEmber); });
    });
}

void DescribeLogo(ScreenBook& book, const Shelf& shelf) {
    const Element glow = AddPart(shelf.Light(), "logo glow", kLogoBox.Inset(-30), PaintLogoGlow);
    book.Run(kLogoRun.first, {glow, AddPart(shelf, "logo", kLogoBox, PaintLogo)});

    const Box emblemBox = Box{kLogoEmblemCenter.x, kLogoEmblemCenter.y, 0, 0}.Inset(-kLogoEmblemRadius);
    const auto wing = [&](LogoSide side, float offset) {
        const Box box = {kLogoEmblemCenter.x + offset, kLogoBox.y, kWingWidth, 130};
        return AddPart(shelf, "logo wing", box, [=](Canvas& canvas) {
            PaintLogoWing(canvas, side);
            // Cuts the emblem's shape out of the wing, as the emblem is a separate element of the
            // opening run.
            canvas.Layer({.mixing = Mixing::Erase}, [&] { PaintLogoEmblem(canvas); });
        });
    };
    const Picture sparkle =
        shelf.Light().Add("title sparkle", {40, 40}, [](Canvas& canvas) { Sparkle(canvas, canvas.Area(), kGold); });
    const Picture streak =
        shelf.Light().Add("title streak", {200, 26}, [](Canvas& canvas) { Streak(canvas, canvas.Area(), kGold); });
    const Picture letters = shelf.AddSeries("logo letter", kFlyingLetters.size(), {336, 260}, PaintFlyingLetter);

    // Slots are filled by index, so the order of these assignments is free. Each index must be
    // below kOpeningElements, and no two may coincide, or the later would replace the earlier.
    std::vector<Element> run(kOpeningElements);
    run[kRightWing] = wing(LogoSide::Right, 20).With(ElementFlag::TrimRight);
    run[kLeftWing] = wing(LogoSide::Left, -20 - kWingWidth).With(ElementFlag::TrimLeft);
    run[kEmblem] = AddPart(shelf, "logo emblem", emblemBox, PaintLogoEmblem);
    run[kAfterglow] = glow;
    run[kSweep] = Put(streak, 0, 0);
    run[kGlint] = Put(sparkle, 0, 0);
    for (int i = 0; i < std::ssize(kFlyingLetters); ++i) {
        run[kFlyingLetters[i].element] = Put(letters[i], 0, 0);
    }
    book.Run(kOpeningRun.first, run);
    book.Run(kShineRun.first, {Put(sparkle, 0, 0), Put(streak, 0, 0)});
}

void DescribeCaptions(ScreenBook& book, const Shelf& shelf) {
    const auto words = [&](const char* text, PixelSize size, Lettering style, int y) {
        return Centered(shelf.Add(text, size, [=](Canvas& canvas) { Letter(canvas, text, style); }), 320, y);
    };
    const Picture panel = shelf.Add("title panel", {320, 40}, [](Canvas& canvas) { Panel(canvas, canvas.Area()); });
    // Both captions share the panel's centre and would overlap if shown together. Around y 346 the
    // panel covers 326 to 366 and the lettering 333 to 359.
    book.Run(kCaptionRun.first,
             {Centered(panel, 320, kCaptionY), words("INSERT COIN", {280, 26}, kHeading.In(Metal::Paper), kCaptionY),
              words("PRESS START", {280, 26}, kHeading, kCaptionY)});
    constexpr Lettering kFooter = {.face = Metal::Steel, .typeface = Typeface::Label, .slant = 0, .tracking = 0.25f};
    book.Run(kFooterRun.first, {words("DUEL OF THE WAKING AUTOMATA", {300, 14}, kFooter, 456)});
}

}  // namespace

void DescribeTitleLogo(ScreenBook& book) {
    const Shelf shelf = book.In(kBankTitle0);
    DescribeBackdrop(shelf);
    DescribeLogo(book, shelf);
    DescribeCaptions(book, shelf);
}

}  // namespace content
