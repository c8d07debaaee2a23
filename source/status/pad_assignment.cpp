/*
 * Walks the pads that are present and turns each one's stored buttons into mappings for the pad
 * layer, going through a table that pairs every assignable function with its field in
 * PadAssignment.
 */
#include "status/pad_assignment.h"

#include "io/pads.h"

namespace {

struct AssignableButton {
    PadFunction function;
    uint8_t PadAssignment::*button;
};

constexpr AssignableButton kAssignableButtons[] = {
    {PadFunction::A, &PadAssignment::a},         {PadFunction::B, &PadAssignment::b},
    {PadFunction::C, &PadAssignment::c},         {PadFunction::D, &PadAssignment::d},
    {PadFunction::Start, &PadAssignment::start}, {PadFunction::Coin, &PadAssignment::coin},
};

constexpr OperatorSettings kDefaults;

void AssignPad(int pad, const PadAssignment& assignment) {
    SetPadType(pad, 1);
    SetPadRow(pad, kFirstOperatorPadRow + pad);
    for (const auto& [function, button] : kAssignableButtons) {
        const uint8_t stored = assignment.*button;
        // The default is that of the same pad and function. The unassigned mark is tested last and
        // wins over whatever was worked out here.
        const int usable = stored < kPadButtonCount ? stored : kDefaults.pads[pad].*button;
        SetPadMapping(pad, function, stored == kPadButtonUnassigned ? kUnassignedPadButton : usable);
    }
    // These two functions have no stored button, so they are set to unassigned explicitly.
    SetPadMapping(pad, PadFunction::Fifth, kUnassignedPadButton);
    SetPadMapping(pad, PadFunction::SecondD, kUnassignedPadButton);
}

}  // namespace

void AssignPads(const OperatorSettings& settings) {
    for (int pad = 0; pad < kPadCount; ++pad) {
        if (IsPadPresent(pad)) AssignPad(pad, settings.pads[pad]);
    }
}
