// Runs the sequence programs: a special move's script on one fighter, or a hold that drives both from the victim.
#pragma once

#include <span>

#include "fighter/sequence/pair_seq_content.h"
#include "fighter/sequence/seq_content.h"
#include "fighter/states/state_slot.h"

class CTcb;

inline constexpr int kNoSeqProgram = -1;

int SeqProgramFromMoveId(int moveByte);
const SeqStep* FindSeqProgram(int chara, int program);
// From the program's first step up to the table's end mark, or the end mark alone when it bears the program's id;
// empty when there is no such program.
template <typename Step>
std::span<const Step> FindStepsOf(std::span<const Step> table, int program);

// Runs the first step at once. A program that the character lacks returns the fighter to neutral.
void StartSeqProgram(const SpawnContext& ctx, int program, int baseAct);
void SeqProgramProc(const SpawnContext& ctx);

const PairSeqStep* FindPairSeqProgram(int chara, int program);
// The program's id, or kNoSeqProgram.
int HasPairSeqProgram(int chara, int program);

// From here on the context is the victim's.
bool CanStartPairSeq(const SpawnContext& ctx);
void StartPairSeqProgram(const SpawnContext& ctx, int chara, int program, int baseAct);
void PairSeqProgramProc(const SpawnContext& ctx);
// Launches the victim, and answers true, when whatever held it has let go.
bool SeqIsPartnerDone(const SpawnContext& ctx);

// Keeps the camera at the screen edge ahead of the body, or behind it, for the step's parameter in frames.
void SetCameraEdgeLock(const CTcb& body, bool ahead, const SeqStep* step);
void ReleaseCameraLock(const CFighter& fighter);

// The value recorded for the key, or -1.
int LookupKeyedParam(int key);
