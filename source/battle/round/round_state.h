// The state machine that leads each round from its start to the next round or the end of the match.
#pragma once

#include <array>

class CFighter;
struct ActJdg;

enum class RoundPhase {
    None = -1,
    SetUp,
    Intro,
    Call,
    Fight,
    Finish,
    EndPose,
    Result,
    RoundOver,
    BattleOver,
    BossEnding,
};

enum class FinishCallKind { None = -1, KnockOut, Draw, MatchKnockOut, TimeOver, Perfect, Silent };

inline constexpr int kNoWinner = -1;
inline constexpr int kNoKoVoice = -1;
inline constexpr int kFinalRound = 99;  // the round number when both sides are one win from the match

struct RoundState {
    int stageNumber = 0;
    int roundsPlayed = 0;
    int background = 0;
    RoundPhase next = RoundPhase::SetUp;
    RoundPhase current = RoundPhase::SetUp;
    std::array<FinishCallKind, 6> finishCalls{};  // still to be announced
    bool draw = false;
    bool finalMusic = false;
    int winner = 0;  // of the last round, or of the match once it is decided
    std::array<int, 2> koVoice{};
};

RoundState& GetRoundState();

void InitRoundState(RoundState& state, int stageNumber, int background);
void UpdateRoundState(RoundState& state);

// Tells both fighters how much control the current phase gives them.
void SetFighterRoundFlags(const RoundState& state);

// Decides the round that has just ended and books its result and score.
void JudgeRoundEnd(RoundState& state);

bool IsMatchDecided();
void LockFighterTcbs();

// The first box of the body's key that takes part in the hit judgement, or null.
const ActJdg* FindActiveHitBox(const CFighter& fighter);
