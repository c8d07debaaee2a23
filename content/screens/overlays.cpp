// The pictures of the overlays that several screens use: the spinning seal, the side wipe, the backdrops and the
// select screen's timer.
#include "battle/interface/overlay_layout.h"
#include "content/kit/ornaments.h"
#include "content/screens/screen_book.h"

namespace content {
namespace {

using namespace overlay;

// Black follows on its right, so this is the wipe's ragged leading edge: a broad brush drawn leftwards.
void PaintWipeEdge(Canvas& canvas) {
    canvas.Mirror();
    canvas.Fill(BrushStroke({-600, -20, 1240, 520}, 5), kBlack);
    canvas.Fill(Rectangle({0, 0, 200, canvas.Height()}), kBlack);
}

// Slanted bands of shadow that join up from one copy to the next.
void PaintStrip(Canvas& canvas) {
    constexpr int kPeriod = 160;
    for (int x = -kPeriod; x < canvas.Width(); x += kPeriod) {
        canvas.Fill(Parallelogram({x, 0, kPeriod + 20, canvas.Height()}, canvas.Height() * kSlant),
                    kInk.WithAlpha(0.16f));
    }
}

void DescribeSelectTimer(ScreenBook& book, const Shelf& shelf) {
    constexpr int kX = 320;
    constexpr int kY = 50;
    const Picture frame = shelf.Add("select timer", {72, 72}, [](Canvas& canvas) {
        Medallion(canvas, canvas.Center(), 36, Radial(canvas.Center(), 36, {{0.2f, kOxblood}, {1, kInk}}));
    });
    const Picture digits = shelf.AddSeries("select timer digit", 10, {30, 32}, [](Canvas& canvas, int digit) {
        Letter(canvas, std::to_string(digit), {.face = Metal::Paper, .slant = 0.12f});
    });
    book.Run(kSelectTimerRun.first, {Centered(frame, kX, kY), Centered(digits, kX, kY), Centered(digits, kX + 12, kY),
                                     Centered(digits, kX - 12, kY)});
}

}  // namespace

void DescribeOverlays(ScreenBook& book) {
    const Shelf resident = book.In(kBankCmn0);
    const Picture seal = resident.Light().At(0).Add("spin seal", {384, 384},
                                                    [](Canvas& canvas) { Seal(canvas, canvas.Center(), 190, kGold); });
    book.Run(kSpinSealRun.first, {Centered(seal, 320, 240)});
    book.Run(kWipeEdgeRun.first, {Put(resident.Add("wipe edge", kFullScreen, PaintWipeEdge), 0, 0)});

    const Shelf select = book.In(kBankSelect0);
    select.Tint().At(kStripPattern).Add("strip", kFullScreen, PaintStrip);
    const Picture backdrop =
        select.Add("strip backdrop", kFullScreen, [](Canvas& canvas) { Backdrop(canvas, kVermilion.Shaded(0.8f)); });
    book.Run(kStripBackdropRun.first, {Put(backdrop, 0, 0), Skipped()});
    DescribeSelectTimer(book, select);

    const Picture ashes = book.In(kBankGameOver).Add("game over backdrop", kFullScreen, [](Canvas& canvas) {
        Backdrop(canvas, Rgb(0x503C78));
        Seal(canvas, canvas.Center(), 216, Rgb(0x8068C0, 0.3f));
    });
    book.Run(kGameOverBackdropRun.first, {Put(ashes, 0, 0)});
}

}  // namespace content
