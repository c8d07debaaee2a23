// The continue and game-over screen: the dial that counts the seconds, the mist, and the ashes when time has run out.
#include "content/kit/ornaments.h"
#include "content/screens/screen_book.h"
#include "mode/game_over/game_over_layout.h"

namespace content {
namespace {

using namespace game_over_layout;
using Elements = std::vector<Element>;

constexpr Color kMist = Rgb(0x8068C0);
constexpr Color kColdLight = Rgb(0x50586C);
constexpr int kDialRadius = 70;

Element OnDial(Picture picture) {
    return Centered(picture, kCountX, kCountY);
}

// A word on a brush stroke, centred on a point of the screen.
void DescribeTitle(ScreenBook& book, const Shelf& shelf, const ShiftedRun& title, const char* words, PixelRect place,
                   Lettering style) {
    // The run is drawn shifted by title.x and title.y, so these are taken off the middle of the
    // place. CONTINUE? is centred on 488, 78 of the screen.
    const int x = place.x + place.width / 2 - title.x;
    const int y = place.y + place.height / 2 - title.y;
    // The band is a third wider and a quarter taller than the words: 272 by 48 gives 362 by 60.
    const Picture band = shelf.Add(std::string(words) + " band", {place.width * 4 / 3, place.height * 5 / 4},
                                   [](Canvas& canvas) { canvas.Fill(BrushStroke(canvas.Area(), 4), kInk); });
    const Picture letters =
        shelf.Add(words, {place.width, place.height}, [=](Canvas& canvas) { Letter(canvas, words, style); });
    // The band comes first, to lie under the letters, and a little to the right of them: 272 / 24
    // moves it by 11.
    book.Run(title.run.first, {Centered(band, x + place.width / 24, y), Centered(letters, x, y)});
}

// ---- The countdown

void PaintDialFace(Canvas& canvas, Color light) {
    constexpr int kTeeth = 24;
    const Point center = canvas.Center();
    // The teeth reach from 68 to 76, which fits the picture of 160 with 4 pixels to spare. The
    // medallion then covers the inside of the gear.
    const Path gear = Gear(center, kTeeth, kDialRadius - 2, kDialRadius + 6);
    Plate(canvas, gear, MetalPaint(Metal::Lacquer, gear.Bounds()), 1.5f);
    Medallion(canvas, center, kDialRadius - 2,
              Radial(center, kDialRadius, {{0.1f, Mix(kInk, light, 0.55f)}, {0.9f, kInk}}));
}

// A spark at the top of the rim, with its tail behind it.
void PaintDialHand(Canvas& canvas) {
    constexpr int kTailDegrees = 120;
    constexpr float kOrbit = kDialRadius + 12;
    const Point center = canvas.Center();
    // The tail is 60 short arcs of 2 degrees, laid backwards from the top. The strength falls from
    // 1 to nearly 0, and with it the brightness and the width, from 5 to about 1.
    for (int behind = 0; behind < kTailDegrees; behind += 2) {
        const float strength = 1 - static_cast<float>(behind) / kTailDegrees;
        canvas.Stroke(Path().Arc(center, kOrbit, -92 - behind, -90 - behind), kWhite.Shaded(strength),
                      1 + 4 * strength);
    }
    // The spark reaches 82 + 18 = 100 from the middle, just inside the picture's half width of
    // 102.
    Sparkle(canvas, {center.x - 18, center.y - kOrbit - 18, 36, 36}, kWhite);
}

// Eightfold, so that it looks the same after each tick.
void PaintDialSeal(Canvas& canvas) {
    constexpr int kPoints = 8;
    constexpr float kRadius = kDialRadius - 14;
    const auto corner = [&](int n) { return canvas.Center() + Polar(kRadius, 360.0f * n / kPoints); };
    canvas.Stroke(Circle(canvas.Center(), kRadius), kWhite, 1.5f);
    for (int i = 0; i < kPoints; ++i) {
        // Joining every second corner gives two squares, an eighth of a turn apart. For the last
        // two lines corner() gets 8 and 9, which are 0 and 1 after a full turn.
        canvas.Stroke(Polyline({corner(i), corner(i + 2)}), kWhite, 1.2f);
    }
}

void AddDial(const Shelf& shelf, Elements& run) {
    const Shelf lights = shelf.Light();
    const Picture glow =
        lights.Add("dial glow", {280, 280}, [](Canvas& canvas) { Glow(canvas, canvas.Area(), kWhite); });
    const Picture seal = lights.Add("dial seal", {120, 120}, PaintDialSeal);
    const Picture hand = lights.Add("dial hand", {204, 204}, PaintDialHand);
    const Picture ring =
        lights.Add("dial ring", {240, 240}, [](Canvas& canvas) { ShockRing(canvas, canvas.Area(), kWhite); });
    const Picture legend = shelf.Add("dial legend", {140, 24}, [](Canvas& canvas) {
        Panel(canvas, canvas.Area());
        Letter(canvas, "PRESS START", canvas.Area().Inset(10, 5), kSmallPrint);
    });
    // The same six slots are filled twice, for the usual look from 0 and for the urgent look from
    // kUrgentLook. The white pictures are shared and take their color from the tint. The face is
    // painted once per look instead, because only the light in its middle changes and the gear
    // keeps its metal.
    for (const auto& [look, color] : {std::pair<int, Color>{0, kGold}, {kUrgentLook, kVermilion}}) {
        const auto paintFace = [light = color](Canvas& canvas) { PaintDialFace(canvas, light); };
        run[look + kDialGlow] = OnDial(glow).Tinted(color);
        run[look + kDialFace] = OnDial(shelf.Add("dial face", {160, 160}, paintFace));
        run[look + kDialSeal] = OnDial(seal).Tinted(color.WithAlpha(0.5f));
        run[look + kDialHand] = OnDial(hand).Tinted(Mix(color, kWhite, 0.3f));
        run[look + kDialLegend] = Centered(legend, kCountX, kCountY + kDialRadius + 24);
        run[look + kDialPulse] = OnDial(ring).Tinted(color.WithAlpha(0.7f));
    }
    run[kBurstFlare] =
        OnDial(lights.Add("dial flare", {300, 300}, [](Canvas& canvas) { Flare(canvas, canvas.Area(), kGold, 3); }));
    run[kBurstRing] = OnDial(ring).Tinted(kGold);
}

void AddSparks(const Shelf& lights, Elements& run) {
    const auto paintSparkle = [](Canvas& canvas) { Sparkle(canvas, canvas.Area(), kEmber); };
    const Picture ember = lights.Add("ember", {22, 22}, paintSparkle);
    Scatter scatter(8);
    for (int i = 0; i < kEmbers; ++i) {
        // The embers are spread evenly, at 20, 63, 106 and so on, while their heights are
        // scattered.
        run[kFirstEmber + i] = Centered(ember, 20 + i * 43, static_cast<int>(scatter(240, 310)));
    }
    const Picture star = lights.Add("continue star", {84, 84}, paintSparkle);
    for (int i = 0; i < kStars; ++i) {
        // The stars share one place on the dial, and the steps of 17 degrees keep them from
        // covering each other exactly.
        run[kFirstStar + i] = OnDial(star).Turned(i * 17);
    }
    const Picture line =
        lights.Add("continue line", {220, 12}, [](Canvas& canvas) { Streak(canvas, canvas.Area(), kGold); });
    // The lines run 6 pixels above and 6 below the place of the title, which spans the rows from
    // 54 to 102.
    run[kFirstTitleLine] = Centered(line, 484, 48);
    run[kFirstTitleLine + 1] = Centered(line, 484, 108);
}

void DescribeCountdown(ScreenBook& book) {
    const Shelf shelf = book.In(kBankContinue);
    DescribeTitle(book, shelf, kContinueTitle, "CONTINUE?", {352, 54, 272, 48}, kGoldTitle);
    const Picture digits = shelf.AddSeries("continue digit", 10, {90, 84}, [](Canvas& canvas, int digit) {
        Letter(canvas, std::to_string(digit), {.face = Metal::Paper, .slant = 0.12f, .outline = 0.05f, .depth = 0.04f});
    });
    book.Run(kCountRun.first, {OnDial(digits)});

    Elements run(kDialElements);
    AddDial(shelf, run);
    AddSparks(shelf.Light(), run);
    book.Run(kDialRun.first, run);
}

// ---- The game over

void PaintPuff(Canvas& canvas, int seed) {
    Scatter scatter(seed + 40);
    for (int i = 0; i < 14; ++i) {
        const float width = scatter(90, 170);
        const float height = scatter(40, 80);
        // The range stops short by the size of the glow, so that it is not cut at the picture's
        // edge. With at most 170 by 80 in a picture of 320 by 160, the range cannot turn negative.
        Glow(canvas, {scatter(0, canvas.Width() - width), scatter(0, canvas.Height() - height), width, height},
             kMist.WithAlpha(0.55f));
    }
}

// The seal that woke the fighter, dull and split across.
void PaintAshes(Canvas& canvas) {
    Backdrop(canvas, kColdLight);
    // The crack starts above the screen and ends below it, so neither end shows.
    const Path crack = Polyline({{380, -10}, {346, 90}, {368, 150}, {300, 250}, {326, 320}, {262, 400}, {270, 490}});
    for (const float side : {-1.0f, 1.0f}) {
        // Closes the crack around one side of the screen, out to -80 or 720, well past the edges.
        const Path half = Path(crack).LineTo({320 + side * 400, 490}).LineTo({320 + side * 400, -10}).Close();
        canvas.Scoped([&] {
            // The move comes before the clip, so the broken edge travels with its half. The halves
            // part by 18 across and 14 down.
            canvas.Translate({side * 9, side * 7});
            canvas.Clipped(half, [&] { Seal(canvas, {320, 240}, 216, kColdLight.Shaded(1.5f).WithAlpha(0.6f)); });
        });
    }
}

// A talisman on a cord, burnt away from below.
void PaintSpentCharm(Canvas& canvas, int seed) {
    constexpr int kCord = 70;
    const float width = canvas.Width();
    const float bottom = canvas.Height();
    canvas.Stroke(Polyline({{width / 2, 0}, {width / 2, kCord}}), kInk, 5);
    canvas.Stroke(Polyline({{width / 2, 0}, {width / 2, kCord}}), kOxblood, 2.5f);
    Talisman(canvas, {0, kCord, width, bottom - kCord}, seed + 2);

    Scatter scatter(seed + 5);
    std::vector<Point> edge;
    // The edge runs past both sides of the charm, from -4 to 66 for a width of 60, so the cut
    // leaves no strip standing.
    for (float x = -4; x < width + 10; x += 7) {
        // The burn climbs by up to 18 pixels across the charm, to the right for seed 0 and to the
        // left for the other. On the screen both climb towards the middle.
        edge.emplace_back(x, bottom - 18 - scatter(0, 14) - (seed == 0 ? x : width - x) * 0.3f);
    }
    // Atop paints only where the charm and its cord already are, so the scorching does not fill
    // the empty parts of the picture.
    canvas.Layer({.mixing = Mixing::Atop}, [&] {
        canvas.Flood(
            Vertical(kCord, bottom - 24, {{0, kInk.WithAlpha(0.3f)}, {0.6f, kInk.WithAlpha(0.45f)}, {1, kInk}}));
        canvas.Stroke(Polyline(edge), kVermilion, 5);
        canvas.Stroke(Polyline(edge), kGold, 2);
    });
    // Erasing comes last. It also removes the lower half of the glowing strokes, which leaves the
    // embers right on the new edge.
    canvas.Layer({.mixing = Mixing::Erase}, [&] {
        canvas.Fill(Polyline(edge).LineTo({width + 10, bottom}).LineTo({-4, bottom}).Close(), kBlack);
    });
}

void DescribeGameOver(ScreenBook& book) {
    const Shelf shelf = book.In(kBankGameOver);
    DescribeTitle(book, shelf, kGameOverTitle, "GAME OVER", {60, 276, 520, 84}, kRedTitle);
    book.Run(kAshesRun.first, {Put(shelf.Add("ashes", kFullScreen, PaintAshes), 0, 0)});

    constexpr std::array<std::array<int, 2>, kSmokePuffs> kPuffPlaces = {
        {{40, 440}, {230, 460}, {430, 455}, {610, 430}, {20, 280}, {630, 300}, {90, 100}, {570, 60}}};
    const Picture puffs = shelf.Light().AddSeries("mist", 2, {320, 160}, PaintPuff);
    Elements run(kMistElements);
    for (int i = 0; i < kSmokePuffs; ++i) {
        run[kFirstSmoke + i] = Centered(puffs[i % 2], kPuffPlaces[i][0], kPuffPlaces[i][1]);
    }
    const Picture charms = shelf.AddSeries("spent charm", 2, {60, 300}, PaintSpentCharm);
    // The place of -14 hides the top of the cord above the screen.
    run[kLeftCharm] = Put(charms[0], 16, -14);
    // Opposite moves the charm to the other side without flipping it. It needs no flip, as its
    // slope is already painted the other way round.
    run[kRightCharm] = Put(charms[1], 16, -14).Opposite();
    book.Run(kMistRun.first, run);
}

}  // namespace

void DescribeGameOverScreen(ScreenBook& book) {
    DescribeCountdown(book);
    DescribeGameOver(book);
}

}  // namespace content
