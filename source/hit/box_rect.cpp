/*
 * Places a box, given relative to its object, as a world rectangle with 16-bit edges, and finds
 * where two such rectangles meet. Each axis is placed on its own: signs are normalised first, then
 * come scale, mirroring and position. A rotated box is reduced to an upright shape about the
 * object's origin and then takes the same path.
 */
#include "hit/box_rect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "act/act_records.h"
#include "base/math.h"

namespace {

// The overlap is reported a little wider than it is, so that bodies that only touch still push each other.
constexpr int kOverlapMargin = 2;

int Scale(int value, float scale) {
    return scale == 1.0F ? value : ToInt(static_cast<float>(value) * scale);
}

// A box along one axis.
struct Extent {
    std::int16_t low;
    std::int16_t high;
    std::int16_t size;
    std::int16_t offsetLow;
    std::int16_t offsetHigh;
};

// Offset 10 and size 30 at position 100 give 110 to 140, or 60 to 90 when mirrored. A negative
// size is turned round first: offset 10 and size -30 cover -20 to 10. The high edge is the low
// edge plus the scaled size, so the two stay in step however the offsets round.
Extent PlaceExtent(int offset, int size, int position, bool mirrored, float scale) {
    const int offsetLow = Scale(std::min(offset, offset + size), scale);
    const int offsetHigh = Scale(std::max(offset, offset + size), scale);
    const int scaledSize = Scale(std::abs(size), scale);
    const int low = mirrored ? position - offsetLow - scaledSize : position + offsetLow;
    const auto narrow = [](int value) { return static_cast<std::int16_t>(value); };
    return {narrow(low), narrow(low + scaledSize), narrow(scaledSize), narrow(offsetLow), narrow(offsetHigh)};
}

// The side that a box of `area` has when its sides are as `along` to `across`.
int SideForArea(std::int64_t area, int along, int across) {
    // `across` must not be zero. A 40 by 20 box after a quarter turn has bounds of 20 by 40: its
    // width is the root of 20 * 800 / 40, which is 20, and its height comes to 40.
    const std::int64_t square = along * area / across;
    return ToInt(std::sqrt(static_cast<float>(square)));
}

BoxShape ShapeOf(const ActJdg& box) {
    return {box.x, box.y, box.width, box.height};
}

}  // namespace

BoxRect BuildBoxRect(const BoxShape& shape, const BoxPlacement& placement) {
    const Extent x = PlaceExtent(shape.x, shape.width, placement.x, placement.mirrorX, placement.scaleX);
    const Extent y = PlaceExtent(shape.y, shape.height, placement.y, placement.mirrorY, placement.scaleY);
    return {x.low, x.high, y.low, y.high, x.size, y.size, x.offsetLow, x.offsetHigh, y.offsetLow, y.offsetHigh};
}

BoxRect RotateBoxRect(const BoxShape& shape, const BoxPlacement& placement, float angle) {
    // BuildBoxRect mirrors the result later, so for a box mirrored in x the angle is reversed here
    // first.
    const int degrees = WrapDeg(ToInt(placement.mirrorX ? static_cast<float>(kFullTurn) - angle : angle));
    const float sine = SinDeg(degrees);
    const float cosine = CosDeg(degrees);

    const int signedWidth = Scale(shape.width, placement.scaleX);
    const int signedHeight = Scale(shape.height, placement.scaleY);
    const int centreX = Scale(shape.x, placement.scaleX) + signedWidth / 2;
    const int centreY = Scale(shape.y, placement.scaleY) + signedHeight / 2;
    const auto mix = [](int a, float aFactor, int b, float bFactor) {
        return static_cast<float>(a) * aFactor + static_cast<float>(b) * bFactor;
    };

    int width = std::abs(signedWidth);
    int height = std::abs(signedHeight);
    const int boundsWidth = ToInt(mix(width, std::abs(cosine), height, std::abs(sine)));
    const int boundsHeight = ToInt(mix(width, std::abs(sine), height, std::abs(cosine)));
    // A flat box has no area to keep, and a zero bound cannot be divided by, so one side takes its
    // bound directly.
    if (width == 0 || boundsWidth == 0) {
        height = boundsHeight;
    } else if (height == 0 || boundsHeight == 0) {
        width = boundsWidth;
    } else {
        const std::int64_t area = std::int64_t{width} * height;
        width = SideForArea(area, boundsWidth, boundsHeight);
        height = SideForArea(area, boundsHeight, boundsWidth);
    }

    // Not a true rotation: the sine term is added on both axes.
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    const int x = ToInt(mix(centreX, cosine, centreY, sine) - static_cast<float>(halfWidth));
    const int y = ToInt(mix(centreX, sine, centreY, cosine) - static_cast<float>(halfHeight));
    // The shape is already scaled, so the placement is passed on without its scale, which would
    // otherwise count twice.
    return BuildBoxRect({x, y, width, height}, {placement.x, placement.y, placement.mirrorX, placement.mirrorY});
}

BoxRect CalcBox(const ActJdg& box, const BoxPlacement& placement) {
    return BuildBoxRect(ShapeOf(box), placement);
}

BoxRect CalcRotatedBox(const ActJdg& box, const BoxPlacement& placement, float angle) {
    return RotateBoxRect(ShapeOf(box), placement, angle);
}

bool IntersectBoxes(BoxOverlap& overlap, const BoxRect& a, const BoxRect& b) {
    if (a.left > b.right || a.right < b.left || a.top > b.bottom || a.bottom < b.top) return false;
    const int left = std::max(a.left, b.left);
    const int right = std::min(a.right, b.right);
    const int top = std::max(a.top, b.top);
    const int bottom = std::min(a.bottom, b.bottom);
    // Written only on contact. Edges 0 to 50 and 40 to 90 meet from 40 to 50, which gives centre
    // 45 and width 12.
    overlap = {(left + right) / 2, (top + bottom) / 2, right - left + kOverlapMargin};
    return true;
}
