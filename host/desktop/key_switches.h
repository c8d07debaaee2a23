// The desktop keyboard as the cabinet's switches. Keys are taken by position, so the layout of the keyboard does not
// matter.
#pragma once

#include <SDL_scancode.h>

#include "io/board_types.h"

namespace host {

// The switches that the keys held close. A stick cannot point up and down at once, nor left and right, so opposite
// directions held together close neither; the one still held closes again when the other is let go.
class KeySwitches {
public:
    // False for a key that works no switch.
    bool Move(SDL_Scancode key, bool down);

    BoardInputWord Closed() const;

private:
    BoardInputWord keysHeld = 0;  // The switch of each key held, before opposites cancel.
};

}  // namespace host
