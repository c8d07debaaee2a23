// The four ranking pages of the attract cycle.
#pragma once

// `frame` counts from 0 on each page.
void DrawRankingPage(int page, int frame);
