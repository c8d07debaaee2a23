// The command tables that each fighter's description supplies.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "control/command_record.h"

// The input that replaces a motion when the side plays with simple commands. Unlisted specials are then off.
struct SimpleCommand {
    int command = 0;  // index into the character's commands
    CommandDefId def = CommandDefId::Disabled;
    std::uint8_t priority = 0;
};

enum class ProjectileLimitMode : std::uint8_t {
    Unlimited,
    FewerThan,           // fewer than `count` of the group are alive
    AtLeast,             // at least `count` are
    FirstWithoutSecond,  // some projectile of group 1 is alive and none of group 2
};

struct ProjectileLimit {
    static constexpr std::uint16_t kNoGroup = 0xFFFF;

    std::uint16_t group = kNoGroup;  // BulletData's group id
    int count = 0;
    ProjectileLimitMode mode = ProjectileLimitMode::Unlimited;
};

struct CharaCommandData {
    // Row n performs special move n. At most 96 rows are taken, up to the first without a definition; the CPU
    // reaches the first 64.
    std::vector<CommandRecord> commands;
    std::vector<SimpleCommand> simpleCommands;
    std::array<ProjectileLimit, 2> projectileLimits{};
};

const CharaCommandData& GetCharaCommandData(int chara);
