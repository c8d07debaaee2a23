// The test menu's input: both players' switches and the cabinet's buttons in one word, and the pads' own buttons.
#pragma once

#include "io/board_types.h"

namespace tmd {

constexpr BoardInputWord EitherPlayer(uint16_t half) {
    return SwitchOf(0, half) | SwitchOf(1, half);
}

inline constexpr BoardInputWord kAnyButton = EitherPlayer(button::kA | button::kB | button::kC | button::kD);
inline constexpr BoardInputWord kAnyStart = EitherPlayer(button::kStart);

// Once a frame, before anything else.
void UpdateTestInput();

BoardInputWord GetTestHeld();
BoardInputWord GetTestPressed();
BoardInputWord GetTestRepeat();

// Whether that physical input of the pad is newly pressed.
bool GetTestPadButton(int pad, int physical);

}  // namespace tmd
