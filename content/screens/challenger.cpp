// The challenger's screen, in the second player's azure. It starts over any other screen, so all of it is resident.
#include "content/kit/ornaments.h"
#include "content/screens/screen_book.h"
#include "mode/challenger/challenger_layout.h"

namespace content {
namespace {

using namespace challenger_layout;
using Elements = std::vector<Element>;

// The numbers are patterns on the shelf of kBankChallenger. They count on from 1399, so the flash
// is 1401 and the smoke 1402; the stamp then skips 1403, and the ring gets 1408. A name added in
// the middle renumbers those after it up to the next written number.
enum Pattern {
    kInnerCagePattern = 1399,
    kOuterCagePattern,
    kFlashPattern,
    kSmokePattern,
    kStampPattern = 1404,
    kLinePattern,
    kParticlePattern,
    kBarPattern,
    kRingPattern,
    kCaptionPattern = 1936
};

constexpr Color kNight = Rgb(0x0A1030);
constexpr Color kIce = Rgb(0xB0E0FF);

// The quarters below are the top left ones, so the middle of the screen is at or beyond their bottom right corner.

void PaintSmoke(Canvas& canvas) {
    // The picture is 321 by 241 and is put at -1, -1, so this corner falls on 320, 240, the middle
    // of the screen.
    const Point center = {canvas.Width(), canvas.Height()};
    canvas.Flood(Oval(center, {400, 310}, {{0, Mix(kNight, kAzure, 0.45f)}, {0.55f, kNight}, {1, kInk}}));
    Scatter scatter(21);
    for (int i = 0; i < 46; ++i) {
        // The quarter itself spans 180 to 270 degrees, from left to up. The 4 degrees more on
        // either side carry clouds over the edges where the mirrored quarters meet.
        const Point at = center + Polar(scatter(190, 400), scatter(176, 274));
        const float radius = scatter(26, 60);
        const Path cloud = Circle(at, radius);
        // The gradient's middle is moved a tenth of the way to the center, which makes the cloud
        // brightest on its inner side.
        canvas.Fill(cloud,
                    Radial(at + (center - at) * 0.1f, radius * 1.5f, {{0, Mix(kNight, kAzure, 0.2f)}, {1, kInk}}));
        Path curl;
        for (int turn = 0; turn < 4; ++turn) {
            curl.Arc(at + Point{turn % 2 * radius * 0.12f, 0}, radius * (0.96f - 0.24f * turn + 0.12f * (turn % 2)),
                     180 * turn, 180 * (turn + 1));
        }
        canvas.Stroke(curl, kAzure.WithAlpha(0.16f), 1.5f);
    }
}

// The ribs of a lantern.
void PaintInnerCage(Canvas& canvas) {
    const Point center = {canvas.Width(), canvas.Height()};
    Path ribs;
    // The ribs differ only in width. As they share the height of 230, they meet in one point, 11
    // pixels below the top of the picture.
    for (const float radius : {26.0f, 72.0f, 114.0f, 150.0f}) {
        ribs.Add(Ellipse(center, radius, 230));
    }
    Halo(canvas, Ellipse(center, 60, 150), kAzure.WithAlpha(0.5f), 60);
    // A wide blurred stroke goes under a thin pale one, which makes the line glow. The order
    // matters, as the wide one would cover the thin one.
    canvas.Layer({.blur = 4}, [&] { canvas.Stroke(ribs, kAzure, 7); });
    canvas.Stroke(ribs, kIce, 2);
}

// Bowed bars that close in from the side.
void PaintOuterCage(Canvas& canvas) {
    // The picture is 256 wide, so this center lies beyond its right edge. The extra 1 makes up for
    // the picture's place at -1.
    const Point center = {kFullScreen.width / 2 + 1, canvas.Height()};
    canvas.Flood(Horizontal(0, 200, {{0, kAzure.WithAlpha(0.55f)}, {1, kAzure.WithAlpha(0)}}));
    Path bars;
    for (const float radius : {300.0f, 312.0f, 350.0f, 362.0f}) {
        bars.Add(Circle(center, radius));
    }
    for (int sign = 0; sign < 12; ++sign) {
        // The signs sit at 331, halfway between the bars at 312 and 350. They are 5 degrees apart
        // and the first is at 2.5, so the gap to its mirror image is 5 degrees too.
        bars.Add(Rune({-331, 0}, 24, sign).Rotated(2.5f + 5 * sign).Moved(center));
    }
    canvas.Layer({.blur = 4}, [&] { canvas.Stroke(bars, kAzure, 6); });
    canvas.Stroke(bars, kIce, 2, Joint::Sharp);
}

void PaintStamp(Canvas& canvas) {
    const Path mark = RoundedRectangle(canvas.Area().Inset(9), 5).Add(Rune(canvas.Center(), 28, 4));
    canvas.Layer({.blur = 3}, [&] { canvas.Stroke(mark, kVermilion, 8); });
    canvas.Stroke(mark, kPaleGold, 2.5f, Joint::Sharp);
}

void PaintCaption(Canvas& canvas) {
    canvas.Fill(BrushStroke({0, 14, 512, 150}, 9), Horizontal(0, 512, {{0, kInk}, {0.5f, kNight}, {1, kInk}}));
    Letter(canvas, "ANOTHER TALIS WAKES", {60, 30, 380, 28}, {.face = Metal::Paper, .tracking = 0.12f});
    Lettering title = kRedTitle.In(Metal::Azure);
    title.rimMetal = Metal::Paper;
    Letter(canvas, "CHALLENGER", {0, 64, 512, 88}, title);
}

// Overwrites slots from `first` on and does not grow the run, which must already have its full
// size.
void AddQuarters(Elements& run, int first, const Element& topLeft) {
    std::ranges::copy(FourWays(topLeft), run.begin() + first);
}

// They frame the screen in an oval, each facing the middle.
void AddStamps(Elements& run, Picture stamp) {
    for (int i = 0; i < kStamps; ++i) {
        const int angle = 360 * i / kStamps;
        const Point along = Polar(1, angle);
        const float reach = i % 2 == 0 ? 1 : 0.8f;
        // The stamps with odd numbers are pulled in to 0.8 of the reach. The first, at angle 0,
        // lies at 604, 240. At the top of the oval, angle 270, the turn comes to 360, so a stamp
        // stands upright there.
        run[kFirstStamp + i] = Centered(stamp, 320 + static_cast<int>(along.x * 284 * reach),
                                        240 + static_cast<int>(along.y * 206 * reach))
                                   .Turned(angle + 90);
    }
}

}  // namespace

void DescribeChallengerScreen(ScreenBook& book) {
    const Shelf shelf = book.In(kBankChallenger);
    const Shelf lights = shelf.Light();
    const auto light = [&](int pattern, const char* name, PixelSize size, auto draw, Color color) {
        return lights.At(pattern).Add(name, size, [=](Canvas& canvas) { draw(canvas, canvas.Area(), color); });
    };
    const Picture smoke = shelf.At(kSmokePattern).Add("challenger smoke", {321, 241}, PaintSmoke);

    // Made at full length at once, because the lines below fill it by slot and not in order.
    Elements run(kLightsElements);
    AddQuarters(run, kFirstSmoke, Put(smoke, -1, -1));
    AddQuarters(run, kFirstInnerCage,
                Put(lights.At(kInnerCagePattern).Add("inner cage", {161, 241}, PaintInnerCage), 159, -1));
    AddQuarters(run, kFirstOuterCage,
                Put(lights.At(kOuterCagePattern).Add("outer cage", {256, 241}, PaintOuterCage), -1, -1));
    AddStamps(run, lights.At(kStampPattern).Add("stamp", {61, 61}, PaintStamp));
    run[kFlash] = Put(light(kFlashPattern, "challenger flash", {272, 116}, Sparkle, kIce), 185, 182);
    run[kBlueRing] = Put(light(kRingPattern, "challenger ring", {384, 384}, ShockRing, kAzure), 125, 46);
    run[kParticle] = Put(light(kParticlePattern, "challenger spark", {30, 30}, Sparkle, kIce), 0, 0);
    std::fill_n(run.begin() + kFirstFlashLine, kFlashLines,
                Put(light(kLinePattern, "challenger line", {64, 32}, Streak, kAzure), 0, 0));
    std::fill_n(run.begin() + kFirstFlashBar, kFlashBars,
                Put(light(kBarPattern, "challenger bar", {640, 64}, Streak, kIce), 0, 0));
    book.Run(kLightsRun.first, run);

    book.Run(kCaptionRun.first,
             {Centered(shelf.At(kCaptionPattern).Add("challenger", {512, 176}, PaintCaption), 320, 240)});
    // One quarter, doubled to 642 by 482, is large enough for the whole screen.
    book.Run(overlay::kSpinBackdropRun.first, {Put(smoke, 0, 0).Scaled(2, 2)});
}

}  // namespace content
