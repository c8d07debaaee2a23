// The game's music.
#pragma once

#include "content/audio/music/score.h"

namespace content::audio {

// By the number of its cue.
const Score& ScoreOf(int bgmId);

// Each list is in the order of its cues.
std::vector<Score> AttractScores();
std::vector<Score> SceneScores();
std::vector<Score> InterludeScores();
std::vector<Score> BattleScores();
std::vector<Score> MoodScores();

}  // namespace content::audio
