// The CPU's reflexes: recoveries, guard cancels and counters that cut into whatever routine is running.
#pragma once

#include "control/ai_controller.h"

// Tries them in order. True when one has fired, or a reaction holds the fighter; the routine then waits.
bool AiRunReflexes(AiContext& context);
