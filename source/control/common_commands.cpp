/*
 * Two constexpr tables supply the records of the shared commands. The first holds one record for
 * each CommonCommand, found by the enum value. The second holds, by character, the stick and
 * button of the lever normals, which the first marks as PerCharacter. A lookup copies the common
 * record and, where it finds that mark, puts the character's own definition in its place. Nothing
 * is kept between calls, so the result depends on the command and the character alone.
 */
#include "control/common_commands.h"

#include <algorithm>
#include <array>

namespace {

using Def = CommandDefId;
using Stick = CommandStick;
using When = InputCondition;
using Cond = CommandCondition;
using Flag = CommandFlag;

constexpr Def A(Stick stick = Stick::Any) {
    return StickCommand(stick, CommandButton::A);
}
constexpr Def B(Stick stick = Stick::Any) {
    return StickCommand(stick, CommandButton::B);
}
constexpr Def C(Stick stick = Stick::Any) {
    return StickCommand(stick, CommandButton::C);
}
constexpr Def kD = StickCommand(Stick::Any, CommandButton::D);

// The arguments do not follow the order of the record's fields: flags come third and the condition
// fourth. A row with a condition but no flags must therefore pass 0 first, as the second UpPressed
// row does.
constexpr CommandRecord Row(Def def, When when = When::Always, std::uint16_t flags = 0, Cond condition = Cond::None) {
    return {.def = def, .condition = condition, .inputCondition = when, .flags = flags};
}

constexpr std::uint16_t kHeavy = Flag::kUsesBgGauge | Flag::kLevelled;
// When::Air does not bring this flag with it. The D rows for the air go without, so each row that
// needs it must name it.
constexpr std::uint16_t kAir = Flag::kSecondFacing;
constexpr std::uint16_t kCutsIn = Flag::kSuperCancel;
constexpr std::uint16_t kPowerUp = Flag::kSuperCancel | Flag::kPowerLevel3;
constexpr std::uint16_t kGuardCancel = Flag::kSuperCancel | Flag::kUsesBgGauge;

// In the order of CommonCommand.
// clang-format off
constexpr auto kCommonCommands = std::to_array<CommandRecord>({
    Row(A()), Row(B()), Row(C(), When::Always, kHeavy),
    Row(A(Stick::DownHeld)), Row(B(Stick::DownHeld)), Row(C(Stick::DownHeld), When::Always, kHeavy),
    Row(Def::PerCharacter), Row(Def::PerCharacter), Row(Def::PerCharacter, When::Always, kHeavy),
    Row(Def::PerCharacter), Row(Def::PerCharacter), Row(Def::PerCharacter, When::Always, kHeavy),

    Row(Def::UpPressed), Row(Def::UpPressed, When::Always, 0, Cond::CanAirJump),
    Row(Def::DashRight, When::Ground), Row(Def::DashLeft, When::Ground),
    Row(Def::DownThenUp, When::Ground), Row(Def::AirUpPressed, When::Air, kAir, Cond::CanAirJump),
    Row(Def::AirDashRight, When::Never, kAir, Cond::CanAirDash),
    Row(Def::AirDashLeft, When::Never, kAir, Cond::CanAirDash),

    Row(Def::PerCharacter, When::Air, kAir),
    Row(Def::PerCharacter, When::Air, kAir),
    Row(Def::PerCharacter, When::Air, kAir),
    Row(Def::PerCharacter, When::Air, kAir | kHeavy),
    Row(Def::PerCharacter, When::Air, kAir | kHeavy),
    Row(Def::PerCharacter, When::Air, kAir | kHeavy),
    Row(A(), When::Air, kAir, Cond::Never),
    Row(B(), When::Air, kAir, Cond::Never),
    Row(C(), When::Air, kAir | kHeavy, Cond::Never),

    Row(Def::NeutralAD, When::Ground, kCutsIn),
    Row(Def::ForwardAD, When::Ground, kCutsIn),
    Row(Def::BackAD, When::Ground, kCutsIn),
    Row(Def::AD, When::Air, kAir | kCutsIn),
    Row(Def::ForwardAD, When::Air, kAir | kCutsIn),
    Row(Def::BackAD, When::Air, kAir | kCutsIn),

    Row(Def::ABC, When::Ground, kPowerUp, Cond::CanPowerUp),
    Row(Def::ABC, When::Never, kAir | kPowerUp, Cond::CanPowerUp),
    Row(kD, When::Ground, 0, Cond::CanTalisDash),
    Row(kD, When::Air, 0, Cond::CanTalisDash),
    Row(kD, When::Ground, Flag::kUsesBgGauge, Cond::CanTalisDash),
    Row(kD, When::Air, Flag::kUsesBgGauge, Cond::CanTalisDash),
    Row(StickCommand(Stick::Forward, CommandButton::AB), When::GuardingOnGround, kGuardCancel),
    Row(Def::ForwardBC, When::Never, kAir | kGuardCancel),
    Row(Def::BC, When::GuardingOnGround, kGuardCancel),
    Row(Def::BC, When::GuardingInAir, kAir | kGuardCancel),
    Row(Def::LongSequence, When::Never),

    Row(Def::FirstFlick), Row(Def::FirstFlick + 1), Row(Def::FirstFlick + 2), Row(Def::FirstFlick + 3),
    Row(Def::FirstFlick + 4), Row(Def::FirstFlick + 5), Row(Def::FirstFlick + 6), Row(Def::FirstFlick + 7),
    Row(Def::ComboD),

    Row(A()), Row(A(Stick::ForwardHeld)), Row(A(Stick::DownHeld)), Row(A(Stick::BackHeld)), Row(A(Stick::UpHeld)),
    Row(A(Stick::Forward)), Row(A(Stick::DownForward)), Row(A(Stick::Down)), Row(A(Stick::DownBack)),
    Row(A(Stick::Back)),
});
// The lookup indexes the table without a bounds check, so a row added without its enum value, or
// the reverse, has to fail here. Only the counts are compared: two swapped rows would still
// compile, and each command would get the other's record.
static_assert(kCommonCommands.size() == kCommonCommandCount);

// A command's position here is its column in kLeverRows, so both orders must change together. Each
// command whose common row says PerCharacter needs a place in this list; for one left out,
// LeverDef would index past the end of the row.
constexpr std::array kLeverColumns{
    CommonCommand::LeverA, CommonCommand::SecondLeverA, CommonCommand::LeverB, CommonCommand::SecondLeverB,
    CommonCommand::AirLever1, CommonCommand::AirLever2, CommonCommand::AirLever3,
    CommonCommand::LeverC, CommonCommand::SecondLeverC,
    CommonCommand::AirLeverC1, CommonCommand::AirLeverC2, CommonCommand::AirLeverC3};

// Numpad notation; "Any2" is any of the three downward directions.
constexpr Def kNo = Def::Disabled;
constexpr Def k6A = A(Stick::Forward), k3A = A(Stick::DownForward), kAny2A = A(Stick::DownHeld);
constexpr Def k6B = B(Stick::Forward), k3B = B(Stick::DownForward), kAny2B = B(Stick::DownHeld);
// k2B asks for Stick::Down, while kAny2B asks for Stick::DownHeld. That lets character 8 have
// separate air entries for k3B, k2B and k1B.
constexpr Def k2B = B(Stick::Down), k1B = B(Stick::DownBack), k4B = B(Stick::Back), k9B = B(Stick::UpForward);
constexpr Def k6C = C(Stick::Forward), k4C = C(Stick::Back), kAny2C = C(Stick::DownHeld);

struct LeverRow {
    int chara;
    // A row with too few entries still compiles, with its tail value-initialised, so write kNo out
    // for each normal that is absent.
    std::array<Def, kLeverColumns.size()> defs;
};

// Rows are found by the character number, not by position, which is why 22 can follow 15. The
// columns air 1 to air 3 are not tied to one button: character 6 has k6A there and character 0 has
// k6B. The C columns hold C definitions or kNo, in keeping with the kHeavy flag on their common
// rows.
constexpr auto kLeverRows = std::to_array<LeverRow>({
    //    A    A'   B    B'   air 1   air 2 air 3 C    C'   air C1  air C2  air C3
    { 0, {k6A, kNo, kNo, kNo, k6B,    kNo,  kNo,  k6C, kNo, kAny2C, k6C,    kNo}},
    { 1, {k6A, kNo, kNo, k3B, k6B,    kNo,  kNo,  k4C, kNo, kAny2C, k4C,    kNo}},
    { 2, {kNo, kNo, k6B, k3B, k6B,    k3B,  k9B,  kNo, kNo, kNo,    kAny2C, kNo}},
    { 3, {kNo, k3A, kNo, k3B, k6B,    kNo,  kNo,  k6C, k4C, kAny2C, k6C,    k4C}},
    { 4, {k6A, kNo, k6B, k3B, kAny2B, kNo,  kNo,  k6C, kNo, k6C,    kAny2C, kNo}},
    { 5, {k6A, kNo, kNo, k3B, kAny2B, kNo,  kNo,  kNo, kNo, kAny2C, kNo,    kNo}},
    { 6, {k6A, kNo, k6B, kNo, k6A,    kNo,  kNo,  k6C, kNo, kAny2C, k6C,    k4C}},
    { 7, {kNo, kNo, k6B, k3B, kAny2B, kNo,  kNo,  k6C, kNo, k6C,    kAny2C, kNo}},
    { 8, {k6A, k3A, k6B, kNo, k3B,    k2B,  k1B,  k6C, k4C, kNo,    kNo,    kNo}},
    { 9, {kNo, k3A, k6B, k3B, kNo,    kNo,  kNo,  kNo, kNo, kNo,    kNo,    kNo}},
    {10, {k6A, k3A, kNo, k3B, kNo,    k3A,  kNo,  k4C, kNo, k4C,    kNo,    kNo}},
    {11, {k6A, k3A, k6B, k4B, kAny2A, kNo,  kNo,  k6C, kNo, kAny2C, kNo,    kNo}},
    {12, {kNo, k3A, k6B, kNo, k3B,    kNo,  kNo,  k6C, kNo, k6C,    kNo,    kNo}},
    {13, {k6A, k3A, k6B, kNo, kNo,    kNo,  kNo,  k6C, kNo, kAny2C, kNo,    kNo}},
    {14, {k6A, kNo, k6B, kNo, kNo,    kNo,  kNo,  kNo, kNo, kNo,    kNo,    kNo}},
    {15, {k6A, kNo, kNo, kNo, k6B,    kNo,  kNo,  k6C, kNo, kAny2C, k6C,    kNo}},
    {22, {kNo, kNo, k6B, k3B, kAny2B, kNo,  kNo,  k6C, kNo, k6C,    kAny2C, kNo}},
});
// clang-format on

Def LeverDef(CommonCommand command, int chara) {
    const auto row = std::ranges::find(kLeverRows, chara, &LeverRow::chara);
    // A character without a row, such as 16, gets every lever normal disabled.
    if (row == kLeverRows.end()) return Def::Disabled;
    // For character 4 and AirLeverC1 the column is 9, which gives k6C; for character 0 the same
    // column gives kAny2C.
    return row->defs[std::ranges::find(kLeverColumns, command) - kLeverColumns.begin()];
}

}  // namespace

CommandRecord GetCommonCommandRecord(CommonCommand command, int chara) {
    // This is a copy, so replacing the definition below leaves the shared table as it was. The
    // command must be a real index, below kCommonCommandCount.
    CommandRecord record = kCommonCommands[static_cast<std::size_t>(command)];
    // Only the definition changes. A disabled lever normal still carries the input condition and
    // flags of its common row, so test the definition to learn whether the character has it.
    if (record.def == Def::PerCharacter) record.def = LeverDef(command, chara);
    return record;
}
