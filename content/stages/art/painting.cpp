/*
 * Shades shapes by one light and draws them through cairo onto a surface that shows a window of
 * the stage. Tone turns a colour and an amount of light into a lit or shaded one, and Block,
 * Cylinder, Ball, Relief and Rod layer such tones to suggest solid form. Several of them finish
 * with Weather, which stains the shape with the shared noise. Sample and ToPixels map stage
 * positions to the same pixels that the constructor's transform draws to.
 */
#include "content/stages/art/painting.h"

#include <cairo.h>

namespace content::scenery {
namespace {

// Soot where the noise is low and a fainter bloom where it is high, multiplied by alpha.
std::vector<uint32_t> MakeStains() {
    constexpr float kSoot = 255;
    constexpr float kBloom = 70;
    std::vector<uint32_t> stains;
    for (const float noise : NoiseTile()) {
        const auto alpha = static_cast<uint32_t>(std::min(std::abs(noise), 1.0f) * (noise < 0 ? kSoot : kBloom));
        // Both are premultiplied: soot is black, so only its alpha byte is set, while bloom is
        // white, with all four bytes equal. Noise of -0.5 gives 0x7F000000 and 0.5 gives
        // 0x23232323.
        stains.push_back(noise < 0 ? alpha << 24 : alpha * 0x01010101);
    }
    return stains;
}

int WholePixels(float length) {
    return static_cast<int>(std::lround(length));
}

}  // namespace

// `pixels_` is read from `surface_`, so `surface_` must be declared before it in the class, since
// members are initialised in that order.
Painting::Painting(const Lighting& lighting, Box window, float scale)
    : lighting_(lighting),
      window_(window),
      scale_(scale),
      surface_(WholePixels(window.width * scale), WholePixels(window.height * scale)),
      pixels_(reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(cairo_get_target(surface_.Context())))) {
    // Cairo skips work on a surface that it believes to be clear, and it does not see the pixel work.
    cairo_surface_mark_dirty(cairo_get_target(surface_.Context()));
    // In this order a point lands at (point - window) * scale, which Sample and ToPixels repeat by
    // hand; all three must change together.
    surface_.Scale(scale, scale);
    surface_.Translate({-window.x, -window.y});
}

Color Painting::Tone(Color color, float light) const {
    // The shade takes on the colour's own alpha, so darkening never changes how opaque it is.
    if (light < 0) return Mix(color, lighting_.shade.WithAlpha(color.a), std::min(-light, 1.0f));
    // The 0.2 lets even black catch some light. With full sun and a light of 0.5, a channel of 0.5
    // becomes 0.825.
    const auto lit = [&](float own, float sun) { return std::min(own + (own * 0.9f + 0.2f) * sun * light, 1.0f); };
    return {lit(color.r, lighting_.sun.r), lit(color.g, lighting_.sun.g), lit(color.b, lighting_.sun.b), color.a};
}

Color Painting::AnyOf(std::span<const Color> colors) {
    // The remainder catches a chance that lands on the size itself. The span must not be empty.
    return colors[static_cast<size_t>(Chance(0, static_cast<float>(colors.size()))) % colors.size()];
}

void Painting::Placed(Point origin, float scale, const Canvas::Drawing& draw) {
    surface_.Scoped([&] {
        surface_.Translate(origin);
        // A negative scale mirrors left and right only; the height stays upright.
        surface_.Scale(scale, std::abs(scale));
        draw();
    });
}

void Painting::Glazed(const Canvas::Drawing& draw) {
    surface_.Scoped([&] {
        // This operator paints only where something is already painted and keeps its alpha, so
        // glazes do not spill into clear parts.
        cairo_set_operator(surface_.Context(), CAIRO_OPERATOR_ATOP);
        draw();
    });
}

void Painting::Weather(const Path& path, float strength, Point size) {
    constexpr float kBlotch = kNoiseSide / 8.0f;
    // Cairo uses these pixels in place without copying them, so they have to outlive each tile
    // made from them.
    static std::vector<uint32_t> stains = MakeStains();
    cairo_surface_t* tile = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(stains.data()), CAIRO_FORMAT_ARGB32, kNoiseSide, kNoiseSide, kNoiseSide * 4);
    const Box bounds = path.Bounds();
    Clipped(path, [&] {
        cairo_t* cairo = surface_.Context();
        // Shifts the stains by the shape's position, so that equal shapes in different places do
        // not show equal marks.
        surface_.Translate({bounds.x + bounds.y, bounds.y - bounds.x});
        surface_.Scale(size.x / kBlotch, size.y / kBlotch);
        cairo_set_source_surface(cairo, tile, 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
        cairo_set_operator(cairo, CAIRO_OPERATOR_ATOP);
        cairo_paint_with_alpha(cairo, strength);
    });
    cairo_surface_destroy(tile);
}

