// What the battle writes across the screen: combo counts, bonus captions, markers, and the calls of a round.
#include "battle/interface/message_layout.h"
#include "battle/interface/overlay_layout.h"
#include "content/kit/ornaments.h"
#include "content/screens/screen_book.h"

namespace content {
namespace {

using Elements = std::vector<Element>;

// The words serve both as the picture's name and as its lettering. The painter copies the pointer
// and not the text, so pass literals or other strings that last as long as the painter.
Picture AddWords(const Shelf& shelf, const char* words, PixelSize size, Lettering style) {
    return shelf.Add(words, size, [=](Canvas& canvas) { Letter(canvas, words, style); });
}

// The code places these itself.
Element Loose(Picture picture) {
    return Centered(picture, 320, 240);
}

// ---- Combos, bonuses and markers

// The special style marks a combo that the opponent could have escaped.
Lettering ComboStyle(bool special) {
    return {.face = special ? Metal::Azure : Metal::Gold,
            .outline = 0.04f,
            .rim = 0.04f,
            .rimMetal = special ? Metal::Paper : Metal::Vermilion,
            .depth = 0.04f};
}

void DescribeCombos(ScreenBook& book, const Shelf& shelf) {
    // The first half of the series holds the ordinary digits and the second half the special ones;
    // the remainder gives the digit. With ten to a half, picture 13 is a 3 in the special style.
    const Picture digits =
        shelf.AddSeries("combo digit", 2 * combo::kSpecialDigits, {56, 56}, [](Canvas& canvas, int index) {
            Letter(canvas, std::to_string(index % combo::kSpecialDigits), ComboStyle(index >= combo::kSpecialDigits));
        });
    const Picture captions = shelf.AddSeries("combo caption", 2, {76, 26}, [](Canvas& canvas, int special) {
        Letter(canvas, "HITS", kHeading.In(special != 0 ? Metal::Azure : Metal::Paper));
    });
    // Glint and ring are painted white so that one picture of each can serve both styles, coloured
    // by the tints below.
    const Picture glint =
        shelf.Light().Add("combo glint", {56, 56}, [](Canvas& canvas) { Sparkle(canvas, canvas.Area(), kWhite); });
    const Picture ring =
        shelf.Light().Add("combo ring", {80, 80}, [](Canvas& canvas) { ShockRing(canvas, canvas.Area(), kWhite); });
    for (int side = 0; side < 2; ++side) {
        const int shift = side * combo::kSecondSideShift;
        Elements run(combo::kElements);
        for (const int digit : {combo::kUnits, combo::kTens, combo::kHundreds}) {
            // The element number doubles as the place counted from the right: element 0 lies at
            // 76, 1 at 39 and 2 at 2, plus the side's shift. The step of 37 is less than the
            // picture's width of 56, so neighbouring cells overlap by 19.
            run[digit] = Put(digits, shift + 76 - 37 * digit, 114);
        }
        run[combo::kCaption] = Put(captions, shift + 124, 141);
        for (const auto& [element, picture] :
             {std::pair{combo::kGlint, glint}, {combo::kLongGlint, glint}, {combo::kRing, ring}}) {
            // Each of these effects takes two slots in a row, gold for an ordinary combo and azure
            // for a special one, like the faces in ComboStyle. The slot after each listed element
            // must therefore stay free for its twin.
            run[element] = Loose(picture).Tinted(kGold);
            run[element + 1] = Loose(picture).Tinted(kAzure);
        }
        book.Run(combo::kRuns[side].first, run);
    }
}

struct BonusCaption {
    const char* words;
    Metal metal;
};
// By RoundEvent.
constexpr std::array<BonusCaption, 8> kBonusCaptions = {{{"FIRST ATTACK", Metal::Gold},
                                                         {"RECOVERY", Metal::Jade},
                                                         {"COUNTER HIT", Metal::Vermilion},
                                                         {"THROW ESCAPE", Metal::Jade},
                                                         {"REFLECT", Metal::Azure},
                                                         {"REVERSAL", Metal::Gold},
                                                         {"TALIS CANCEL", Metal::Azure},
                                                         {"TALIS COUNTER", Metal::Violet}}};

// The kind indexes the table unchecked. It stays in range because the series is made with as many
// pictures as the table has rows.
void PaintBonusCaption(Canvas& canvas, int kind) {
    Panel(canvas, canvas.Area(), Metal::Lacquer, kBonusCaptions[kind].metal);
    Letter(canvas, kBonusCaptions[kind].words, canvas.Area().Inset(8, 3), kHeading.In(Metal::Paper));
}

void DescribeBonuses(ScreenBook& book, const Shelf& shelf) {
    const Picture captions = shelf.AddSeries("bonus", kBonusCaptions.size(), {140, 22}, PaintBonusCaption);
    Elements run(bonus::kElements);
    for (int kind = 0; kind < std::ssize(kBonusCaptions); ++kind) {
        // CaptionElement decides the slot, while the kind itself picks the picture. Slots that it
        // never returns keep a default element.
        run[bonus::CaptionElement(kind)] = Loose(captions[kind]);
    }
    // Both sides share one run, since the captions carry no position of their own.
    for (const LayoutRun side : bonus::kRuns) {
        book.Run(side.first, run);
    }
}

// The first pictures point down and the following ones, from marker::kForms on, point up. With
// three forms, picture 4 is "1P" pointing up.
void PaintMarker(Canvas& canvas, int index) {
    constexpr std::array<BonusCaption, marker::kForms> kForms = {
        {{"CPU", Metal::Steel}, {"1P", Metal::Vermilion}, {"2P", Metal::Azure}}};
    const auto [words, metal] = kForms[index % marker::kForms];
    const bool pointsUp = index >= marker::kForms;
    // The label gives way to the arrow: pointing up, the arrow fills y 3 to 18 and the label
    // starts at 21; pointing down, the label ends at 19 and the arrow starts at 22. The arrow is
    // fixed around x 20 and does not follow marker::kWidth.
    const Path arrow = pointsUp ? Polygon({{20, 3}, {34, 18}, {6, 18}}) : Polygon({{20, 37}, {34, 22}, {6, 22}});
    Plate(canvas, arrow, MetalPaint(metal, arrow.Bounds()), 1);
    Letter(canvas, words, {0, pointsUp ? 21 : 0, marker::kWidth, 19}, kHeading.In(Metal::Paper));
}

// ---- The calls

void DescribeRoundCall(ScreenBook& book, const Shelf& shelf) {
    using namespace round_call;
    Elements run(kElements);
    // The picture's index is the number it shows, so the eleven pictures cover 0 to 10 and no
    // offset is needed.
    run[kDigit] = Loose(shelf.AddSeries("round digit", 11, {100, 96}, [](Canvas& canvas, int round) {
        Letter(canvas, std::to_string(round), kGoldTitle);
    }));
    int element = kFirstOrdinal;
    // The list's order is the slot order, so "TH" lands on kFirstOrdinal + 3. Those four slots
    // must stay together and free of the other words.
    for (const char* ordinal : {"ST", "ND", "RD", "TH"}) {
        run[element++] = Loose(AddWords(shelf, ordinal, {96, 58}, kGoldTitle));
    }
    run[kRoundWord] = Loose(AddWords(shelf, "ROUND", {340, 68},
                                     {.face = Metal::Paper, .tracking = 0.1f, .outline = 0.05f, .depth = 0.05f}));
    run[kFinalWord] = Loose(AddWords(shelf, "FINAL", {320, 84}, kRedTitle));
    book.Run(kNumberRun.first, run);
    book.Run(kFightRun.first, {Loose(AddWords(shelf, "FIGHT!", {540, 136}, kRedTitle))});
}

void PaintMatchKnockOut(Canvas& canvas) {
    // The stroke is 138 high on a canvas of 190, so letters that use the full height can stand out
    // above and below it.
    canvas.Fill(BrushStroke(canvas.Area().Inset(0, 26), 3), kInk);
    Letter(canvas, "K.O.", canvas.Area().Inset(40, 0), kGoldTitle);
}

void DescribeFinishCall(ScreenBook& book, const Shelf& shelf) {
    using namespace finish_call;
    // The run stops short of kNoPicture, so every call set below must be numbered under it.
    Elements run(kNoPicture);
    run[kPerfect] = Loose(AddWords(shelf, "PERFECT", {560, 104}, kGoldTitle));
    run[kMatchKnockOut] = Loose(shelf.Add("match K.O.", {620, 190}, PaintMatchKnockOut));
    run[kDraw] = Loose(AddWords(shelf, "DRAW", {420, 108}, kGoldTitle.In(Metal::Paper)));
    run[kTimeOver] = Loose(AddWords(shelf, "TIME OVER", {580, 92}, kGoldTitle.In(Metal::Paper)));
    run[kKnockOut] = Loose(AddWords(shelf, "K.O.", {440, 170}, kRedTitle));
    book.Run(kCaptionRun.first, run);
}

void PaintCallBand(Canvas& canvas) {
    canvas.Fill(BrushStroke(canvas.Area(), 11), kInk);
    // Mixing atop keeps the glow to where the stroke has already left paint, so the stroke must
    // come first. The negative inset makes the glow's box 30 taller at top and bottom, 236 against
    // the band's 176.
    canvas.Layer({.mixing = Mixing::Atop}, [&] { Glow(canvas, canvas.Area().Inset(60, -30), kOxblood); });
}

void DescribeCallEffects(ScreenBook& book, const Shelf& shelf) {
    using namespace call_effect;
    // Wraps any ornament that takes a canvas, a box and a colour as a light picture. The inner
    // lambda copies the ornament and the colour, because the painter can outlive this call.
    const auto light = [&](const char* name, PixelSize size, auto draw, Color color) {
        return Loose(shelf.Light().Add(name, size, [=](Canvas& canvas) { draw(canvas, canvas.Area(), color); }));
    };
    const auto paintCharm = [](Canvas& canvas, int seed) { Talisman(canvas, canvas.Area(), seed); };
    const Picture charms = shelf.AddSeries("charm", 4, {48, 128}, paintCharm);
    const Picture scraps = shelf.Add("small charm", {16, 40}, paintCharm);

    Elements run(kElements);
    run[kSlash] = light("call slash", {2 * kSlashHalfWidth, 110}, Streak, kEmber)
                      .With({ElementFlag::TrimLeft, ElementFlag::TrimRight});
    run[kSeal] = Loose(
        shelf.Light().Add("call seal", {256, 256}, [](Canvas& canvas) { Seal(canvas, canvas.Center(), 126, kGold); }));
    // Copied from the slot above, so the seal must be set first or this would tint an empty
    // element.
    run[kBandSeal] = run[kSeal].Tinted(kVermilion.WithAlpha(0.8f));
    // The call to light runs once and its element is copied to all the sparks. Calling it in a
    // loop would add a picture for each spark.
    std::fill_n(run.begin() + kFirstSpark, kSparks, light("call spark", {56, 56}, Sparkle, kGold));
    run[kUpperLine] = run[kLowerLine] = light("call line", {1020, 18}, Streak, kGold);
    run[kBand] = Loose(shelf.Add("call band", {800, 176}, PaintCallBand)).Faded(160);
    run[kStreak] = light("call streak", {400, 30}, Streak, kGold);
    for (int charm = 0; charm < kCharms; ++charm) {
        // The large charms take the four pictures in turn, so charm 5 gets picture 1, and the rest
        // share the small one. The 4 must match the length of the series above.
        run[kFirstCharm + charm] = Loose(charm < kLargeCharms ? charms[charm % 4] : scraps);
    }
    run[kFlare] = Loose(
        shelf.Light().Add("call flare", {320, 240}, [](Canvas& canvas) { Flare(canvas, canvas.Area(), kVermilion); }));
    run[kInnerRing] = run[kOuterRing] = light("call ring", {240, 240}, ShockRing, kGold);
    book.Run(kRun.first, run);
}

// These captions belong to another bank than the other calls, so they open their own shelf. The
// first two share one centre and would overprint each other if shown together.
void DescribeDemoCaptions(ScreenBook& book) {
    const Shelf shelf = book.In(kBankAqv1);
    book.Run(overlay::kBlinkCaptionRun.first,
             {Centered(AddWords(shelf, "INSERT COIN", {300, 36}, kHeading.In(Metal::Paper)), 320, 400),
              Centered(AddWords(shelf, "PRESS START", {300, 36}, kHeading), 320, 400),
              Centered(AddWords(shelf, "DEMONSTRATION", {260, 22}, kSmallPrint), 320, 62)});
}

}  // namespace

void DescribeBattleCalls(ScreenBook& book) {
    const Shelf shelf = book.In(kBankBattle);
    DescribeCombos(book, shelf);
    DescribeBonuses(book, shelf);
    book.Run(marker::kRun.first,
             {Put(shelf.AddSeries("marker", 2 * marker::kForms, {marker::kWidth, 40}, PaintMarker), 0, 0)});
    DescribeRoundCall(book, shelf);
    DescribeFinishCall(book, shelf);
    DescribeCallEffects(book, shelf);
    DescribeDemoCaptions(book);
}

}  // namespace content
