// The small state machines that carry out the CPU's commands. Each function here starts one; its states then replace
// one another in the routine cursor until one of them ends the command.
#pragma once

#include <cstdint>

#include "control/ai_content.h"
#include "control/ai_controller.h"

// Runs the current command for a frame, dispatching it first if it is new.
void AiRunCommandState(AiContext& context);
void AiDispatchCommand(AiContext& context);

// Lets go of the stick, the buttons and the request.
void AiRelease(AiContext& context);
void AiEndCommand(AiContext& context);
void AiReleaseAndEnd(AiContext& context);
// Ends the command and, with it, the routine.
void AiAbortRoutine(AiContext& context);
// Makes `state` the current one and runs it in this frame.
void AiEnter(AiContext& context, AiState state);

// On the ground
void AiHoldStick(AiContext& context, AiPadBit stick, int frames);
void AiRequestAndWait(AiContext& context, CommonCommand command, InputFlag awaited, int frames);
void AiWaitZone(AiContext& context, AiPadBit stick, int targetZone);
void AiWalkForward(AiContext& context, int targetZone, bool strict);
void AiWalkBack(AiContext& context, int targetZone, bool strict);
void AiKeepDistance(AiContext& context);

// Guarding
enum class AiGuardEnd : std::uint8_t { AfterReaction, AfterAttack, AtOpening };
void AiGuardOnce(AiContext& context, AiPadBit guard);
void AiAutoGuard(AiContext& context, AiGuardEnd end);

// The talis dash. A vertical approach leaves the stick alone, so that the dash homes in.
void AiDApproach(AiContext& context, int targetZone, bool vertical);
// A forced move is one tap, and is made even with the opponent close by.
void AiDMove(AiContext& context, AiPadBit stick, bool forced);

// In the air
void AiJump(AiContext& context, AiPadBit stick);
void AiJumpUntil(AiContext& context, AiPadBit stick, float endVelocity, bool superJump);
void AiCrossUp(AiContext& context, int kind, bool endAtPeak);
void AiJumpAttack(AiContext& context, int variant);
void AiWaitForLanding(AiContext& context);
// The stick for an AiJumpDirection.
AiPadBit AiJumpStick(int direction);

// Attacks. `button` is one of the commands from A to AirLeverC3.
void AiButtonMove(AiContext& context, AiCommand button);
void AiRandomButtonMove(AiContext& context, const AiRowsByArea& rows);
void AiRandomSpecial(AiContext& context, const AiRandomRow& row);
void AiPerformCharaCommand(AiContext& context, int command);
// Throws only an opponent who is on the same footing and not reeling.
void AiThrow(AiContext& context, CommonCommand onGround, int frames);
bool AiCanSeize(const AiContext& context);
