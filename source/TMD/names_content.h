// The characters' names, as the test menu prints them.
#pragma once

#include <string>

// Plain ASCII, ten characters at most.
std::string GetCharaDisplayName(int chara);
