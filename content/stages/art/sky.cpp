/*
 * Paints skies and what hangs in them onto the Painting that the caller passes in. Clouds, the
 * nebula and the moon's face are worked out point by point in a Spray, from Noise shaped by Ease,
 * while stars, bolts, sparks and birds are filled or stroked paths scattered with the painting's
 * own Chance. Sun, Moon and Firework lay an Aura first, so that the glow lies behind the body.
 */
#include "content/stages/art/sky.h"

#include "content/stages/art/air.h"
#include "content/stages/art/shapes.h"

namespace content::scenery {

void Sky(Painting& p, Ramp rows) {
    for (ColorStop& stop : rows) {
        // Rows become shares of the height, so a stop halfway down the stage ends up at 0.5.
        stop.at /= kStageArea.height;
    }
    p.Fill(kStageArea, Vertical(0, kStageArea.height, std::move(rows)));
}

void Clouds(Painting& p, const CloudBank& bank) {
    // The area's top edge shifts the noise, so banks that start at different rows do not repeat
    // the same clouds.
    const auto mass = [&](Point at) { return Noise(at.x / bank.size.x + bank.area.y, at.y / bank.size.y); };
    p.Spray(bank.area, [&](Point at) {
        const float offMiddle = std::abs(2 * (at.y - bank.area.Center().y) / bank.area.height);
        const float here = mass(at);
        // Thins the bank towards its top and bottom, where offMiddle reaches 1, so that it does
        // not end in a straight edge. With a cover of 0.5 the middle rows hold cloud wherever the
        // noise is above zero.
        const float density = here + bank.cover - 0.5f - 1.3f * Ease(0.45f, 1.1f, offMiddle);
        if (density <= 0) return Color{.a = 0};
        const Point toSun = bank.sun - at;
        // The added 1 keeps the division below defined at the sun itself.
        const float distance = Length(toSun) + 1;
        // A short step towards the sun, measured in cloud sizes: for clouds of 420 by 110 it is
        // about 29 sideways or 15 up and down.
        const Point step = Point{toSun.x * bank.size.x, toSun.y * bank.size.y * 2} * (0.07f / distance);
        // Positive where the cloud gets thinner towards the sun, which is on the edge that faces
        // it.
        const float facing = here - mass(at + step);
        const float light = 0.5f + 1.3f * facing - 0.7f * density + 0.3f * Ease(900, 0, distance);
        return Mix(bank.dark, bank.lit, Ease(0, 1.1f, light)).WithAlpha(bank.opacity * Ease(0, 0.2f, density));
    });
}

void Stars(Painting& p, Box area, int count) {
    constexpr int kOneBrightIn = 45;
    for (int i = 0; i < count; ++i) {
        // Drawn once and used twice, for the place and for the fading towards the bottom.
        const float down = p.Chance(0, 1);
        const Point at = Within(area, p.Chance(0, 1), down);
        const Color color = Mix(Rgb(0xB0C8FF), kPaleGold, p.Chance(0, 1)).WithAlpha(Ease(1.1f, 0.7f, down));
        p.Fill(Circle(at, p.Chance(0.5f, 1.3f)), color.WithAlpha(color.a * p.Chance(0.3f, 1)));
        // Starts with the first star, so 100 stars include three bright ones: 0, 45 and 90.
        if (i % kOneBrightIn == 0) p.Fill(Star(at, 4, 1.3f, p.Chance(4, 9)), color);
    }
}

void Nebula(Painting& p, Box box, Color core, Color fringe) {
    p.Spray(box, [&](Point at) {
        // Zero along a line from three quarters down the left edge to a quarter down the right
        // edge. The band has faded out a quarter of the height above or below it.
        const float off = (at.x - box.x) / box.width * 0.5f + (at.y - box.y) / box.height - 0.75f;
        const float band = Ease(0.25f, 0, std::abs(off));
        const float glow = band * (0.6f + 0.55f * Noise(at.x / 260, at.y / 200));
        const float dust = Ease(0.1f, 0.5f, Noise(at.x / 190 + 3, (at.y + at.x * 0.4f) / 90));
        return Mix(fringe, core, Ease(0.3f, 1, glow)).WithAlpha(std::clamp(glow * (1 - 0.7f * dust), 0.0f, 0.8f));
    });
}

void Sun(Painting& p, Point center, float radius, Color color) {
    Aura(p, Around(center, radius * 11, radius * 6), color, 0.55f);
    Aura(p, Around(center, radius * 2.6f, radius * 2.6f), color, 0.8f);
    p.Fill(Circle(center, radius),
           Radial(center, radius, {{0.6f, Mix(color, kWhite, 0.8f)}, {1, Mix(color, kWhite, 0.5f)}}));
}

void Moon(Painting& p, Point center, float radius, Color color) {
    constexpr int kCraters = 26;
    Aura(p, Around(center, radius * 3, radius * 3), color, 0.5f);
    p.Spray(Around(center, radius, radius), [&](Point at) {
        const Point on = (at - center) * (1 / radius);
        const float out = Length(on);
        // Samples the noise further out towards the rim, 1.35 times as far at the rim itself. The
        // markings crowd together there, which makes the flat disc look like a ball.
        const Point bulged = on * (1 + 0.35f * out * out * out);
        const float seas = Ease(-0.05f, 0.35f, Noise(bulged.x * 1.3f + 2, bulged.y * 1.3f));
        const float light =
            -0.2f * seas + 0.05f * Noise(bulged.x * 7, bulged.y * 7) - 0.1f * Ease(-0.4f, 1.4f, on.x + on.y);
        // The last two units before the rim fade out, which softens the edge and clears the
        // corners of the sprayed box.
        return p.Tone(color, light).WithAlpha(Ease(radius, radius - 2, out * radius));
    });
    for (int i = 0; i < kCraters; ++i) {
        // At most 0.88 of the radius out, with a size of at most 0.07, so craters stay inside the
        // disc.
        const Point at = center + Polar(radius * p.Chance(0.15f, 0.88f), p.Chance(0, 360));
        const float size = radius * p.Chance(0.015f, 0.07f);
        p.Fill(Circle(at, size), p.Tone(color, -0.5f).WithAlpha(0.16f));
        p.Stroke(Path().Arc(at, size, -30, 130), kWhite.WithAlpha(0.25f), size * 0.25f);
    }
}

// Draws forks by calling itself with 0.42 of the width, and a bolt thinner than 1.5 has none. At
// width 4 the forks are 1.68 wide and fork again into 0.71, where it ends.
void Lightning(Painting& p, Point from, Point to, Color color, float width) {
    constexpr int kKinks = 18;
    constexpr int kForkEvery = 5;
    const float length = Length(to - from);
    std::vector<Point> course = {from};
    for (int left = kKinks; left > 1; --left) {
        const Point jolt = Point{p.Chance(-1, 1), p.Chance(-0.4f, 0.4f)} * (length * 0.04f);
        // Each kink covers an equal share of the way that is left, so the bolt is steered back to
        // its target however far the jolts push it aside.
        course.push_back(course.back() + (to - course.back()) * (1.0f / left) + jolt);
        // With 18 kinks this lets through 15, 10 and 5, so a bolt has three forks.
        if (left % kForkEvery != 0 || width < 1.5f) continue;
        const Point aside = {p.Chance(-0.3f, 0.3f) * length, 0};
        Lightning(p, course.back(), course.back() + (to - from) * 0.25f + aside, color, width * 0.42f);
    }
    course.push_back(to);
    // Widest and faintest first, so the glow builds up towards the bright core that is stroked
    // last.
    for (const float spread : {9.0f, 5.0f, 2.5f}) {
        p.Stroke(Polyline(course), color.WithAlpha(0.6f / spread), width * spread);
    }
    p.Stroke(Polyline(course), Mix(color, kWhite, 0.8f), width);
}

void Firework(Painting& p, Point center, float radius, Color color) {
    constexpr int kSparks = 110;
    Aura(p, Around(center, radius * 1.7f, radius * 1.7f), color, 0.4f);
    for (int i = 0; i < kSparks; ++i) {
        // Every third spark stays in an inner ring, which keeps the middle of the burst from
        // looking hollow.
        const Point out = Polar(radius * (i % 3 == 0 ? p.Chance(0.3f, 0.6f) : p.Chance(0.85f, 1)), p.Chance(0, 360));
        // The ends drop a little, as if the sparks were already falling.
        const Point end = center + out + Point{0, radius * 0.12f};
        p.Stroke(Path().MoveTo(center + out * 0.35f).QuadTo(center + out * 0.8f, end),
                 Linear(center, end, {{0.3f, color.WithAlpha(0)}, {1, color}}), 1.4f);
        p.Fill(Circle(end, 1.6f), Mix(color, kWhite, 0.6f));
    }
}

void Birds(Painting& p, Box area, int count, Color color) {
    for (int i = 0; i < count; ++i) {
        const Point at = Within(area, p.Chance(0, 1), p.Chance(0, 1));
        const float span = p.Chance(5, 11);
        // Shared by both wings, so they mirror each other. Rows count downwards, so a negative
        // beat raises the tips.
        const float beat = p.Chance(-0.7f, 0.2f) * span;
        for (const float side : {-span, span}) {
            p.Fill(Taper({at, at + Point{side / 2, beat - 1}, at + Point{side, beat}}, span * 0.3f, 0.4f), color);
        }
    }
}

}  // namespace content::scenery
