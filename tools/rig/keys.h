// The named values through which scripts see the game and arrange it.
#pragma once

#include <string>
#include <string_view>

namespace rig {

class Rig;

// A key of one side ends in 1 or 2. An unknown key throws std::invalid_argument.
std::string ReadKey(Rig& rig, std::string_view key);
void WriteKey(Rig& rig, std::string_view key, int value);

// Every key, as one line of JSON.
std::string ShowKeys(Rig& rig);

}  // namespace rig
