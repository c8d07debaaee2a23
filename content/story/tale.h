// A tale is everything one fighter says and is told, from its opening to its ending. The dialogue tables and the
// cut-scene scripts are derived from it.
//
// The through-line: Vortan, a clockmaker, woke each talis with a talisman, and paid for each with one hour of his own
// life, the best he had. Now he has one hour left and calls the rest home. Each talis learns which hour it is made of.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/fighters/cast.h"
#include "status/player_status.h"

namespace content {

// One page, which is wrapped to the window: three lines of 22 characters, or a single line in an ending.
struct Speech {
    FighterId speaker;
    std::string_view text;
};
using Conversation = std::vector<Speech>;

struct Retort {
    FighterId beaten;
    std::string_view text;
};

using ThreeLines = std::array<std::string_view, 3>;

struct Tale {
    FighterId hero;
    std::array<std::string_view, 2> opening;  // narrated, after the prologue that all tales share
    Conversation beforeRival, afterRival;
    Conversation beforeGate, afterGate;
    Conversation beforeHidden, afterHidden;
    Conversation beforeFinal, afterFinal;
    Conversation ending;
    ThreeLines defeat;  // asked to continue, continuing, and giving up
    ThreeLines challenges;
    ThreeLines easyWins, evenWins, narrowWins;  // in versus
    std::vector<Retort> retorts;                // in the story, to each opponent
};

// A character that cannot be chosen borrows the first tale.
const Tale& GetTale(int chara);

// Where the pages of a scene are in the character's dialogue.
struct PageRange {
    int offset = 0;
    int count = 0;
};
PageRange GetScenePages(int chara, StoryScene scene);

}  // namespace content
