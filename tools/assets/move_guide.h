// Writes the players' guide from the fighters' designs.
#pragma once

#include <string>

namespace assets {

// FOLDER/moves.md, and a picture of each fighter in FOLDER/fighters/.
void WriteMoveGuide(const std::string& folder);

}  // namespace assets
