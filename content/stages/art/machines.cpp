/*
 * Draws wheels, engraved bands, pipes, hoops and globes by laying shaded shapes over one another,
 * so within each function the order of calls decides what hides what. AroundCircle supplies the
 * even angles for spokes, signs, studs and paddles. Bigger machines reuse the smaller ones:
 * Clockwork and WaterWheel call Cog, and Armillary sets a Planet inside several Hoops. Nothing is
 * kept between calls; variety comes from the Painting's chance.
 */
#include "content/stages/art/machines.h"

#include "content/stages/art/buildings.h"
#include "content/stages/art/shapes.h"

namespace content::scenery {
namespace {

// The last angle stops one step short of a full turn, so the first place is not drawn twice. A
// count of 0 draws nothing.
void AroundCircle(int count, float start, const std::function<void(float)>& place) {
    for (int i = 0; i < count; ++i) {
        place(start + 360.0f * i / count);
    }
}

}  // namespace

void Cog(Painting& p, Point center, float radius, Color metal) {
    const float tooth = 3 + radius * 0.065f;
    // At a radius of 100 a tooth is 9.5 and the opening reaches out to 70.5. Below a radius of
    // about 4.1 this would turn negative.
    const float inner = radius * 0.8f - tooth;
    const float turn = p.Chance(0, 90);
    const float depth = 1 + radius * 0.016f;
    AroundCircle(static_cast<int>(p.Chance(4, 8)), turn, [&](float degrees) {
        // The spoke is drawn for a length of 1 and runs on to 1.03, so its flared end lies under
        // the rim, which is painted afterwards.
        const Path spoke = Symmetric({{0.08f, 0}, {0.045f, 0.6f}, {0.06f, 0.88f}, {0.15f, 1.03f}});
        p.Relief(spoke.Scaled(inner, inner).Rotated(degrees).Moved(center), p.Tone(metal, -0.15f), depth);
    });
    Path rim = Gear({}, static_cast<int>(radius * 2.6f / tooth), radius - tooth, radius).Rotated(turn).Moved(center);
    // The inner circle joins the same path but runs backwards, from 360 to 0, to leave the rim
    // open in the middle instead of filling over the spokes.
    rim.Arc(center, inner, 360, 0).Close();
    p.Relief(rim, metal, depth);
    p.Stroke(Circle(center, inner + radius * 0.1f), p.Tone(metal, -0.7f).WithAlpha(0.6f), depth);
    p.Relief(Circle(center, radius * 0.2f), metal, depth);
    p.Ball(Circle(center, radius * 0.09f), metal);
}

void Clockwork(Painting& p, Box area, int count, float radius, Color metal) {
    constexpr float kGoldenSection = 0.618034f;  // spaces the wheels evenly across
    for (int i = 0; i < count; ++i) {
        // Wheels are painted from the farthest to the nearest. Of 10 wheels, the first gets a tone
        // of 0.65 * -0.9, about -0.59, and the last a tone of 0.
        const float nearness = static_cast<float>(i + 1) / count;
        const Point center = Within(area, std::fmod(i * kGoldenSection, 1.0f), p.Chance(0, 1));
        const Color alloy = Mix(metal, Rgb(0x8A4A30), p.Chance(0, 0.6f));
        Cog(p, center, radius * p.Chance(0.4f, 1) * (1.1f - 0.3f * nearness), p.Tone(alloy, 0.65f * (nearness - 1)));
    }
}

void ScriptBand(Painting& p, Point center, float radius, float width, Color metal, Color script) {
    p.Relief(Ring(center, radius - width, radius), metal, width * 0.05f);
    int sign = 0;
    // At the outer edge each sign gets about 0.9 of the band's width, so the script keeps its
    // density on any band: a radius of 200 and a width of 40 give 35 signs.
    AroundCircle(static_cast<int>(radius * 7 / width), 0, [&](float degrees) {
        // The sign is placed upright at the top of the band, halfway across it, and then rotated
        // about the centre, which keeps its foot towards the middle.
        p.Stroke(Rune({0, width / 2 - radius}, width * 0.42f, ++sign).Rotated(degrees).Moved(center), script,
                 width * 0.06f);
    });
    for (const float rim : {radius - width * 0.07f, radius - width * 0.93f}) {
        p.Rod(Circle(center, rim), metal, width * 0.14f);
    }
}

void Pipe(Painting& p, const std::vector<Point>& corners, float width, Color metal) {
    p.Rod(Polyline(corners), metal, width);
    for (const Point corner : corners) {
        // A ball 1.44 times as wide as the pipe covers the joint; the two open ends get one too,
        // as they are also in `corners`.
        p.Ball(Circle(corner, width * 0.72f), metal);
    }
}

void Hoop(Painting& p, Point center, Point radii, float degrees, float width, Color metal) {
    p.Rod(Ellipse({}, radii.x, radii.y).Rotated(degrees).Moved(center), metal, width);
    Path studs;
    AroundCircle(static_cast<int>(radii.x * 2 / width), 0, [&](float angle) {
        // Studs are placed by the angle on a circle that is then squashed, so they crowd at the
        // ends of a flat hoop as even studs would when seen at a slant. They must be rotated and
        // moved exactly as the hoop is, or they slip off it.
        const Point on = Polar(1, angle);
        studs.Add(Circle({on.x * radii.x, on.y * radii.y}, width * 0.14f));
    });
    p.Fill(studs.Rotated(degrees).Moved(center), p.Tone(metal, -0.7f));
}

void Planet(Painting& p, Point center, float radius, Color first, Color second) {
    p.Spray(Around(center, radius, radius), [&](Point at) {
        const Point on = (at - center) * (1 / radius);
        const float out = Length(on);
        // This test also keeps the root below from going negative.
        if (out >= 1) return Color{.a = 0};
        // How far the ball's surface stands out towards the viewer, from 1 in the middle to 0 at
        // the edge. It bends the glaze bands and lights the ball as if it were solid.
        const float bulge = std::sqrt(1 - out * out);
        const Color glaze =
            Mix(first, second, Ease(-0.2f, 0.3f, Noise(on.x * 0.5f + center.x, (on.y - bulge * 0.25f) * 2.6f)));
        // The three factors form a direction of length 1, so `facing` reaches 1 just where the
        // surface looks straight at the light. There the tone is 1 - 0.75 + 0.6 = 0.85; in the
        // middle of the disc it is about -0.08.
        const float facing = 0.55f * on.x * p.LightSide() - 0.5f * on.y + 0.67f * bulge;
        const float light = facing - 0.75f + 0.6f * Ease(0.96f, 1, facing);
        return p.Tone(glaze, std::max(light, -0.8f)).WithAlpha(std::min((1 - out) * radius, 1.0f));
    });
}

void Armillary(Painting& p, Point foot, float height, Color metal, Color globe) {
    const float radius = height * 0.3f;
    // For a height of 100 the radius is 30 and the centre is 70 up: the outer hoop spans 40 to
    // 100, and the stand, 42 high, just overlaps its foot.
    const Point center = foot - Point{0, height - radius};
    p.ShadowAround(foot, radius * 0.7f);
    p.Cylinder(Lathe(Standing(foot, radius * 1.2f, height * 0.42f),
                     {{0.5f, 0}, {0.15f, 0.15f}, {0.38f, 0.4f}, {0.16f, 0.65f}, {0.8f, 0.9f}, {1, 1}}),
               metal);
    Planet(p, center, radius * 0.45f, globe, p.Tone(globe, 0.6f));
    for (const float degrees : {-25.0f, 65.0f, 10.0f}) {
        Hoop(p, center, {radius * 0.95f, radius * 0.36f}, degrees, height * 0.022f, metal);
    }
    Hoop(p, center, {radius, radius}, 0, height * 0.035f, metal);
}

void WaterWheel(Painting& p, Point center, float radius, Color wood) {
    constexpr int kPaddles = 28;
    constexpr int kSpokes = 12;
    const auto frame = [&](Point middle, Color color) {
        AroundCircle(kSpokes, 8, [&](float degrees) {
            Beam(p, middle, middle + Polar(radius * 0.9f, degrees), radius * 0.06f, color);
        });
        p.Relief(Ring(middle, radius * 0.82f, radius * 0.93f), color, 3);
        p.Relief(Ring(middle, radius * 0.48f, radius * 0.54f), color, 2);
    };
    // The far frame is shifted sideways by this much, and each paddle spans the gap, which gives
    // the wheel its thickness. The far frame has to come first and the near one after the paddles.
    const Point behind = {radius * -0.1f, 0};
    frame(center + behind, p.Tone(wood, -0.55f));
    AroundCircle(kPaddles, 3, [&](float degrees) {
        const Point in = center + Polar(radius * 0.8f, degrees);
        const Point out = center + Polar(radius * 1.02f, degrees);
        p.Fill(Polygon({in, out, out + behind, in + behind}), p.Tone(wood, -0.35f));
        p.Rod(Polyline({in, out}), wood, radius * 0.025f);
    });
    frame(center, wood);
    // Count and starting angle must match the paddles' above, so that each rivet sits on a paddle,
    // midway across the outer ring.
    AroundCircle(kPaddles, 3, [&](float degrees) {
        p.Ball(Circle(center + Polar(radius * 0.875f, degrees), radius * 0.016f), kBrass);
    });
    Cog(p, center, radius * 0.26f, kBrass);
}

}  // namespace content::scenery
