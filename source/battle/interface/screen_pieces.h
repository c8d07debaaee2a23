// Small pieces that the front-end screens draw for themselves: the select countdown, a blinking caption and a
// gradient backdrop, with a straight-line interpolation between two frames.
#pragma once

// 0 to 99; nothing for a negative value.
void DrawSelectTimer(int value);
void DrawBlinkCaption(int frame, bool second);

// Blue at the top and bottom edges and black across the middle; or all black.
void DrawGradientBackdrop(bool black);

// `before` up to frame `from`, `after` from frame `to`, and a straight line between.
float InterpolateByFrame(int frame, int from, int to, float before, float after);
