/*
 * Turns keys into the board's switch bits. Move looks the key up in a fixed table and records it
 * in keysHeld; Closed works out the switches from that word without changing it. A caller that
 * reports changes compares Closed before and after a Move, since one key can alter the switch of
 * another.
 */
#include "host/desktop/key_switches.h"

#include <array>
#include <utility>

#include "base/game_limits.h"

namespace host {
namespace {

struct KeyBinding {
    SDL_Scancode key;
    BoardInputWord switches;
};

// One key for each switch: with two, letting go of either would clear the bit while the other was
// still held. Move stops at the first row that matches a key.
constexpr KeyBinding kKeys[] = {
    {SDL_SCANCODE_W, SwitchOf(0, button::kUp)},
    {SDL_SCANCODE_A, SwitchOf(0, button::kLeft)},
    {SDL_SCANCODE_S, SwitchOf(0, button::kDown)},
    {SDL_SCANCODE_D, SwitchOf(0, button::kRight)},
    {SDL_SCANCODE_F, SwitchOf(0, button::kA)},
    {SDL_SCANCODE_G, SwitchOf(0, button::kB)},
    {SDL_SCANCODE_H, SwitchOf(0, button::kC)},
    {SDL_SCANCODE_J, SwitchOf(0, button::kD)},
    {SDL_SCANCODE_1, SwitchOf(0, button::kStart)},
    {SDL_SCANCODE_5, SwitchOf(0, button::kCoin)},
    {SDL_SCANCODE_UP, SwitchOf(1, button::kUp)},
    {SDL_SCANCODE_LEFT, SwitchOf(1, button::kLeft)},
    {SDL_SCANCODE_DOWN, SwitchOf(1, button::kDown)},
    {SDL_SCANCODE_RIGHT, SwitchOf(1, button::kRight)},
    {SDL_SCANCODE_M, SwitchOf(1, button::kA)},
    {SDL_SCANCODE_COMMA, SwitchOf(1, button::kB)},
    {SDL_SCANCODE_PERIOD, SwitchOf(1, button::kC)},
    {SDL_SCANCODE_SLASH, SwitchOf(1, button::kD)},
    {SDL_SCANCODE_2, SwitchOf(1, button::kStart)},
    {SDL_SCANCODE_6, SwitchOf(1, button::kCoin)},
    {SDL_SCANCODE_9, kServiceSwitch},
    {SDL_SCANCODE_F2, kTestSwitch},
};

constexpr std::array<std::pair<uint16_t, uint16_t>, 2> kOpposites = {{
    {button::kUp, button::kDown},
    {button::kLeft, button::kRight},
}};

}  // namespace

bool KeySwitches::Move(SDL_Scancode key, bool down) {
    for (const KeyBinding& binding : kKeys) {
        if (binding.key != key) continue;
        keysHeld = down ? keysHeld | binding.switches : keysHeld & ~binding.switches;
        return true;
    }
    return false;
}

BoardInputWord KeySwitches::Closed() const {
    BoardInputWord closed = keysHeld;
    for (int player = 0; player < kPlayerCount; ++player) {
        for (const auto& [one, other] : kOpposites) {
            const BoardInputWord both = SwitchOf(player, one | other);
            // Tests the keys held, not the result so far. With W, S and A down, up and down both
            // drop out and left remains; letting go of S brings up back, because keysHeld never
            // lost it.
            if ((keysHeld & both) == both) closed &= ~both;
        }
    }
    return closed;
}

}  // namespace host
