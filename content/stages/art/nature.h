// Mountains, rocks and growing things.
#pragma once

#include "content/stages/art/painting.h"

namespace content::scenery {

// A range across the whole stage, which sinks into haze below its crest.
struct Range {
    float crest;   // the row of the highest peaks
    float relief;  // how far the passes lie below them
    float width;   // of one mountain
    Color color;
    Color haze;
    float hazeDepth = 200;
    float snow = 0;  // how far it reaches below the peaks
    float bottom = kStageArea.height;
};
void Mountains(Painting& p, const Range& range);

// A boulder or a crag that fills the box, with moss or snow on top unless `cap` is clear.
void Rock(Painting& p, Box box, Color color, Color cap = {.a = 0});

// A mass of leaves in the oval that fills the box, each `leaf` across.
void Foliage(Painting& p, Box box, Color color, float leaf);
// Bushes or distant woods along the box, as high as it.
void Thicket(Painting& p, Box box, std::span<const Color> colors, float leaf);

struct TreeLook {
    Color bark;
    Color leaves;  // clear for a bare tree
    float leaf = 6;
    float lean = 0;  // a share of the height
};
void Tree(Painting& p, Point foot, float height, const TreeLook& look);
// A garden pine, with flat pads of needles. `cap` is the colour of their tops.
void Pine(Painting& p, Point foot, float height, const TreeLook& look, Color cap);
// The lower part of a forest giant, with spreading roots.
void Trunk(Painting& p, Point foot, float width, float top, Color bark);
void Palm(Painting& p, Point foot, float height, const TreeLook& look);

// Tufts rooted within the area.
void Grass(Painting& p, Box area, int tufts, float height, Color color);
void Fern(Painting& p, Point root, float size, Color color);
// Strands that hang from the top of the box.
void Vines(Painting& p, Box box, int strands, Color color);
// Leaves or petals that lie about the area, or with a `flatness` of 1 tumble through it.
void Litter(Painting& p, Box area, int count, std::span<const Color> colors, float flatness = 0.4f);

}  // namespace content::scenery
