/*
 * Turns short texts of points into polygons, and reshapes or measures polygons for drawing.
 * ParseKnots reads a text into knots, and the two curve functions pass each neighbouring pair,
 * with the points on either side, to AddSegment, which appends a sampled Bezier curve. Closed
 * curves come out anticlockwise, the direction on which Swollen relies to tell outside from
 * inside. The functions share no state, and bad text ends in an exception rather than an empty
 * polygon.
 */
#include "content/fighters/art/outline.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace content {
namespace {

constexpr float kStepLength = 2.5F;  // curves are cut into lines of about this length
// Length of a Bezier handle as a share of the straight distance between its two knots.
constexpr float kHandleLength = 0.36F;
// Limits how far Swollen may push a sharp corner, as a multiple of the distance asked for.
constexpr float kLongestMitre = 2.2F;

struct Knot {
    Vec at;
    bool corner = false;
};

std::vector<Knot> ParseKnots(std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    // Consumes one character if it is the wanted one. The comparison with nullptr is there only to
    // make the advance yield true.
    const auto skip = [&](char wanted) { return at != end && *at == wanted && ++at != nullptr; };
    const auto number = [&] {
        float value = 0;
        // from_chars skips no leading space and takes no plus sign, so "3, 4" throws because of
        // the space after the comma. A number out of range throws too.
        const auto result = std::from_chars(at, end, value);
        if (result.ec != std::errc{}) {
            throw std::invalid_argument("bad curve: " + std::string(text));
        }
        at = result.ptr;
        return value;
    };
    std::vector<Knot> knots;
    while (at != end) {
        if (skip(' ')) {
            continue;
        }
        const float x = number();
        skip(',');
        const float y = number();
        knots.push_back({{x, y}, skip('!')});
    }
    // Two knots are the least that make a segment, and ClosedCurve reads knots[1] as the radii of
    // an ellipse.
    if (knots.size() < 2) {
        throw std::invalid_argument("curve too short: " + std::string(text));
    }
    return knots;
}

// Appends a cubic Bezier from one knot towards the next. At a smooth knot the handle follows the
// bisector of the incoming and outgoing directions; the neighbouring segment computes the same
// bisector, so the two join without a kink.
void AddSegment(Polygon& points, Vec before, Knot from, Knot to, Vec after) {
    const float length = Length(to.at - from.at);
    const Vec along = Unit(to.at - from.at);
    Vec leave = from.at + Unit(Unit(from.at - before) + along) * (length * kHandleLength);
    Vec arrive = to.at - Unit(Unit(after - to.at) + along) * (length * kHandleLength);
    // A corner drops the bisector and aims at the other handle, or at the other knot if that is a
    // corner too. With two corners all four control points lie on one line, giving a straight
    // edge. The order matters, as the second branch uses the new leave.
    if (from.corner) {
        leave = Mix(from.at, to.corner ? to.at : arrive, 0.5F);
    }
    if (to.corner) {
        arrive = Mix(to.at, leave, 0.5F);
    }
    const int steps = static_cast<int>(length / kStepLength) + 2;
    // The end knot is left out, since the next segment starts with it; a length of 10 gives 6
    // points. OpenCurve has to add its last knot itself.
    for (int step = 0; step < steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const Vec middle = Mix(leave, arrive, t);
        points.push_back(Mix(Mix(Mix(from.at, leave, t), middle, t), Mix(middle, Mix(arrive, to.at, t), t), t));
    }
}

float SignedArea(const Polygon& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // Shoelace sum: positive for an anticlockwise polygon. The modulo closes the ring from the
        // last point to the first.
        twice += Dot(LeftOf(polygon[i]), polygon[(i + 1) % polygon.size()]);
    }
    return twice / 2;
}

}  // namespace

Polygon ClosedCurve(std::string_view text) {
    if (text.starts_with('o')) {
        const std::vector<Knot> knots = ParseKnots(text.substr(1));
        return Ellipse(knots[0].at, knots[1].at);
    }
    const std::vector<Knot> knots = ParseKnots(text);
    const std::size_t count = knots.size();
    Polygon points;
    for (std::size_t i = 0; i < count; ++i) {
        // Adding count before subtracting 1 keeps the unsigned index from wrapping below zero.
        // With 3 knots, i = 0 uses knots 2, 0, 1 and 2.
        AddSegment(points, knots[(i + count - 1) % count].at, knots[i], knots[(i + 1) % count],
                   knots[(i + 2) % count].at);
    }
    return Anticlockwise(std::move(points));
}

