/*
 * Paints people, masks and statues in a space of their own: the origin moves to the given point,
 * the scale is the wanted height over 100 units, and up is negative y. Many parts are given for
 * the right side and mirrored to the left. Random draws set expressions, girth, arms and hats, so
 * figures differ from call to call. A crowd is rows of onlookers; a guardian is body, head, plinth
 * and glow, painted in that order.
 */
#include "content/stages/art/figures.h"

#include "content/stages/art/air.h"
#include "content/stages/art/buildings.h"
#include "content/stages/art/shapes.h"

// Each figure is drawn 100 units tall, with its feet (a mask: its middle) at the origin.
namespace content::scenery {
namespace {

constexpr float kUnits = 100;
constexpr Color kPorcelain = Rgb(0xC8BCB0);
constexpr Color kStrawHat = Rgb(0x8A7040);

// The left copy is painted first, so where the two meet the right one lies on top.
void OnBothSides(const Path& right, const std::function<void(const Path&)>& paint) {
    paint(right.Scaled(-1, 1));
    paint(right);
}

void Headwear(Painting& p, Point head, Color robe) {
    // Of the range of 4, the straw hat takes 1.2, the cap 0.8 and the pinned bun 1; from 3 upwards
    // the head stays bare.
    const float kind = p.Chance(0, 4);
    if (kind < 1.2f) {
        p.Cylinder(Symmetric({{0, -14}, {8, -8}, {17, -3}, {0, -4}}).Moved(head), kStrawHat);
    } else if (kind < 2) {
        p.Cylinder(Symmetric({{4, -19}, {6, -7}, {9, -4}}).Moved(head), p.Tone(robe, -0.4f));
    } else if (kind < 3) {
        p.Ball(Circle(head + Point{0, -11}, 4), kLacquer);
        p.Fill(Path().Arc(head + Point{0, -2}, 7.5f, 190, 350).Close(), kLacquer);
        p.Line(head + Point{-8, -14}, head + Point{8, -9}, kBrass, 1.2f);
    }
}

void Sleeve(Painting& p, float side, Color robe) {
    // Each arm draws for itself, so an onlooker may raise one, both or neither.
    const bool isCheering = p.Chance(0, 1) < 0.22f;
    const Point shoulder = {side * 10, -72};
    const Point elbow = isCheering ? Point{side * 20, -80} : Point{side * 16, -56};
    const Point hand = isCheering ? Point{side * 22, -98} : Point{side * 3, -52};
    p.Rod(Polyline({elbow, hand}), kBrass, 3);
    p.Ball(Circle(hand, 2.8f), kPorcelain);
    // The sleeve ends halfway from elbow to hand, which leaves the rest of the brass forearm bare;
    // painted last, it covers the elbow.
    p.Cylinder(Taper({shoulder, elbow, (elbow + hand) * 0.5f}, 8, 12), robe);
}

void GuardianBody(Painting& p, Color material) {
    const auto plate = [&](const Path& path) { p.Relief(path, material, 0.7f); };
    const auto round = [&](const Path& path) { p.Cylinder(path, material); };
    p.Relief(Symmetric({{14, -74}, {21, -50}, {24, -12}}), p.Tone(material, -0.5f), 0.7f);
    OnBothSides(Lathe({4, -36, 11, 25}, {{0.9f, 0}, {1, 0.3f}, {0.65f, 0.75f}, {1.1f, 1}}), round);
    // The skirt goes from the hem upwards, so each plate laps over the one below: they are 5 apart
    // and reach 7 down at the middle. The flare narrows from 19 at -36 to 13 at -51.
    for (const float y : {-36.0f, -41.0f, -46.0f, -51.0f}) {
        const float flare = 19 + (y + 36) * 0.4f;
        OnBothSides(Polygon({{1, y}, {flare - 2, y - 1}, {flare, y + 5}, {1, y + 7}}), plate);
    }
    round(Lathe({-14, -76, 28, 26}, {{0.6f, 0}, {1, 0.25f}, {0.9f, 0.6f}, {0.72f, 1}}));
    OnBothSides(Taper({{15, -70}, {18, -58}, {3, -55}}, 8, 5.5f), plate);
    for (const float drop : {8.0f, 4.0f, 0.0f}) {
        OnBothSides(Polygon({{10, -77}, {18, -77}, {23, -71}, {13, -70}}).Moved({drop * 0.35f, drop}), plate);
    }
    plate(Symmetric({{2.2f, -48}, {2.2f, -16}, {0, -11}}));
    plate(Symmetric({{1.2f, -62}, {1.2f, -51}, {7, -52}, {6, -48}}));
    // The hands come after the sword so that they close over its hilt.
    p.Ball(Ellipse({0, -56}, 4.5f, 3.4f), material);
    p.Ball(Circle({0, -67}, 3), material);
}

void GuardianHead(Painting& p, Color material, Color eyes) {
    const auto plate = [&](const Path& path) { p.Relief(path, material, 0.6f); };
    p.Relief(Symmetric({{7, -88}, {13, -77}, {6, -76}}), p.Tone(material, -0.25f), 0.6f);
    p.Ball(Lathe({-5.5f, -88, 11, 14}, {{1, 0}, {0.95f, 0.6f}, {0.35f, 1}}), material);
    p.Fill(Around({0, -83.5f}, 5, 1.7f), p.Tone(material, -0.9f));
    OnBothSides(Polygon({{1, -83}, {4.4f, -84.6f}, {3.8f, -82.6f}}), [&](const Path& eye) { p.Fill(eye, eyes); });
    p.Line({-2.2f, -78}, {2.2f, -78}, p.Tone(material, -0.8f), 0.8f);
    // The helmet covers the top of the face down to -85.5 and so stays clear of the eyes, which
    // reach up to -84.6.
    p.Ball(Path().Arc({0, -85.5f}, 8, 180, 360).Close(), material);
    OnBothSides(Taper({{1, -88}, {8, -92}, {10, -100}}, 3, 0.4f), plate);
    p.Ball(Circle({0, -89}, 2.2f), material);
}

}  // namespace

void Mask(Painting& p, Point center, float height, Color glaze, Color paint) {
    const float frown = p.Chance(-7, 9);
    const float smile = p.Chance(-8, 11);
    const bool isHorned = frown > 3;
    p.Placed(center, height / kUnits, [&] {
        const auto inPaint = [&](const Path& path) { p.Fill(path, paint); };
        if (isHorned)
            OnBothSides(Taper({{20, -38}, {36, -54}, {36, -76}}, 15, 1),
                        [&](const Path& horn) { p.Cylinder(horn, kBrass); });
        p.Ball(Lathe({-37, -50, 74, 100}, {{0, 0}, {0.7f, 0.08f}, {1, 0.38f}, {0.85f, 0.72f}, {0.4f, 0.95f}, {0, 1}}),
               glaze);
        // A frown of 9 puts the brow's inner end at -13.6 and its outer end at -30, an angry
        // slant; -7 gives -23.2 and -14, a worried one.
        OnBothSides(Taper({{7, -19 + frown * 0.6f}, {18, -25}, {30, -21 - frown}}, 6, 1), inPaint);
        OnBothSides(Taper({{31, 2}, {24, 12}, {22, 24}}, 6, 0.5f), inPaint);
        inPaint(Diamond({0, -34}, 4, 8));
        const Path eye = Path().MoveTo({7, -6}).QuadTo({17, -17}, {28, -7 - frown * 0.5f}).QuadTo({18, -2}, {7, -6});
        OnBothSides(eye, [&](const Path& path) { p.Fill(path, kInk); });
        p.Fill(Polygon({{0, -10}, {-7 * p.LightSide(), 13}, {0, 16}, {4 * p.LightSide(), 13}}), p.Tone(glaze, -0.4f));
        // Both lips shift together, so the mouth stays 6 units open in the middle. A larger
        // `smile` lowers the middle while the corners stay at 28.
        const Path mouth =
            Path().MoveTo({-14, 28}).QuadTo({0, 25 + smile}, {14, 28}).QuadTo({0, 37 + smile}, {-14, 28});
        // Stroked before the fill, which covers the inner half and leaves lips 1.5 wide.
        p.Stroke(mouth, paint, 3);
        p.Fill(mouth, kInk);
    });
}

void Onlooker(Painting& p, Point foot, float height, Color robe) {
    p.ShadowAround(foot, height * 0.15f);
    p.Placed(foot, height / kUnits, [&] {
        const float girth = p.Chance(15, 20);
        const Point head = {p.Chance(-2, 2), -86};
        p.Cylinder(
            Lathe({-girth, -79, 2 * girth, 79}, {{0.2f, 0}, {0.72f, 0.1f}, {0.62f, 0.4f}, {0.8f, 0.75f}, {1, 1}}),
            robe);
        for (const float x : {-6.0f, 1.0f, 7.0f}) {
            p.Fill(Taper({{x * 0.6f, -44}, {x, -20}, {x * 1.4f, 0}}, 0.4f, 2), p.Tone(robe, -0.6f));
        }
        p.Stroke(Polyline({{-6, -77}, {0, -63}, {6, -77}}), p.Tone(robe, 0.6f), 2.4f);
        p.Cylinder(Rectangle(Around({0, -47}, girth * 0.66f, 4)), Mix(robe, kBrass, 0.7f));
        Sleeve(p, -1, robe);
        Sleeve(p, 1, robe);
        p.Ball(Ellipse(head, 7, 8.5f), Mix(kPorcelain, robe, 0.25f));
        // Faces turn towards the middle of the stage from either side.
        const float glance = foot.x < kMiddle ? 1.5f : -1.5f;
        for (const float side : {-1.0f, 1.0f}) {
            p.Line(head + Point{glance + side * 1.6f, 0}, head + Point{glance + side * 4, -0.7f}, kInk, 1.2f);
        }
        p.Fill(Ellipse(head + Point{glance, 4.6f}, 1.4f, 0.8f), kOxblood);
        Headwear(p, head, robe);
    });
}

void Crowd(Painting& p, Box area, float height, float spacing, std::span<const Color> robes) {
    // The far row is painted first so that the near one covers it. The rows shift half a spacing
    // to opposite sides and so interleave; the jitter of 0.35 is below that half, so a near figure
    // stays right of its far partner.
    for (const float nearness : {0.0f, 1.0f}) {
        Spread(area.x, area.Right(), spacing * 2, [&](float x) {
            const Point foot = {x + spacing * (nearness - 0.5f + p.Chance(-0.35f, 0.35f)),
                                area.y + area.height * nearness};
            const Color robe = p.Tone(p.AnyOf(robes), 0.35f * (nearness - 1));
            Onlooker(p, foot, height * p.Chance(0.82f, 1.05f), robe);
        });
    }
}

void Guardian(Painting& p, Point foot, float height, Color material, Color eyes) {
    p.ShadowAround(foot, height * 0.24f);
    p.Placed(foot, height / kUnits, [&] {
        p.Relief(Ring({0, -82}, 15, 18), p.Tone(material, -0.3f), 0.6f);
        GuardianBody(p, material);
        GuardianHead(p, material, eyes);
    });
    // The plinth is 12 units tall from the same foot, while the legs and the sword end at -11.
    // Painted after them, it hides their last unit, and the statue seems to stand on it.
    const Box plinth = Standing(foot, height * 0.5f, height * 0.12f);
    Frieze(p, plinth, p.Tone(material, -0.3f), material);
    // 0.835 of the height is 83.5 units, the middle of the eye slit.
    Aura(p, Around(foot - Point{0, height * 0.835f}, height * 0.11f, height * 0.06f), eyes, 0.55f);
}

}  // namespace content::scenery
