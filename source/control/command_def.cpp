/*
 * Builds the table of command definitions at compile time and looks them up by id. An id is simply
 * the position at which a definition was added, so the order of the Add calls, the fixed ids in
 * the header and the offsets computed by StickCommand and MotionCommand must agree. BuildDefTable
 * runs the four groups in sequence on one DefTable, whose counter links them. Inserting, removing
 * or swapping a row shifts or exchanges ids, and command lists would then pick other inputs.
 */
#include "control/command_def.h"

#include <algorithm>
#include <initializer_list>

namespace {

using enum CheckCode;
using Steps = std::initializer_list<CheckCode>;

// The gap limits how far back each earlier step is searched, and the buffer says how long the
// finished command stays recognised, both in frames.
struct Timing {
    std::uint8_t gap;
    std::uint8_t buffer;
};

constexpr Timing kPress{8, 6};
constexpr Timing kMotion{8, 8};
// Keeps a finished command for 20 frames instead of 8, with the same gap as kMotion.
constexpr Timing kLongBuffer{8, 20};
constexpr Timing kAirDash{10, 16};
// For mashes a smaller gap demands quicker presses: 10 frames for each earlier step here, 15 with
// kSlowMash.
constexpr Timing kFastMash{10, 8};
constexpr Timing kMash{12, 8};
constexpr Timing kSlowMash{15, 8};

constexpr CheckCode kForwardA = WithStick(APressed, Forward);
constexpr CheckCode kForwardB = WithStick(BPressed, Forward);
constexpr CheckCode kForwardC = WithStick(CPressed, Forward);
constexpr CheckCode kForwardD = WithStick(DPressed, Forward);

// In the order of CommandStick, after Any.
constexpr std::array kSticks{DownHeld, BackHeld, ForwardHeld, UpHeld, Neutral, Forward,  DownForward,
                             Down,     DownBack, Back,        UpBack, Up,      UpForward};

// Lays the definitions down in id order.
class DefTable {
public:
    constexpr void Add(Timing timing, Steps steps, CheckCode exclusion = None) {
        // The count before the call becomes the new definition's id. Too many rows or steps would
        // run past an array, which a constant evaluation reports as an error.
        CommandDef& def = defs_[count_++];
        std::copy(steps.begin(), steps.end(), def.steps.begin());
        def.stepCount = static_cast<std::uint8_t>(steps.size());
        def.gap = timing.gap;
        def.buffer = timing.buffer;
        def.exclusion = exclusion;
    }

    // One definition for each lead-in, all ending in `button`.
    constexpr void AddEach(Timing timing, CheckCode button, std::initializer_list<Steps> leadIns) {
        for (const Steps leadIn : leadIns) {
            // Adds the motion without its button first. The counter has then moved on, so the new
            // row is at count_ - 1 and takes the button as its last step: Down, DownForward,
            // Forward becomes four steps.
            Add(timing, leadIn);
            CommandDef& def = defs_[count_ - 1];
            def.steps[def.stepCount++] = button;
        }
    }

    constexpr void AddSingles(Timing timing, Steps codes) {
        // Each code becomes a definition of one step with its own id, so the order of the list
        // matters.
        for (const CheckCode code : codes) {
            Add(timing, {code});
        }
    }

