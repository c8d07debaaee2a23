/*
 * Works out, at each call of Update, which of a side's commands its input performs. Setup first
 * fills the records of the common and the character's own commands, rewrites them if simple
 * commands are wanted, and then measures each definition, because matching relies on the slot and
 * length found there. Update records the input in the side's pad before it tests codes and
 * commands, so the tests see the newest frame. ClearResults drops the results and spends the input
 * so far. While charaCount is kNotSetUp, Update and ClearResults do nothing.
 */
#include "control/command_state.h"

#include <algorithm>

#include "base/math.h"
#include "control/command_content.h"
#include "control/common_commands.h"

namespace {

using Common = CommonCommand;
using Stick = CommandStick;

// With simple commands, A and B enter specials and chain routes instead.
constexpr std::array kWithdrawnWhenSimple{
    Common::A,         Common::B,         Common::CrouchA,      Common::CrouchB,      Common::LeverA,
    Common::LeverB,    Common::AirA,      Common::SecondLeverA, Common::SecondLeverB, Common::AirB,
    Common::AirLever1, Common::AirLever2, Common::AirLever3};

// Unlike the A and B normals, these stay usable with simple commands until one of those shadows
// them.
constexpr std::array kHeavyLeverNormals{Common::AirLeverC1, Common::AirLeverC2, Common::AirLeverC3, Common::LeverC,
                                        Common::SecondLeverC};

constexpr CommandDefId C(Stick stick) {
    return StickCommand(stick, CommandButton::C);
}

bool IsAirCondition(InputCondition condition) {
    // CanAirRecover and GuardingInAir lie outside this range and count as ground here.
    return IsBetween(condition, InputCondition::AirDashingForward, InputCondition::AirMoving);
}

// Whether entering `normal` also enters the simple command `simple`.
bool Shadows(CommandDefId simple, CommandDefId normal) {
    // The ranges rely on the ids running from Forward through the down directions to Back. A held
    // direction takes its diagonals with it, so DownForward is shadowed by both DownHeld and
    // ForwardHeld.
    if (simple == C(Stick::DownHeld)) return IsBetween(normal, C(Stick::DownForward), C(Stick::DownBack));
    if (simple == C(Stick::BackHeld)) return IsBetween(normal, C(Stick::DownBack), C(Stick::Back));
    if (simple == C(Stick::ForwardHeld)) return IsBetween(normal, C(Stick::Forward), C(Stick::DownForward));
    return simple == normal && IsBetween(normal, C(Stick::Forward), C(Stick::Back));
}

void WithdrawShadowedNormals(CommandState& state, const CommandRecord& simple) {
    for (const Common command : kHeavyLeverNormals) {
        CommandRecord& normal = state.Common(command).record;
        const bool sameFooting = IsAirCondition(normal.inputCondition) == IsAirCondition(simple.inputCondition);
        if (sameFooting && Shadows(simple.def, normal.def)) normal.def = CommandDefId::Disabled;
    }
}

void UseSimpleCommands(CommandState& state, std::span<const SimpleCommand> simpleCommands) {
    for (const Common command : kWithdrawnWhenSimple) {
        state.Common(command).record.def = CommandDefId::Disabled;
    }
    // The character's own commands are all switched off first, so only those listed come back,
    // with a new input and priority but their old conditions and flags.
    for (CommandEntry& entry : state.CharaCommands()) {
        entry.record.def = CommandDefId::Disabled;
    }
    for (const SimpleCommand& simple : simpleCommands) {
        if (simple.command < 0 || simple.command >= state.charaCount) continue;
        CommandRecord& record = state.chara[simple.command].record;
        record.def = simple.def;
        record.priority = simple.priority;
        WithdrawShadowedNormals(state, record);
    }
}

template <typename Visitor>
void ForEachCommand(CommandState& state, Visitor visit) {
    std::ranges::for_each(state.common, visit);
    std::ranges::for_each(state.CharaCommands(), visit);
}

}  // namespace

void CommandState::Reset() {
    *this = {};
    CommandEntry fresh;
    // Zero stamps could lie in the future: at frame 600, stamp 0 is 424 frames ahead, and Match
    // would try no frames until the counter caught up.
    fresh.match.startStamp = fresh.match.endStamp = GetCommandPadFrame();
    common.fill(fresh);
    chara.fill(fresh);
}

void CommandState::Setup(int character, bool simpleCommands) {
    for (int i = 0; i < kCommonCommandCount; ++i) {
        common[i].record = GetCommonCommandRecord(static_cast<CommonCommand>(i), character);
    }
    const CharaCommandData& data = GetCharaCommandData(character);
    charaCount = 0;
    for (const CommandRecord& record : data.commands) {
        if (record.def == CommandDefId::Disabled || charaCount == kMaxCharaCommands) break;
        chara[charaCount++].record = record;
    }
    if (simpleCommands) UseSimpleCommands(*this, data.simpleCommands);
    // Measured last, since simple commands replace definitions and so change slot and length.
    ForEachCommand(*this, [](CommandEntry& entry) { MeasureCommandDef(entry.record.def, entry.match); });
}

void CommandState::Update(int side, bool firstFacing, bool secondFacing, bool reverse, bool shuffle, bool countDown,
                          bool lock) {
    if (charaCount == kNotSetUp) return;
    CCommandPad& pad = GetCommandPad(side);
    pad.SetInput(firstFacing, secondFacing, reverse, shuffle, lock);
    pad.PrecomputeCodes(codeResults);
    ForEachCommand(*this, [&](CommandEntry& entry) {
        const bool useSecondFacing = entry.record.HasAnyFlag(CommandFlag::kSecondFacing);
        entry.allowed = false;
        entry.recognised = pad.Match(entry.record.def, entry.match, useSecondFacing, countDown);
    });
}

void CommandState::ClearResults(int side) {
    if (charaCount == kNotSetUp) return;
    codeResults.fill(false);
    // The matches are kept up to date, or after half a lap of the history they would seem to lie in the future and a
    // player who takes the side over could enter nothing.
    ForEachCommand(*this, [frame = GetCommandPadFrame()](CommandEntry& entry) {
        entry.recognised = entry.allowed = false;
        entry.match.endStamp = frame;
    });
    // This also ends matches that are still live: their endStamp is no longer after the slot's
    // end, so the next Match drops their buffer.
    GetCommandPad(side).ResetStamps();
}
