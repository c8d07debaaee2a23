// Which routines a CPU fighter considers, for everything that its opponent can be doing.
#pragma once

#include "content/cpu/cpu_profile.h"

namespace content {

AiSituationTable BuildSituationTable(CpuStyle style);

}  // namespace content