    constexpr int Count() const { return count_; }
    constexpr const CommandDef& operator[](int id) const { return defs_[id]; }

private:
    std::array<CommandDef, kCommandDefCount> defs_{};
    int count_ = 0;
};

constexpr void AddSystemDefs(DefTable& table) {
    // UpPressed stands at both ends because ids 0 and 9 name the same input separately.
    table.AddSingles(kPress, {UpPressed, ComboADNeutral, ComboADForward, ComboADBack, ComboBCBackHeld, ComboBCForward,
                              ComboABC, AOrBPressed, AnyAttackPressed, UpPressed});
    table.Add(kMotion, {ComboD});
    table.Add(kPress, {ComboAD});
    table.Add(kMotion, {Neutral, Down, Neutral, Down});
    table.Add(kPress, {DownPressed, UpHeld});
    // The exclusion spoils the dash if the stick touches down or the opposite side on any frame of
    // the motion.
    table.Add(kMotion, {Neutral, Right, Neutral, Right}, DownOrLeft);
    table.Add(kMotion, {Neutral, Left, Neutral, Left}, DownOrRight);
    table.Add(kAirDash, {RightHeld, Neutral, Right}, DownOrLeft);
    table.Add(kAirDash, {LeftHeld, Neutral, Left}, DownOrRight);
    for (int direction = 0; direction < kScreenDirectionCount; ++direction) {
        // Steps through the screen directions by adding to Right, so their codes must be
        // consecutive. Direction 2 gets id 18 + 2 = 20.
        table.Add(kPress, {Right + direction, Neutral});
    }
}

// clang-format off
constexpr void AddAnyButtonDefs(DefTable& table) {
    // Used twice below, giving ids 26 to 33 for A or B and 37 to 44 for any attack.
    const std::initializer_list<Steps> directions{
        {DownBack}, {Down}, {DownForward}, {Back}, {Forward}, {UpBack}, {Up}, {UpForward}};
    table.AddEach(kMotion, AOrBPressed, directions);
    table.AddSingles(kMotion, {AnyAttackForwardHeld, AnyAttackBackHeld});
    table.AddEach(kMotion, AnyAttackPressed, {{Neutral, OnlyDownPressed, Neutral, Down}});
    table.AddEach(kMotion, AnyAttackPressed, directions);
    table.AddEach(kMotion, AnyAttackPressed, {
        {DownHeld, Charge, Charge, UpHeld},
        {BackHeld, Charge, Charge, Forward},
        {Forward, Back, Forward},
        {Down, DownBack, Back},
        {Down, DownForward, Forward},
        {Back, Down, DownBack},
        {Back, DownBack, Down},
        {Forward, Down, DownForward},
        {Back, Forward, DownForward, Down},
        {Rotation},
        {ForwardHeld, Down, Back, Up},
        {BackHeld, Down, Forward, Up},
        {ForwardHeld, Up, Back, Down},
        {BackHeld, Up, Forward, Down},
        {Back, DownBack, Down, DownForward, Forward},
        {Forward, DownForward, Down, DownBack, Back},
        {Forward, DownForward, Down, DownBack, Forward},
        {DownHeld, Up},
    });
}

// ForwardBackForward to HalfBack, which are the same with one button and with two.
constexpr void AddSharedMotions(DefTable& table, CheckCode button) {
    // The rows follow CommandMotion, whose first six entries the caller must have added already,
    // or five for D. QuarterForward with A is thus 82 + 8 = 90.
    table.AddEach(kMotion, button, {
        {Forward, Back, Forward},
        {Down, Back, DownBack},
        {Down, DownForward, Forward},
        {Down, DownBack, Back},
        {Forward, Down, DownForward},
        {Back, Down, DownBack},
        {Back, DownBack, Down},
        {Forward, DownForward, Down},
        {DownBack, Down, DownForward, Forward},
        {Rotation},
        {ForwardHeld, Down, Back, UpHeld},
        {BackHeld, Down, Forward, UpHeld},
        {ForwardHeld, Up, Back, DownHeld},
        {BackHeld, Up, Forward, DownHeld},
        {Back, DownBack, Down, DownForward, Forward},
        {Forward, DownForward, Down, DownBack, Back},
    });
}

constexpr void AddMotions(DefTable& table, CheckCode button) {
    // Two Charge steps make the long charge of 30 frames; the single one in the next row makes the
    // short charge of 15.
    table.AddEach(kMotion, button, {{Neutral, OnlyDownPressed, Neutral, Down}, {DownHeld, Charge, Charge, UpHeld}});
    // D has no such row, and MotionCommand makes up for it by subtracting 1 from the short charge
    // onward: QuarterForward with D is 227 + 8 - 1 = 234.
    if (button != DPressed) table.Add(kMotion, {DownHeld, Charge, UpHeld, button});
    table.AddEach(kMotion, button, {
        {BackHeld, Charge, Charge, Forward},
        {ForwardHeld, Charge, Charge, Back},
        {UpHeld, Charge, Charge, Down},
    });
    AddSharedMotions(table, button);
    table.AddEach(kMotion, button, {
        {Forward, Back, Down, DownForward, Forward},
        {Forward, DownForward, Down, DownBack, Forward},
        {Back, DownBack, Down, DownForward, Forward, Back},
        {Back, Forward, DownForward, Down, DownBack, Back},
        {Down, DownForward, Forward, Down, DownForward, Forward},
        {Down, DownBack, Back, Down, DownBack, Back},
        {DownHeld, Up},
    });
}

constexpr void AddTwoButtonMotions(DefTable& table) {
    // The down-up charge appears twice because CommandMotion has a long and a short form, which
    // are alike for this button pair. Dropping one would shift the ids after it.
    table.AddEach(kMotion, ComboAB, {
        {Neutral, DownHeld, Neutral, DownHeld},
        {DownHeld, Charge, UpHeld},
        {DownHeld, Charge, UpHeld},
        {BackHeld, Charge, Forward},
        {ForwardHeld, Charge, Back},
        {UpHeld, Charge, Down},
    });
    AddSharedMotions(table, ComboAB);
    // The double quarters stop at the second diagonal, one step earlier than with a single button.
    // The last row has no CommandMotion name; it takes id 303, just before BC.
    table.AddEach(kLongBuffer, ComboAB, {
        {Forward, Back, Down, DownForward, Forward},
        {Forward, DownBack, Back, Forward},
        {Back, DownBack, Down, DownForward, Forward, Back},
        {Back, Forward, DownForward, Down, DownBack, Back},
        {Down, DownForward, Forward, Down, DownForward},
        {Down, DownBack, Back, Down, DownBack},
        {DownHeld, Up},
        {Down, DownForward, Forward, DownHeld, Back},
    });
}
// clang-format on

constexpr void AddStickDefs(DefTable& table, CheckCode button) {
    // The plain button comes first to match CommandStick::Any, and the 13 stick positions follow.
    // Down with A is 63 + 8 = 71.
    table.Add(kPress, {button});
    for (const CheckCode stick : kSticks) {
        table.Add(kPress, {WithStick(button, stick)});
    }
}

constexpr void AddLightMashes(DefTable& table, CheckCode button, CheckCode forward) {
    // The first three presses may be A or B in any mix, but the fourth must be the given button.
    table.Add(kMash, {AOrBPressed, AOrBPressed, AOrBPressed, button});
    table.Add(kSlowMash, {forward, forward, forward, forward});
    // Needs six presses with at most the fast gap between them, against four at the slow gap in
    // the row above.
    table.Add(kFastMash, {forward, forward, forward, forward, forward, forward});
}

constexpr void AddHeavyMashes(DefTable& table, CheckCode button, CheckCode forward) {
    table.Add(kSlowMash, {button, button, button});
    table.Add(kSlowMash, {forward, forward, forward});
    // Has the same steps as the row above and differs just in its tighter gap of 10 frames instead
    // of 15.
    table.Add(kFastMash, {forward, forward, forward});
}

// The blocks differ in length because each button has its own number of extra rows between the
// stick rows and the mashes: two for A, three for B, four for C and none for D. Block A takes 14 +
// 2 + 3 + 29 = 48 ids, so B starts at 63 + 48 = 111. The first ids in StickCommand and
// MotionCommand must follow any change here.
constexpr void AddSingleButtonDefs(DefTable& table) {
    AddStickDefs(table, APressed);
    table.AddSingles(kPress, {kForwardA, WithStick(APressed, ForwardHeld)});
    AddLightMashes(table, APressed, kForwardA);
    AddMotions(table, APressed);

    AddStickDefs(table, BPressed);
    table.AddSingles(kPress, {WithStick(BPressed, Back), kForwardB, WithStick(BPressed, ForwardHeld)});
    AddLightMashes(table, BPressed, kForwardB);
    AddMotions(table, BPressed);

    AddStickDefs(table, CPressed);
    table.AddSingles(kPress, {WithStick(CPressed, DownBack), WithStick(CPressed, DownForward), kForwardC,
                              WithStick(CPressed, UpForward)});
    AddHeavyMashes(table, CPressed, kForwardC);
    AddMotions(table, CPressed);

    AddStickDefs(table, DPressed);
    AddHeavyMashes(table, DPressed, kForwardD);
    AddMotions(table, DPressed);
}

constexpr void AddMultiButtonDefs(DefTable& table) {
    table.Add(kPress, {ComboAB});
    for (const CheckCode stick : kSticks) {
        // The stick is a step of its own here, so it may come a few frames before the two buttons,
        // while the single-button rows join both in one code.
        table.Add(kPress, {stick, ComboAB});
    }
    table.Add(kMotion, {Down, DownForward, Forward, ComboABC});
    table.Add(kMotion, {Down, Up, Up, Down, Down, Forward, Back, Forward, Back, APressed, BPressed});
    table.Add(kFastMash, {AOrBPressed, AOrBPressed, AOrBPressed, ComboAB});
    table.Add(kSlowMash, {ComboABForward, ComboABForward, ComboABForward});
    table.Add(kFastMash, {ComboABForward, ComboABForward, ComboABForward, ComboABForward, ComboABForward});
    AddTwoButtonMotions(table);
    table.Add(kMotion, {ComboBC});
    table.Add(kMotion, {Neutral, ForwardHeld, Neutral, ForwardHeld});
    table.Add(kMotion, {Neutral, BackHeld, Neutral, BackHeld});
    table.Add(kMotion, {ComboAC});
}

// The order is fixed by the ids: the groups start at 0, 26, 63 and 255.
constexpr DefTable BuildDefTable() {
    DefTable table;
    AddSystemDefs(table);
    AddAnyButtonDefs(table);
    AddSingleButtonDefs(table);
    AddMultiButtonDefs(table);
    return table;
}

constexpr DefTable kDefs = BuildDefTable();
// Catches a missing row, but not two rows that have changed places, since the total stays the
// same.
static_assert(kDefs.Count() == kCommandDefCount);

}  // namespace

const CommandDef* FindCommandDef(CommandDefId id) {
    const int index = static_cast<int>(id);
    // Disabled and PerCharacter are negative and so give null, as does any id from 308 up.
    return index >= 0 && index < kCommandDefCount ? &kDefs[index] : nullptr;
}
