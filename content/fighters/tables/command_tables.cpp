// Command lists, cancels, chain routes and CPU tables, from the designs.
#include "content/fighters/inputs.h"
#include "content/fighters/kit/normals.h"
#include "content/fighters/tables/per_chara.h"
#include "fighter/moves/cancel_content.h"

namespace content {
namespace {

using enum AttackAction;

CharaCommandData CommandsOf(const Design& design) {
    CharaCommandData data;
    data.projectileLimits = design.limits;
    for (const Move& move : design.moves) {
        const std::optional<Tap> simple = SimpleTapOf(design, move);
        for (const MoveVersion& version : move.versions) {
            const int command = static_cast<int>(data.commands.size());
            if (move.info.tap) {
                data.simpleCommands.push_back({command, version.command.def, version.command.priority});
            } else if (simple && (move.isSuper || version.grade.strength == 1)) {
                const int priority =
                    (simple->stick == CommandStick::Any ? 0 : 10) + (move.isSuper ? 100 + version.grade.level : 0);
                data.simpleCommands.push_back(
                    {command, StickCommand(simple->stick, simple->button), static_cast<std::uint8_t>(priority)});
            }
            data.commands.push_back(version.command);
        }
    }
    return data;
}

// What each input starts on the ground, in the air and out of a dash.
constexpr AttackRow kGroundAttacks{0,  1,  2,       3,       5,       6,       7,       8,       10,     11,
                                   12, 13, kNoMove, kNoMove, kNoMove, kNoMove, kNoMove, kNoMove, kNoMove};
constexpr AttackRow kAirAttacks{4, 4, 4, 4, 9, 9, 9, 9, 14, 14, 14, 14, 15, 16, 17, 18, 19, 20, kNoMove};
constexpr AttackRow kDashAttacks{21, 21, 21,      21,      22,      22,      22,      22,      23,     23,
                                 23, 23, kNoMove, kNoMove, kNoMove, kNoMove, kNoMove, kNoMove, kNoMove};

// Any normal chains into a stronger one, and a plain one into the others of its strength: no chain can return.
bool Chains(AttackAction from, AttackAction to) {
    if (StrengthOf(from) != StrengthOf(to)) return StrengthOf(from) < StrengthOf(to);
    if (from == Light || from == CrouchLight) return true;
    return from != to && (from == Medium || from == Heavy || from == AirMedium || from == AirHeavy);
}

CancelTable MakeCancelTable() {
    CancelTable table;
    for (int id = 0; id < kNormalCount; ++id) {
        const auto attack = static_cast<AttackAction>(id);
        CancelRow& row = table.at(static_cast<std::size_t>(id));
        row.attacks = attack >= DashLight ? kDashAttacks : IsAirAttack(attack) ? kAirAttacks : kGroundAttacks;
        for (std::uint8_t& next : row.attacks) {
            if (next != kNoMove && !Chains(attack, static_cast<AttackAction>(next))) next = kNoMove;
        }
        row.jump = row.highJump = attack == CrouchHeavy || attack == LightCommand1;
        row.doubleJump = attack == AirLight || attack == AirMedium || attack == AirCommand1;
        row.specialClass.fill(true);
    }
    return table;
}

// Vermil's light, air light and heavy attacks have rows of their own: the light one leads only upwards, the air light
// one only into the stronger air attacks, and the heavy one only into a jump.
CancelTable MakeVermilCancelTable() {
    constexpr std::uint8_t no = kNoMove;
    constexpr std::uint8_t air9 = kAirMediumMark;
    constexpr std::uint8_t air14 = kAirHeavyMark;
    CancelTable table = MakeCancelTable();
    const auto only = [&table](AttackAction attack, const AttackRow& attacks, bool jumps) {
        CancelRow& row = table.at(static_cast<std::size_t>(attack));
        row = {.attacks = attacks, .jump = jumps, .highJump = jumps};
        row.specialClass.fill(true);
    };
    only(Light, {no, 1, no, no, 5, no, 7, 8, 10, 11, 12, 13, no, no, no, no, no, no, no}, false);
    only(AirLight, {no, no, no, no, air9, air9, air9, air9, air14, air14, air14, air14, 15, no, no, 18, 19, no, no},
         false);
    only(Heavy, kNoAttacks, true);
    return table;
}

// Pressing A again and again walks along a row.
ChainRouteRow Route(ChainStance stance, std::uint8_t key, CommonCommand opener,
                    std::initializer_list<CommonCommand> targets) {
    ChainRouteRow row{stance, key};
    auto link = row.steps.begin();
    for (const CommonCommand target : targets) {
        const CommonCommand source = link == row.steps.begin() ? opener : CommonCommand::ChainA;
        *link++ = {static_cast<std::uint8_t>(source), static_cast<std::uint8_t>(target)};
    }
    return row;
}

AiCharaTables CpuTablesOf(const Design& design) {
    CpuProfile profile{design.cpuStyle, ReachOf(design, Light), ReachOf(design, Medium), ReachOf(design, Heavy), {}};
    // The B versions come first, as the ones to rely on. The CPU finds the row of its power level by itself.
    for (const int version : {1, 2, 0}) {
        for (const Move& move : design.moves) {
            const bool hasVersions = !move.isSuper && move.versions.size() > 1;
            if (!hasVersions && version != 1) continue;
            profile.specials.push_back({.command = move.firstCommand + (hasVersions ? version : 0),
                                        .role = move.role,
                                        .isSuper = move.isSuper,
                                        .inAir = move.info.inAir,
                                        .isFollowUp = !move.info.after.empty()});
        }
    }
    return BuildCpuTables(profile);
}

}  // namespace
}  // namespace content

const CharaCommandData& GetCharaCommandData(int chara) {
    return content::PerChara<content::CommandsOf>(chara);
}

const CancelTable& GetCancelTable(int chara) {
    static const CancelTable common = content::MakeCancelTable();
    static const CancelTable vermil = content::MakeVermilCancelTable();
    return chara == Chara::kVermil ? vermil : common;
}

std::span<const ChainRouteRow> GetChainRouteRows(int) {
    using enum CommonCommand;
    static const ChainRouteRow rows[] = {
        content::Route(ChainStance::Ground, 0, ChainA, {A, B, C, CrouchC}),
        content::Route(ChainStance::Ground, 1, ChainDownHeld, {CrouchA, CrouchB, CrouchC}),
        content::Route(ChainStance::Air, 0, ChainA, {A, B, C}),
        content::Route(ChainStance::Dash, 0, ChainA, {A, B, C}),
    };
    return rows;
}

const AiCharaTables& GetAiCharaTables(int chara) {
    return content::PerChara<content::CpuTablesOf>(chara);
}
