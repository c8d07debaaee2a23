/*
 * Looks up sequence programs in the characters' tables and keeps a runner's place in them. A table
 * is one flat run of steps, and a lookup yields everything from the program's first step to the
 * table's end; where the program itself stops is left to whoever walks it. Starting a program
 * stores a pointer to those steps, so the tables must outlive the runner.
 */
#include "fighter/sequence/seq_runner.h"

#include <algorithm>
#include <span>

#include "act/chara_id.h"
#include "fighter/sequence/sequence.h"

namespace {

bool EndsTable(const SeqStep& step) {
    return step.end == SeqEnd::EndOfTable;
}

bool EndsTable(const PairSeqStep& step) {
    return step.program == kPairSeqEndOfTable;
}

}  // namespace

template <typename Step>
std::span<const Step> FindStepsOf(std::span<const Step> table, int program) {
    // A table without an end mark is searched to its last row.
    const auto end = std::ranges::find_if(table, [](const Step& step) { return EndsTable(step); });
    // The end mark is looked at for the program's id before it ends the search.
    const auto searched = end == table.end() ? end : std::next(end);
    const auto first = std::ranges::find(table.begin(), searched, program, &Step::program);
    if (first == searched) return {};
    // With the mark in row 8, a program starting in row 5 gets rows 5 to 7; if the mark itself
    // bears the id, the result is row 8 alone.
    return {first, first == end ? searched : end};
}

// The template's body is visible only here, so another step type needs its own line or it will not
// link.
template std::span<const SeqStep> FindStepsOf(std::span<const SeqStep>, int);
template std::span<const PairSeqStep> FindStepsOf(std::span<const PairSeqStep>, int);

namespace {

// From the program's first step to the end of the table; empty when there is no such program.
template <typename Step>
std::span<const Step> StepsFrom(std::span<const Step> (*tableOf)(int), int chara, int program) {
    // The character is checked before its table is asked for.
    return IsFighterChara(chara) ? FindStepsOf(tableOf(chara), program) : std::span<const Step>{};
}

}  // namespace

const SeqStep* FindSeqProgram(int chara, int program) {
    const auto steps = StepsFrom(GetSeqSteps, chara, program);
    return steps.empty() ? nullptr : steps.data();
}

const PairSeqStep* FindPairSeqProgram(int chara, int program) {
    const auto steps = StepsFrom(GetPairSeqSteps, chara, program);
    return steps.empty() ? nullptr : steps.data();
}

int HasPairSeqProgram(int chara, int program) {
    return FindPairSeqProgram(chara, program) ? program : kNoSeqProgram;
}

int SeqProgramFromMoveId(int moveByte) {
    // Move 130 is program 2. The value 255 is refused although it is above the base, because it
    // marks continued steps.
    return moveByte >= kSeqMoveIdBase && moveByte != kSeqContinued ? moveByte - kSeqMoveIdBase : kNoSeqProgram;
}

// The whole runner is replaced, which puts the cursor at 0, drops any pending branch and nulls the
// pair steps, so only one sort of program runs at a time.
bool SeqRunner::Start(int chara, int program, int base) {
    const auto found = StepsFrom(GetSeqSteps, chara, program);
    if (found.empty()) return false;
    *this = {
        .lastExecuted = kNone, .baseAct = base, .steps = found.data(), .stepCount = static_cast<int>(found.size())};
    return true;
}

bool SeqRunner::StartPair(int chara, int program, int base) {
    const auto found = StepsFrom(GetPairSeqSteps, chara, program);
    if (found.empty()) return false;
    *this = {
        .lastExecuted = kNone, .baseAct = base, .pairSteps = found.data(), .stepCount = static_cast<int>(found.size())};
    return true;
}

const SeqStep* SeqRunner::CurrentStep() const {
    // Running off the end of the table also gives null, which SeqProgramProc takes as the
    // program's end.
    return steps && cursor < stepCount ? &steps[cursor] : nullptr;
}

const PairSeqStep* SeqRunner::CurrentPairStep() const {
    return pairSteps && cursor < stepCount ? &pairSteps[cursor] : nullptr;
}

int LookupKeyedParam(int key) {
    struct KeyedParam {
        int key;
        uint8_t value;
    };
    // No object needs one at present.
    constexpr std::span<const KeyedParam> kParams;
    const auto found = std::ranges::find(kParams, key, &KeyedParam::key);
    return found != kParams.end() ? found->value : -1;
}
