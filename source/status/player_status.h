// What the game remembers of one player, from the start of a play to its end.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kStoryStages = 9;
inline constexpr int kMaxRoundWins = 5;

// Who plays.
enum class PlayMode { Attract, Player1, Player2, Versus };

constexpr PlayMode AloneOn(int side) {
    return side == 0 ? PlayMode::Player1 : PlayMode::Player2;
}

// A challenger's cleared record has no kind. Nothing starts a random course or practice.
enum class PlayKind { None, Story, RandomCourse, Practice };

// The story's stages that are the same in every plan.
namespace story_stage {
inline constexpr int kRival = 3;
inline constexpr int kGate = 6;
inline constexpr int kHidden = 7;  // Only for a player who has not lost a round.
inline constexpr int kFinal = 8;
inline constexpr int kCleared = 9;
}  // namespace story_stage

enum class StoryScene {
    Opening,
    BeforeRival,
    AfterRival,
    BeforeGate,
    AfterGate,
    BeforeHidden,
    AfterHidden,
    BeforeFinal,
    AfterFinal,
    Ending
};

// The bonuses of one won round.
enum RoundBonus { kPerfectBonus, kSpecialFinishBonus, kSuperFinishBonus, kFullPowerBonus, kRoundBonusKinds };

struct PlayerStatus {
    PlayKind playKind = PlayKind::None;
    int chara = 0;
    int color = 0;
    int stage = 0;
    int matchBg = 0;
    int matchEnemy = 0;
    int versusOpponent = 0;
    int winQuote = 0;
    StoryScene scene = StoryScene::Opening;
    int straightWins = 0;
    int continues = 0;
    int maxCombo = 0;
    bool won = false;
    bool playsOn = false;  // Goes on alone after winning a versus.
    bool selectedBefore = false;
    bool committed = false;  // A character is chosen and its story planned.
    bool pickedRandom = false;
    bool altStyle = false;  // Simple commands and chain routes.
    int lostRounds = 0;

    // The won rounds of the current match.
    std::array<int, kMaxRoundWins> roundValue{};
    std::array<int, kMaxRoundWins> roundMultiplier{};
    std::array<std::array<uint8_t, kRoundBonusKinds>, kMaxRoundWins> roundBonus{};
    int roundsWon = 0;
    int bonusCount = 0;  // By how many rounds the match was won early.

    uint32_t score = 0;
    uint32_t savedScore = 0;  // As of the last finished match.
    int carriedPower = 0;
    int clearFrames = 0;

    std::array<int, kStoryStages> enemy{};
    std::array<int, kStoryStages> background{};
    std::array<int, kStoryStages> courseEnemy{};
    std::array<int, kStoryStages> courseBg{};
    std::array<int, 12> recentOpponents{};  // Newest first.
};
