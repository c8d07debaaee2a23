// The choreography that all ranking pages share. `t` counts from the frame on which the rows begin.
#pragma once

#include "mode/ranking/ranking_layout.h"

// Moves and fades every item of the row's run.
void AnimateRankingRow(int row, int t);

// The title bar, and then the page's title between its ornaments.
// Draws the title bar and the straight wins' title as earlier draws left them, and then leaves the whole frame hidden.
void DrawRankingFrame();

void DrawRankingTitle(ranking_layout::FrameItem title, int t);

// These light up the first place once its row has moved down.
void DrawRowFlash(int t);
void DrawRowCaption(int t);
