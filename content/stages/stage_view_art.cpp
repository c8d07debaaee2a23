#include "content/stages/stage_view_art.h"

#include "content/stages/art/scene.h"

namespace content {

void PaintStageView(Canvas& canvas, int stage, Box box) {
    // The middle of the stage, from the floor up, and at least this much of it.
    constexpr Point kLeastView = {860, 520};
    constexpr float kBottomRow = 1480;
    const float fitting = std::min(box.width / kLeastView.x, box.height / kLeastView.y);
    const float scale = std::max({fitting, box.width / (2 * scenery::kMiddle), box.height / kBottomRow});
    const Box window = scenery::Standing({scenery::kMiddle, kBottomRow}, box.width / scale, box.height / scale);
    canvas.Draw(scenery::PaintStageWindow(stage, window, scale), box);
}

}  // namespace content
