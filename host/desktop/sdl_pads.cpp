/*
 * Folds joystick events into one word of bits per pad, which the game collects by polling. OnEvent
 * lets Apply update the stick, hat and button words, then gathers what changed in their union;
 * Read hands the gathered changes out and clears them. The lock covers the list and its pads, as
 * events and readings come from different threads.
 */
#include "host/desktop/sdl_pads.h"

#include <algorithm>
#include <utility>

using platform::PadBits;

namespace host {
namespace {

constexpr PadBits kUp = 1;
constexpr PadBits kDown = 2;
constexpr PadBits kLeft = 4;
constexpr PadBits kRight = 8;

// Half-way: in a round gate a diagonal takes each axis only seven tenths of the way.
constexpr int kAxisThreshold = SDL_JOYSTICK_AXIS_MAX / 2;

void Assign(PadBits& bits, PadBits mask, bool on) {
    bits = on ? bits | mask : bits & ~mask;
}

// Sets both ends each time, so a stick thrown straight across leaves no direction behind. The
// threshold is 16383: -20000 sets `low` and clears `high`, and 0 clears both.
void MoveAxis(PadBits& stick, PadBits low, PadBits high, int value) {
    Assign(stick, low, value < -kAxisThreshold);
    Assign(stick, high, value > kAxisThreshold);
}

}  // namespace

void SdlPads::OpenAttached() {
    const std::scoped_lock guard(lock);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_Joystick* joystick = SDL_JoystickOpen(index)) pads.push_back({.id = SDL_JoystickInstanceID(joystick)});
    }
}

void SdlPads::OnEvent(const SDL_Event& event) {
    // SDL numbers the joystick events in one run, which the two comparisons rely on. The event for
    // an added device is left out because its `which` is a device index, not an instance id.
    if (event.type < SDL_JOYAXISMOTION || event.type > SDL_JOYDEVICEREMOVED || event.type == SDL_JOYDEVICEADDED) return;
    const std::scoped_lock guard(lock);
    // Every joystick event carries the device in the same place.
    const auto pad = std::ranges::find(pads, event.jdevice.which, &Pad::id);
    if (pad == pads.end()) return;
    const PadBits before = pad->Down();
    Apply(*pad, event);
    // Changes are taken from the union, so pressing up on the hat while the stick already points
    // up is no new press.
    pad->pressed |= pad->Down() & ~before;
    pad->released |= before & ~pad->Down();
}

void SdlPads::Apply(Pad& pad, const SDL_Event& event) {
    switch (event.type) {
        case SDL_JOYAXISMOTION:
            if (event.jaxis.axis == 0) MoveAxis(pad.stick, kLeft, kRight, event.jaxis.value);
            if (event.jaxis.axis == 1) MoveAxis(pad.stick, kUp, kDown, event.jaxis.value);
            break;
        case SDL_JOYHATMOTION:
            Assign(pad.hat, kUp, (event.jhat.value & SDL_HAT_UP) != 0);
            Assign(pad.hat, kDown, (event.jhat.value & SDL_HAT_DOWN) != 0);
            Assign(pad.hat, kLeft, (event.jhat.value & SDL_HAT_LEFT) != 0);
            Assign(pad.hat, kRight, (event.jhat.value & SDL_HAT_RIGHT) != 0);
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (event.jbutton.button >= platform::kPadButtons) break;
            Assign(pad.buttons, 1u << (platform::kPadDirections + event.jbutton.button),
                   event.type == SDL_JOYBUTTONDOWN);
            break;
        // Clearing the words makes OnEvent release whatever was held. The pad stays in the list,
        // so the indices of the others do not shift.
        case SDL_JOYDEVICEREMOVED: pad.stick = pad.hat = pad.buttons = 0; break;
        default: break;
    }
}

int SdlPads::Open(int most) {
    const std::scoped_lock guard(lock);
    // Opens no device, as OpenAttached has done that; it only answers how many indices may be
    // read.
    return std::min(static_cast<int>(pads.size()), most);
}

platform::PadReading SdlPads::Read(int index) {
    const std::scoped_lock guard(lock);
    Pad& pad = pads[index];
    // A tap between two readings is down in this one, and released in the next.
    const PadBits taps = std::exchange(pad.pressed, 0) & ~pad.Down();
    // For a tap, `pressed` and `released` both hold the bit while the pad is up. This reading
    // reports it down and puts it back in `released`, which the next reading reports.
    return {pad.Down() | taps, std::exchange(pad.released, taps) & ~taps};
}

}  // namespace host
