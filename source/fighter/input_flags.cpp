/*
 * Translates an input kind into flags through a table indexed by the kind's number. Set finds the
 * row, turns the generic jump flag into the one for the given direction, and stores the kind and
 * its flags together. The two queries read only the stored flags, so their answers rest on the
 * last call of Set.
 */
#include "fighter/input_flags.h"

#include <array>
#include <optional>

#include "base/math.h"

namespace {

// The meaning of one kind: usually a posture in the first flag and, where the kind is more than
// that posture, an action in the second.
struct InputKindRow {
    bool alertsCpu;
    InputFlag first;
    // Absence needs an optional, because the value 0 is already a flag, Standing.
    std::optional<InputFlag> second = std::nullopt;
};

using enum InputFlag;

// Set indexes by the kind's value, so the rows must stay in the order of InputKind. A row put in
// the middle shifts the meaning of every later kind.
constexpr auto kInputKinds = std::to_array<InputKindRow>({
    {false, Standing},                  // 0 Stand
    {false, Crouching},                 // 1 Crouch
    {false, Standing, WalkForward},     // 2 WalkForward
    {false, Standing, WalkBack},        // 3 WalkBack
    {false, Standing, Run},             // 4 Run
    {false, Standing, BackStep},        // 5 BackStep
    {false, Crouching, Landing},        // 6 Landing
    {true, Crouching, QuickRecovery},   // 7 QuickRecovery
    {true, AnyJump, WallRecovery},      // 8 WallRecovery
    {false, Standing, ThrowEscape},     // 9 ThrowEscape
    {false, AnyJump, AirThrowEscape},   // 10 AirThrowEscape
    {true, Standing, Reflect},          // 11 Reflect
    {true, AnyJump, AirReflect},        // 12 AirReflect
    {true, AnyJump, TakeOff},           // 13 TakeOff
    {false, AnyJump},                   // 14 JumpVertical
    {false, AnyJump},                   // 15 JumpForward
    {false, AnyJump},                   // 16 JumpBack
    {false, AnyJump, AirDashForward},   // 17 AirDashForward
    {false, AnyJump, AirDashBack},      // 18 AirDashBack
    {true, Standing, TalisDash},        // 19 TalisDash
    {true, AnyJump, AirRecovery},       // 20 AirRecovery
    {true, Standing, GaugeAttack},      // 21 GaugeAttack
    {false, Standing, AfterGetUp},      // 22 AfterGetUp
    {true, AnyJump, Launched},          // 23 Launched
    {true, AnyJump, Bouncing},          // 24 Bouncing
    {true, AnyJump, Down},              // 25 Down
    {true, Crouching, GetUp},           // 26 GetUp
    {true, Standing, LightAttack},      // 27 StandLight
    {true, Standing, MediumAttack},     // 28 StandMedium
    {true, Standing, HeavyAttack},      // 29 StandHeavy
    {true, Crouching, LightAttack},     // 30 CrouchLight
    {true, Crouching, MediumAttack},    // 31 CrouchMedium
    {true, Crouching, HeavyAttack},     // 32 CrouchHeavy
    {true, AnyJump, LightAttack},       // 33 AirLight
    {true, AnyJump, MediumAttack},      // 34 AirMedium
    {true, AnyJump, HeavyAttack},       // 35 AirHeavy
    {true, AnyJump, LightAttack},       // 36 DashLight
    {true, AnyJump, MediumAttack},      // 37 DashMedium
    {true, AnyJump, HeavyAttack},       // 38 DashHeavy
    {true, Standing, Throw},            // 39 Throw
    {true, Standing, DirectedThrow},    // 40 DirectedThrow
    {true, AnyJump, AirThrow},          // 41 AirThrow
    {true, AnyJump, DirectedAirThrow},  // 42 DirectedAirThrow
    {true, Special},                    // 43 Special
    {true, Special},                    // 44
    {true, Special},                    // 45
    {true, Special},                    // 46
    {true, Special},                    // 47
    {true, Special},                    // 48
    {true, Special},                    // 49
    {true, Special},                    // 50
    {true, Special},                    // 51 LastSpecial
    {false, Special},                   // 52 QuietSpecial
    {false, Other},                     // 53 Other
});
// Catches a missing or surplus row, but not two rows that have changed places. ByJumpDirection,
// 54, lies past the end.
static_assert(kInputKinds.size() == ToIndex(InputKind::Other) + 1);

// Relies on the jump flags following each other in the order of JumpDirection: Back gives 9 + 2 =
// 11, JumpBack. Other flags pass through unchanged.
InputFlag Resolve(InputFlag flag, JumpDirection direction) {
    return flag == AnyJump ? static_cast<InputFlag>(ToIndex(JumpVertical) + ToIndex(direction)) : flag;
}

}  // namespace

bool InputFlags::Set(InputKind newKind, JumpDirection direction) {
    // A larger value would index past the table. ByJumpDirection that arrives here unresolved is
    // therefore stored as Other and alerts nobody.
    kind = newKind <= InputKind::Other ? newKind : InputKind::Other;
    const InputKindRow& row = kInputKinds[ToIndex(kind)];
    // The assignment drops the previous kind's flags, so it must come before the second flag is
    // added. For the three jump kinds the direction argument alone decides the flag, as their rows
    // are equal.
    flags = Resolve(row.first, direction);
    if (row.second) flags.Set(Resolve(*row.second, direction));
    return row.alertsCpu;
}

bool InputFlags::Test(InputFlag flag) const {
    // Set never stores AnyJump itself, so a test of its own bit would fail even during a jump.
    return flag == AnyJump ? flags.TestAny(JumpVertical, JumpForward, JumpBack) : flags.Test(flag);
}

bool InputFlags::IsThrowOrEscape() const {
    // By the table this holds for kinds 9, 10 and 39 to 42.
    return flags.TestAny(Throw, DirectedThrow, AirThrow, DirectedAirThrow, ThrowEscape, AirThrowEscape);
}
