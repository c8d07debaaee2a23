// What a player does to perform a move, in both control styles.
#pragma once

#include "content/fighters/kit/design.h"

namespace content {

struct Notation {
    std::string stick;    // numpad digits for a fighter facing right; one in brackets is held to charge
    std::string buttons;  // pressed together
};

Notation NotationOf(const Move& move, Grade grade);
Notation NotationOf(Tap tap);

// The simple style uses B with a direction for the specials, and A+B for the supers. None for a move that it leaves
// out, or that is a tap already.
std::optional<Tap> SimpleTapOf(const Design& design, const Move& move);

}  // namespace content
