// The pictures of the effect bank. Few are needed, because acts tint, stretch and turn them.
#pragma once

#include "content/kit/image.h"

namespace content::effects {

// In the order of their cells.
enum class Picture {
    // White light, which is added to the screen.
    Glow,
    Ring,
    Twinkle,
    Streak,  // level, pointed at both ends
    Comet,   // upright, its head at the bottom
    Rays,
    Shards,  // a ring of dashes
    Seal,
    Shield,  // bulges to the right
    Flame,
    Bolt,
    Pillar,
    Crescent,  // bulges to the right
    Crystal,
    Bubble,
    Sunburst,
    Band,
    // Solid, in their own colours.
    Burst,
    Spear,  // a burst that points to the right
    Blade,
    Chip,
    Gear,
    Petal,
    Charm,
    // Translucent and pale, to be tinted.
    Puff,
    Wisp,  // dust that trails off to the right
    Shade,
    Flat,
};
inline constexpr int kPictureCount = static_cast<int>(Picture::Flat) + 1;

enum class Medium { Light, Solid, Translucent };

struct PictureInfo {
    int width;
    int height;
    Medium medium;
};

PictureInfo GetPictureInfo(Picture picture);
Image PaintPicture(Picture picture);

// The texture of the floor and the ceiling that rush past in a super move. It tiles; x runs into the distance.
Image PaintSuperBackdrop();

}  // namespace content::effects
