/*
 * Rasterises shapes into samples that hold a material and a shade, with several samples to a pixel
 * and no colours yet. PaintShapes sizes the image from the bounds and an optional window, inks the
 * silhouettes of the plates, then draws the shapes in order. The painter remembers for each sample
 * which plate owns it, and this confines marks and shading to the current plate. Ink, shadows,
 * shading and marks all go through Fill, which scans an outline row by row and hands the covered
 * samples to a small function.
 */
#include "content/fighters/art/tone_image.h"

#include <array>

namespace content {
namespace {

// Points up and to the right and is almost one unit long, so multiplying it by a width moves an
// outline about that far.
constexpr Vec kToLight{0.55F, 0.83F};

// Widths in world units.
constexpr float kSilhouetteInk = 2.7F;
constexpr float kPlateInk = 1.25F;
constexpr float kInlayInk = 0.9F;
constexpr float kEdgingWidth = 2.8F;
constexpr float kCastShadow = 4.5F;
// Leaves room for the ink outside the outlines, which gets wider in world units as the picture
// gets smaller.
constexpr float kMargin = 9;

// How far shading reaches into a plate, as shares of its thickness.
constexpr float kShadowDepth = 0.72F;
constexpr float kPorcelainShadowDepth = 0.4F;  // masks stay bright, so that faces read
constexpr float kGleamInset = 0.22F;
constexpr float kGleamWidth = 0.3F;

bool IsGlossy(Material material) {
    return material != kCloth && material != kSash && material != kFrame;
}

Shade Darker(Shade shade) {
    // kDeep is the lowest value, so subtracting from it would leave the enum's range.
    return shade == kDeep ? kDeep : static_cast<Shade>(shade - 1);
}

// The image must have its final size and samples before the painter is made, since the rows and
// owners are sized from it. Ink all silhouettes before the first Draw.
class Painter {
public:
    Painter(ToneImage& image, float pixelsPerUnit)
        : image_(image),
          scale_(pixelsPerUnit * kSamplesPerSide),
          inkScale_(std::pow(pixelsPerUnit, -0.25F)),
          columns_(image.width * kSamplesPerSide),
          rows_(static_cast<std::size_t>(image.height * kSamplesPerSide)),
          owners_(image.samples.size()) {}

    void InkSilhouette(const Shape& shape) { Ink(Swollen(shape.outline, kSilhouetteInk * inkScale_), {}); }

    void Draw(const Shape& shape) {
        if (shape.kind == ShapeKind::Plate) {
            DrawPlate(shape);
        } else if (shape.kind == ShapeKind::Flat) {
            Fill(shape.outline, {}, [&](Tone& tone, Owner& owner) {
                tone = {shape.material, shape.shade};
                // Giving up ownership keeps later shadows and marks off the light. The current
                // plate stays the same, so marks can still follow on the part of it that shows.
                owner = kNoPlate;
            });
        } else {
            if (shape.kind == ShapeKind::Inlay) {
                // The ink goes through Mark rather than Ink, so it too stops at the plate's edge.
                Mark(Swollen(shape.outline, kInlayInk * inkScale_), kInk, kLit);
            }
            Mark(shape.outline, shape.material, shape.shade);
        }
    }

private:
    using Owner = std::uint16_t;  // which plate a sample belongs to
    static constexpr Owner kNoPlate = 0;

    struct Crossing {
        int column;
        int winding;
    };
    struct Row {
        std::array<Crossing, 30> crossings;
        std::size_t count = 0;
    };

    void DrawPlate(const Shape& shape) {
        const float thickness = Thickness(shape.outline);
        const Shade shadow = shape.distant ? kDeep : kShadow;
        const Shade lit = shape.distant ? kShadow : kLit;
        // Comes before the plate takes its samples, so that it darkens what lies behind. The
        // distance is capped by the thickness, so a thin rod does not cast a shadow far from
        // itself.
        CastShadow(shape.outline, std::min(kCastShadow, thickness));
        // The line is heavier on the side away from the light, as a brush would leave it.
        Ink(Swollen(shape.outline, kPlateInk * inkScale_), kToLight * (-0.35F * inkScale_));
        // Numbers start at 1, since 0 means no plate. From here on, marks and shading reach only
        // this plate.
        ++plate_;
        Fill(shape.outline, {}, [&](Tone& tone, Owner& owner) {
            tone = {shape.edging == kBare ? shape.material : shape.edging, shadow};
            owner = plate_;
        });
        const float depth = shape.material == kPorcelain ? kPorcelainShadowDepth : kShadowDepth;
        // The whole plate starts in shadow; its outline moved towards the light then marks the lit
        // part, leaving a dark strip on the far side. At a thickness of 20 the move is about 14
        // units, or 8 for porcelain.
        Reshade(shape.outline, kToLight * (thickness * depth), shadow, lit);
        if (IsGlossy(shape.material)) {
            AddGleam(shape, thickness, lit);
        }
        if (shape.edging != kBare) {
            // The plate was filled with its edging, and only the inside now takes the real
            // material. The shade is kept, so light and shadow run unbroken across the border.
            Mark(Swollen(shape.outline, -kEdgingWidth), shape.material, kLit);
        }
    }