Polygon OpenCurve(std::string_view text) {
    std::vector<Knot> knots = ParseKnots(text);
    knots.front().corner = true;
    knots.back().corner = true;
    const std::size_t last = knots.size() - 1;
    Polygon points;
    for (std::size_t i = 0; i < last; ++i) {
        AddSegment(points, knots[i == 0 ? 0 : i - 1].at, knots[i], knots[i + 1], knots[std::min(i + 2, last)].at);
    }
    points.push_back(knots.back().at);
    return points;
}

Polygon Ellipse(Vec centre, Vec radii) {
    const int steps = std::clamp(static_cast<int>(radii.x + radii.y), 16, 72);
    Polygon points;
    for (int step = 0; step < steps; ++step) {
        const Vec way = Heading(360 * static_cast<float>(step) / static_cast<float>(steps));
        points.push_back(centre + Vec{way.x * radii.x, way.y * radii.y});
    }
    return points;
}

Polygon StarOutline(Vec centre, float inner, float outer, int points, float bluntness, float turn) {
    const float pitch = 360 / static_cast<float>(points);
    // Half the width of a tip or notch, in degrees. With 24 points and bluntness 1 the pitch is 15
    // and this is 2.71. The added 0.01 keeps the paired points apart when bluntness is 0.
    const float flat = pitch * 0.18F * bluntness + 0.01F;
    Polygon outline;
    for (int point = 0; point < points; ++point) {
        const float tip = turn + pitch * static_cast<float>(point);
        const float notch = tip + pitch / 2;
        outline.insert(outline.end(), {centre + Heading(tip - flat) * outer, centre + Heading(tip + flat) * outer,
                                       centre + Heading(notch - flat) * inner, centre + Heading(notch + flat) * inner});
    }
    return outline;
}

Polygon Band(const Polygon& spine, float start, float middle, float end) {
    const std::size_t last = spine.size() - 1;
    // Chosen so that the quadratic passes through middle at t = 0.5. For widths 2, 3 and 6 it is
    // 2, and (2 + 2 * 2 + 6) / 4 = 3.
    const float control = 2 * middle - (start + end) / 2;
    Polygon outline(2 * spine.size());
    for (std::size_t i = 0; i <= last; ++i) {
        // Needs a spine of at least two points, as this divides by last. It counts points, not
        // length, so the middle width falls on the middle point.
        const float t = static_cast<float>(i) / static_cast<float>(last);
        const float width = std::max(Mix(Mix(start, control, t), Mix(control, end, t), t), 0.1F);
        const Vec side = LeftOf(Unit(spine[std::min(i + 1, last)] - spine[i == 0 ? 0 : i - 1])) * (width / 2);
        outline[i] = spine[i] - side;
        // Filling the left side from the back makes the outline go up the right side and return
        // down the left, without crossing itself.
        outline[outline.size() - 1 - i] = spine[i] + side;
    }
    return outline;
}

Polygon Anticlockwise(Polygon polygon) {
    if (SignedArea(polygon) < 0) {
        std::ranges::reverse(polygon);
    }
    return polygon;
}

Polygon Swollen(const Polygon& polygon, float distance) {
    const std::size_t count = polygon.size();
    Polygon swollen(count);
    Vec in = Unit(polygon.front() - polygon.back());
    for (std::size_t i = 0; i < count; ++i) {
        const Vec out = Unit(polygon[(i + 1) % count] - polygon[i]);
        const Vec along = Unit(in + out);
        // At a square corner the dot product is 0.707, so the point moves 1.41 times the distance
        // and both edges shift by the full amount. The lower bound stops a spike from shooting far
        // out. The polygon must not be empty.
        const float mitre = 1 / std::max(Dot(along, out), 1 / kLongestMitre);
        swollen[i] = polygon[i] - LeftOf(along) * (distance * mitre);
        in = out;
    }
    return swollen;
}

Polygon Placed(Polygon polygon, const Placement& placement) {
    // Stretches first, then turns, then shifts. Exactly one negative stretch mirrors the polygon
    // and reverses its direction, so it needs Anticlockwise before Swollen.
    const Vec xAxis = Heading(placement.angle) * placement.stretch.x;
    const Vec yAxis = LeftOf(Heading(placement.angle)) * placement.stretch.y;
    for (Vec& point : polygon) {
        point = placement.origin + xAxis * point.x + yAxis * point.y;
    }
    return polygon;
}

float Thickness(const Polygon& polygon) {
    float perimeter = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        perimeter += Length(polygon[(i + 1) % polygon.size()] - polygon[i]);
    }
    // A circle gives its radius, and a strip of 100 by 10 gives 2 * 1000 / 220, about 9.1. An
    // empty polygon gives 0 instead of a division by zero.
    return perimeter > 0 ? 2 * std::abs(SignedArea(polygon)) / perimeter : 0;
}

}  // namespace content
