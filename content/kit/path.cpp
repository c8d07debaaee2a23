/*
 * Builds outlines as a flat list of move, line, curve and close segments. LineTo opens a figure
 * when none is open, and Arc, Polyline and Star lean on that, so most shapes need no explicit
 * MoveTo. Arcs and splines are turned into cubic curves as they are added. Moving, scaling,
 * rotating and slanting return a changed copy through Transformed and work about the origin, so a
 * shape is normally turned or scaled before it is moved into place.
 */
#include "content/kit/path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace content {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// How many entries of a segment's array count. The rest are filler: reading them would, for
// example, stretch Bounds towards the origin.
int PointCount(Path::Verb verb) {
    if (verb == Path::Verb::Close) return 0;
    return verb == Path::Verb::Curve ? 3 : 1;
}

// A Catmull-Rom curve.
Path CurveThrough(const std::vector<Point>& points, bool closed) {
    const int count = static_cast<int>(points.size());
    // A closed curve wraps round to its other end, while an open one repeats its end points as
    // their own neighbours. An empty list returns before this is called.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Path path;
    if (count == 0) return path;
    path.MoveTo(at(0));
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        // The tangent at a point is half the step between its neighbours, and a cubic's handle is
        // a third of the tangent, hence 1/6. For an open curve with x at 0, 6 and 12, the first
        // piece has its controls at 1 and 4.
        path.CurveTo(at(i) + (at(i + 1) - at(i - 1)) * (1 / 6.0f), at(i + 1) - (at(i + 2) - at(i)) * (1 / 6.0f),
                     at(i + 1));
    }
    return closed ? path.Close() : path;
}

}  // namespace

Point Polar(float radius, float degrees) {
    return {radius * std::cos(degrees * kRadiansPerDegree), radius * std::sin(degrees * kRadiansPerDegree)};
}

Path& Path::MoveTo(Point p) {
    segments_.push_back({Verb::Move, {p}});
    return *this;
}

Path& Path::LineTo(Point p) {
    segments_.push_back({HasOpenFigure() ? Verb::Line : Verb::Move, {p}});
    return *this;
}

// Starts no figure itself, unlike LineTo and QuadTo, so a start point must already be in place.
Path& Path::CurveTo(Point control1, Point control2, Point end) {
    segments_.push_back({Verb::Curve, {control1, control2, end}});
    return *this;
}

Path& Path::QuadTo(Point control, Point end) {
    if (!HasOpenFigure()) MoveTo(control);
    // The last point in use is where the pen stands: the third of a curve, the first of a move or
    // line. It is copied because adding a segment may move the others in memory.
    const Point start = segments_.back().points[PointCount(segments_.back().verb) - 1];
    // Moving the handles two thirds of the way to the control gives the same curve as a cubic.
    // From 0 through 3 to 6, the controls are 2 and 4.
    return CurveTo(start + (control - start) * (2 / 3.0f), end + (control - end) * (2 / 3.0f), end);
}

Path& Path::Arc(Point center, float radius, float from, float to) {
    // One cubic follows up to a quarter of a circle closely enough.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 90)));
    const float step = (to - from) / pieces;
    // For a quarter of a unit circle this is 0.552. An arc that runs backwards has a negative
    // step, which makes the handle negative too and turns both tangents round without a special
    // case.
    const float handle = radius * 4 / 3 * std::tan(step * kRadiansPerDegree / 4);
    // Joins the arc to an open figure with a straight line, which gives Gear its flanks and
    // RoundedRectangle its sides.
    LineTo(center + Polar(radius, from));
    for (int i = 0; i < pieces; ++i) {
        const float a = from + step * i;
        const Point end = center + Polar(radius, a + step);
        CurveTo(center + Polar(radius, a) + Polar(handle, a + 90), end - Polar(handle, a + step + 90), end);
    }
    return *this;
}

Path& Path::Close() {
    segments_.push_back({Verb::Close, {}});
    return *this;
}

// Copies the segments as they are, so the other path keeps its own figures. It must not be this
// same path, since a vector cannot insert a range of itself.
Path& Path::Add(const Path& other) {
    segments_.insert(segments_.end(), other.segments_.begin(), other.segments_.end());
    return *this;
}

