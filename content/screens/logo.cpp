/*
 * Builds the title from letter outlines and paints it in layers: two mirrored fans, a round emblem
 * at their shared centre, a brush stroke, and the embossed letters last. The outlines are laid
 * side by side first and then fitted to a fixed width, so letter sizes and gaps can change without
 * widening the title. The parts can also be painted one by one.
 */
#include "content/screens/logo.h"

#include "content/kit/ornaments.h"

namespace content {
namespace {

constexpr float kBaseline = 288;
constexpr float kLeft = 50;
constexpr float kRight = 600;
constexpr float kLetterHeight = 84;

struct LogoLetter {
    const char* letter;
    float size;
    float gapBefore;  // negative where the shapes interlock
};
constexpr float kInitial = 150;
constexpr float kSmall = 104;
constexpr std::array<LogoLetter, 11> kLetters = {{{"V", kInitial, 0},
                                                  {"O", kSmall, -20},
                                                  {"R", kSmall, 6},
                                                  {"T", kSmall, -3},
                                                  {"A", kSmall, -13},
                                                  {"N", kSmall, 4},
                                                  {"T", kInitial, 4},
                                                  {"A", kSmall, -28},
                                                  {"L", kSmall, 4},
                                                  {"I", kSmall, 6},
                                                  {"S", kSmall, 6}}};

}  // namespace

std::array<Path, 11> LogoLetters(Canvas& canvas) {
    std::array<Path, 11> letters;
    float x = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const Path outline = canvas.TextOutline(kLetters[i].letter, Typeface::Display, kLetters[i].size);
        x += kLetters[i].gapBefore;
        // Subtracting the outline's left bound drops its built-in margin, so a gap is measured
        // from ink to ink: with -28 the A starts 28 inside the T's right edge.
        letters[i] = outline.Moved({x - outline.Bounds().x, 0});
        x += outline.Bounds().width;
    }
    for (Path& letter : letters) {
        // x is now the full width, so 1100 would be halved to fit the 550 between kLeft and
        // kRight. The slant comes after the scaling, which would otherwise change its angle.
        letter = letter.Scaled((kRight - kLeft) / x, 1).Slanted(kSlant).Moved({kLeft - 16, kBaseline});
    }
    return letters;
}

void PaintLogoLetters(Canvas& canvas, const Path& letters) {
    Emboss(canvas, letters, kLetterHeight, kGoldTitle);
}

void PaintLogoEmblem(Canvas& canvas) {
    constexpr Point kCenter = kLogoEmblemCenter;
    constexpr float kRadius = kLogoEmblemRadius;
    const Path gear = Gear(kCenter, 24, kRadius - 10, kRadius - 2);
    Plate(canvas, gear, MetalPaint(Metal::Gold, gear.Bounds()), 0);
    Medallion(canvas, kCenter, kRadius - 8,
              Radial(kCenter - Point{0, 24}, kRadius, {{0, kEmber}, {0.45f, kVermilion}, {1, kOxblood}}));
    Seal(canvas, kCenter, kRadius - 19, kPaleGold);
}

// A fan of talismans.
void PaintLogoWing(Canvas& canvas, LogoSide side) {
    constexpr int kFeathers = 4;
    for (int feather = 0; feather < kFeathers; ++feather) {
        canvas.Scoped([&] {
            canvas.Translate(kLogoEmblemCenter + Point{0, 34});
            // Flipping outside the turn mirrors the whole fan, so one angle formula serves both
            // sides. Feather 0 is turned by -122 degrees and is 82 long, feather 3 by -96.5 and is
            // 166 long.
            canvas.Scale(side == LogoSide::Left ? -1 : 1, 1);
            canvas.Rotate(-90 - 6.5f - 8.5f * (kFeathers - 1 - feather));
            Talisman(canvas, {-10, 60, 20, 82 + 28 * feather}, feather);
        });
    }
}

void PaintLogo(Canvas& canvas) {
    PaintLogoWing(canvas, LogoSide::Left);
    PaintLogoWing(canvas, LogoSide::Right);
    PaintLogoEmblem(canvas);
    canvas.Fill(BrushStroke({kLogoBox.x, 240, kLogoBox.width, 66}, 2),
                Vertical(240, 306, {{0, kOxblood}, {1, kVermilion}}));
    Path letters;
    for (const Path& letter : LogoLetters(canvas)) {
        // Joined into one path so that interlocking letters are embossed in a single call.
        letters.Add(letter);
    }
    PaintLogoLetters(canvas, letters);
}

}  // namespace content
