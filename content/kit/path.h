// Outlines to fill, stroke and clip with. Units are pixels, y runs down, and angles are degrees clockwise from +x.
#pragma once

#include <array>
#include <vector>

namespace content {

struct Point {
    float x = 0, y = 0;

    constexpr Point() = default;
    // Takes any mix of integers and floats, so that {width / 2, 10.5f} needs no casts.
    constexpr Point(auto px, auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
};

// The point at a distance and an angle from the origin.
Point Polar(float radius, float degrees);

struct Box {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Box() = default;
    constexpr Box(auto left, auto top, auto w, auto h)
        : x(static_cast<float>(left)),
          y(static_cast<float>(top)),
          width(static_cast<float>(w)),
          height(static_cast<float>(h)) {}

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Point Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Box Inset(float dx, float dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
    constexpr Box Inset(float d) const { return Inset(d, d); }
};

class Path {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Segment {
        Verb verb;
        std::array<Point, 3> points;  // a curve uses all three, a move or a line the first
    };

    Path& MoveTo(Point p);
    Path& LineTo(Point p);
    Path& CurveTo(Point control1, Point control2, Point end);
    Path& QuadTo(Point control, Point end);
    // Continues the open figure, or starts one. Runs anticlockwise when `to` is less than `from`.
    Path& Arc(Point center, float radius, float from, float to);
    Path& Close();
    Path& Add(const Path& other);

    Path Moved(Point offset) const;
    Path Scaled(float x, float y) const;
    Path Rotated(float degrees) const;
    // Leans the outline to the right by `slant` pixels for every pixel above y = 0.
    Path Slanted(float slant) const;

    // The box around the points, control points included.
    Box Bounds() const;
    const std::vector<Segment>& Segments() const { return segments_; }

private:
    Path Transformed(Point xAxis, Point yAxis, Point origin) const;
    bool HasOpenFigure() const;

    std::vector<Segment> segments_;
};

Path Rectangle(Box box);
Path RoundedRectangle(Box box, float radius);
// Fills the box's height, with the top edge `lean` pixels to the right of the bottom edge (negative: to the left).
Path Parallelogram(Box box, float lean);
Path Circle(Point center, float radius);
Path Ellipse(Point center, float radiusX, float radiusY);
Path Ring(Point center, float innerRadius, float outerRadius);
Path Diamond(Point center, float radiusX, float radiusY);
// The first point is straight up.
Path Star(Point center, int points, float innerRadius, float outerRadius);
Path Polygon(const std::vector<Point>& corners);
Path Polyline(const std::vector<Point>& points);
// A smooth curve through the points, closed or open.
Path Blob(const std::vector<Point>& points);
Path Spline(const std::vector<Point>& points);

}  // namespace content
