// A stage as its painter sees it, and the pictures that are made from that.
//
// Both layers are painted as they line up in the usual view. The stage's tile masks (battle/stage/stage_layout.h) set
// two limits. Where the near layer has no tile, a scene must not paint on it. Where the far layer has none, the near
// layer starts out with a copy of the far one, dissolved at its rim: so only sky should cross that rim uncovered.
#pragma once

#include <string_view>

#include "content/stages/art/painting.h"

namespace content::scenery {

struct Scene {
    Lighting lighting;
    void (*paintFar)(Painting&);
    void (*paintNear)(Painting&);
    float solidBelow = kStageArea.height;  // extends the copy up to this row, where a beam can hide its rim
};

const Scene& GetScene(int stage);
// Its file in scenes/, without the extension.
std::string_view GetSceneFile(int stage);

struct StagePictures {
    Image far;   // stretched, so that it looks right once the game has squashed it
    Image near;  // every pixel solid or clear
};

StagePictures PaintStage(int stage);

// A part of the stage with both layers in one picture, at `scale` pixels to a unit.
Image PaintStageWindow(int stage, Box window, float scale);

}  // namespace content::scenery
