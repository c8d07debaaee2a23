/*
 * Paints vector shapes, gradients, images and text into a Cairo ARGB32 surface and hands the
 * result back as an Image. Cairo holds colours multiplied by alpha while Image does not, so pixels
 * are converted on the way in by ToCairo and on the way out by ToImage. Drawing calls go through
 * one context whose transform, clip, operator and antialiasing are shared state, which Scoped
 * saves and restores; Clipped, Layer, Draw and TextOutline build on it. Cairo keeps its first
 * error and ignores later drawing, so ToImage is where a failed painting is reported.
 */
#include "content/kit/art/surface.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace content {
namespace {

constexpr int kChannels = 4;
constexpr unsigned long kMissingGlyph = 0;

// Turns a Cairo destroy function into a stateless deleter type, so the smart pointers below carry
// no function pointer.
template <auto Destroy>
using Deleter = decltype([](auto* object) { Destroy(object); });
using SurfacePtr = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_destroy>>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, Deleter<cairo_pattern_destroy>>;
using PathPtr = std::unique_ptr<cairo_path_t, Deleter<cairo_path_destroy>>;

// The flush completes pending drawing before the memory is touched. Whoever writes through the
// pointer must call cairo_surface_mark_dirty afterwards, as ToCairo and Blur do.
uint32_t* Pixels(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
}

// Multiplies the three colour bytes by numerator / denominator and leaves alpha as it is. Adding
// half the denominator rounds to nearest.
uint32_t ScaleRgb(uint32_t color, uint32_t numerator, uint32_t denominator) {
    uint32_t result = color & 0xFF000000;
    for (const int shift : {0, 8, 16}) {
        // Without the cap, a colour byte larger than its alpha would spill into the next channel:
        // 130 at alpha 128 gives 259 when divided back.
        result |= std::min(((color >> shift & 0xFF) * numerator + denominator / 2) / denominator, 255u) << shift;
    }
    return result;
}

// 0x80FF8000 has alpha 128, so red 255 becomes 128 and green 128 becomes 64, giving 0x80804000.
// Unpremultiply turns that back into 0x80FF8000.
uint32_t Premultiply(uint32_t color) {
    return color >> 24 == 255 ? color : ScaleRgb(color, color >> 24, 255);
}

uint32_t Unpremultiply(uint32_t color) {
    const uint32_t alpha = color >> 24;
    // Avoids a division by zero, and yields the zero pixel that Image treats as transparent.
    if (alpha == 0) return 0;
    return alpha == 255 ? color : ScaleRgb(color, 255, alpha);
}

SurfacePtr ToCairo(const Image& image) {
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height));
    std::ranges::transform(image.pixels, Pixels(surface.get()), Premultiply);
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// For a radial paint, `to` holds the two radii and not a point. The pattern is a unit circle at
// the origin, and its matrix maps canvas positions into that circle, which makes ovals possible.
PatternPtr CreateGradient(const Paint& paint) {
    if (paint.kind == Paint::Kind::Linear) {
        return PatternPtr(cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y));
    }
    // Keeps a radius of zero from dividing by zero.
    constexpr float kSmallestRadius = 0.01f;
    PatternPtr pattern(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
    cairo_matrix_t toUnitCircle;
    cairo_matrix_init_scale(&toUnitCircle, 1 / std::max(paint.to.x, kSmallestRadius),
                            1 / std::max(paint.to.y, kSmallestRadius));
    // The translation is applied before the scale. With centre (50, 20) and radii (40, 10), the
    // point (90, 20) becomes (40, 0) and then (1, 0), on the rim.
    cairo_matrix_translate(&toUnitCircle, -paint.from.x, -paint.from.y);
    cairo_pattern_set_matrix(pattern.get(), &toUnitCircle);
    return pattern;
}

