// The operator's buttons for the USB pads, handed to the pad layer at each reset of the game status.
#pragma once

#include "NVM/operator_settings.h"

// Gives each pad that is present its row of the table and the stored buttons. A stored button that is neither
// unassigned nor a button of the pad takes its default.
void AssignPads(const OperatorSettings& settings);
