// The questions that the CPU's commands and reflexes ask about the fight.
#pragma once

#include <cstdint>

#include "control/ai_controller.h"
#include "fighter/actions.h"

// As a target zone: within the character's reach, whichever zone that is.
inline constexpr int kAiReachTarget = 240;

enum class AiZoneTest : std::uint8_t { Range, Distance, NearArea, MiddleArea, AnyArea };

// Whether the fighter has come close enough; the first two tests go by the command's target zone.
bool AiZoneReached(const AiContext& context, AiZoneTest test, bool strict = false);
bool AiBackOffDone(const AiContext& context, bool strict);
bool AiNearWall(const CFighter& fighter);

// A throw is coming, against which guarding is no use.
bool AiGuardLocked(const AiContext& context);
bool AiCanGuard(const AiContext& context);
// Whether to stay in the guard. Ticks the command timer.
bool AiGuardHold(AiContext& context);
bool AiOpponentKeyHasCue(const AiContext& context);
bool AiOpponentProjectileLive(const AiContext& context);

// The command has to wait for the fighter to be free.
bool AiHoldCheck(const AiContext& context);
// The attack has connected, and the routine wants to go on from there.
bool AiStopsAtContact(const AiContext& context);
// The final boss neither jumps, crouches, throws nor spends the BG gauge.
bool AiIsBoss(const AiContext& context);
bool AiIsHardDifficulty();
// A chance in percent: four for each stage and, above the middle difficulty, `perStepAboveMiddle` for each step above
// it and `perDifficulty` for each difficulty counted from 0.
int AiAlertness(int perStepAboveMiddle, int perDifficulty = 0);

// Ticks a timer; true while it was still running.
bool AiTimerRuns(AiController& ai, AiTimer timer);
