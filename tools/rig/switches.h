// The names of the cabinet's switches.
#pragma once

#include <string_view>

#include "io/board_types.h"

namespace rig {

// Names with spaces between. None at all, or an unknown one, throws std::invalid_argument.
BoardInputWord ParseSwitches(std::string_view names);

}  // namespace rig
