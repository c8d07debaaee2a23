// The pieces of the loading screen. Each takes the ticks since its phase began, and draws nothing outside its own time.
#pragma once

#include "battle/stage/stage_id.h"

namespace loading {

// The screen's phases, in ticks of the whole screen: each side in turn, both sides, then the stage.
inline constexpr int kPhaseTicks = 240;
inline constexpr int kVersusStart = 2 * kPhaseTicks;
inline constexpr int kPanelStart = 3 * kPhaseTicks;

void DrawSideOpening(int chara, int time);
void DrawSideBanner(int side, int time);
void DrawSideEmblem(int side, int chara, int time);
void DrawSidePlates(int side, int chara, int time);

void DrawVersusEmblem(int time);
void DrawVersusPlate(int side, int chara, int time);
void DrawVersusTitle(int time);
void DrawVersusGlow(int side, int chara, int time);

// The label is the stage's number from 1, or one of these.
inline constexpr int kFinalStageLabel = -1;
inline constexpr int kVersusLabel = -2;
void DrawStagePanel(StageId background, int label, int time);

}  // namespace loading
