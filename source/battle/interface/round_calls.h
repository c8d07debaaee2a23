// The calls that open and close a round, with their voices.
#pragma once

#include "battle/round/round_state.h"

class FinishCall {
public:
    static constexpr int kFrames = 120;

    void Start(FinishCallKind callKind);
    int GetElapsed() const { return kFrames - remaining; }
    bool IsDone() const { return remaining <= 0; }

    FinishCallKind kind = FinishCallKind::KnockOut;
    int remaining = 0;
    bool voicePending = false;
};

class RoundCallBanner {
public:
    static constexpr int kFrames = 322;

    void Start() { timer = kFrames; }
    // `round` counts from 1, or is kFinalRound. Any round but the first also starts the banner.
    void SetRound(int round);

    int kind = 0;
    int timer = 0;  // counts down to 0
};

FinishCall& GetFinishCall();
RoundCallBanner& GetRoundCallBanner();

void DrawFinishCall();
// The petals after a match-deciding knock-out. It also counts the battle's finishCallFrames.
void DrawFinishCallLate();
void DrawRoundCallBanner();
