// Projectiles: from a few traits to the record and the acts that the game needs.
#pragma once

#include "content/fighters/kit/design.h"

namespace content {

struct Shot {
    Sprite look;
    Hit hit{14, Impact::Shot, Guard::Any, Essence::Energy};  // no damage: it only shows
    Vec size{70, 70};  // of its box, which is centred, or stands on the origin for a standing glyph
    Vec velocity{9, 0};
    Vec acceleration;
    int hits = 1;
    int delay = 0;         // frames for which it only glimmers, as a warning
    int lifetime = 0;      // frames after that; 0 lasts until it leaves the screen
    float spin = 0;        // degrees a frame; a looping shot shows 12 frames of it
    bool lingers = false;  // a hit does not end it, it meets no other projectile, and its hits are spread over its life
    bool limited = false;  // counts towards limit group 0
    std::vector<FrameBox> boxes;
    BulletData record;  // for a type, variant, group, flags or follow-ups of its own
};

// Answers the local id, for Frame::Firing. `globalId` pins it, for the projectiles that a character's hooks name.
int AddShot(Design& design, const Shot& shot, std::optional<int> globalId = {});

// The two acts of a shot, for projectiles that are put together by hand.
Clip FlightClip(const Shot& shot);
Clip BurstClip(float scale);

}  // namespace content