    // A streak that follows the lit edge, a little way in.
    void AddGleam(const Shape& shape, float thickness, Shade lit) {
        const auto gleam = static_cast<Shade>(lit + 1);
        const float inset = thickness * kGleamInset + (shape.edging == kBare ? 0 : kEdgingWidth / 2);
        const float width = std::clamp(thickness * kGleamWidth, 1.5F, 5.0F);
        Reshade(Swollen(shape.outline, -inset), {}, lit, gleam);
        // Takes back all but a crescent. For an unedged thickness of 10 the inset is 2.2 and the
        // width 3: the second outline is shrunk by 0.4 and moved back 4.8, so its edge facing the
        // light lies 5.2 in and a streak 3 wide remains. On the other sides it covers the first
        // outline, so the streak tapers away.
        Reshade(Swollen(shape.outline, width * 0.6F - inset), kToLight * (-1.6F * width), gleam, lit);
    }

    void CastShadow(const Polygon& outline, float distance) {
        Fill(outline, kToLight * -distance, [](Tone& tone, Owner owner) {
            // Bare background has no owner and takes no shadow. A gleam or lit sample drops to
            // kShadow, and one already in shadow to kDeep.
            if (owner != kNoPlate && tone.material != kGlow) {
                tone.shade = std::min(Darker(tone.shade), kShadow);
            }
        });
    }

    void Ink(const Polygon& outline, Vec shift) {
        Fill(outline, shift, [](Tone& tone, Owner&) { tone.material = kInk; });
    }

    void Reshade(const Polygon& outline, Vec shift, Shade from, Shade to) {
        Fill(outline, shift, [&](Tone& tone, Owner owner) {
            // Shifted outlines reach beyond the plate, and the owner test stops them there.
            // Testing the old shade lets the steps build on one another without touching other
            // tones.
            if (owner == plate_ && tone.shade == from) {
                tone.shade = to;
            }
        });
    }

    // Changes the material within the current plate. What glows takes no shading.
    void Mark(const Polygon& outline, Material material, Shade glowShade) {
        Fill(outline, {}, [&](Tone& tone, Owner owner) {
            if (owner == plate_) {
                tone = {material, material == kGlow ? glowShade : tone.shade};
            }
        });
    }

    // Turns y over and makes the image's top left corner the origin, in samples.
    Vec ToSamples(Vec point) const {
        return {point.x * scale_ - static_cast<float>(image_.left * kSamplesPerSide),
                static_cast<float>(image_.top * kSamplesPerSide) - point.y * scale_};
    }

    // Sample i has its centre at i + 0.5, so 2.4 gives 2 and 2.5 gives 3. Clamping keeps edges
    // left of the image at column 0, where they still count towards the winding.
    static int FirstCentreFrom(float position, int limit) {
        return static_cast<int>(std::clamp(position + 0.5F, 0.0F, static_cast<float>(limit)));
    }

    void AddEdge(Vec from, Vec to) {
        const int winding = from.y < to.y ? 1 : -1;
        if (winding < 0) {
            std::swap(from, to);
        }
        const int first = FirstCentreFrom(from.y, static_cast<int>(rows_.size()));
        const int end = FirstCentreFrom(to.y, static_cast<int>(rows_.size()));
        // The end row is left out, so a corner shared by two edges counts once. A level edge
        // covers no rows, and the division below never meets a zero height.
        for (int y = first; y < end; ++y) {
            const float x = Mix(from.x, to.x, (static_cast<float>(y) + 0.5F - from.y) / (to.y - from.y));
            Row& row = rows_[static_cast<std::size_t>(y)];
            if (row.count < row.crossings.size()) {
                row.crossings[row.count++] = {FirstCentreFrom(x, columns_), winding};
            }
        }
        firstRow_ = std::min(firstRow_, first);
        endRow_ = std::max(endRow_, end);
    }