void Painting::Block(Box box, Color color) {
    // A box of 10 by 30 gets edges 1.2 wide. Boxes with a short side up to about 8 skip the stains
    // below.
    const float edge = std::clamp(std::min(box.width, box.height) * 0.12f, 0.7f, 2.5f);
    Fill(box, Vertical(box.y, box.Bottom(), {{0, Tone(color, 0.08f)}, {1, Tone(color, -0.3f)}}));
    Fill(Box{box.x, box.Bottom() - edge, box.width, edge}, Tone(color, -0.7f));
    Fill(Box{lighting_.side < 0 ? box.Right() - edge : box.x, box.y, edge, box.height}, Tone(color, -0.55f));
    // The bright top edge comes last and so wins the corners.
    Fill(Box{box.x, box.y, box.width, edge}, Tone(color, 0.5f));
    if (edge > 1) Weather(Rectangle(box), 0.35f, box.width > box.height ? Point{70, 20} : Point{20, 70});
}

// From the lit side to the far one, where a little light is thrown back.
Ramp Painting::RoundRamp(Color color) const {
    return {{0, Tone(color, -0.1f)},     {0.17f, Tone(color, 0.65f)}, {0.34f, color},
            {0.75f, Tone(color, -0.7f)}, {0.9f, Tone(color, -0.74f)}, {1, Tone(color, -0.5f)}};
}

void Painting::Cylinder(const Path& path, Color color) {
    constexpr float kSmallestWeathered = 14;
    const Box box = path.Bounds();
    // Takes the sign of the side, so the ramp starts at the lit edge whichever way the light
    // falls.
    const float reach = lighting_.side * box.width / 2;
    Fill(path, Horizontal(box.Center().x + reach, box.Center().x - reach, RoundRamp(color)));
    if (box.width > kSmallestWeathered) Weather(path, 0.35f, {22, 60});
}

void Painting::Ball(const Path& path, Color color) {
    const Box box = path.Bounds();
    const Ramp ramp = {{0, Tone(color, 0.8f)}, {0.3f, color}, {0.8f, Tone(color, -0.7f)}, {1, Tone(color, -0.6f)}};
    // The centre of the glow is moved towards the light. The lowest point of the ball then falls
    // at 0.9 of the ramp, past its darkest stop, and looks faintly lit from below.
    Fill(path, Oval(Within(box, 0.5f + lighting_.side * 0.2f, 0.28f), {box.width * 0.8f, box.height * 0.8f}, ramp));
}

void Painting::Relief(const Path& path, Color color, float depth) {
    const Box box = path.Bounds();
    const Point toLight = {lighting_.side * depth * 0.6f, -depth * 0.7f};
    // The dark copy is pushed away from the light and the bright one towards it; the face then
    // covers all but a thin edge of each. These edges reach slightly beyond the path.
    Fill(path.Moved(toLight * -1.4f), Tone(color, -0.85f));
    Fill(path.Moved(toLight * 0.8f), Tone(color, 0.75f));
    Fill(path, Linear(Within(box, 0.5f + lighting_.side * 0.3f, 0), Within(box, 0.5f - lighting_.side * 0.3f, 1),
                      {{0, Tone(color, 0.2f)}, {0.45f, Tone(color, -0.15f)}, {1, Tone(color, -0.5f)}}));
    Weather(path, 0.35f);
}

void Painting::Rod(const Path& path, Color color, float width) {
    // Small enough that both lighter strokes, even moved, stay within the dark one, which remains
    // visible as an outline.
    const Point toLight = Point{lighting_.side, -1} * (width * 0.11f);
    Stroke(path, Tone(color, -0.65f), width);
    Stroke(path.Moved(toLight), color, width * 0.62f);
    Stroke(path.Moved(toLight * 2), Tone(color, 0.6f), width * 0.2f);
}

void Painting::ShadowBelow(Box box, float strength) {
    const Ramp fade = {{0, lighting_.shade.WithAlpha(strength)}, {1, lighting_.shade.WithAlpha(0)}};
    // Glazed, so the shadow falls only on what is painted before this call.
    Glazed([&] { Fill(box, Vertical(box.y, box.Bottom(), fade)); });
}

void Painting::ShadowAround(Point foot, float radius) {
    const Point radii = {radius * 1.7f, radius * 0.3f};
    const Ramp fade = {{0.4f, lighting_.shade.WithAlpha(0.8f)}, {1, lighting_.shade.WithAlpha(0)}};
    Glazed([&] { Fill(Around(foot, radii.x, radii.y), Oval(foot, radii, fade)); });
}

Color Painting::Sample(Point at) const {
    const auto x = static_cast<int>((at.x - window_.x) * scale_);
    const auto y = static_cast<int>((at.y - window_.y) * scale_);
    if (x < 0 || y < 0 || x >= surface_.Width() || y >= surface_.Height()) return kBlack.WithAlpha(0);
    // Counts on rows that follow one another without padding, as cairo lays them out for 32-bit
    // pixels.
    return Unpack(pixels_[static_cast<size_t>(y) * surface_.Width() + x]);
}

PixelRect Painting::ToPixels(Box area) const {
    const auto column = [&](float x) { return std::clamp(WholePixels((x - window_.x) * scale_), 0, surface_.Width()); };
    const auto row = [&](float y) { return std::clamp(WholePixels((y - window_.y) * scale_), 0, surface_.Height()); };
    // Sizes are differences of rounded edges, so areas that touch on the stage also touch in
    // pixels, without gap or overlap. An area outside the window gets a width or height of 0.
    return {column(area.x), row(area.y), column(area.Right()) - column(area.x), row(area.Bottom()) - row(area.y)};
}

}  // namespace content::scenery
