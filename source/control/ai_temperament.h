// How boldly the CPU chooses among the routines of a situation. It grows with the stage and the difficulty, and as
// the round's time runs out.
#pragma once

#include <cstdint>
#include <span>

// A temperament of 0-15. Stages and difficulties beyond the tables count as the nearest.
int AiPickTemperament(int stage, int difficulty);
// A class of 0-15. `timeCount` is negative when the round has no time limit.
int AiPickClass(int temperament, int timeCount);
// Which of a situation's eight routines to run.
int AiPickSituationEntry(int choiceClass);
// Frames to rest after that routine.
int AiPickIdleDelay(int choiceClass);

// An index drawn in proportion to its weight; the last when all are zero.
int AiWeightedChoice(std::span<const std::uint8_t> weights);
// True `percent` times in a hundred. Always draws a number.
bool AiChance(int percent);
// The same for a percentage of numerator / denominator, fraction included.
bool AiChanceOf(int numerator, int denominator);
