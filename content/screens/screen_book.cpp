/*
 * Builds screen descriptions out of plain values. Element and shelf modifiers work on a copy and
 * return it, so calls can be chained and the source stays as it was. A shelf's Add and AddSeries
 * then append a series to its book and hand back a Picture, which refers to the series by its
 * index in the book's list. That list must therefore only grow at its end while handles are in
 * use.
 */
#include "content/screens/screen_book.h"

#include <algorithm>
#include <stdexcept>

namespace content {
namespace {

template <typename Value, typename Change>
Value Changed(Value value, Change change) {
    change(value);
    return value;
}

}  // namespace

Element Element::Flipped() const {
    return Changed(*this, [](Element& e) { e.layout.flipH = !e.layout.flipH; });
}

Element Element::Mirrored() const {
    return Opposite().Flipped();
}

Element Element::Opposite() const {
    // Measured with the picture's own size, not its scale: a picture 176 wide at x 3 goes to 640 -
    // 3 - 176 = 461, again 3 from the edge. Doing it twice restores the place.
    return Changed(*this,
                   [](Element& e) { e.layout.MoveTo(kFullScreen.width - e.layout.x - e.picture.width, e.layout.y); });
}

Element Element::Upturned() const {
    return Changed(*this, [](Element& e) {
        e.layout.MoveTo(e.layout.x, kFullScreen.height - e.layout.y - e.picture.height);
        e.layout.flipV = !e.layout.flipV;
    });
}

Element Element::Turned(int degrees) const {
    return Changed(*this, [&](Element& e) { e.layout.angleZ = static_cast<int16_t>(degrees); });
}

Element Element::Scaled(float x, float y) const {
    return Changed(*this, [&](Element& e) {
        e.layout.scaleX = x;
        e.layout.scaleY = y;
    });
}

Element Element::With(ElementFlags flags) const {
    return Changed(*this, [&](Element& e) { e.layout.flags |= flags; });
}

Element Element::Tinted(Color color) const {
    return Changed(*this, [&](Element& e) { e.layout.color = color.ToArgb(); });
}

Element Element::Faded(int alpha) const {
    return Changed(*this, [&](Element& e) { e.layout.SetAlpha(alpha); });
}

Element Element::Hidden() const {
    return Changed(*this, [](Element& e) { e.layout.Hide(); });
}

Element Put(Picture picture, int left, int top) {
    Element element{.picture = picture};
    element.layout.MoveTo(left, top);
    return picture.isLight ? element.Additive() : element;
}

Element Centered(Picture picture, int x, int y) {
    // Halves are whole numbers: a 272 by 38 picture centred on 320, 460 gets its corner at 184,
    // 441.
    return Put(picture, x - picture.width / 2, y - picture.height / 2);
}

Shelf Shelf::Light() const {
    return Changed(*this, [](Shelf& shelf) { shelf.finish_ = Finish::Light; });
}

Shelf Shelf::Tint() const {
    return Changed(*this, [](Shelf& shelf) { shelf.finish_ = Finish::Tint; });
}

Shelf Shelf::Compressed() const {
    return Changed(*this, [](Shelf& shelf) { shelf.isCompressed_ = true; });
}

Shelf Shelf::At(int pattern) const {
    // For a series this is the number of its first picture; the others follow it.
    return Changed(*this, [&](Shelf& shelf) { shelf.pinnedPattern_ = pattern; });
}

Picture Shelf::Add(std::string name, PixelSize size, Painter painter, std::source_location origin) const {
    return AddSeries(std::move(name), 1, size, std::move(painter), origin);
}

Picture Shelf::AddSeries(std::string name, int count, PixelSize size, Painter painter,
                         std::source_location origin) const {
    book_->pictures.push_back(
        {std::move(name), count, size, std::move(painter), bank_, finish_, isCompressed_, pinnedPattern_, origin});
    return book_->HandleOf(static_cast<int>(book_->pictures.size()) - 1);
}

Picture ScreenBook::Find(std::string_view name) const {
    // Where names repeat, the earliest series is found. The screen that owns the picture must have
    // been described before this call.
    const auto found = std::ranges::find(pictures, name, &PictureSeries::name);
    if (found == pictures.end()) throw std::logic_error("no picture is named " + std::string(name));
    return HandleOf(static_cast<int>(found - pictures.begin()));
}

Picture ScreenBook::HandleOf(int series) const {
    const PictureSeries& picture = pictures[series];
    return {series, 0, picture.size.width, picture.size.height, picture.finish == Finish::Light};
}

}  // namespace content
