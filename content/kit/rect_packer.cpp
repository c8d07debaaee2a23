/*
 * Packs rectangles by placing the tallest first, each on the first page with room for it. A page
 * keeps a list of free rectangles that do not overlap; a placement removes one and puts back what
 * is left of it. Gutter and alignment are added to the sizes beforehand, so the pages themselves
 * know nothing of them.
 */
#include "content/kit/rect_packer.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>

namespace content {
namespace {

// A page as the rectangles still free on it. Each placement cuts one of them in two.
class Page {
public:
    explicit Page(int size) : free_{{0, 0, size, size}} {}

    // Picks the lowest free area that fits, the earliest on a tie, which saves tall areas for tall
    // pictures. The page number in the result is left at 0 for Place to fill in.
    std::optional<PagePlace> Take(PixelSize size) {
        auto best = free_.end();
        for (auto area = free_.begin(); area != free_.end(); ++area) {
            const bool fits = area->width >= size.width && area->height >= size.height;
            if (fits && (best == free_.end() || area->height < best->height)) best = area;
        }
        if (best == free_.end()) return std::nullopt;
        // Copied first, because erasing ends the iterator's life and Split adds to the same list.
        const Area taken = *best;
        free_.erase(best);
        Split(taken, size);
        return PagePlace{.x = taken.x, .y = taken.y};
    }

private:
    struct Area {
        int x, y, width, height;
    };

    // The cut runs the way that leaves the larger piece whole.
    void Split(Area area, PixelSize used) {
        Area right{area.x + used.width, area.y, area.width - used.width, used.height};
        Area below{area.x, area.y + used.height, used.width, area.height - used.height};
        // Compares the two pieces as if each had the full side. Using 60 x 30 of 100 x 100 gives
        // 40 * 100 against 70 * 100, so the lower piece becomes 100 x 70 and the right one stays
        // 40 x 30.
        if (right.width * area.height > below.height * area.width) {
            right.height = area.height;
        } else {
            below.width = area.width;
        }
        for (const Area piece : {right, below}) {
            if (piece.width > 0 && piece.height > 0) free_.push_back(piece);
        }
    }

    std::vector<Area> free_;
};

PagePlace Place(std::vector<Page>& pages, PixelSize size, int pageSize) {
    // Ends only if the size fits an empty page; otherwise it would add pages for good.
    // PackRectangles ensures this by its size check and by capping the padding.
    for (size_t page = 0;; ++page) {
        if (page == pages.size()) pages.emplace_back(pageSize);
        if (const auto place = pages[page].Take(size)) return {static_cast<int>(page), place->x, place->y};
    }
}

}  // namespace

Packing PackRectangles(std::span<const PixelSize> sizes, int pageSize, int gutter, int alignment) {
    const int room = pageSize + gutter;  // the gutter may hang over the page's edge
    const auto padded = [&](int length) {
        // Rounding sizes up to the alignment also puts the positions on its multiples. With a page
        // of 256, a gutter of 2 and an alignment of 4, 100 becomes 104, while 256 would become 260
        // and is capped at the room of 258. The alignment must be at least 1.
        return std::min((length + gutter + alignment - 1) / alignment * alignment, room);
    };
    std::vector<size_t> tallestFirst(sizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Stable, so equal heights keep their given order and the same input gives the same layout.
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](size_t i) { return sizes[i].height; });

    Packing packing{.places = std::vector<PagePlace>(sizes.size())};
    std::vector<Page> pages;
    for (const size_t i : tallestFirst) {
        const auto [width, height] = sizes[i];
        if (width > pageSize || height > pageSize) {
            throw std::length_error("a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                                    " is larger than a page of " + std::to_string(pageSize));
        }
        packing.places[i] = Place(pages, {padded(width), padded(height)}, room);
    }
    packing.pageCount = static_cast<int>(pages.size());
    return packing;
}

}  // namespace content
