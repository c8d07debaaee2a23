// Everything that decides how one frame of an act is drawn, and the drawing of a single piece of it.
#pragma once

#include <cstdint>

#include "act/act_records.h"
#include "act/tcb_flags.h"
#include "act/units.h"

struct FrameDraw {
    int act = 0;
    int frame = 0;
    int frameTime = 0;  // ticks, for pieces that blend towards the next key
    float x = 0;
    float y = 0;
    DrawFlags flags;
    std::uint32_t color = kOpaqueWhite;
    float scale = 1;
    float pieceScaleX = 1;  // before the rotations
    float pieceScaleY = 1;
    float angle = 0;  // degrees anticlockwise
    float angleAboutX = 0;
    float angleAboutY = 0;
    float postScaleX = 1;  // after them
    float postScaleY = 1;
    bool heightTint = false;
    bool silhouette = false;
    int extraWidth = 0;  // pixels that the quad is larger than its cell
    int extraHeight = 0;
};

// Queues the piece from the current sprite bank, so far of the way towards its target as the piece's effects ask.
void DrawActPiece(const FrameDraw& draw, const ActPile& pile, const ActPile& target, float fraction);
