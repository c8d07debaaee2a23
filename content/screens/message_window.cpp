// The message window's frame, speaker plates and page cursor. They are resident, since four modes share them.
#include "content/fighters/cast.h"
#include "content/kit/ornaments.h"
#include "content/screens/screen_book.h"
#include "mode/message/message_layout.h"

namespace content {
namespace {

// Paints the pieces of the message window and arranges them into four runs in the resident bank.
// DescribeMessageWindow hands each painter to a shelf, gets a picture back and places it as an
// element of a run. Painters draw from their own picture's corner while places in a run count from
// the run's origin, so a size changed in one must be matched in the other.
constexpr int kRailHeight = 20;
constexpr PixelSize kRailMiddle = {320, kRailHeight};
constexpr PixelSize kRailEnd = {160, kRailHeight};
constexpr PixelRect kNamePlace = {40, 14, 150, 23};
constexpr Point kCursorPlace = {596, 424};

void PaintRail(Canvas& canvas) {
    // The bar has the same height in the middle and the ends, 8 to 12, so the pieces join without
    // a step. The ink beneath shows one pixel above and below it, but adds no edge at the joints.
    const Box bar = {0, kRailHeight / 2 - 2, canvas.Width(), 4};
    canvas.Fill(Rectangle(bar.Inset(0, -1)), kInk);
    canvas.Fill(Rectangle(bar), MetalPaint(Metal::Gold, bar));
}

void PaintStud(Canvas& canvas, float x, float radius) {
    Plate(canvas, Diamond({x, kRailHeight / 2}, 1.6f * radius, radius), kVermilion, 1.5f);
}

void PaintRailEnd(Canvas& canvas) {
    PaintRail(canvas);
    PaintStud(canvas, 44, 7);
    PaintStud(canvas, 22, 4);
    PaintStud(canvas, 66, 4);
}

// A frame around the pane that the window fills, with a seal at its head and a pennant at its tail.
void PaintSpeakerPlate(Canvas& canvas) {
    const Box pane = canvas.Area().Inset(kSpeakerPaneMarginX / 2, kSpeakerPaneMarginY / 2);
    const float middle = pane.Center().y;
    const Path pennant = Polygon({{pane.Right(), pane.y}, {pane.Right() + 22, middle}, {pane.Right(), pane.Bottom()}});
    Plate(canvas, pennant, MetalPaint(Metal::Vermilion, pane));
    // The clear fill keeps the inside of the frame open, so that what lies behind the pane shows
    // through.
    Plate(canvas, Rectangle(pane), kInk.WithAlpha(0));
    const Point boss = {20, middle};
    Medallion(canvas, boss, 20, kOxblood);
    canvas.Stroke(Rune(boss, 15, 3), kPaleGold, 1.6f);
}

void PaintSpeakerName(Canvas& canvas, int graphic) {
    // Graphics go in pairs by place in Cast(), not by id: 4 is the name of Cast()[2], 5 its
    // epithet.
    const CastMember& member = Cast()[graphic / 2];
    if (graphic % 2 == 0) return Letter(canvas, member.name, kHeading.Aligned(Align::Left));
    Letter(canvas, member.epithet, canvas.Area().Inset(0, 3), kSmallPrint.Aligned(Align::Left));
}

void PaintCursorArrow(Canvas& canvas) {
    const Box box = canvas.Area().Inset(3);
    Plate(canvas, Polygon({{box.x, box.y}, {box.Right(), box.y}, {box.Center().x, box.Bottom()}}), kVermilion, 1.5f);
}

}  // namespace

void DescribeMessageWindow(ScreenBook& book) {
    const Shelf shelf = book.In(kBankCmn0);

    const Picture middle = shelf.Add("message rail", kRailMiddle, PaintRail);
    const Picture end = shelf.Add("message rail end", kRailEnd, PaintRailEnd);
    const auto rail = [&](int y) {
        // The pieces span 160 + 320 + 160 = 640 pixels, from -160 to 480, so the run's origin lies
        // 160 pixels in from the left end.
        return std::vector{Put(end, -end.width, y), Put(middle, 0, y), Put(end, middle.width, y).Flipped()};
    };
    book.Run(kUpperFrameRun.first, rail(0));
    // Raised by its own height, the lower rail ends at the run's origin, where the upper one
    // begins.
    book.Run(kLowerFrameRun.first, rail(-kRailHeight));

    std::vector<Element> plates;
    for (const int width : kSpeakerPlateWidths) {
        plates.push_back(Put(shelf.Add("speaker plate", {width, kSpeakerPlateHeight}, PaintSpeakerPlate), 0, 0));
    }
    const Picture names =
        shelf.AddSeries("speaker name", kNameGraphicCount, {kNamePlace.width, kNamePlace.height}, PaintSpeakerName);
    // The names come after one plate for each width, so another width moves them to a later item.
    plates.push_back(Put(names, kNamePlace.x, kNamePlace.y));
    book.Run(kSpeakerPlateRun.first, plates);

    const Picture glow =
        shelf.Light().Add("page cursor glow", {48, 48}, [](Canvas& canvas) { Glow(canvas, canvas.Area(), kEmber); });
    const Picture arrow = shelf.Add("page cursor", {24, 20}, PaintCursorArrow);
    const auto atCursor = [](Picture picture) {
        return Centered(picture, static_cast<int>(kCursorPlace.x), static_cast<int>(kCursorPlace.y));
    };
    book.Run(kPageCursorRun.first, {atCursor(glow), atCursor(arrow)});
}

}  // namespace content
