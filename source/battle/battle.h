// The battle manager: sets a battle up, runs its frames in a fixed order and answers questions about it.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "act/battle_timer.h"
#include "battle/round/match_setup.h"
#include "battle/round/round_record.h"
#include "battle/round/round_state.h"

class CTcb;

inline constexpr int kFramesPerRoundCount = 90;
inline constexpr int kFixedEffectCount = 4;

// Cleared at every round start.
struct RoundFlags {
    bool holdCamera = false;
    bool sweepRequested = false;  // effects and projectiles go at the end of the frame
    bool firstAttackAwarded = false;
};

// Between the two bodies, truncated.
struct FighterDistance {
    int x = 0;
    int y = 0;
    int straight = 0;
};

struct BattleState {
    std::array<RoundRecord, 2> records{};
    RoundState round;
    MatchSetup setup;
    BattleTimerBlock timers;
    bool banksPending = false;
    bool demo = false;
    int fadeAlpha = 0;
    uint32_t fadeColour = 0;
    RoundFlags roundFlags;
    int roundTime = 0;  // in counts, or kNoTimeLimit
    FighterDistance distance;
    int finishCallFrames = 0;  // counted by the drawing of the match-deciding call
    std::array<CTcb*, kFixedEffectCount> fixedEffects{};
};

BattleState& GetBattleState();

// Once at start-up and once at shutdown.
void AllocAiTables();
void ReleaseBattle();

void InitBattle(bool demo);
void ResetBattleCamera();
void StartRound();
void UpdateBattle();
void DrawBattle();

void ResetRoundClock();
bool IsRoundTimeUp();
// Counts left, rounded up; -1 without a time limit.
int GetRoundTimeCount();

// The single player is one win from beating the last stage.
bool IsFinalStageDecider();
bool IsRoundCall();
bool IsRoundFight();
bool IsBeforeFirstRoundCall();
int GetArcadeStageNo();
// No battle is loaded, or it is over.
bool IsBattleIdle();
CTcb* GetFixedEffectTcb(int index);

// Scales and books damage that comes without a strike, such as a throw's.
void ApplyHitDamage(int defenderSide, int damage, CTcb& hitObject, bool givesDefenderGauge);

// The side is the one that lands the hits.
void EndCombo(int side);
void CountComboHit(int side);
void MarkComboHit(int side);

// While a throw plays, nothing else that the fighters own can hit.
void SetBattleFreeze(bool on);

void SetFadeColor(uint32_t rgb);
// Answers the new alpha, 0-255.
int AddFadeLevel(int step);
void DrawScreenFade();
