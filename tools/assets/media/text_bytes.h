// Text among the fields of a file.
#pragma once

#include <string_view>

#include "tools/assets/formats/bytes.h"

namespace assets {

inline void PutText(Bytes& bytes, std::string_view text) {
    for (const char letter : text)
        PutU8(bytes, letter);
}

// The start of a file or a list: the letters that say what it is.
inline Bytes Tagged(std::string_view tag) {
    return {tag.begin(), tag.end()};
}

}  // namespace assets
