// The tales of the sixteen fighters who can be chosen. Each is written in a file of its own.
#pragma once

#include "content/story/tale.h"

namespace content {

Tale VermilTale();

}  // namespace content
