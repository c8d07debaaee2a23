// Pictures of the fighters for screens, cut-scenes and the movie. They are vector drawings, sharp at any size, painted
// through the context's current transform and clip onto whatever is there. Fighters look to the right; mirror the
// context for the other side. A reserved character number paints nothing. Safe to call from several threads.
#pragma once

#include <cairo.h>

#include "content/fighters/figure_pose.h"

namespace content {

// A rectangle in the context's units, y down.
struct PortraitFrame {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double headroom = 0;  // what reaches above the frame is painted this far
};

// The whole fighter, standing on (footX, footY). At scale 1 a fighter is 220 to 330 units tall and, with weapon and
// cloth, reaches up to 300 units to either side. `palette` is 0 to 3.
void PaintFigure(cairo_t* cr, int chara, FigurePose pose, double footX, double footY, double scale, int palette = 0);

// From the crest to the waist, filling the frame's height and clipped to the frame.
void PaintBust(cairo_t* cr, int chara, const PortraitFrame& frame, FigurePose pose = FigurePose::Stance,
               int palette = 0);

// The mask, filling the frame's shorter side and clipped to the frame.
void PaintFace(cairo_t* cr, int chara, const PortraitFrame& frame, int palette = 0);

// The fighter's seal: its emblem in a ring.
void PaintCrest(cairo_t* cr, int chara, double centreX, double centreY, double radius);

}  // namespace content
