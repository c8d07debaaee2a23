// The ranking pages, and the name entry whose letters they share.
#include "NVM/records.h"
#include "base/game_limits.h"
#include "content/fighters/cast.h"
#include "content/kit/ornaments.h"
#include "content/screens/controls.h"
#include "content/screens/screen_book.h"
#include "mode/name_entry/name_entry_layout.h"
#include "mode/ranking/ranking_layout.h"

namespace content {
namespace {

using namespace ranking_layout;
using Elements = std::vector<Element>;

// Builds the pictures and runs of the ranking pages and of the name entry. DescribeRankings first
// makes one series of letters in the common bank and passes it to both DescribeNameEntry and
// DescribeRows, while everything that belongs to the pages alone goes into a second bank. Rows are
// laid out once, at the top slot in the screen's coordinates, and then moved down for each slot.
// Items are found by their position in a run, so the order in which elements are added matters as
// much as where they lie.
constexpr PixelSize kLetterSize = {32, 36};
constexpr int kLetterPitch = 34;
// Less than the 22 pixels of a digit's picture, so neighbouring pictures overlap by 4 and the
// figures stand close.
constexpr int kDigitPitch = 18;
constexpr PixelSize kBarSize = {546, 50};
// How far each slot lies below the top one. The steps alternate between 67 and 68 to keep an even
// pitch of 67.5 in whole pixels.
constexpr std::array<int, kSlots> kSlotDrops = {0, 67, 135, 203, 270};

// There is room under the capitals for the tails of the small letters.
void PaintLetter(Canvas& canvas, int code) {
    // The two marks are codes without a character of their own, so they must be caught before
    // ToAscii.
    if (code == kBackMark) {
        PaintInputs(canvas, "4", {3, 16}, 30);
    } else if (code == kEndMark) {
        Letter(canvas, "END", {0, 7, canvas.Width(), 19}, {.face = Metal::Jade, .slant = 0.1f});
    } else {
        Letter(canvas, std::string(1, ToAscii(code)), {0, 3, canvas.Width(), 26},
               {.face = Metal::Paper, .slant = 0.15f});
    }
}

// ---- The backdrop and the title

void DescribeBackdrop(const Shelf& shelf) {
    shelf.At(kTableBackdropPattern).Add("table backdrop", kFullScreen, [](Canvas& canvas) {
        // The radius of 420 is a little more than the 400 from the centre to a corner of the
        // screen, so the gradient still changes right into the corners.
        canvas.Flood(Radial(canvas.Center(), 420, {{0, kVermilion.Shaded(0.75f)}, {1, kOxblood.Shaded(0.6f)}}));
        Seal(canvas, canvas.Center(), 300, kGold.WithAlpha(0.22f));
    });
    shelf.At(kLeaderBackdropPattern).Add("leader backdrop", kFullScreen, [](Canvas& canvas) {
        canvas.Flood(Radial(canvas.Center(), 420, {{0, kGold}, {0.5f, kVermilion.Shaded(0.85f)}, {1, kOxblood}}));
        Sunburst(canvas, canvas.Center(), 420, 20, kInk.WithAlpha(0.18f));
    });
    shelf.Tint().At(kScrollingTintPattern).Add("ranking waves", kFullScreen, [](Canvas& canvas) {
        Waves(canvas, canvas.Area(), 80, Rgb(0xD0C8C8), kWhite);
    });
    shelf.Tint().At(kShadePattern).Add("ranking shade", kFullScreen, [](Canvas& canvas) { Vignette(canvas, 0.9f); });
}

void PaintOrnament(Canvas& canvas) {
    Medallion(canvas, canvas.Center(), 18, kOxblood);
    canvas.Stroke(Rune(canvas.Center(), 18, 8), kPaleGold, 2, Joint::Sharp);
}

void DescribeTitles(ScreenBook& book, const Shelf& shelf) {
    const Picture ornaments = shelf.At(1723).AddSeries("ranking ornament", 2, {36, 36}, PaintOrnament);
    const Picture bar = shelf.At(1838).Add("ranking title bar", {641, 19}, [](Canvas& canvas) {
        // Widened by 8 at both ends, so that the plate's short sides fall outside the picture and
        // the bar seems to run on past the screen.
        Plate(canvas, Rectangle(canvas.Area().Inset(-8, 2.5f)), kInk, 1.5f);
        // Spans the gap between the centres of the two ornaments, which are placed at 176 and 469.
        canvas.Fill(Rectangle({176, 0, 469 - 176, canvas.Height()}), kInk);  // No gold lines run through the title.
    });
    Elements run = {Centered(ornaments[0], 176, 70), Centered(ornaments[1], 469, 70), Put(bar, 0, 60)};
    // The titles take 1834 to 1837, in the order of the words, and the bar has 1838. A fifth title
    // would run into the bar's pattern.
    int pattern = 1834;
    for (const char* words : {"WIN STREAK", "POPULARITY", "HIGH SCORE", "CLEAR TIME"}) {
        const Picture title =
            shelf.At(pattern++).Add(words, {240, 40}, [words](Canvas& canvas) { Letter(canvas, words, kGoldTitle); });
        run.push_back(Put(title, 200, 56).With({ElementFlag::TrimLeft, ElementFlag::TrimRight}));
    }
    book.Run(kFrameRun.first, run);

    const Picture flash = shelf.Light().At(1727).Add("first place flash", {96, 96},
                                                     [](Canvas& canvas) { Sparkle(canvas, canvas.Area(), kGold); });
    // Only the first of the three items has a picture; the skipped ones keep the run at its
    // length.
    book.Run(kFlashRun.first, {Put(flash, 0, 0), Skipped(), Skipped()});
}

// ---- The rows

// A fighter's three pictures lie in one frame. Their places are those of the top slot.
constexpr PixelRect kFramePlace = {120, 91, 156, 62};
// The face ends at x 207 and the emblem's picture starts at 193, so the two overlap by 14 pixels.
// PaintRowEmblem takes care of that strip.
constexpr PixelRect kFacePlace = {131, 92, 76, 60};
constexpr PixelRect kEmblemPlace = {193, 92, 80, 60};
constexpr PixelRect kNamePlace = {168, 96, 100, 56};

Path FrameShape() {
    // The pictures are clipped to this shape and the frame's rim is drawn along it, so a change
    // here moves both together.
    return Parallelogram({131, 94, 141, 56}, 12);
}

// The painter draws in the screen's coordinates. Reserved character numbers stay blank.
template <typename Draw>
Element AddFighterPictures(const Shelf& shelf, const char* name, PixelRect place, Draw draw) {
    // The series has an entry for each number below kCharaCount, so that a character's number is
    // also its index. A number without a cast member still gets its entry, left empty.
    const auto paint = [=](Canvas& canvas, Gallery& gallery, int chara) {
        const CastMember* member = FindCastMember(chara);
        // Moves the screen's place onto the picture's corner: for the face, x 131 becomes 0.
        canvas.Translate({-place.x, -place.y});
        if (member != nullptr) canvas.Clipped(FrameShape(), [&] { draw(canvas, gallery, *member); });
    };
    return Put(shelf.AddSeries(name, kCharaCount, {place.width, place.height}, paint), place.x, place.y);
}

void FloodWithLacquer(Canvas& canvas, const CastMember& member) {
    canvas.Flood(
        Horizontal(131, 272, {{0, Mix(Rgb(member.lacquer), Rgb(member.accent), 0.5f).Shaded(0.7f)}, {1, kInk}}));
}

void PaintRowFace(Canvas& canvas, Gallery& gallery, const CastMember& member) {
    FloodWithLacquer(canvas, member);
    gallery.Face(member.id, {128, 88, 80, 68});
}

void PaintRowEmblem(Canvas& canvas, Gallery& gallery, const CastMember& member) {
    // Lacquer starts only where the face's picture ends, at x 207. Without the clip it would cover
    // the last 14 pixels of the face.
    canvas.Clipped(Rectangle({kFacePlace.x + kFacePlace.width, 0, 640, 480}),
                   [&] { FloodWithLacquer(canvas, member); });
    gallery.Crest(member.id, {240, 115}, 19);
}

void PaintRowName(Canvas& canvas, Gallery& /*gallery*/, const CastMember& member) {
    Letter(canvas, member.name, {178, 134, 82, 14}, kSmallPrint.Aligned(Align::Right));
}

void PaintPlace(Canvas& canvas, int row) {
    constexpr std::array kEndings = {"ST", "ND", "RD", "TH"};
    constexpr std::array kMetals = {Metal::Gold, Metal::Paper, Metal::Vermilion, Metal::Steel};
    // Rows count from zero, and from the fourth on they share the last ending and metal: row 1
    // gives 2ND in paper, row 6 gives 7TH in steel. This holds up to the twentieth place.
    const int kind = std::min(row, 3);
    // The number is aligned right to x 44 and the ending starts at 43, so they stay together
    // whether the number has one digit or two.
    Letter(canvas, std::to_string(row + 1), {0, 0, 44, 30}, kHeading.In(kMetals[kind]).Aligned(Align::Right));
    Letter(canvas, kEndings[kind], {43, 14, 28, 16}, kHeading.In(kMetals[kind]).Aligned(Align::Left));
}

void PaintDigit(Canvas& canvas, int digit) {
    Letter(canvas, digit == kSeparatorDigit ? ":" : std::to_string(digit), {.slant = 0.12f});
}

// The items before the place labels.
Elements DescribeRowBase(const Shelf& shelf) {
    const Picture glow = shelf.Light().At(1728).Add(
        "row glow", kBarSize, [](Canvas& canvas) { Glow(canvas, canvas.Area().Inset(4, 3), kEmber); });
    const Picture bar = shelf.At(1725).Add("row bar", kBarSize, [](Canvas& canvas) { Panel(canvas, canvas.Area()); });
    const Picture frame = shelf.At(1607).Add("row frame", {kFramePlace.width, kFramePlace.height}, [](Canvas& canvas) {
        canvas.Translate({-kFramePlace.x, -kFramePlace.y});
        Plate(canvas, FrameShape(), kInk.WithAlpha(0), 2);
    });
    const auto unit = [&](int pattern, const char* word) {
        const auto paint = [word](Canvas& canvas) {
            Letter(canvas, word, {0, 10, canvas.Width(), 15}, kSmallPrint.Aligned(Align::Left));
        };
        return Put(shelf.At(pattern).Add(word, {38, 26}, paint), 544, 113);
    };
    // The order here fixes the item numbers. The two units lie at the same place, so showing both
    // would print one over the other.
    return {Put(glow, 47, 99),
            Put(bar, 47, 99).Faded(232),
            AddFighterPictures(shelf.At(1729), "row face", kFacePlace, PaintRowFace),
            AddFighterPictures(shelf.At(1799), "row emblem", kEmblemPlace, PaintRowEmblem),
            Put(frame, kFramePlace.x, kFramePlace.y),
            AddFighterPictures(shelf.At(1764), "row name", kNamePlace, PaintRowName),
            unit(1606, "PTS"),
            unit(1605, "WINS")};
}

void DescribeRows(ScreenBook& book, const Shelf& shelf, Picture letters) {
    const Elements base = DescribeRowBase(shelf);
    const Picture places = shelf.At(1595).AddSeries("place", kRankingRows, {72, 30}, PaintPlace);
    const Picture digits = shelf.At(1712).AddSeries("ranking digit", kSeparatorDigit + 1, {22, 28}, PaintDigit);
    for (int slot = 0; slot < kSlots; ++slot) {
        Elements run = base;
        // Fills each item from the end of the base up to LowerPlaceItem(slot) with the upper
        // place's label, so that the lower label lands exactly on that item. The item must not be
        // smaller than the base's size, or resize would cut base elements off.
        run.resize(LowerPlaceItem(slot), Put(places[slot], 55, 110));
        // Each slot serves two places, kSlots apart, so kRankingRows must be at least twice
        // kSlots.
        run.push_back(Put(places[slot + kSlots], 55, 110));
        // One element for each character of Initials; the run's length follows if that type grows.
        for (int k = 0; k < std::ssize(Initials{}); ++k)
            run.push_back(Put(letters, 279 + kLetterPitch * k, 109));
        for (int place = 0; place < kDigitPlaces; ++place)
            run.push_back(Put(digits, 390 + kDigitPitch * place, 110));
        // Everything so far lies at the top slot. The run began as a fresh copy of the base, so
        // the drops do not add up: in slot 1 the initials go from y 109 to 176.
        for (Element& element : run)
            element.layout.MoveTo(element.layout.x, element.layout.y + kSlotDrops[slot]);
        book.Run(kRowRuns[slot].first, run);
    }
}

// ---- The name entry. It lies over any screen, and in a battle must leave the life bars in view.

constexpr PixelRect kEntryPlace = {8, 112, 266, 68};
constexpr int kEntrySlots = 4;
constexpr int kEntrySlotPitch = 37;

PixelRect EntrySlot(int slot) {
    // Relative to the plate's corner. A slot is 36 wide at a pitch of 37, and SlotShape takes 2
    // off each side, which leaves 5 pixels between the drawn shapes.
    return {110 + kEntrySlotPitch * slot, 7, kLetterSize.width + 4, kLetterSize.height + 2};
}

Path SlotShape(PixelRect slot) {
    return RoundedRectangle(Box{slot.x, slot.y, slot.width, slot.height}.Inset(2), 3);
}

void PaintEntryPlate(Canvas& canvas, Metal rim) {
    Plate(canvas, RoundedRectangle(canvas.Area().Inset(2.5f), 7),
          Vertical(0, canvas.Height(), {{0, kLacquer}, {1, kInk}}), 2, rim);
    Letter(canvas, "RANKED!", {8, 8, 100, 22});
    Letter(canvas, "YOUR INITIALS", {8, 31, 100, 13}, kSmallPrint);
    // The last slot gets no well of its own, although DescribeNameEntry puts a cursor and a letter
    // there as well.
    for (int slot = 0; slot + 1 < kEntrySlots; ++slot)
        Plate(canvas, SlotShape(EntrySlot(slot)), kInk, 1, Metal::Steel);
    Point at = {28, 55};
    // Each lesson starts 18 pixels after the point that PaintLesson returned for the one before,
    // so a longer word pushes the rest to the right.
    for (const Lesson& lesson : {Lesson{"82", "Letter"}, {"A", "Next"}, {"B", "Back"}})
        at = PaintLesson(canvas, lesson, at, 17) + Point{18, 0};
}

void DescribeNameEntry(ScreenBook& book, const Shelf& shelf, Picture letters) {
    using namespace name_entry_layout;
    for (int player = 0; player < kPlayerCount; ++player) {
        const Metal metal = player == 0 ? Metal::Vermilion : Metal::Azure;
        const Picture plate = shelf.Add("name entry", {kEntryPlace.width, kEntryPlace.height},
                                        [metal](Canvas& canvas) { PaintEntryPlate(canvas, metal); });
        const Picture cursor =
            shelf.Add("name cursor", {EntrySlot(0).width, EntrySlot(0).height}, [metal](Canvas& canvas) {
                Plate(canvas, SlotShape({0, 0, canvas.Width(), canvas.Height()}), MetalPaint(metal, canvas.Area()),
                      1.5f);
            });
        // The second plate keeps the same margin from the right edge as the first from the left:
        // 640 - 8 - 266 = 366.
        const int left = player == 0 ? kEntryPlace.x : kFullScreen.width - kEntryPlace.x - kEntryPlace.width;
        // The letters are the run's last items. The cursors need kEntrySlots items before
        // kFirstLetter, or the letters would overwrite them.
        Elements run(kFirstLetter + kEntrySlots);
        run[kCaption] = Put(plate, left, kEntryPlace.y);
        for (int slot = 0; slot < kEntrySlots; ++slot) {
            const int x = left + EntrySlot(slot).x;
            const int y = kEntryPlace.y + EntrySlot(slot).y;
            run[kFirstCursor + slot] = Put(cursor, x, y);
            // A slot is 4 wider than a letter, so 2 pixels to the side centre it.
            run[kFirstLetter + slot] = Put(letters, x + 2, y + 3);
        }
        book.Run(kRuns[player].first, run);
    }
}

}  // namespace

void DescribeRankings(ScreenBook& book) {
    const Shelf resident = book.In(kBankCommon);
    // The index is the letter's code, and the end mark is the highest code painted, hence the one
    // more.
    const Picture letters = resident.At(1608).AddSeries("initial", kEndMark + 1, kLetterSize, PaintLetter);
    DescribeNameEntry(book, resident, letters);

    const Shelf shelf = book.In(kBankAqv2);
    DescribeBackdrop(shelf);
    DescribeTitles(book, shelf);
    DescribeRows(book, shelf, letters);
}

}  // namespace content
