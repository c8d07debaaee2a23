// Runs a parameterised test once for each fighter, under the fighter's name.
#pragma once

#include <gtest/gtest.h>

#include "content/fighters/cast.h"

inline auto EveryFighterId() {
    std::vector<int> ids;
    for (const content::CastMember& member : content::Cast())
        ids.push_back(member.id);
    return testing::ValuesIn(ids);
}

inline std::string FighterName(const testing::TestParamInfo<int>& test) {
    return std::string(content::FindCastMember(test.param)->name);
}
