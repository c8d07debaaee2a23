// The opening of every tale: the city at dusk, the king's clock calling the talismans home, and the feathers.
#include <cmath>

#include "content/kit/ornaments.h"
#include "content/screens/screen_book.h"
#include "content/story/staging.h"
#include "mode/cutscene/cutscene_layout.h"

namespace content {
namespace {

// Paints the opening's wide city picture and the small feathers that go with it. PaintCity stacks
// its layers from back to front, with the clock's dial as the fixed point that the tower, the rays
// and the talismans' path are all measured from. The picture is wider than the screen by
// kOpeningPan, and the dial's place includes that extra width. Random details come from numbered
// scatters, and each draw moves its scatter on, so the order of the draws is part of the picture.
constexpr PixelSize kCitySize = {kFullScreen.width + kOpeningPan, kFullScreen.height};
constexpr Point kDial = {kOpeningPan + 470, 170};
constexpr float kDialRadius = 84;
constexpr Color kHaze = Rgb(0xE8643C);
constexpr Color kNight = Rgb(0x1A1028);
constexpr PixelSize kFeatherSize = {64, 64};

void PaintSky(Canvas& canvas) {
    canvas.Flood(Vertical(0, 340, {{0, Rgb(0x0E0C2A)}, {0.4f, Rgb(0x3A1E52)}, {0.75f, Rgb(0xA8384A)}, {1, kEmber}}));
    Scatter scatter(3);
    for (int star = 0; star < 140; ++star) {
        const Point at = {scatter(0, kCitySize.width), scatter(0, 210)};
        // Stars fade towards the horizon: full at the top, about 0.05 at y 210. Dividing by 220
        // keeps the alpha above zero over the whole range.
        canvas.Fill(Circle(at, scatter(0.5f, 1.3f)), kPaleGold.WithAlpha(1 - at.y / 220));
    }
    Glow(canvas, {40, 30, 200, 200}, kPaper.WithAlpha(0.3f));
    // The moon is a disc of radius 34 with a second disc erased from its upper right, which leaves
    // a crescent. The erasing disc reaches past the moon's edge, so both need a layer of their
    // own, or it would bite a hole into the sky.
    canvas.Layer({}, [&] {
        canvas.Fill(Circle({140, 130}, 34), kPaper);
        canvas.Layer({.mixing = Mixing::Erase}, [&] { canvas.Fill(Circle({154, 121}, 31), kBlack); });
    });
    for (int cloud = 0; cloud < 16; ++cloud) {
        const Box bank = {scatter(-80, kCitySize.width), scatter(150, 270), scatter(120, 280), scatter(8, 15)};
        canvas.Fill(RoundedRectangle(bank, bank.height / 2), kHaze.WithAlpha(0.22f));
    }
}

// With eaves that curl upwards.
Path Roof(Point ridge, float width, float height) {
    // Maps x from -1 to 1 across the width and y from 0 at the ridge to 1 at the full height. The
    // eaves' tips at 0.6 stand above the lower edge at 1.05, which makes the curl.
    const auto at = [&](float x, float y) { return ridge + Point(x * width / 2, y * height); };
    Path roof;
    roof.MoveTo(at(-0.35f, 0)).QuadTo(at(-0.55f, 0.8f), at(-1, 0.6f)).LineTo(at(-0.8f, 1.05f));
    return roof.LineTo(at(0.8f, 1.05f)).LineTo(at(1, 0.6f)).QuadTo(at(0.55f, 0.8f), at(0.35f, 0)).Close();
}

void PaintHouses(Canvas& canvas, float skyline, float size, Color color) {
    // The skyline is also the seed, so each row of houses has a pattern of its own. Moving a row
    // therefore reshuffles its houses and windows too.
    Scatter scatter(static_cast<int>(skyline));
    for (float x = 0; x < kCitySize.width + size; x += size * scatter(0.7f, 1.1f)) {
        const float top = skyline - size * scatter(0, 0.9f);
        canvas.Fill(Rectangle({x - size * 0.4f, top + size * 0.2f, size * 0.8f, kCitySize.height}), color);
        // Each storey is a roof with windows beneath it. With size 80 the storeys are 49.6 apart
        // and the windows sit 30 to 44 below the ridge, clear of this roof's edge at 25 and of the
        // next ridge.
        for (float y = top; y < skyline + size; y += size * 0.62f) {
            canvas.Fill(Roof({x, y}, size * 1.35f, size * 0.3f), color.Shaded(0.75f));
            for (const float pane : {-0.26f, -0.06f, 0.14f}) {
                // About 45 windows in a hundred are lit; the others are left as bare wall.
                if (scatter(0, 1) > 0.45f) continue;
                canvas.Fill(Rectangle({x + size * pane, y + size * 0.38f, size * 0.12f, size * 0.17f}),
                            Mix(color, kGold, 0.85f));
            }
        }
    }
}

// Its hands stand at eleven: one hour is left.
void PaintDial(Canvas& canvas) {
    Plate(canvas, Gear(kDial, 24, kDialRadius + 6, kDialRadius + 16), kBronze.Shaded(0.7f), 1);
    Medallion(canvas, kDial, kDialRadius,
              Radial(kDial, kDialRadius, {{0, kPaleGold}, {0.55f, kEmber}, {1, kVermilion}}));
    Seal(canvas, kDial, kDialRadius * 0.86f, kOxblood.WithAlpha(0.8f), 12);
    for (const auto& [angle, length] : {std::pair{0.0f, 0.82f}, {-30.0f, 0.56f}}) {
        const float tip = -kDialRadius * length;
        // A hand is drawn pointing up from the origin, with a tail of 14 behind the pivot. It must
        // be turned before it is moved, or it would swing about the canvas's corner instead of the
        // dial.
        canvas.Fill(Polygon({{0, 14}, {-6, tip * 0.55f}, {0, tip}, {6, tip * 0.55f}}).Rotated(angle).Moved(kDial),
                    kInk);
    }
    Medallion(canvas, kDial, 10, kInk);
}

void PaintClockTower(Canvas& canvas) {
    // The light goes down before the walls, so that the tower stands dark against its own glow.
    canvas.Layer({.mixing = Mixing::Add}, [&] {
        Sunburst(canvas, kDial, 620, 24, Radial(kDial, 620, {{0, kEmber.WithAlpha(0.3f)}, {1, kEmber.WithAlpha(0)}}));
        Glow(canvas, {kDial.x - 260, kDial.y - 260, 520, 520}, kVermilion.WithAlpha(0.7f));
    });
    canvas.Fill(Rectangle({kDial.x - 78, 60, 156, kCitySize.height}), kNight);
    canvas.Fill(Rectangle({kDial.x - 4, 0, 8, 40}), kNight);
    canvas.Fill(Roof({kDial.x, 26}, 250, 46), kNight.Shaded(0.7f));
    canvas.Fill(Roof({kDial.x, 262}, 300, 40), kNight.Shaded(0.7f));
    PaintDial(canvas);
}

// They stream over the roofs and dwindle towards the dial.
void PaintTalismanFlight(Canvas& canvas) {
    constexpr int kTalismans = 16;
    Scatter scatter(8);
    // Counts down so that the far, small talismans are painted first and the near, large ones
    // cover them. The scale goes from about 0.34 at i = 15 to 1 at i = 0.
    for (int i = kTalismans - 1; i >= 0; --i) {
        const float way = static_cast<float>(i) / kTalismans;
        const float sway = 55 * std::sin(8 * way + 1) + scatter(-22, 22);
        const float scale = 1 - 0.7f * way;
        canvas.Scoped([&] {
            // The square root crowds the talismans together near the dial: halfway through the
            // count they have covered 0.71 of the distance. The sway shrinks along the way, from
            // 1.1 times to 0.16 times, so that the stream narrows to its goal.
            canvas.Translate({70 + (kDial.x - kDialRadius - 70) * std::sqrt(way), kDial.y + 15 + sway * (1.1f - way)});
            canvas.Rotate(scatter(35, 80));
            canvas.Scale(scale, scale);
            Glow(canvas, {-55, -75, 110, 150}, kGold.WithAlpha(0.6f));
            Talisman(canvas, {-15, -42, 30, 84}, i);
        });
    }
}

void PaintCity(Canvas& canvas) {
    PaintSky(canvas);
    // Farther rows are smaller and take more of the haze. The tower stands between the first and
    // second rows, so the nearer houses hide its foot.
    PaintHouses(canvas, 300, 30, Mix(kNight, kHaze, 0.45f));
    PaintClockTower(canvas);
    PaintHouses(canvas, 350, 48, Mix(kNight, kHaze, 0.2f));
    PaintHouses(canvas, 440, 80, kNight);
    PaintTalismanFlight(canvas);
}

// Shape 0 is a long flight feather, shape 1 a short and curled one.
void PaintFeather(Canvas& canvas, int shape, Color vane, Color quill) {
    const float length = shape == 0 ? 29 : 22;
    const float curl = shape == 0 ? 4 : 10;
    // The root lies beyond the vane, which starts at -0.6 of the length, so a bare stem sticks
    // out: 11.6 pixels on the long feather.
    const Point root = {-length, curl / 2};
    const Point tip = {length, curl / 2};
    Path outline;
    outline.MoveTo({-0.6f * length, 0}).CurveTo({-8, -11 - curl}, {14, -9 - curl}, tip);
    outline.CurveTo({12, 12 - curl / 2}, {-8, 13 - curl / 2}, {-0.6f * length, 0}).Close();
    canvas.Translate(canvas.Center());
    // A soft halo under the barbs. It scales the vane's own alpha, so that a translucent vane of
    // 0.45 gets a halo of 0.27 and not a stronger one.
    canvas.Layer({.blur = 4}, [&] { canvas.Fill(outline, vane.WithAlpha(0.6f * vane.a)); });
    canvas.Clipped(outline, [&] {
        // The barbs are V-shaped strokes that open towards the tip, cut off at the outline. They
        // lie 3.5 apart but are 2.2 thick, so the halo shows between them.
        for (float x = -length; x < length; x += 3.5f) {
            canvas.Stroke(Polyline({{x + 12, -18}, {x, -curl / 3}, {x + 12, 14}}), vane, 2.2f);
        }
    });
    canvas.Stroke(Path().MoveTo(root).QuadTo({0, -curl * 1.2f}, tip), quill, 1.4f);
}

void DescribeFeathers(const Shelf& shelf) {
    for (int shape = 0; shape < kFeatherShapes; ++shape) {
        const auto add = [&](const Shelf& on, int pattern, Color vane, Color quill) {
            on.At(pattern).Add("feather", kFeatherSize,
                               [=](Canvas& canvas) { PaintFeather(canvas, shape, vane, quill); });
        };
        add(shelf.Light(), kLightFeatherPattern + shape, Mix(kGold, kPaper, 0.6f), kWhite);
        add(shelf.Tint(), DarkFeatherShadePattern(shape), Rgb(0x140A28), kInk);
        add(shelf.Light(), DarkFeatherSheenPattern(shape), Rgb(0x7848E0, 0.45f), Rgb(0xD8C0FF));
    }
}

}  // namespace

void DescribeOpening(ScreenBook& book) {
    const Shelf shelf = book.In(kBankOpeningDemo);
    // Shifted left by the pan, the picture shows its right-hand part when the run is at its
    // origin, which puts the dial at x 470 on the screen.
    book.Run(GetBackgroundRun(kOpeningBackground).first,
             {Put(shelf.Add("city", kCitySize, PaintCity), -kOpeningPan, 0)});
    DescribeFeathers(shelf);
}

}  // namespace content
