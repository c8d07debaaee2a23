// The fixed points of each character's story.
#pragma once

inline constexpr int kGateBackground = 11;
inline constexpr int kFinalBackground = 12;

struct StoryRoute {
    int rival = 0;
    int gateOpponent = 0;
    int hiddenOpponent = 0;
    int rivalBackground = 0;
};

// All zero for a character that cannot be chosen. The last opponent is always the boss.
const StoryRoute& GetStoryRoute(int chara);
