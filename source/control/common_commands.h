// The command list that all fighters share, and the directions with which each enters its lever normals.
#pragma once

#include "control/command_record.h"

// A lever normal that the character does not have comes back disabled.
CommandRecord GetCommonCommandRecord(CommonCommand command, int chara);
