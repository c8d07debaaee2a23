// The four ranking pages of the attract cycle: scores, straight wins, clear times and the most used characters.
#pragma once

// `frame` counts from 0 on each page, whose show lasts 800 frames.
void DrawRankingPage(int page, int frame);
