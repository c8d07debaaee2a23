/*
 * Presses and releases keys by table and compares the resulting switch word of the board. A
 * direction held together with its opposite closes neither switch, while other keys and the other
 * player's stick keep working.
 */
#include "host/desktop/key_switches.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct KeyCase {
    const char* name;
    std::vector<SDL_Scancode> held;
    // Let go after the whole of held is down, which shows that a cancelled direction comes back
    // once its opposite is released.
    std::vector<SDL_Scancode> letGo;
    BoardInputWord closed;
};

// W S D F and F2 would close A, right, down, up and TEST: the byte of a packet's start.
const KeyCase kKeyCases[] = {
    {"up and down", {SDL_SCANCODE_W, SDL_SCANCODE_S}, {}, 0},
    {"left and right with up", {SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_W}, {}, SwitchOf(0, button::kUp)},
    {"a diagonal", {SDL_SCANCODE_W, SDL_SCANCODE_A}, {}, SwitchOf(0, button::kUp | button::kLeft)},
    {"up and down, then up let go", {SDL_SCANCODE_W, SDL_SCANCODE_S}, {SDL_SCANCODE_W}, SwitchOf(0, button::kDown)},
    {"player 1's start byte",
     {SDL_SCANCODE_W, SDL_SCANCODE_S, SDL_SCANCODE_D, SDL_SCANCODE_F, SDL_SCANCODE_F2},
     {},
     SwitchOf(0, button::kRight | button::kA) | kTestSwitch},
    {"player 2's start byte",
     {SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT, SDL_SCANCODE_M, SDL_SCANCODE_9},
     {},
     SwitchOf(1, button::kRight | button::kA) | kServiceSwitch},
    {"both players' sticks, each up and down",
     {SDL_SCANCODE_W, SDL_SCANCODE_S, SDL_SCANCODE_LEFT, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN},
     {},
     SwitchOf(1, button::kLeft)},
};

TEST(KeySwitches, OppositeDirectionsHeldTogetherCloseNeither) {
    for (const KeyCase& keyCase : kKeyCases) {
        // A fresh object for each case, since held keys would otherwise carry over.
        host::KeySwitches keys;
        for (const SDL_Scancode key : keyCase.held)
            EXPECT_TRUE(keys.Move(key, true)) << keyCase.name;
        for (const SDL_Scancode key : keyCase.letGo)
            keys.Move(key, false);
        // The whole word is compared, so a switch closed by mistake for either player fails the
        // case too.
        EXPECT_EQ(keys.Closed(), keyCase.closed) << keyCase.name;
    }
}

}  // namespace