void SetPaint(cairo_t* cairo, const Paint& paint) {
    if (paint.kind == Paint::Kind::Flat) {
        const Color color = paint.stops.front().color;
        cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
        return;
    }
    const PatternPtr gradient = CreateGradient(paint);
    for (const auto& [at, color] : paint.stops) {
        cairo_pattern_add_color_stop_rgba(gradient.get(), at, color.r, color.g, color.b, color.a);
    }
    // Cairo takes its own reference, so the pattern outlives the local pointer.
    cairo_set_source(cairo, gradient.get());
}

void SetPath(cairo_t* cairo, const Path& path) {
    // The current path is not part of what cairo_save keeps, so leftovers from earlier calls have
    // to be cleared here.
    cairo_new_path(cairo);
    for (const auto& [verb, p] : path.Segments()) {
        switch (verb) {
            case Path::Verb::Move: cairo_move_to(cairo, p[0].x, p[0].y); break;
            case Path::Verb::Line: cairo_line_to(cairo, p[0].x, p[0].y); break;
            case Path::Verb::Curve: cairo_curve_to(cairo, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y); break;
            case Path::Verb::Close: cairo_close_path(cairo); break;
        }
    }
}

// Moves the context's current path into a Path and leaves the context without one. Each element is
// a header followed by its points, so point(1) is the first point, and header.length steps to the
// next element.
Path TakePath(cairo_t* cairo) {
    const PathPtr source(cairo_copy_path(cairo));
    cairo_new_path(cairo);
    Path path;
    for (int i = 0; i < source->num_data; i += source->data[i].header.length) {
        const auto point = [&](int n) { return Point{source->data[i + n].point.x, source->data[i + n].point.y}; };
        const bool isLast = i + source->data[i].header.length == source->num_data;
        switch (source->data[i].header.type) {
            case CAIRO_PATH_MOVE_TO:
                // Cairo adds a move after each closed figure. At the end of the path it starts
                // nothing, so it is dropped.
                if (!isLast) path.MoveTo(point(1));
                break;
            case CAIRO_PATH_LINE_TO: path.LineTo(point(1)); break;
            case CAIRO_PATH_CURVE_TO: path.CurveTo(point(1), point(2), point(3)); break;
            case CAIRO_PATH_CLOSE_PATH: path.Close(); break;
        }
    }
    return path;
}

cairo_operator_t ToOperator(Mixing mixing) {
    switch (mixing) {
        case Mixing::Add: return CAIRO_OPERATOR_ADD;
        case Mixing::Multiply: return CAIRO_OPERATOR_MULTIPLY;
        case Mixing::Atop: return CAIRO_OPERATOR_ATOP;
        case Mixing::Erase: return CAIRO_OPERATOR_DEST_OUT;
        case Mixing::Mask: return CAIRO_OPERATOR_DEST_IN;
        case Mixing::Over: break;
    }
    return CAIRO_OPERATOR_OVER;
}

// Averages each row over 2 * radius + 1 pixels and writes it as a column, so two calls blur both ways.
void BlurRowsIntoColumns(const uint8_t* source, uint8_t* target, int width, int height, int radius) {
    const int span = 2 * radius + 1;
    for (int y = 0; y < height; ++y) {
        // Positions outside the row repeat its first or last pixel, so edges do not fade.
        const auto at = [&](int x) { return source + (y * width + std::clamp(x, 0, width - 1)) * kChannels; };
        std::array<int, kChannels> sums{};
        // The steps below zero only fill the window. With radius 1 they add positions -2, -1 and
        // 0; then x = 0 adds 1 and drops -2, leaving -1, 0 and 1.
        for (int x = -span; x < width; ++x) {
            for (int c = 0; c < kChannels; ++c) {
                sums[c] += at(x + radius)[c] - (x >= 0 ? at(x - radius - 1)[c] : 0);
                // Adding the radius, which is half the span rounded down, rounds to nearest. A row
                // of 0, 0, 90 with radius 1 becomes 0, 30, 60.
                if (x >= 0) target[(x * height + y) * kChannels + c] = static_cast<uint8_t>((sums[c] + radius) / span);
            }
        }
    }
}

