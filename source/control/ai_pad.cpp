/*
 * Translates the CPU's pad bits and command request into the result codes and recognised flags of
 * a CommandState. Old results are cleared first, and a guard bit then settles the whole outcome on
 * its own. Otherwise the facing stick is written before the screen stick, which reads those codes
 * back through Holds, and the buttons and requested commands follow. The loops add an index to a
 * first code or bit, so the enums on both sides must list their members in the same order.
 */
#include "control/ai_pad.h"

#include <array>

#include "control/command_state.h"

namespace {

using Code = CheckCode;

constexpr int kButtonCount = 4;
constexpr int kComponentCount = 4;

// The exact directions that include forward, down, back and up.
constexpr std::array<std::array<Code, 3>, kComponentCount> kComponentDirections{{
    {Code::UpForward, Code::Forward, Code::DownForward},
    {Code::DownForward, Code::Down, Code::DownBack},
    {Code::DownBack, Code::Back, Code::UpBack},
    {Code::UpBack, Code::Up, Code::UpForward},
}};

// What each screen direction, clockwise from right, is to a fighter that faces left.
constexpr std::array<Code, kScreenDirectionCount> kScreenFacingLeft{
    Code::Back, Code::DownBack, Code::Down, Code::DownForward, Code::Forward, Code::UpForward, Code::Up, Code::UpBack};

struct SpecialBit {
    AiPadBit bit;
    int command;
};

// Pairs are spelled out because the bits run against the command numbers: Special17 is the lowest
// bit and Special15 the highest.
constexpr std::array<SpecialBit, 3> kSpecialBits{
    {{AiPadBit::Special17, 17}, {AiPadBit::Special16, 16}, {AiPadBit::Special15, 15}}};

bool HoldsAny(const CommandState& commands, const std::array<Code, 3>& codes) {
    return commands.Holds(codes[0]) || commands.Holds(codes[1]) || commands.Holds(codes[2]);
}

// Returns true if a guard bit was set, which tells the caller to write nothing more. Standing and
// air guard give the same codes and win over crouch guard.
bool WriteGuard(const AiPad& pad, CommandState& commands) {
    if (pad.Test(AiPadBit::StandGuard) || pad.Test(AiPadBit::AirGuard)) {
        commands.SetCode(Code::Back);
    } else if (pad.Test(AiPadBit::CrouchGuard)) {
        commands.SetCode(Code::DownHeld);
        commands.SetCode(Code::DownBack);
    } else {
        return false;
    }
    commands.SetCode(Code::BackHeld);
    return true;
}

void WriteFacingStick(const AiPad& pad, CommandState& commands) {
    for (int i = 0; i < kStickPositionCount; ++i) {
        commands.SetCode(Code::Neutral + i, pad.Test(AiPadBit::Neutral + i));
    }
    for (int i = 0; i < kComponentCount; ++i) {
        // A diagonal counts for both of its components: DownForward holds forward (i = 0) and down
        // (i = 1).
        const bool held = HoldsAny(commands, kComponentDirections[i]);
        commands.SetCode(Code::ForwardHeld + i, held);
        // NoDirectionPress suppresses only the press; the direction still counts as held.
        commands.SetCode(Code::ForwardPressed + i, held && !pad.Test(AiPadBit::NoDirectionPress));
        commands.SetCode(Code::NotForward + i, !held);
    }
}

void WriteScreenStick(const AiPad& pad, bool facingLeft, CommandState& commands) {
    bool isTilted = false;
    for (int i = 0; i < kScreenDirectionCount; ++i) {
        const bool flicked = pad.Test(AiPadBit::Right + i);
        // Facing left, a held Forward matches entry 4 of the table and so becomes Left; facing
        // right, Forward + 0 becomes Right.
        const bool held = flicked || commands.Holds(facingLeft ? kScreenFacingLeft[i] : Code::Forward + i);
        // Only the pad's own screen bits count as a flick, not a direction derived from the facing
        // stick.
        commands.Common(CommonCommand::FirstFlick + i).recognised = flicked;
        commands.SetCode(Code::Right + i, held);
        isTilted = isTilted || held;
    }
    commands.SetCode(Code::RightHeld, HoldsAny(commands, {Code::UpRight, Code::Right, Code::DownRight}));
    commands.SetCode(Code::LeftHeld, HoldsAny(commands, {Code::UpLeft, Code::Left, Code::DownLeft}));
    // Covers a pad with no stick bit at all, which would otherwise report no stick position.
    if (!isTilted) commands.SetCode(Code::Neutral);
}

void WriteButtons(const AiPad& pad, CommandState& commands) {
    for (int i = 0; i < kButtonCount; ++i) {
        const bool down = pad.Test(AiPadBit::A + i);
        // No earlier state is compared, so a button kept down reports a press on every call.
        commands.SetCode(Code::ComboA + i, down);
        commands.SetCode(Code::APressed + i, down);
        commands.SetCode(Code::AHeld + i, down);
        commands.SetCode(Code::AReleased + i, !down);
    }
    commands.SetCode(Code::AnyAttackPressed, HoldsAny(commands, {Code::APressed, Code::BPressed, Code::CPressed}));
    commands.SetCode(Code::ComboAC, pad.Test(AiPadBit::ComboAC));
}

void WriteCommands(const AiPad& pad, const AiRequest& request, CommandState& commands) {
    if (request.common) commands.Common(*request.common).recognised = true;
    // An index equal to charaCount is already past the end, and such a request is dropped.
    if (request.special && *request.special < commands.charaCount) commands.chara[*request.special].recognised = true;
    for (const auto& [bit, command] : kSpecialBits) {
        if (pad.Test(bit)) commands.chara[command].recognised = true;
    }
}

}  // namespace

void AiWriteVirtualPad(const AiPad& pad, const AiRequest& request, bool facingLeft, int side, CommandState& commands) {
    // Has to precede the guard, whose early return would otherwise leave old results beside the
    // guard codes.
    commands.ClearResults(side);
    if (WriteGuard(pad, commands)) return;
    WriteFacingStick(pad, commands);
    WriteScreenStick(pad, facingLeft, commands);
    WriteButtons(pad, commands);
    WriteCommands(pad, request, commands);
}
