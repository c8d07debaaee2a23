// Derives one row of a table for every character number, once.
#pragma once

#include <array>

#include "act/chara_id.h"
#include "content/fighters/roster.h"

namespace content {

// A reserved number gets the default row, which is harmless filler.
template <auto Derive>
const auto& PerChara(int chara) {
    using Row = decltype(Derive(*FindDesign(0)));
    static const std::vector<Row> rows = [] {
        std::vector<Row> all(kCharaCount + 1);
        for (int id = 0; id < kCharaCount; ++id) {
            if (const Design* design = FindDesign(id)) all[static_cast<std::size_t>(id)] = Derive(*design);
        }
        return all;
    }();
    return rows[static_cast<std::size_t>(IsFighterChara(chara) ? chara : kCharaCount)];
}

}  // namespace content
