// The paintings that only the asset builder can make. A painter that takes a Gallery draws them on its own canvas,
// through the canvas's transform and clip. Fighters look to the right.
#pragma once

#include "content/fighters/figure_pose.h"
#include "content/kit/path.h"

namespace content {

class Gallery {
public:
    virtual ~Gallery() = default;

    // At scale 1 a fighter is 220 to 330 pixels tall.
    virtual void Figure(int chara, FigurePose pose, Point feet, float scale) = 0;
    // From the crest to the waist, clipped to the box.
    virtual void Bust(int chara, Box box, FigurePose pose = FigurePose::Stance) = 0;
    // The same, but a plume or a weapon may rise above the box.
    virtual void TallBust(int chara, Box box) = 0;
    virtual void Face(int chara, Box box, int color = 0) = 0;
    virtual void Crest(int chara, Point center, float radius) = 0;
    virtual void StageView(int stage, Box box) = 0;
};

}  // namespace content
