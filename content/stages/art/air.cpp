/*
 * Lays light and weather over a painting. Illuminate, Aura and CastShafts go through Retouch,
 * which hands a function the colour already at a point and takes back a new one, and they brighten
 * it with Screen; Mist mixes its own colour in by the same route. Haze, Motes and Streaks draw
 * inside Glazed, while Flames and Smoke spray paint with an alpha of its own. The retouching
 * effects build on the colour beneath, so their order among the other painting steps changes the
 * result.
 */
#include "content/stages/art/air.h"

namespace content::scenery {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// 1 in the middle of the box, falling to 0 at the oval that fills it.
float Falloff(Box box, Point at) {
    const Point offset = at - box.Center();
    const float x = 2 * offset.x / box.width;
    const float y = 2 * offset.y / box.height;
    // Clamped before squaring, or the corners would light up: there x and y are 1, and (1 - 2)
    // squared is 1 again. Halfway to the side the result is 0.75 * 0.75 = 0.56.
    const float inside = std::max(1 - x * x - y * y, 0.0f);
    return inside * inside;
}

Color Screen(Color under, Color light, float amount) {
    const auto channel = [&](float own, float added) { return own + (1 - own) * std::min(added * amount, 1.0f); };
    return {channel(under.r, light.r), channel(under.g, light.g), channel(under.b, light.b)};
}

}  // namespace

void Illuminate(Painting& p, Box box, Color color, float strength) {
    p.Retouch(box, [&](Point at, Color under) {
        // The light takes on the colour of the paint, so black stays black and the contrasts
        // survive.
        const Color reflected = {under.r * color.r, under.g * color.g, under.b * color.b};
        return Screen(under, reflected, 1.5f * strength * Falloff(box, at));
    });
}

void Aura(Painting& p, Box box, Color color, float strength) {
    p.Retouch(box, [&](Point at, Color under) {
        const float near = Falloff(box, at);
        // With its square below, this makes a tight core on the sixth power of the falloff, inside
        // a wide glow that follows the falloff itself. Where `near` is 0.5 the core adds less than
        // 0.01.
        const float core = near * near * near;
        return Screen(under, color, strength * (0.45f * near + 0.55f * core * core));
    });
}

void Shine(Painting& p, Point center, float reach, Color color, float strength) {
    // The surfaces come first: Illuminate multiplies by the colour beneath, and would take the
    // aura for bright paint.
    Illuminate(p, Around(center, reach, reach), color, strength * 0.8f);
    Aura(p, Around(center, reach * 0.6f, reach * 0.6f), color, strength * 0.42f);
}

void Haze(Painting& p, Box area, Color color, float atTop, float atBottom) {
    const Ramp veil = {{0, color.WithAlpha(atTop)}, {1, color.WithAlpha(atBottom)}};
    p.Glazed([&] { p.Fill(area, Vertical(area.y, area.Bottom(), veil)); });
}

void Mist(Painting& p, Box box, Color color, float thickness) {
    p.Retouch(box, [&](Point at, Color under) {
        const float height = 2 * (at.y - box.Center().y) / box.height;
        const float wisps = 0.65f + 0.6f * Noise(at.x / 420 + box.y, at.y / 70);
        return Mix(under, color, std::clamp(thickness * wisps * Ease(1, 0, std::abs(height)), 0.0f, 1.0f));
    });
}

