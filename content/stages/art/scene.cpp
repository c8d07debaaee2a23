/*
 * Turns a scene's two paint functions into finished pictures, either as the game's pair of layers
 * or as one combined window. The far layer is always painted first, because the near one starts
 * from a copy of it: just the gaps in PaintStage, the whole window in PaintStageWindow. Only the
 * pair goes through Finish and the stretching of the far layer.
 */
#include "content/stages/art/scene.h"

#include "battle/stage/stage_layout.h"

namespace content::scenery {
namespace {

constexpr Point kWidestView = {1057, 793};
constexpr float kWidestZoom = 640 / kWidestView.x;

// How far an edge of the far layer, `inset` from one side of the stage, can be seen to slide towards the other side.
float Drift(float inset, float parallax) {
    // Nothing shows until `inset` passes the camera's reach of 487.5. Dividing by 1 - rate allows
    // for the edge moving along with the camera: at a rate of 0.2, an inset of 687.5 gives 250 of
    // camera travel and 50 of drift. The rate must stay below 1.
    constexpr float kCameraReach = kMiddle - kWidestView.x / 2;
    const float rate = parallax / kWidestZoom;
    return rate * std::clamp((inset - kCameraReach) / (1 - rate), 0.0f, kCameraReach);
}

// The parts of the near layer behind which some view finds no far tile.
std::vector<Box> FindGaps(int stage) {
    constexpr float kQuakeMargin = 10;
    const StageParallax parallax = GetStageParallax(stage);
    const float rise = kWidestView.y * parallax.y / (1 - parallax.y);
    std::vector<Box> gaps = {Rows(GetScene(stage).solidBelow, kStageArea.height)};
    for (int tile = 0; tile < kStageTileCount; ++tile) {
        const int row = tile / kStageTileColumns;
        const int column = tile % kStageTileColumns;
        if (HasStageTile(stage, StageLayer::Far, row, column)) continue;
        const Box box = {column * kStageTileSize, row * kStageTileSize, kStageTileSize, kStageTileSize};
        // Drift measures from the opposite side, so the left edge is mirrored about the middle
        // first.
        const float left = box.x - Drift(2 * kMiddle - box.x, parallax.x);
        const float right = box.Right() + Drift(box.Right(), parallax.x);
        gaps.push_back(Box{left, box.y - rise, right - left, box.height + rise}.Inset(-kQuakeMargin));
    }
    return gaps;
}

void PlugGaps(Painting& near, const Painting& far, int stage) {
    constexpr float kDissolve = 48;
    for (const Box gap : FindGaps(stage)) {
        near.Spray(gap.Inset(-kDissolve), [&](Point at) {
            // Distance beyond the gap, negative within it. A point 12 units out is copied where
            // its cell's chance is at least 0.25, so the rim thins out in whole pixels and none
            // turn translucent.
            const float outside = std::max({gap.x - at.x, at.x - gap.Right(), gap.y - at.y, at.y - gap.Bottom()});
            const bool isCopied = outside <= kDissolve * CellChance(static_cast<int>(at.x), static_cast<int>(at.y));
            return isCopied ? far.Sample(at) : Color{.a = 0};
        });
    }
}

// Brush marks, and a dither that keeps 16-bit colour from banding. Nothing is left black: black means a hole.
uint32_t Finish(Color color, int x, int y) {
    constexpr float kBrushwork = 0.055f;
    constexpr float kDither = 0.028f;
    constexpr float kDarkest = 0.035f;
    const float brush = 1 + kBrushwork * Noise((x + y * 0.6f) / 46, (y - x * 0.3f) / 15);
    // Four offsets in each 2 by 2 block that add up to zero, so average brightness holds. The
    // largest is 0.0105, less than kDarkest, so a channel stays above zero.
    const float dither = kDither * ((x & 1) * 0.5f + ((x ^ y) & 1) * 0.25f - 0.375f);
    const auto channel = [&](float value) { return std::max(value * brush, kDarkest) + dither; };
    return Color{channel(color.r), channel(color.g), channel(color.b)}.ToArgb();
}

Image MakePicture(const auto& colorAt) {
    Image image(kStageTileColumns * kStageTileSize, kStageTileRows * kStageTileSize);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Color color = colorAt(Point{x, y});
            if (color.a >= 0.5f) image.At(x, y) = Finish(color, x, y);
        }
    }
    return image;
}

}  // namespace

StagePictures PaintStage(int stage) {
    const Scene& scene = GetScene(stage);
    Painting far(scene.lighting, kStageArea, 1);
    scene.paintFar(far);
    Painting near(scene.lighting, kStageArea, 1);
    PlugGaps(near, far, stage);
    scene.paintNear(near);

    const float squash = 1 - GetStageParallax(stage).y;
    const auto stretchedFar = [&](Point at) {
        // Row kUsualTop stays put and the others close in on it: with a parallax of 0.1, row 1089
        // reads from 1079. Rows that fall between pixels are blended from two.
        const float row = kUsualTop + (at.y - kUsualTop) * squash;
        return Mix(far.Sample({at.x, row}), far.Sample({at.x, row + 1}), row - std::floor(row));
    };
    return {MakePicture(stretchedFar), MakePicture([&](Point at) { return near.Sample(at); })};
}

Image PaintStageWindow(int stage, Box window, float scale) {
    const Scene& scene = GetScene(stage);
    Painting far(scene.lighting, window, scale);
    scene.paintFar(far);
    Painting near(scene.lighting, window, scale);
    near.Spray(window, [&](Point at) { return far.Sample(at); });
    scene.paintNear(near);
    // The near layer may have cut a window through its copy of the distance.
    far.GetCanvas().Draw(near.ToImage(), window);
    return far.ToImage();
}

}  // namespace content::scenery
