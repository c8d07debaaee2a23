// A fighter's commands and what was recognised this frame. A human side fills the results from its input history;
// the CPU writes them directly. Move selection reads them either way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "control/check_code.h"
#include "control/command_pad.h"
#include "control/command_record.h"

// One command with its recognition state.
struct CommandEntry {
    CommandRecord record;
    CommandMatch match;
    bool recognised = false;  // this frame; the filter clears it when a condition fails
    bool allowed = false;     // character commands only: it may cancel the current action
};

struct CommandState {
    static constexpr int kNotSetUp = -1;

    void Reset();
    void Setup(int character, bool simpleCommands);
    // Records the side's input and matches every command. Each facing is true for left.
    void Update(int side, bool firstFacing, bool secondFacing, bool reverse, bool shuffle, bool countDown, bool lock);
    void ClearResults(int side);

    bool Holds(CheckCode code) const { return codeResults[static_cast<std::size_t>(code)]; }
    void SetCode(CheckCode code, bool holds = true) { codeResults[static_cast<std::size_t>(code)] = holds; }

    CommandEntry& Common(CommonCommand command) { return common[static_cast<std::size_t>(command)]; }
    const CommandEntry& Common(CommonCommand command) const { return common[static_cast<std::size_t>(command)]; }
    bool IsRecognised(CommonCommand command) const { return Common(command).recognised; }

    // The character's commands in use; entry n performs special move n.
    std::span<CommandEntry> CharaCommands() { return std::span(chara).first(UsedCount()); }
    std::span<const CommandEntry> CharaCommands() const { return std::span(chara).first(UsedCount()); }

    std::array<bool, kCodeResultCount> codeResults{};
    std::array<CommandEntry, kCommonCommandCount> common{};
    std::array<CommandEntry, kMaxCharaCommands> chara{};
    int charaCount = kNotSetUp;
    int stamp = 0;  // copied into the body when an attack starts
    // Read by the character hit rules that own a pick-up box: a fighter body may not take up what lies on it while its
    // value is kPickUpBarred and either fighter's flags have kPickUpBarFlag. Nothing sets them yet; Reset clears them.
    static constexpr std::uint16_t kPickUpBarFlag = 0x8000;
    static constexpr int kPickUpBarred = 2;
    std::uint16_t pickUpFlags = 0;
    int pickUpValue = 0;

private:
    std::size_t UsedCount() const { return charaCount > 0 ? static_cast<std::size_t>(charaCount) : 0; }
};
