// How the simple style reaches a fighter's moves: B with a direction for the specials, A+B for the supers.
#pragma once

#include "content/fighters/kit/design.h"

namespace content {

struct SimpleInput {
    CommandStick stick = CommandStick::Any;
    CommandButton button = CommandButton::B;
};

// None for a move that the simple style leaves out.
std::optional<SimpleInput> SimpleInputOf(const Design& design, const Move& move);

}  // namespace content