    // Visits the samples that the outline winds round anticlockwise, so a shrunken outline's inverted loops drop out.
    template <class Visit>
    void Fill(const Polygon& outline, Vec shift, Visit visit) {
        firstRow_ = static_cast<int>(rows_.size());
        endRow_ = 0;
        // Starting from the last point closes the outline, which must therefore not be empty.
        Vec previous = ToSamples(outline.back() + shift);
        for (const Vec point : outline) {
            const Vec next = ToSamples(point + shift);
            AddEdge(previous, next);
            previous = next;
        }
        for (int y = firstRow_; y < endRow_; ++y) {
            Row& row = rows_[static_cast<std::size_t>(y)];
            // The winding is summed from left to right, so the crossings have to be in column
            // order.
            std::sort(row.crossings.begin(), row.crossings.begin() + row.count,
                      [](Crossing a, Crossing b) { return a.column < b.column; });
            Tone* const tones = image_.samples.data() + y * columns_;
            Owner* const owners = owners_.data() + y * columns_;
            int winding = 0;
            for (std::size_t i = 0; i + 1 < row.count; ++i) {
                winding += row.crossings[i].winding;
                // An end of 0 makes the loop below empty wherever the winding is not positive.
                // Overlaps with a winding of 2 are still visited once.
                const int end = winding > 0 ? row.crossings[i + 1].column : 0;
                for (int x = row.crossings[i].column; x < end; ++x) {
                    visit(tones[x], owners[x]);
                }
            }
            // The rows are reused, so each one touched is emptied for the next outline.
            row.count = 0;
        }
    }

    ToneImage& image_;
    float scale_;
    float inkScale_;  // lines thicken more slowly than the picture grows
    int columns_;
    std::vector<Row> rows_;
    std::vector<Owner> owners_;
    Owner plate_ = kNoPlate;
    int firstRow_ = 0;
    int endRow_ = 0;
};

}  // namespace

Extent BoundsOf(const Shapes& shapes) {
    Extent extent;
    for (const Shape& shape : shapes) {
        // Inlays and daubs cannot show outside their plate and need no room of their own.
        if (shape.kind == ShapeKind::Plate || shape.kind == ShapeKind::Flat) {
            for (const Vec point : shape.outline) {
                extent.Add(point, kMargin);
            }
        }
    }
    return extent;
}

ToneImage PaintShapes(const Shapes& shapes, float pixelsPerUnit, const Extent* window) {
    Extent extent = BoundsOf(shapes);
    if (window != nullptr) {
        extent.low = {std::max(extent.low.x, window->low.x), std::max(extent.low.y, window->low.y)};
        extent.high = {std::min(extent.high.x, window->high.x), std::min(extent.high.y, window->high.y)};
    }
    // The window and the drawing do not meet; callers recognise this by the empty samples.
    if (extent.Size().x <= 0 || extent.Size().y <= 0) {
        return {};
    }
    ToneImage image;
    // Rounds outwards to whole pixels: at one pixel per unit, -3.2 to 5.1 gives a left of -4 and a
    // width of 10.
    image.left = static_cast<int>(std::floor(extent.low.x * pixelsPerUnit));
    image.top = static_cast<int>(std::ceil(extent.high.y * pixelsPerUnit));
    image.width = static_cast<int>(std::ceil(extent.high.x * pixelsPerUnit)) - image.left;
    image.height = image.top - static_cast<int>(std::floor(extent.low.y * pixelsPerUnit));
    image.samples.resize(static_cast<std::size_t>(image.width * image.height * kSamplesPerSide * kSamplesPerSide));

    Painter painter(image, pixelsPerUnit);
    // A separate pass, because a heavy outline drawn along with its plate would cut across the
    // plates behind it. This way it survives only round the outside, with the finer plate ink
    // within.
    for (const Shape& shape : shapes) {
        if (shape.kind == ShapeKind::Plate) {
            painter.InkSilhouette(shape);
        }
    }
    for (const Shape& shape : shapes) {
        painter.Draw(shape);
    }
    return image;
}

}  // namespace content
