// The battle HUD's gauges. The fighters' own plates are in battle_portraits.cpp.
#include "battle/hud/hud.h"

#include "battle/hud/hud_layout.h"
#include "content/fighters/cast.h"
#include "content/kit/ornaments.h"
#include "content/screens/screen_book.h"

namespace content {
namespace {

using namespace hud;
using Elements = std::vector<Element>;

constexpr Color kWell = Rgb(0x1A1016);

// The lights that all gauges share; elements tint and scale them.
struct Lights {
    Picture glow, sparkle, ring, flare, streak, seal, spark;
};

Lights AddLights(const Shelf& shelf) {
    const Shelf light = shelf.Light();
    // Turns a drawing function that takes a box and a color into a painter that fills its whole
    // picture.
    const auto of = [](auto draw, Color color) { return [=](Canvas& canvas) { draw(canvas, canvas.Area(), color); }; };
    // The list fills Lights by position. As the fields are of one type, a wrong order would still
    // compile and only show as the wrong light on the screen.
    return {
        light.Add("hud glow", {72, 72}, of(Glow, kWhite)),
        light.Add("hud sparkle", {40, 40}, of(Sparkle, kGold)),
        light.Add("hud ring", {96, 96}, of(ShockRing, kGold)),
        light.Add("hud flare", {112, 112}, [](Canvas& canvas) { Flare(canvas, canvas.Area(), kEmber); }),
        light.Add("hud streak", {220, 30}, of(Streak, kGold)),
        light.Add("hud seal", {76, 76}, [](Canvas& canvas) { Seal(canvas, canvas.Center(), 37, kGold, 6); }),
        light.Add("hud spark", {54, 44}, of(Sparkle, kPaleGold)),
    };
}

// Describes a gauge for both players from the left one alone. The right side is the mirror image,
// except for the slots in `lettered`, which change sides without being flipped so that their words
// and digits stay readable.
void MirroredRuns(ScreenBook& book, const SideRuns& runs, const Elements& left,
                  std::initializer_list<int> lettered = {}) {
    Elements right;
    for (const Element& element : left) {
        right.push_back(element.Mirrored());
    }
    for (const int index : lettered) {
        // Replaces the flipped element made above, so an index must be a slot of `left`.
        right[index] = left[index].Opposite();
    }
    book.Run(runs[0].first, left);
    book.Run(runs[1].first, right);
}

// A gradient from a pale top edge to the full color at 0.4 of the height, then slightly darker
// from 0.6 down. It takes the box, and so fits bars of different heights.
Paint BarPaint(Box box, Color color) {
    return Vertical(
        box.y, box.Bottom(),
        {{0, Mix(color, kWhite, 0.75f)}, {0.4f, color}, {0.6f, color.Shaded(0.85f)}, {1, color.Shaded(0.95f)}});
}

void PaintBarLight(Canvas& canvas) {
    // The inset leaves 10 pixels around the bar for the glow. The pictures made with this painter
    // are larger than their bars for that reason: the life halo, 20 wider and 20 higher, comes
    // back to exactly the size of the bar.
    Halo(canvas, Rectangle(canvas.Area().Inset(10)), kWhite, 8);
}

// ---- The clock

constexpr Point kClockCenter = {320, 56};
constexpr PixelSize kClockDigit = {36, 38};

void PaintClockFrame(Canvas& canvas) {
    // The picture is put at 272, 2, so 48 and 54 are the clock's middle, 320 and 56, in its own
    // coordinates.
    const Point center = {48, kClockCenter.y - 2};
    // The pendant goes first, so that the gear covers its upper part. The medallion comes last and
    // hides the middle of the gear.
    Plate(canvas, Diamond(center + Point{0, 30}, 15, 20), MetalPaint(Metal::Vermilion, canvas.Area()), 1.5f);
    Plate(canvas, Gear(center, 16, 39, 44.5f), MetalPaint(Metal::Gold, canvas.Area()), 0);
    Medallion(canvas, center, 41, Radial(center, 40, {{0.2f, kOxblood}, {1, kInk}}));
}

void PaintClockDigit(Canvas& canvas, int digit) {
    Letter(canvas, std::to_string(digit), {.face = Metal::Paper, .slant = 0.12f, .outline = 0.06f});
}

void PaintLastDigit(Canvas& canvas, int digit) {
    if (digit != timer::kNoLimitSign) return Letter(canvas, std::to_string(digit), {.slant = 0.12f, .outline = 0.06f});
    // The points cross over at 30, 23, the middle of the picture, which makes a figure of eight
    // lying on its side.
    const Path loop = Blob({{8, 23}, {17, 14}, {43, 32}, {52, 23}, {43, 14}, {17, 32}});
    // The ink is 5 wider than the gold, so a rim of 2.5 shows on either side.
    canvas.Stroke(loop, kInk, 11);
    canvas.Stroke(loop, MetalPaint(Metal::Gold, loop.Bounds()), 6);
}

void DescribeClock(ScreenBook& book, const Shelf& shelf, const Lights& lights) {
    const Picture digits = shelf.AddSeries("clock digit", 10, kClockDigit, PaintClockDigit);
    // One more picture than there are digits: the extra one is the sign for a clock without limit.
    const Picture lastDigits = shelf.AddSeries("clock last digit", 11, {60, 46}, PaintLastDigit);
    Elements run(timer::kElements);
    run[timer::kFrame] = Put(shelf.Add("clock frame", {96, 108}, PaintClockFrame), 272, 2);
    // The two digits stand evenly about 320, where the single digit goes. At 36 wide and 30 apart,
    // their pictures overlap by 6.
    run[timer::kTens] = Centered(digits, 305, 56);
    run[timer::kUnits] = Centered(digits, 335, 56);
    run[timer::kSingleDigit] = Centered(lastDigits, 320, 56);
    // A copy of the single digit, so it must come after it.
    run[timer::kPopDigit] = run[timer::kSingleDigit].Additive();
    run[timer::kEntryStreak] = Centered(lights.streak, 320, 56);
    run[timer::kRing] = Centered(lights.ring, 320, 56);
    run[timer::kFlash] = Centered(lights.flare, 320, 56);
    book.Run(kClockRun.first, run);
}

// ---- Life and power level

constexpr int kLifeX = 72;
constexpr int kLifeY = 53;
constexpr int kLifeHeight = 16;
constexpr int kFrameMargin = 6;
constexpr int kOrbX = 50;
constexpr int kOrbY = 88;
constexpr std::array kLevelColors = {Rgb(0x30242C), kAzure, kJade, kGold};

// Slanted at its outer end; the other end lies under the clock.
Path LifeBarShape(Box box) {
    // Only the lower left corner moves in, by kBarOverlap, which gives the slant.
    return Polygon(
        {{box.x, box.y}, {box.Right(), box.y}, {box.Right(), box.Bottom()}, {box.x + life::kBarOverlap, box.Bottom()}});
}

void PaintLifeBar(Canvas& canvas, int color) {
    constexpr std::array kColors = {Rgb(0x58E088), Rgb(0xFFD028), Rgb(0xFF7A1C)};
    canvas.Fill(LifeBarShape(canvas.Area()), BarPaint(canvas.Area(), kColors[color]));
}

void PaintLifeFrame(Canvas& canvas) {
    // The bar is longer than what is left of the picture, so the outline's inner end falls outside
    // and is cut off. The frame therefore stays open towards the clock.
    const Box bar = {kFrameMargin, kFrameMargin, kLifeBarLength + 2 * kFrameMargin, kLifeHeight};
    // The fill is fully transparent, so the life bar shows through. The negative inset makes the
    // outline 1.5 larger than the bar.
    Plate(canvas, LifeBarShape(bar.Inset(-1.5f)), kInk.WithAlpha(0), 2);
}

void PaintOrbRim(Canvas& canvas, int group) {
    constexpr std::array kCourtMetals = {Metal::Vermilion, Metal::Azure, Metal::Violet};
    Plate(canvas, Star(canvas.Center(), 8, 20.5f, 26), MetalPaint(kCourtMetals[group], canvas.Area()), 0);
    Medallion(canvas, canvas.Center(), 20.5f, kInk);
}

void PaintOrbFill(Canvas& canvas, int level) {
    // Levels go from 0 to 3. Level 0 is a dull color and gets far less white, so that an empty orb
    // does not look lit.
    const Color color = kLevelColors[level];
    canvas.Fill(Circle(canvas.Center(), 16),
                Radial({12, 10}, 26,
                       {{0, Mix(color, kWhite, level == 0 ? 0.15f : 0.6f)}, {0.45f, color}, {1, color.Shaded(0.6f)}}));
}

// The orb lies at the bottom, so that trimming the top drains it.
void PaintOrbLight(Canvas& canvas) {
    // Measured from the bottom edge, so the orb keeps its place there whatever the height of the
    // picture.
    canvas.Fill(Circle({canvas.Center().x, canvas.Height() - 16}, 16), kEmber.WithAlpha(0.6f));
}

void PlaceOrb(Elements& run, const Shelf& shelf, const Lights& lights) {
    using namespace life;
    const auto onOrb = [](Picture picture) { return Centered(picture, kOrbX, kOrbY); };
    // A light of any height ends at the orb's bottom edge: what it lacks in height is added to y.
    // The two lights can thus differ in height and still lie on the same orb.
    const auto orbLight = [&](int height) {
        return Put(shelf.Light().Add("orb light", {kOrbHeight, height}, PaintOrbLight), kOrbX - kOrbHeight / 2,
                   kOrbY + kOrbHeight / 2 - height);
    };
    const Picture rims = shelf.AddSeries("orb rim", 3, {56, 56}, PaintOrbRim);
    for (int group = 0; group < 3; ++group) {
        // These slots count down: group 0 takes kFirstGroupRim, group 1 the slot before it and
        // group 2 the one before that.
        run[kFirstGroupRim - group] = onOrb(rims[group]);
    }
    run[kLevelFill] = run[kNextLevelFill] =
        onOrb(shelf.AddSeries("orb fill", 4, {kOrbHeight, kOrbHeight}, PaintOrbFill));
    // Only 0, 1 and 2 have a digit, though the fill has four levels. The word MAX in kFullMark is
    // there for the last.
    run[kLevelDigit] = onOrb(shelf.AddSeries("level digit", 3, {26, 22}, [](Canvas& canvas, int level) {
        Letter(canvas, std::to_string(level), kHeading.In(Metal::Paper));
    }));
    run[kFullMark] = onOrb(
        shelf.Add("level max", {46, 18}, [](Canvas& canvas) { Letter(canvas, "MAX", kHeading.In(Metal::Paper)); }));
    run[kOrbLight] = orbLight(kOrbLightHeight);
    run[kNextLevelLight] = orbLight(kNextLevelLightHeight);
    run[kOrbHalo] = onOrb(lights.glow).Tinted(kVermilion.WithAlpha(0.5f));
    // White and without a tint, while the halo above uses the same picture in vermilion.
    run[kLevelFlash] = onOrb(lights.glow);
    run[kRiseRing] = run[kBurstRing] = run[kFallRing] = onOrb(lights.ring);
    run[kRiseSparkle] = onOrb(lights.spark);
    // These two stay faint, as the time left must be read through them.
    run[kPowerUpSparkle] = onOrb(lights.spark).Faded(90);
    run[kPowerUpSeal] = onOrb(lights.seal).Tinted(kEmber.WithAlpha(0.6f));
    run[kBurstFlare] = onOrb(lights.flare);
    std::fill_n(run.begin() + kFirstFallSpark, kFallSparks, onOrb(lights.sparkle).Tinted(kAzure));
}

void DescribeLifeGauges(ScreenBook& book, const Shelf& shelf, const Lights& lights) {
    using namespace life;
    constexpr PixelSize kBarSize = {kLifeBarLength, kLifeHeight};
    constexpr int kBackingAlpha = 160;
    constexpr int kMiddleX = kLifeX + kLifeBarLength / 2;
    constexpr int kMiddleY = kLifeY + kLifeHeight / 2;
    const auto bar = [&](const char* name, Color color) {
        // Uses the same shape as the life bar, so the backing and the trail match its slanted end
        // exactly.
        const auto paint = [=](Canvas& canvas) { canvas.Fill(LifeBarShape(canvas.Area()), color); };
        return Put(shelf.Add(name, kBarSize, paint), kLifeX, kLifeY);
    };
    Elements run(kElements);
    run[kBacking] = bar("life backing", kInk).Faded(kBackingAlpha);
    run[kTrail] = bar("life trail", Rgb(0xD81418));
    // The same trail in the same place, but added to what lies below, so that it brightens.
    run[kTrailLight] = run[kTrail].Additive();
    run[kBar] = Put(shelf.AddSeries("life bar", kBarColors, kBarSize, PaintLifeBar), kLifeX, kLifeY);
    const Picture frame =
        shelf.Add("life frame", {kLifeBarLength + 2 * kFrameMargin, kLifeHeight + 2 * kFrameMargin}, PaintLifeFrame);
    // The frame's picture is larger by the margin on each side. Moving it out by the margin puts
    // the bar drawn inside it right over the life bar.
    run[kFrame] = Put(frame, kLifeX - kFrameMargin, kLifeY - kFrameMargin);
    run[kEntrySpark] = Centered(lights.spark, kMiddleX, kMiddleY);
    run[kEntryGleam] = Centered(lights.streak, kMiddleX, kMiddleY);
    const Picture halo = shelf.Light().Add("life halo", {kLifeBarLength + 20, kLifeHeight + 20}, PaintBarLight);
    run[kEntryHalo] = Centered(halo, kMiddleX, kMiddleY).Tinted(kGold);
    PlaceOrb(run, shelf, lights);
    // The level digit and MAX must be named here, or the second player would see them reversed.
    MirroredRuns(book, kLifeRuns, run, {kLevelDigit, kFullMark});
}

// ---- Round marks, score and status

void PaintRoundMark(Canvas& canvas, int won) {
    const Point center = canvas.Center() + Point{0, 2};
    // The light's middle lies up and to the left of the mark's, which makes it look round.
    const Paint lit = Radial(center - Point{1, 2}, 8, {{0, kWhite}, {0.4f, kEmber}, {1, kVermilion}});
    // A mark not yet won gets a flat dark fill and a steel rim. The explicit Paint gives both
    // branches of the choice the same type.
    Plate(canvas, Circle(center, 7), won != 0 ? lit : Paint(kWell), 1.5f, won != 0 ? Metal::Gold : Metal::Steel);
}

void DescribeRoundMarks(ScreenBook& book, const Shelf& shelf) {
    constexpr int kNearestX = 255;
    constexpr int kSpacing = 19;
    const Picture pictures = shelf.AddSeries("round mark", 2, {20, 26}, PaintRoundMark);
    Elements run(marks::kElements);
    for (int mark = 0; mark < marks::kMost; ++mark) {
        // The marks go outwards from the clock, at 255, 236 and so on, while their slots count
        // down from the nearest. The empty and the won mark share a place.
        run[marks::kNearestEmpty - mark] = Put(pictures[0], kNearestX - mark * kSpacing, 68);
        run[marks::kNearestWon - mark] = Put(pictures[1], kNearestX - mark * kSpacing, 68);
    }
    MirroredRuns(book, kRoundMarkRuns, run);
}

void DescribeScores(ScreenBook& book, const Shelf& shelf) {
    struct Columns {
        int lastScoreDigit, lastWinDigit;
    };
    // The sides have columns of their own and are not mirrored, since numbers read from left to
    // right on both and their labels must stay on the same side of the digits.
    constexpr std::array<Columns, 2> kColumns = {{{259, 92}, {484, 516}}};
    constexpr int kTop = 17;
    constexpr int kHeight = 13;
    constexpr int kPitch = 8;
    const auto word = [&](const char* text, int width) {
        return shelf.Add(text, {width, kHeight},
                         [=](Canvas& canvas) { Letter(canvas, text, kSmallPrint.In(Metal::Gold)); });
    };
    const Picture digits = shelf.AddSeries("score digit", 10, {11, kHeight}, [](Canvas& canvas, int digit) {
        Letter(canvas, std::to_string(digit), {.face = Metal::Paper, .typeface = Typeface::Label, .slant = 0});
    });
    const Picture scoreWord = word("SCORE", 44);
    const Picture winsWord = word("WINS", 38);
    const Picture rule = shelf.Add("score rule", {124, 1}, [](Canvas& canvas) { canvas.Flood(kBronze); });
    for (int side = 0; side < 2; ++side) {
        const auto [lastScoreDigit, lastWinDigit] = kColumns[side];
        Elements run(score::kElements);
        for (int digit = 0; digit < score::kScoreDigitCount; ++digit) {
            // Digit 0 is the rightmost, so a higher digit stands further left: 259, 251, 243. The
            // pictures are 11 wide and overlap by 3.
            run[score::kScoreDigits + digit] = Put(digits, lastScoreDigit - digit * kPitch, kTop);
        }
        for (int digit = 0; digit < score::kWinDigitCount; ++digit) {
            run[score::kWinDigits + digit] = Put(digits, lastWinDigit - digit * kPitch, kTop);
        }
        run[score::kScoreLabel] = Put(scoreWord, lastScoreDigit - 112, kTop);
        // The rule starts 1 pixel before the word and ends with the last digit. On the left that
        // is from 146 to 270, which is 259 + 11.
        run[score::kScoreRule] = Put(rule, lastScoreDigit - 113, kTop + kHeight);
        run[score::kWinLabel] = Put(winsWord, lastWinDigit + 12, kTop);
        book.Run(kScoreRuns[side].first, run);
    }
}

void PaintStatusIcon(Canvas& canvas, int icon) {
    struct Badge {
        const char* word;
        Metal metal;
    };
    // The position in the table is the icon's number, so a new badge in the middle changes the
    // meaning of those after it.
    constexpr std::array<Badge, status::kIcons> kBadges = {{{"DRAINED", Metal::Violet},
                                                            {"INVINCIBLE", Metal::Gold},
                                                            {"HEALING", Metal::Jade},
                                                            {"CHARGING", Metal::Azure},
                                                            {"SEALED", Metal::Steel},
                                                            {"AURA", Metal::Gold},
                                                            {"ENERGIZED", Metal::Azure},
                                                            {"MARKED", Metal::Vermilion},
                                                            {"POISON", Metal::Violet}}};
    Panel(canvas, canvas.Area(), Metal::Lacquer, kBadges[icon].metal);
    Letter(canvas, kBadges[icon].word, canvas.Area().Inset(7, 3), kSmallPrint);
}

void DescribeStatusIcons(ScreenBook& book, const Shelf& shelf) {
    const Picture icons = shelf.AddSeries("status", status::kIcons, {92, 20}, PaintStatusIcon);
    Elements left;
    Elements right;
    // The icons are listed twice, first for the upper row and then for the lower one. An icon's
    // lower copy is therefore status::kIcons slots after its upper one.
    for (const int y : {74, 94}) {
        for (int icon = 0; icon < status::kIcons; ++icon) {
            left.push_back(Put(icons[icon], 78, y));
            // Opposite and not Mirrored, because the badges carry words.
            right.push_back(left.back().Opposite());
        }
    }
    book.Run(kStatusRuns[0].first, left);
    book.Run(kStatusRuns[1].first, right);
}

// ---- The stock and BG gauges

constexpr PixelRect kBgPlace = {77, 444, kBgBarLength, 8};
constexpr PixelRect kStockPlace = {75, 456, kStockBarLength, 12};
constexpr PixelRect kLowerFrame = {60, 438, 204, 36};

// Centres a picture on a bar, so a light that is larger than the bar overlaps it evenly on both
// sides.
Element PutOn(Picture picture, PixelRect bar) {
    return Centered(picture, bar.x + bar.width / 2, bar.y + bar.height / 2);
}

void PaintLowerFrame(Canvas& canvas) {
    Plate(canvas, Parallelogram(canvas.Area().Inset(3.5f, 2.5f), 5), kInk, 1.5f);
    // The BG gauge's backing is drawn first, and shows through.
    const Box window = {kBgPlace.x - kLowerFrame.x, kBgPlace.y - kLowerFrame.y, kBgPlace.width, kBgPlace.height};
    canvas.Layer({.mixing = Mixing::Erase}, [&] { canvas.Fill(Rectangle(window), kBlack); });
}

void PaintBgBar(Canvas& canvas, int color) {
    constexpr std::array kColors = {Rgb(0x50E8F8), Rgb(0x3088F0), Rgb(0xF83018)};
    canvas.Flood(BarPaint(canvas.Area(), kColors[color]));
}

Path SegmentShape(int segment) {
    // One unit shorter than the step, which leaves a gap between neighbouring segments.
    return Parallelogram({segment * stock::kSegmentLength, 0, stock::kSegmentLength - 1, kStockPlace.height}, 3);
}

void PaintSegment(Canvas& canvas, int color) {
    // Segment 0 whatever the place, because the picture holds a single segment and the element
    // puts it where it belongs.
    canvas.Fill(SegmentShape(0), BarPaint(canvas.Area(), color == stock::kSegmentFull ? Rgb(0xFFB820) : Rgb(0xB8381C)));
}

void PaintStockBacking(Canvas& canvas) {
    // One picture holds the backing of all segments, so the gaps stay clear and the frame's ink
    // shows there.
    for (int segment = 0; segment < stock::kSegments; ++segment) {
        canvas.Fill(SegmentShape(segment), Rgb(0x40282C));
    }
}

void PaintGaugeLabels(Canvas& canvas) {
    Letter(canvas, "BG", {0, 0, canvas.Width(), 13}, kSmallPrint.In(Metal::Azure));
    Letter(canvas, "SUPER", {0, 14, canvas.Width(), 13}, kSmallPrint.In(Metal::Gold));
}

void DescribeStockGauges(ScreenBook& book, const Shelf& shelf) {
    using namespace stock;
    // The size and the place come from one rectangle, so the two cannot drift apart.
    const auto add = [&](const char* name, PixelRect place, const Painter& painter, int count = 1) {
        return Put(shelf.AddSeries(name, count, {place.width, place.height}, painter), place.x, place.y);
    };
    Elements run(kElements);
    run[kFrame] = add("lower frame", kLowerFrame, PaintLowerFrame);
    run[kBgBacking] =
        add("bg backing", kBgPlace, [](Canvas& canvas) { canvas.Flood(Rgb(0x242C44)); }).With(ElementFlag::TrimLeft);
    // The bar is trimmed on the right and its backing on the left. They share one place, so one
    // can give way as the other grows.
    run[kBgBar] = add("bg bar", kBgPlace, PaintBgBar, kBgColors).With(ElementFlag::TrimRight);
    run[kStockBacking] = add("stock backing", kStockPlace, PaintStockBacking).With(ElementFlag::TrimLeft);
    const Picture segments =
        shelf.AddSeries("stock segment", kSegmentColors, {kSegmentLength, kStockPlace.height}, PaintSegment);
    for (int segment = 0; segment < kSegments; ++segment) {
        // The step matches the one in SegmentShape, so the segments lie exactly on their backing.
        run[kFirstSegment + segment] =
            Put(segments, kStockPlace.x + segment * kSegmentLength, kStockPlace.y).With(ElementFlag::TrimRight);
    }
    run[kLabel] = add("gauge labels", {262, 442, 46, 27}, PaintGaugeLabels);
    MirroredRuns(book, kStockRuns, run, {kLabel});
}

void DescribeStockEffects(ScreenBook& book, const Shelf& shelf, const Lights& lights) {
    using namespace stock_effect;
    const auto onCrest = [](Picture picture) { return Centered(picture, kCrestX, kCrestY); };
    // The 20 extra pixels of width are taken off again by PaintBarLight's inset, which leaves a
    // glow of the bar's length.
    const Picture barLight = shelf.Light().Add("bar light", {kStockBarLength + 20, 30}, PaintBarLight);
    const Picture segmentLight = shelf.Light().Add("segment light", {stock::kSegmentLength + 14, 28}, PaintBarLight);
    const Picture steam =
        shelf.Light().Add("steam", {36, 36}, [](Canvas& canvas) { Glow(canvas, canvas.Area(), kPaper); });
    const Picture caption = shelf.Add(
        "OVERHEAT", {128, 20}, [](Canvas& canvas) { Letter(canvas, "OVERHEAT", kHeading.In(Metal::Vermilion)); });

    Elements run(kElements);
    // The caption is centred 14 pixels above the top of the BG gauge.
    run[kOverheatCaption] = Centered(caption, kBgPlace.x + kBgPlace.width / 2, kBgPlace.y - 14);
    run[kCrestRing] = onCrest(lights.ring);
    run[kCrestFlare] = onCrest(lights.flare);
    run[kCrestSeal] = onCrest(lights.seal);
    run[kBgGleam] = PutOn(lights.streak, kBgPlace);
    run[kBgGlow] = PutOn(barLight, kBgPlace).Tinted(kAzure);
    run[kSpark] = PutOn(lights.spark, kStockPlace);
    for (const CastMember& member : Cast()) {
        // The same glow once for each cast member, in that fighter's accent color and in a slot
        // found from the id.
        run[kCrestLights + CharaElement(member.id)] = onCrest(lights.glow).Tinted(Rgb(member.accent));
    }
    for (int segment = 0; segment < stock::kSegments; ++segment) {
        // The place of one segment, built like the elements in DescribeStockGauges, so that the
        // flash and the sparkle lie on its middle.
        const PixelRect place = {kStockPlace.x + segment * stock::kSegmentLength, kStockPlace.y, stock::kSegmentLength,
                                 kStockPlace.height};
        run[kFirstSegmentFlash + segment] = PutOn(segmentLight, place).Tinted(kEmber.WithAlpha(0.7f));
        run[kFirstSegmentSparkle + segment] = PutOn(lights.sparkle, place);
    }
    for (int puff = 0; puff < kSteamPuffs; ++puff) {
        run[kFirstSteam + puff] =
            Centered(steam, kBgPlace.x + 11 + puff * kBgPlace.width / kSteamPuffs, kBgPlace.y).Faded(150);
    }
    run[kOverheatBarLight] = PutOn(barLight, kBgPlace).Tinted(kVermilion.WithAlpha(0.5f));
    run[kOverheatHalo] = onCrest(lights.glow).Tinted(kVermilion);
    run[kOverheatAlarm] = PutOn(lights.streak, kBgPlace).Tinted(kVermilion);
    run[kFullGlow] = PutOn(barLight, kStockPlace).Tinted(kEmber.WithAlpha(0.7f));
    // The caption is the only lettering in this run; the other elements can be flipped.
    MirroredRuns(book, kStockEffectRuns, run, {kOverheatCaption});
}

}  // namespace

void DescribeHud(ScreenBook& book) {
    const Shelf shelf = book.In(kBankBattle);
    // The shared lights are added once and handed on, so the gauges use the same pictures instead
    // of adding their own.
    const Lights lights = AddLights(shelf);
    DescribeClock(book, shelf, lights);
    DescribeLifeGauges(book, shelf, lights);
    DescribeRoundMarks(book, shelf);
    DescribeScores(book, shelf);
    DescribeStatusIcons(book, shelf);
    DescribeStockGauges(book, shelf);
    DescribeStockEffects(book, shelf, lights);
}

}  // namespace content
