// A fighter's position in the sequence program it is running, alone or as the victim of a hold.
#pragma once

#include <array>

class CTcb;
struct PairSeqStep;
struct SeqStep;

struct SeqRunner {
    static constexpr int kNone = -1;

    void Reset() { *this = {}; }

    // Both answer false, and change nothing, when the character has no such program.
    bool Start(int chara, int program, int base);
    bool StartPair(int chara, int program, int base);

    // The step under the cursor; null unless a program of that sort is running.
    const SeqStep* CurrentStep() const;
    const PairSeqStep* CurrentPairStep() const;

    int cursor = 0;
    int lastExecuted = 0;
    int overrideAct = kNone;
    int baseAct = 0;
    int offsetX = 0;  // of the victim from whatever holds it
    int offsetY = 0;
    bool airborne = false;  // the body was above the ground at the previous test
    std::array<bool, 3> conditionMet{};
    CTcb* thirdObject = nullptr;
    const SeqStep* steps = nullptr;
    const PairSeqStep* pairSteps = nullptr;
    int stepCount = 0;  // from the program's first step to the end of the table
};
