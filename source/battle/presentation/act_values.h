// Small per-act lookups.
#pragma once

#include <cstdint>

struct KeyedEntry {
    std::uint8_t key;
    std::int16_t act;
    std::int16_t value;
};

// The value listed for a character's act, or 0.
int LookupCharaActValue(int chara, int act);
// The entry of that key and act, or null.
const KeyedEntry* FindKeyedEntry(int key, int act);
