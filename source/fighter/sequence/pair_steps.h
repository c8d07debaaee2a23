// The parts of a two-fighter step. The context is always the victim's, so its opponent is the attacker.
#pragma once

#include "fighter/sequence/seq_steps.h"

// One of the three that a step directs.
struct PairParticipant {
    const PairRole& role;
    CFighter* fighter;  // null for the third object
    CTcb* body;         // null when there is no third object
};

std::array<PairParticipant, 3> GetParticipants(const SpawnContext& ctx, const PairSeqStep& step);

void RunPairEvent(const SpawnContext& ctx, const PairSeqStep& step);
bool IsPairConditionMet(const SpawnContext& ctx, const PairSeqStep& step, const PairParticipant& who);
void RunPairFollowUp(const SpawnContext& ctx, const PairSeqStep& step, const PairParticipant& who);

// Waits for the landing; the slot's variant says how the act is left after that.
void LandedRecoveryProc(const SpawnContext& ctx);