Path Path::Moved(Point offset) const {
    return Transformed({1, 0}, {0, 1}, offset);
}
Path Path::Scaled(float x, float y) const {
    return Transformed({x, 0}, {0, y}, {});
}
Path Path::Rotated(float degrees) const {
    return Transformed(Polar(1, degrees), Polar(1, degrees + 90), {});
}
Path Path::Slanted(float slant) const {
    return Transformed({1, 0}, {-slant, 1}, {});
}

// A curve stays within the hull of its points, so the box can be too large but does not cut the
// curve. An empty path leaves `low` above `high` and gives an empty box.
Box Path::Bounds() const {
    constexpr float kFar = std::numeric_limits<float>::max();
    Point low{kFar, kFar};
    Point high{-kFar, -kFar};
    for (const Segment& segment : segments_) {
        for (int i = 0; i < PointCount(segment.verb); ++i) {
            const Point p = segment.points[i];
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    }
    return low.x > high.x ? Box{} : Box{low.x, low.y, high.x - low.x, high.y - low.y};
}

// The axes say where (1, 0) and (0, 1) land. For a turn of 90 degrees they are (0, 1) and (-1, 0),
// so what pointed right now points down.
Path Path::Transformed(Point xAxis, Point yAxis, Point origin) const {
    Path result = *this;
    for (Segment& segment : result.segments_) {
        for (Point& p : segment.points) {
            p = origin + xAxis * p.x + yAxis * p.y;
        }
    }
    return result;
}

bool Path::HasOpenFigure() const {
    return !segments_.empty() && segments_.back().verb != Verb::Close;
}

Path Rectangle(Box box) {
    return Parallelogram(box, 0);
}

Path RoundedRectangle(Box box, float radius) {
    // The corners' centers. The radius should not exceed half the shorter side, or the centers
    // change places and the outline crosses itself.
    const Box centers = box.Inset(radius);
    return Path()
        .Arc({centers.x, centers.y}, radius, 180, 270)
        .Arc({centers.Right(), centers.y}, radius, 270, 360)
        .Arc({centers.Right(), centers.Bottom()}, radius, 0, 90)
        .Arc({centers.x, centers.Bottom()}, radius, 90, 180)
        .Close();
}

Path Parallelogram(Box box, float lean) {
    // At most one of the two is above zero. A box 100 wide with a lean of 20 has its top edge from
    // 20 to 100 and its bottom edge from 0 to 80.
    const float right = std::max(lean, 0.0f);
    const float left = std::max(-lean, 0.0f);
    return Polygon({{box.x + right, box.y},
                    {box.Right() - left, box.y},
                    {box.Right() - right, box.Bottom()},
                    {box.x + left, box.Bottom()}});
}

Path Circle(Point center, float radius) {
    return Path().Arc(center, radius, 0, 360).Close();
}

Path Ellipse(Point center, float radiusX, float radiusY) {
    return Circle({}, 1).Scaled(radiusX, radiusY).Moved(center);
}

Path Ring(Point center, float innerRadius, float outerRadius) {
    // The inner circle runs the other way round, so it stays a hole whether a fill counts winding
    // or crossings.
    return Circle(center, outerRadius).Arc(center, innerRadius, 360, 0).Close();
}

Path Diamond(Point center, float radiusX, float radiusY) {
    return Polygon({{0, -radiusY}, {radiusX, 0}, {0, radiusY}, {-radiusX, 0}}).Moved(center);
}

Path Star(Point center, int points, float innerRadius, float outerRadius) {
    Path path;
    for (int i = 0; i < points * 2; ++i) {
        path.LineTo(center + Polar(i % 2 == 0 ? outerRadius : innerRadius, 180.0f * i / points - 90));
    }
    return path.Close();
}

Path Polygon(const std::vector<Point>& corners) {
    return Polyline(corners).Close();
}

Path Polyline(const std::vector<Point>& points) {
    Path path;
    for (const Point p : points) {
        path.LineTo(p);
    }
    return path;
}

Path Blob(const std::vector<Point>& points) {
    return CurveThrough(points, true);
}
Path Spline(const std::vector<Point>& points) {
    return CurveThrough(points, false);
}

}  // namespace content
