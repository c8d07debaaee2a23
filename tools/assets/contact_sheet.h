// Lays a job's pictures side by side for review.
#pragma once

#include "tools/assets/formats/output.h"

namespace assets {

// Many or large samples are shrunk so that the sheet can be taken in at once.
content::Image DrawContactSheet(std::span<const Output::Sample> samples);

}  // namespace assets
