// The attract movie: a row of shots, timed in the beats of its music.
#pragma once

#include <functional>
#include <vector>

#include "content/kit/canvas.h"

namespace content::movie {

// Paints a whole screen, at so many beats into its shot.
using FramePainter = std::function<void(Canvas&, float beat)>;

struct Shot {
    float beats = 0;
    // Paints once what the shot's frames share.
    std::function<FramePainter()> prepare;
};

std::vector<Shot> AttractShots();
float SecondsPerBeat();

}  // namespace content::movie