// Three box blurs come close to a Gaussian one.
void Blur(cairo_surface_t* surface, float radius) {
    constexpr int kPasses = 3;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    // A radius of 8 gives boxes of 4 pixels to each side, 9 in all. The minimum of 1 makes even a
    // tiny blur have an effect.
    const int boxRadius = std::max(1, static_cast<int>(std::lround(radius / 2)));
    // Blurring premultiplied pixels keeps transparent ones from darkening the colours beside them.
    // ARGB32 rows have no padding, so the width alone locates a row.
    auto* pixels = reinterpret_cast<uint8_t*>(Pixels(surface));
    std::vector<uint8_t> turned(static_cast<size_t>(width) * height * kChannels);
    for (int pass = 0; pass < kPasses; ++pass) {
        BlurRowsIntoColumns(pixels, turned.data(), width, height, boxRadius);
        // The second call swaps width and height, which blurs the other direction and turns the
        // picture upright again.
        BlurRowsIntoColumns(turned.data(), pixels, height, width, boxRadius);
    }
    cairo_surface_mark_dirty(surface);
}

void SelectTypeface(cairo_t* cairo, Typeface typeface) {
    const bool isDisplay = typeface == Typeface::Display;
    const char* family = isDisplay                     ? "League Spartan Black"
                         : typeface == Typeface::Label ? "League Spartan"
                         : typeface == Typeface::Mono  ? "M PLUS Code Latin 60"
                                                       : "M PLUS 1";
    // The display family carries its weight in its name, so it asks for normal; the others ask for
    // bold.
    cairo_select_font_face(cairo, family, CAIRO_FONT_SLANT_NORMAL,
                           isDisplay ? CAIRO_FONT_WEIGHT_NORMAL : CAIRO_FONT_WEIGHT_BOLD);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting would fit outlines and advances to whole pixels at the size they are taken, and that
    // error would remain after scaling.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cairo, options);
    cairo_font_options_destroy(options);
}

}  // namespace

// The context holds its own reference to the surface, so the local pointer may let go, and
// destroying the context frees both.
Surface::Surface(int width, int height) : width_(width), height_(height) {
    const SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    cairo_ = cairo_create(surface.get());
}

Surface::~Surface() {
    cairo_destroy(cairo_);
}

void Surface::Flood(const Paint& paint) {
    SetPaint(cairo_, paint);
    cairo_paint(cairo_);
}

void Surface::Fill(const Path& path, const Paint& paint) {
    SetPath(cairo_, path);
    SetPaint(cairo_, paint);
    cairo_fill(cairo_);
}

void Surface::Stroke(const Path& path, const Paint& paint, float width, Joint joint) {
    // Sharp corners narrower than about 39 degrees are cut off instead of running out into long
    // spikes.
    constexpr float kMiterLimit = 3;
    const bool isRound = joint == Joint::Round;
    SetPath(cairo_, path);
    SetPaint(cairo_, paint);
    cairo_set_line_width(cairo_, width);
    cairo_set_miter_limit(cairo_, kMiterLimit);
    cairo_set_line_join(cairo_, isRound ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cairo_, isRound ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cairo_);
}

void Surface::Draw(const Image& image, Box box) {
    // An empty box would give a scale of zero, which Cairo treats as an error that stops all later
    // drawing on this context.
    if (image.pixels.empty() || box.width == 0 || box.height == 0) return;
    Clipped(Rectangle(box), [&] {
        Translate({box.x, box.y});
        Scale(box.width / image.width, box.height / image.height);
        cairo_set_source_surface(cairo_, ToCairo(image).get(), 0, 0);
        // Repeating the edge pixels keeps smoothing from mixing in transparency at the border. The
        // paint then has no end, which is why the clip to the box is needed.
        cairo_pattern_set_extend(cairo_get_source(cairo_), CAIRO_EXTEND_PAD);
        cairo_paint(cairo_);
    });
}

