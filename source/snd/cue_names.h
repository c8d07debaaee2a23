// The names under which the sound bank holds the cues, in the order of their ids.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> ListBgmNames();
std::vector<std::string> ListSeNames();