void CastShafts(Painting& p, const Shafts& shafts) {
    constexpr float kShaftDegrees = 7;
    const Point axis = Polar(1, shafts.direction);
    p.Retouch(Around(shafts.source, shafts.reach, shafts.reach), [&](Point at, Color under) {
        const Point ray = at - shafts.source;
        const float distance = Length(ray);
        const float along = ray.x * axis.x + ray.y * axis.y;
        // At the source and straight behind it the divisor below runs to zero, so those points are
        // left as they are.
        if (distance > shafts.reach || distance + along < 1) return under;
        // Twice the tangent of half the angle: close to the angle, and far cheaper.
        const float angle = 2 * kDegreesPerRadian * (ray.y * axis.x - ray.x * axis.y) / (distance + along);
        if (std::abs(angle) > shafts.spread) return under;
        const float beam = Ease(-0.25f, 0.6f, Noise(angle / kShaftDegrees, shafts.direction + distance / 9000));
        const float fade = Ease(shafts.spread, shafts.spread / 2, std::abs(angle)) * Ease(shafts.reach, 0, distance);
        return Screen(under, shafts.color, shafts.strength * beam * fade);
    });
}

void Motes(Painting& p, Box area, int count, float radius, Color color) {
    p.Glazed([&] {
        for (int i = 0; i < count; ++i) {
            const Point at = Within(area, p.Chance(0, 1), p.Chance(0, 1));
            const float size = radius * p.Chance(0.5f, 1) * p.Chance(0.6f, 1);
            p.Fill(Circle(at, size * 2.2f), color.WithAlpha(color.a * 0.13f));
            p.Fill(Circle(at, size), color.WithAlpha(color.a * p.Chance(0.4f, 1)));
        }
    });
}

void Streaks(Painting& p, Box area, int count, Point stroke, Color color) {
    p.Glazed([&] {
        for (int i = 0; i < count; ++i) {
            const Point at = Within(area, p.Chance(0, 1), p.Chance(0, 1));
            // One draw sets length, opacity and width together: at 0.3 the line is 0.9 wide, at 1
            // it is 1.6.
            const float nearness = p.Chance(0.3f, 1);
            p.Line(at, at + stroke * nearness, color.WithAlpha(color.a * nearness), 0.6f + nearness);
        }
    });
}

void Flames(Painting& p, Box box, Color color) {
    const float tongue = std::min(box.width * 0.4f, box.height * 0.3f);
    const Color dull = Mix(Color{color.r * color.r, color.g * color.g, color.b * color.b}, kBlack, 0.15f);
    p.Spray(box, [&](Point at) {
        const float rise = (box.Bottom() - at.y) / box.height;
        const float sway = Noise(at.x / tongue / 2, at.y / tongue / 1.5f) * rise * tongue * 0.5f;
        const float aside = 2 * (at.x + sway - box.Center().x) / box.width;
        const float lick = Noise((at.x + sway) / tongue, at.y / tongue / 4);
        // Without the noise, the middle has 0.85 at the base, 0.3 halfway up and -0.25 at the top.
        // The noise weighs more with height, so the flame is steadier below and ragged above.
        const float heat = 0.85f - aside * aside - rise * 1.1f + lick * (0.25f + 0.5f * rise);
        const Color body = Mix(Mix(dull, color, Ease(0.05f, 0.35f, heat)), kPaleGold, Ease(0.35f, 0.85f, heat));
        return body.WithAlpha(Ease(0, 0.12f, heat) * Ease(1, 0.9f, rise));
    });
}

void Smoke(Painting& p, Box box, Color lit, Color dark) {
    constexpr float kBillow = 130;
    p.Spray(box, [&](Point at) {
        const float rise = (box.Bottom() - at.y) / box.height;
        const float billow = Noise(at.x / kBillow, at.y / kBillow);
        // The column's half width grows from 0.15 of the box's at the base to 0.75 at the top,
        // before the billows shift its edge.
        const float aside = std::abs(2 * (at.x - box.Center().x) / box.width) / (0.15f + 0.6f * rise);
        const float density = Ease(1, 0.35f, aside - billow * 0.6f) * Ease(1, 0.5f, rise);
        const float underside = billow - Noise(at.x / kBillow, (at.y + 12) / kBillow);
        return Mix(dark, lit, Ease(-0.2f, 1, 0.7f - rise + underside * 1.5f)).WithAlpha(density * 0.85f);
    });
}

}  // namespace content::scenery
