// How a screen is described: its pictures, each with a size and a painter, and the runs of elements that place them.
// The game derives its pattern, layout and bank tables from the descriptions; only the asset builder runs the painters.
//
//     void DescribeClock(ScreenBook& book) {
//         const Shelf shelf = book.In(kBankBattle);
//         const Picture frame = shelf.Add("clock frame", {96, 72}, PaintClockFrame);
//         const Picture digits = shelf.AddSeries("clock digit", 10, {30, 40}, PaintDigit);
//         const Picture flash = shelf.Light().Add("clock flash", {64, 64}, PaintFlash);
//         book.Run(kClockRun, {Put(frame, 272, 2), Put(digits, 305, 37), Centered(flash, 320, 56)});
//     }
//
// Patterns, pages and textures are numbered automatically. Add the function to all_screens.cpp, and look at the result
// with `qv1_assets sheet bmp/btl out.png`.
#pragma once

#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <type_traits>
#include <vector>

#include "content/kit/canvas.h"
#include "content/kit/rect_packer.h"
#include "content/screens/gallery.h"
#include "gfx/bank_ids.h"
#include "gfx/layout.h"

namespace content {

inline constexpr PixelSize kFullScreen = {640, 480};

// Any function of (Canvas&), which may go on to take a Gallery&, an int (the place in a series), or both.
class Painter {
public:
    template <typename Function>
    requires(!std::is_same_v<Function, Painter>) Painter(Function paint)  // NOLINT(google-explicit-constructor)
        : usesGallery_(std::is_invocable_v<Function, Canvas&, Gallery&> ||
                       std::is_invocable_v<Function, Canvas&, Gallery&, int>),
          paint_(
              [paint]([[maybe_unused]] Canvas& canvas, [[maybe_unused]] Gallery& gallery, [[maybe_unused]] int index) {
                  if constexpr (std::is_invocable_v<Function, Canvas&, Gallery&, int>) {
                      paint(canvas, gallery, index);
                  } else if constexpr (std::is_invocable_v<Function, Canvas&, Gallery&>) {
                      paint(canvas, gallery);
                  } else if constexpr (std::is_invocable_v<Function, Canvas&, int>) {
                      paint(canvas, index);
                  } else {
                      paint(canvas);
                  }
              }) {}

    void operator()(Canvas& canvas, Gallery& gallery, int index) const { paint_(canvas, gallery, index); }
    bool UsesGallery() const { return usesGallery_; }

private:
    bool usesGallery_;
    std::function<void(Canvas&, Gallery&, int)> paint_;
};

// A page has one bit of alpha, so what becomes of soft edges depends on how the picture is drawn.
enum class Finish {
    Cutout,  // paint under half opacity vanishes: give shapes an ink outline, and fade them with the element's alpha
    Light,   // drawn additively, so it may be as soft as it likes
    Tint,    // drawn with multiply blend; bare canvas changes nothing
};

// One picture, or a series of one size with consecutive pattern numbers, of which an element's sub-index picks one.
struct PictureSeries {
    std::string name;
    int count;
    PixelSize size;
    Painter painter;
    int bank;
    Finish finish;
    bool isCompressed;
    std::optional<int> pinnedPattern;
    std::source_location origin;
};

// A handle on a described picture.
struct Picture {
    int series = -1;
    int index = 0;
    int width = 0;
    int height = 0;
    bool isLight = false;

    // The same series from its n-th picture on.
    Picture operator[](int n) const { return {series, index + n, width, height, isLight}; }
};

// An element of a run. One without a picture is skipped when the run is drawn.
struct Element {
    Picture picture;
    LayoutElement layout;

    Element Flipped() const;
    // Reflected in the middle of the screen, for the other side.
    Element Mirrored() const;
    // Moved to the reflected place but not flipped, as lettering must be.
    Element Opposite() const;
    // Reflected in the screen's horizon.
    Element Upturned() const;
    Element Turned(int degrees) const;
    Element Scaled(float x, float y) const;
    Element Additive() const { return With(ElementFlag::Additive); }
    Element With(ElementFlags flags) const;
    Element Tinted(Color color) const;
    Element Faded(int alpha) const;
    Element Hidden() const;
};

// Light pictures are additive by themselves.
Element Put(Picture picture, int left, int top);
Element Centered(Picture picture, int x, int y);
inline Element Skipped() {
    return {};
}

// An element of the top left quarter of the screen, and its reflections in the other three.
inline std::vector<Element> FourWays(const Element& quarter) {
    return {quarter, quarter.Mirrored(), quarter.Upturned(), quarter.Mirrored().Upturned()};
}

struct RunDescription {
    int first;
    std::vector<Element> elements;
};

class ScreenBook;

// Adds pictures to one bank. Each option answers a changed copy.
class Shelf {
public:
    Shelf(ScreenBook& book, int bank) : book_(&book), bank_(bank) {}

    Shelf Light() const;
    Shelf Tint() const;
    // On a DXT1 page, of which a mode can hold 15 beside its 30 others. For backdrops; it blurs lettering.
    Shelf Compressed() const;
    // At a pattern number that the game's code names.
    Shelf At(int pattern) const;

    Picture Add(std::string name, PixelSize size, Painter painter,
                std::source_location origin = std::source_location::current()) const;
    Picture AddSeries(std::string name, int count, PixelSize size, Painter painter,
                      std::source_location origin = std::source_location::current()) const;

private:
    ScreenBook* book_;
    int bank_;
    Finish finish_ = Finish::Cutout;
    bool isCompressed_ = false;
    std::optional<int> pinnedPattern_;
};

class ScreenBook {
public:
    Shelf In(int bank) { return {*this, bank}; }

    // The end marker follows by itself.
    void Run(int first, std::vector<Element> elements) { runs.push_back({first, std::move(elements)}); }

    // A picture that another screen has already described. Throws when there is none of that name.
    Picture Find(std::string_view name) const;
    Picture HandleOf(int series) const;

    std::vector<PictureSeries> pictures;
    std::vector<RunDescription> runs;
};

}  // namespace content