void Surface::Translate(Point offset) {
    cairo_translate(cairo_, offset.x, offset.y);
}
void Surface::Scale(float x, float y) {
    cairo_scale(cairo_, x, y);
}
void Surface::Rotate(float degrees) {
    cairo_rotate(cairo_, degrees * std::numbers::pi / 180);
}

void Surface::Scoped(const Drawing& draw) {
    cairo_save(cairo_);
    draw();
    cairo_restore(cairo_);
}

void Surface::Clipped(const Path& path, const Drawing& draw) {
    Scoped([&] {
        SetPath(cairo_, path);
        // Clips intersect, so a nested Clipped can only narrow the area. The call also uses up the
        // path, leaving `draw` a clear start.
        cairo_clip(cairo_);
        draw();
    });
}

// The drawing goes to a temporary group, which is blurred while still separate and then laid down
// once. Overlapping shapes inside it therefore share one opacity instead of adding up.
void Surface::Layer(const LayerStyle& style, const Drawing& draw) {
    Scoped([&] {
        cairo_push_group(cairo_);
        draw();
        if (style.blur > 0) Blur(cairo_get_group_target(cairo_), style.blur);
        cairo_pop_group_to_source(cairo_);
        // Set after the group is popped, so it governs only how the finished sheet meets the
        // canvas; the surrounding Scoped undoes it.
        cairo_set_operator(cairo_, ToOperator(style.mixing));
        cairo_paint_with_alpha(cairo_, style.opacity);
    });
}

Path Surface::TextOutline(std::string_view text, Typeface typeface, float size, float tracking) {
    // Outlines are taken large and scaled down, which keeps small letters free of rounding.
    constexpr float kOutlineSize = 256;
    const float scale = size / kOutlineSize;
    Path outline;
    Scoped([&] {
        // Keeps the canvas transform out of the outlines, so the result depends only on the
        // arguments.
        cairo_identity_matrix(cairo_);
        SelectTypeface(cairo_, typeface);
        cairo_set_font_size(cairo_, kOutlineSize);
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cairo_), 0, 0, text.data(),
                                         static_cast<int>(text.size()), &glyphs, &count, nullptr, nullptr, nullptr);
        // One at a time and at the origin, because Cairo drops glyphs that lie far off the surface.
        for (int i = 0; i < count; ++i) {
            const cairo_glyph_t glyph = {glyphs[i].index, 0, 0};
            cairo_new_path(cairo_);
            // A character the font lacks draws nothing but keeps its advance, because later
            // positions are already fixed.
            if (glyph.index != kMissingGlyph) cairo_glyph_path(cairo_, &glyph, 1);
            // Tracking is divided by the scale because the whole outline is multiplied by it
            // below. At size 32 the scale is 0.125, so a tracking of 2 is entered as 16 per
            // letter.
            outline.Add(TakePath(cairo_).Moved({glyphs[i].x + i * tracking / scale, 0}));
        }
        cairo_glyph_free(glyphs);
    });
    return outline.Scaled(scale, scale);
}

// Part of the saved state, so inside a Scoped it ends with it.
void Surface::UseHardEdges() {
    cairo_set_antialias(cairo_, CAIRO_ANTIALIAS_NONE);
}

Image Surface::ToImage() const {
    if (const cairo_status_t status = cairo_status(cairo_); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("painting failed: ") + cairo_status_to_string(status));
    }
    Image image(width_, height_);
    // The target is the base surface even while a Layer is open, so an unfinished layer is not
    // included.
    const uint32_t* pixels = Pixels(cairo_get_target(cairo_));
    std::transform(pixels, pixels + image.pixels.size(), image.pixels.begin(), Unpremultiply);
    return image;
}

void SavePng(const Image& image, const std::string& path) {
    if (cairo_surface_write_to_png(ToCairo(image).get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace content
