// Which of the fifteen places a battle is fought in, numbered 0 to 14.
#pragma once

using StageId = int;

inline constexpr StageId kNoStageLoaded = -1;
