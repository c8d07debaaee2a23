/*
 * Turns a few control points into the outlines of scenery. A smooth curve is first flattened into
 * points by Trace; Taper then offsets those points to both sides, and Lathe mirrors them through
 * Symmetric, so the step count in Trace sets how smooth both look. Arches and cords stay true
 * curves.
 */
#include "content/stages/art/shapes.h"

namespace content::scenery {

// Takes at least one point, since the first is read before the spline is built.
std::vector<Point> Trace(const std::vector<Point>& points) {
    constexpr int kSteps = 8;
    std::vector<Point> traced = {points.front()};
    const Path curve = Spline(points);
    for (const auto& [verb, p] : curve.Segments()) {
        if (verb == Path::Verb::Line) traced.push_back(p[0]);
        if (verb != Path::Verb::Curve) continue;
        // Copied before the steps, because each step adds to the traced points and the whole cubic
        // must start from the same place.
        const Point start = traced.back();
        for (int step = 1; step <= kSteps; ++step) {
            const float t = static_cast<float>(step) / kSteps;
            const float s = 1 - t;
            traced.push_back(start * (s * s * s) + p[0] * (3 * s * s * t) + p[1] * (3 * s * t * t) +
                             p[2] * (t * t * t));
        }
    }
    return traced;
}

Path Taper(const std::vector<Point>& points, float firstWidth, float lastWidth) {
    const std::vector<Point> spine = Trace(points);
    const int last = static_cast<int>(spine.size()) - 1;
    // One side fills the front half forwards and the other fills the back half backwards, so the
    // polygon runs round the limb without crossing itself. With 3 spine points, i = 0 writes 0 and
    // 5, and i = 2 writes 2 and 3.
    std::vector<Point> outline(2 * spine.size());
    for (int i = 0; i <= last; ++i) {
        // The direction comes from both neighbours; at the ends the point itself stands in for the
        // missing one.
        const Point along = spine[std::min(i + 1, last)] - spine[std::max(i - 1, 0)];
        const float width = std::lerp(firstWidth, lastWidth, static_cast<float>(i) / last);
        const Point across = Point{-along.y, along.x} * (width / 2 / Length(along));
        outline[i] = spine[i] + across;
        outline[2 * last + 1 - i] = spine[i] - across;
    }
    return Polygon(outline);
}

Path Symmetric(std::vector<Point> half) {
    // Runs from the last given point back to the first, so the mirrored side carries on where the
    // right side ended. The start index is taken before the vector grows.
    for (auto i = std::ssize(half) - 1; i >= 0; --i) {
        half.emplace_back(-half[i].x, half[i].y);
    }
    return Polygon(half);
}

Path Lathe(Box box, const std::vector<Point>& profile) {
    return Symmetric(Trace(profile)).Scaled(box.width / 2, box.height).Moved(Within(box, 0.5f, 0));
}

Path Arch(Box box) {
    const float radius = box.width / 2;
    Path arch;
    arch.MoveTo({box.x, box.Bottom()}).Arc({box.x + radius, box.y + radius}, radius, 180, 360);
    return arch.LineTo({box.Right(), box.Bottom()}).Close();
}

Point AlongCord(Point from, Point to, float sag, float share) {
    // The factor 4 makes the drop equal to sag at the middle: with sag 30, a share of 0.25 drops
    // 22.5 and a share of 0.5 drops 30.
    return from + (to - from) * share + Point{0, 4 * sag * share * (1 - share)};
}

Path Cord(Point from, Point to, float sag) {
    // A quadratic curve comes only halfway to its control point, hence twice the sag. This is the
    // same parabola as AlongCord's, so things hung by that function lie on the cord.
    return Path().MoveTo(from).QuadTo((from + to) * 0.5f + Point{0, 2 * sag}, to);
}

void Spread(float left, float right, float spacing, const std::function<void(float)>& place) {
    // A span of 100 with spacing 30 rounds to 3 parts, centred at about 16.7, 50 and 83.3. A very
    // short span still gets one.
    const int count = std::max(1, static_cast<int>(std::lround((right - left) / spacing)));
    for (int i = 0; i < count; ++i) {
        place(left + (right - left) * (i + 0.5f) / count);
    }
}

}  // namespace content::scenery
