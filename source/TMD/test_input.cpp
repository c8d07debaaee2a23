/*
 * Takes one sample of the switches and pad buttons in UpdateTestInput and answers the getters from
 * it, so that the menu and the screens see the same input within a frame. The sample is shared by
 * the whole file, and until the first update it reads as nothing pressed.
 */
#include "TMD/test_input.h"

#include <array>

#include "io/bios.h"
#include "io/pads.h"

namespace tmd {
namespace {

struct TestInput {
    BoardInputWord held = 0;
    BoardInputWord pressed = 0;
    BoardInputWord repeat = 0;
    std::array<std::array<bool, kPadInputCount>, kPadCount> padPressed{};
};

TestInput input;

// The member pointer chooses between held, pressed and repeat, so the three words have the same
// layout. Arguments 0 and 1 read the players, and kSystemButtons gives the test and service
// switches.
BoardInputWord ReadWord(uint16_t (CQbBios::*read)(uint32_t) const) {
    const CQbBios& bios = GetBios();
    const uint16_t system = (bios.*read)(kSystemButtons);
    return SwitchOf(0, (bios.*read)(0)) | SwitchOf(1, (bios.*read)(1)) |
           ((system & button::kTest) != 0 ? kTestSwitch : 0) | ((system & button::kService) != 0 ? kServiceSwitch : 0);
}

}  // namespace

void UpdateTestInput() {
    for (int pad = 0; pad < kPadCount; ++pad) {
        for (int physical = 0; physical < kPadInputCount; ++physical)
            input.padPressed[pad][physical] = GetPadTrigger(pad, physical);
    }
    input.held = ReadWord(&CQbBios::GetInput);
    input.pressed = ReadWord(&CQbBios::GetTrigger);
    input.repeat = ReadWord(&CQbBios::GetRepeat);
}

BoardInputWord GetTestHeld() {
    return input.held;
}

BoardInputWord GetTestPressed() {
    return input.pressed;
}

BoardInputWord GetTestRepeat() {
    return input.repeat;
}

bool GetTestPadButton(int pad, int physical) {
    // Neither index is checked; they must be below kPadCount and kPadInputCount.
    return input.padPressed[pad][physical];
}

}  // namespace tmd
