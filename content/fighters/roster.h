// The designs of all fighters.
#pragma once

#include "content/fighters/kit/design.h"

namespace content {

// Built on first use. Null for a reserved character number.
const Design* FindDesign(int chara);

}  // namespace content
