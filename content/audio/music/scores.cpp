/*
 * Joins the lists of scores into one table on the first call, and finds a piece by its position.
 */
#include "content/audio/music/scores.h"

namespace content::audio {

const Score& ScoreOf(int bgmId) {
    static const std::vector<Score> scores = [] {
        std::vector<Score> all;
        // This order fixes the cue numbers: SceneScores starts at 2, after the two of
        // AttractScores.
        for (const auto& list : {AttractScores(), SceneScores(), InterludeScores(), BattleScores(), MoodScores()})
            all.insert(all.end(), list.begin(), list.end());
        return all;
    }();
    return scores.at(bgmId);
}

}  // namespace content::audio
