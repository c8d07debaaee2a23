// The stages as they stand behind the cut-scenes' portraits.
#include "content/kit/ornaments.h"
#include "content/screens/screen_book.h"
#include "content/story/staging.h"
#include "mode/cutscene/cutscene_layout.h"

namespace content {
namespace {

// A little out of focus, so that the portraits stand clear of it.
void PaintSceneBackground(Canvas& canvas, Gallery& gallery, int stage) {
    gallery.StageView(stage, canvas.Area());
    canvas.Layer({.blur = 1.5f}, [&] { gallery.StageView(stage, canvas.Area()); });
    Vignette(canvas, 0.6f);
}

}  // namespace

void DescribeSceneBackgrounds(ScreenBook& book) {
    constexpr PixelSize kSize = {kFullScreen.width + 2 * kShakeMargin, kFullScreen.height + 2 * kShakeMargin};
    const Shelf shelf = book.In(kBankEvent);
    const Picture views = shelf.Compressed().AddSeries("scene stage", kOpeningBackground, kSize, PaintSceneBackground);
    for (int stage = 0; stage < kOpeningBackground; ++stage) {
        book.Run(GetBackgroundRun(stage).first, {Put(views[stage], -kShakeMargin, -kShakeMargin)});
    }
    shelf.At(kTalismanPattern).Add("scene talisman", {kTalismanWidth, kTalismanHeight}, [](Canvas& canvas) {
        Talisman(canvas, canvas.Area(), 1);
    });
}

}  // namespace content
