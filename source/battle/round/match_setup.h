// Who fights whom, where, and for how many rounds.
#pragma once

#include <array>
#include <optional>
#include <span>

struct MatchSide {
    bool cpu = false;
    int chara = 0;
    int colour = 0;
    bool simpleCommands = false;  // the chain-route mode
    int winsNeeded = 0;
};

struct MatchSetup {
    bool demo = false;
    bool bossBattle = false;
    int stageNumber = 0;  // of the story; also the CPU's level bonus
    int background = 0;
    std::array<MatchSide, 2> sides{};
};

MatchSetup& GetMatchSetup();

void InitMatchSetup(MatchSetup& setup);

// Fills the set-up from the game status, or at random for a demonstration.
void SetupMatch(MatchSetup& setup, bool demo);

// The side of a player who plays alone; none in versus and attract play.
std::optional<int> GetSinglePlayerSide();

int RandomStage();
int RandomCharacter();
// Never the excluded character, nor one of the bosses.
int RandomOpponent(int excluded);

// Entries that a random pick can give become `on`, the others its opposite.
void FillStageMask(std::span<bool> mask, bool on);
void FillCharacterMask(std::span<bool> mask, bool on);
