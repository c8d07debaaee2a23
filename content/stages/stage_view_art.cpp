#include "content/stages/stage_view_art.h"

#include "content/kit/ornaments.h"
#include "content/stages/stage_list.h"

namespace content {

// The place's own light over ranges of hills.
void PaintStageView(Canvas& canvas, int stage, Box box) {
    constexpr int kRanges = 4;
    constexpr int kPeaks = 9;
    const Place& place = kPlaces.at(stage);
    canvas.Fill(Rectangle(box), Vertical(box.y, box.Bottom(), {{0, Rgb(place.sky)}, {0.65f, Rgb(place.horizon)}}));
    Scatter scatter(stage);
    for (int range = 1; range <= kRanges; ++range) {
        const float nearness = static_cast<float>(range) / kRanges;
        Path hills = Polyline({{box.Right(), box.Bottom()}, {box.x, box.Bottom()}});
        for (int peak = 0; peak <= kPeaks; ++peak) {
            hills.LineTo({box.x + box.width * peak / kPeaks,
                          box.y + box.height * (0.45f + 0.4f * nearness - scatter(0, 0.15f))});
        }
        canvas.Fill(hills.Close(), Mix(Rgb(place.horizon), Rgb(place.ground), nearness));
    }
}

}  // namespace content
