// What the basic actions and the common reactions are like, and the mode flags of each stance.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "base/math.h"
#include "fighter/fighter.h"
#include "fighter/states/action_states.h"

namespace {

// The action parameters: how the CPU opponent classes a posture.
enum Seen : uint8_t {
    // Converts implicitly to the number stored in the rows, so renumbering a value changes what
    // the tables hold. No row in these tables uses 3.
    kStanding = 0,
    kCrouching = 1,
    kInAir = 2,
    // Only TalisDash is classed this way; the air dashes count as kInAir and DashPrepare as
    // kStanding.
    kDashing = 4,
    kRolling = 5,
    kOffWall = 6,
    kRecovering = 7,
    kLaunched = 8,
    // Shared by the lying reactions, by Crumple and by the knock-out pair KnockOutFall and
    // RiseAfterLoss.
    kDown = 9,
    kGettingUp = 10,
};

// Built at compile time and indexed by action number. An index outside the table would stop the
// build, because a constant expression may not read or write past an array.
constexpr std::array<BasicActionAttr, kBasicActionCount> kBasicAttributes = [] {
    using namespace BasicTrait;
    using enum BasicAction;
    // Kept as a separate bit so that the combinations below with and without it stay distinct:
    // kFree is kGuarding plus this bit.
    constexpr uint16_t kUsual = 0x0010;  // carried by most actions; the rules give it no meaning
    // The combinations build on each other. kFree allows turning, moving, attacking and guarding;
    // kCommitted drops turning and guarding; kFreeButFacing gives guarding back but still not
    // turning.
    constexpr uint16_t kActs = kMayMove | kMayAttack;
    constexpr uint16_t kGuarding = kMayTurn | kActs | kMayGuard;
    constexpr uint16_t kFree = kGuarding | kUsual;
    constexpr uint16_t kCommitted = kActs | kUsual;
    constexpr uint16_t kFreeButFacing = kCommitted | kMayGuard;
    constexpr Footing kGround = Footing::Ground;
    constexpr Footing kAir = Footing::Air;
    constexpr InputKind kJump = InputKind::ByJumpDirection;

    // Actions that no call below names, such as Intro or WinPose, keep the default attributes from
    // this initialisation.
    std::array<BasicActionAttr, kBasicActionCount> table{};
    // Replaces the whole row, so fields left out of a call fall back to their defaults instead of
    // keeping an earlier value. Naming an action in two calls would let the later one win.
    const auto set = [&table](std::initializer_list<BasicAction> actions, const BasicActionAttr& attributes) {
        for (const BasicAction action : actions)
            table[ToIndex(action)] = attributes;
    };
    set({Stand}, {kFree, Stance::Stand, InputKind::Stand, kStanding, 0, 0, kGround});
    set({Crouch}, {kFree | kKeepPush, Stance::Crouch, InputKind::Crouch, kCrouching, 40, 6, kGround});
    set({CrouchDown, TurnCrouching}, {kFree, Stance::Crouch, InputKind::Crouch, kCrouching, 40, 6, kGround});
    set({StandUp, TurnStanding}, {kFree, Stance::Stand, InputKind::Stand, kStanding, 40, 6, kGround});
    set({Guard, GuardStart}, {kGuarding, Stance::StandGuard, InputKind::Stand, kStanding, 40, 6});
    set({CrouchGuard, CrouchGuardStart}, {kGuarding, Stance::CrouchGuard, InputKind::Crouch, kCrouching, 40, 6});
    set({GuardEnd}, {kGuarding, Stance::Stand, InputKind::Stand, kStanding, 40, 6});
    set({CrouchGuardEnd}, {kGuarding, Stance::Crouch, InputKind::Crouch, kCrouching, 40, 6});
    set({WalkForward}, {kFree | kKeepPush, Stance::Stand, InputKind::WalkForward, kStanding});
    set({WalkBack}, {kFree | kKeepPush, Stance::Stand, InputKind::WalkBack, kStanding});
    set({Run}, {kCommitted, Stance::Stand, InputKind::Run, kStanding});
    set({RunStop}, {kCommitted, Stance::Stand, InputKind::Stand, kStanding, 100, 15});
    set({BackStep}, {kUsual, Stance::Stand, InputKind::BackStep, kStanding});
    set({JumpPrepare}, {kUsual | kMayAttack, Stance::Crouch, InputKind::Crouch, kCrouching, 50, 0});
    set({Landing}, {kFreeButFacing, Stance::Crouch, InputKind::Landing, kCrouching});
    set({QuickRecovery}, {kMayGuard, Stance::Stand, InputKind::QuickRecovery, kRolling, 60, 6});
    set({WallRecovery}, {kMayGuard, Stance::Air, InputKind::WallRecovery, kOffWall});
    set({ThrowEscape}, {0, Stance::Stand, InputKind::ThrowEscape, kStanding});
    set({AirThrowEscape}, {0, Stance::Air, InputKind::AirThrowEscape, kInAir});
    set({TakeOff}, {kUsual | kMayAttack | kTurnOnEntry, Stance::Air, InputKind::TakeOff, kInAir, 0, 0, kAir});
    set({WallKick}, {kUsual, Stance::Air, kJump, kInAir, 0, 0, kAir});
    set({Airborne, AirTurn, AirGuardEnd}, {kFree, Stance::Air, kJump, kInAir});
    set({AirGuard}, {kFree, Stance::AirGuard, kJump, kInAir});
    // Both push traits on top of kFreeButFacing, so an air dash may move, attack and guard but not
    // turn.
    constexpr uint16_t kAirDash = kFreeButFacing | kNoPush | kKeepPush;
    set({AirDashForward}, {kAirDash, Stance::Air, InputKind::AirDashForward, kInAir, 0, 0, kAir});
    set({AirDashBack}, {kAirDash, Stance::Air, InputKind::AirDashBack, kInAir, 0, 0, kAir});
    set({DashPrepare}, {kCommitted | kNoPush, Stance::Stand, InputKind::Stand, kStanding, 0, 0, kGround});
    set({AirDashPrepare}, {kCommitted | kNoPush, Stance::Air, kJump, kInAir, 0, 0, kAir});
    set({TalisDash}, {kCommitted | kNoPush, Stance::Air, InputKind::TalisDash, kDashing});
    set({DashEnd}, {kFreeButFacing, Stance::Air, kJump, kInAir});
    set({DashSlide}, {kUsual, Stance::Crouch, InputKind::Landing, kCrouching, 100, 10, kGround});
    set({AfterPowerUp, AfterQuickRecovery, LandFromAct}, {kGuarding});
    set({AirRecovery}, {kMayGuard, Stance::Air, InputKind::AirRecovery, kRecovering});
    set({AfterGetUp}, {kCommitted, Stance::Stand, InputKind::AfterGetUp, kStanding});
    set({Hover}, {kMayAttack, Stance::Air, kJump, kInAir});
    set({WallStick}, {kMayGuard, Stance::Air, kJump, kInAir});
    return table;
}();

// Holds the ids below kFirstPairReactionId, with each row stored at the index equal to its id.
// GetCharaMoveInfo relies on that when it indexes without searching.
constexpr std::array<ReactionAttr, kFirstPairReactionId> kCommonReactions = [] {
    using namespace ReactionTrait;
    using enum ReactionAction;
    // The full set shared by guard hits and ordinary hits. BlowAway and Crumple spell out their
    // own flags because they leave out kFallsWhenBeaten.
    constexpr uint8_t kFlinch = kMirrorable | kReleasesFreeze | kFallsWhenBeaten | kBreakable;
    // Ids that have attributes but no state of their own.
    constexpr auto kSpareStanding = static_cast<ReactionAction>(28);
    constexpr auto kSpareAirborne = static_cast<ReactionAction>(29);
    // The cast gives number 33 a ReactionAction type so that it can go through the same setter as
    // the named reactions.
    constexpr auto kSpareNeutral = static_cast<ReactionAction>(33);

    std::array<ReactionAttr, kFirstPairReactionId> table{};
    // Gives each row its own id before the named ones are filled in. A reaction without a call
    // below therefore still reports the right id, with no flags and Stance::Unchanged.
    for (uint16_t id = 0; id < kFirstPairReactionId; ++id)
        table[id] = {id, 0, Stance::Unchanged, InputKind::Other};
    // Reactions that may happen on the ground or above it leave the footing at ByHeight; the guard
    // reactions and kSpareAirborne fix it.
    const auto set = [&table](std::initializer_list<ReactionAction> reactions, uint8_t flags, Stance stance,
                              InputKind kind, Seen seen, Footing footing = Footing::ByHeight) {
        for (const ReactionAction reaction : reactions) {
            // The id is written again because the assignment replaces the complete row. For
            // kSpareStanding, row 28 gets id 28.
            table[ToIndex(reaction)] = {static_cast<uint16_t>(reaction), flags, stance, kind, seen, footing};
        }
    };
    set({Guard}, kFlinch, Stance::StandGuardHit, InputKind::Stand, kStanding, Footing::Ground);
    set({CrouchGuard}, kFlinch, Stance::CrouchGuardHit, InputKind::Crouch, kCrouching, Footing::Ground);
    set({AirGuard}, kFlinch, Stance::AirGuardHit, InputKind::ByJumpDirection, kInAir, Footing::Air);
    set({ThrownForward, ThrownBack, Stagger}, 0, Stance::StandHit, InputKind::Stand, kStanding);
    set({ThrownInAir}, 0, Stance::AirHit, InputKind::ByJumpDirection, kInAir);
    set({Down, DownLong}, kBreakable, Stance::StandHit, InputKind::Down, kDown);
    set({GetUp, GetUpCrumpled}, kBreakable, Stance::StandHit, InputKind::GetUp, kGettingUp);
    set({KnockOutFall}, kMirrorable, Stance::KnockedOut, InputKind::Down, kDown);
    set({RiseAfterLoss}, 0, Stance::Beaten, InputKind::Down, kDown);
    set({HitHighLight, HitHighMedium, HitHighHeavy, HitLowLight, HitLowMedium, HitLowHeavy}, kFlinch, Stance::StandHit,
        InputKind::Stand, kStanding);
    set({HitCrouchingLight, HitCrouchingMedium, HitCrouchingHeavy}, kFlinch, Stance::CrouchHit, InputKind::Crouch,
        kCrouching);
    set({BlowAway}, kReleasesFreeze | kBreakable, Stance::AirHit, InputKind::Launched, kLaunched);
    set({Crumple}, kMirrorable | kReleasesFreeze | kBreakable, Stance::AirHit, InputKind::Down, kDown);
    set({kSpareStanding}, kMirrorable | kReleasesFreeze, Stance::StandHit, InputKind::Stand, kStanding);
    set({kSpareAirborne}, kReleasesFreeze, Stance::AirHit, InputKind::Launched, kLaunched, Footing::Air);
    set({kSpareNeutral}, 0, Stance::Stand, InputKind::Stand, kStanding);
    return table;
}();

// The flags that a stance owns. ApplyStanceFlags touches only these, so a flag added to a row of
// kStanceTable has no effect until it is listed here too.
constexpr std::array kStanceFlags{ModeFlag::GroundStance, ModeFlag::Crouching,    ModeFlag::AttackStance,
                                  ModeFlag::GuardStance,  ModeFlag::DamageStance, ModeFlag::SpecialStance};

// By Stance.
using StanceTable = std::array<ModeFlags, 20>;

// Rows follow the numeric values of Stance, so reordering that enum means reordering these. The
// first eighteen come in threes: standing, crouching, airborne. The airborne row lacks
// GroundStance, which leaves row 2 empty. Rows 12 to 14 repeat the flags of rows 9 to 11, and the
// last two rows stand alone.
constexpr StanceTable kStanceTable = [] {
    using enum ModeFlag;
    // clang-format off
    return StanceTable{{
        {GroundStance}, {GroundStance, Crouching}, {},
        {GroundStance, AttackStance}, {GroundStance, Crouching, AttackStance}, {AttackStance},
        {GroundStance, AttackStance, SpecialStance}, {GroundStance, Crouching, AttackStance, SpecialStance},
        {AttackStance, SpecialStance},
        {GroundStance, GuardStance}, {GroundStance, Crouching, GuardStance}, {GuardStance},
        {GroundStance, GuardStance}, {GroundStance, Crouching, GuardStance}, {GuardStance},
        {GroundStance, DamageStance}, {GroundStance, Crouching, DamageStance}, {DamageStance},
        {DamageStance}, {GroundStance, DamageStance},
    }};
    // clang-format on
}();

}  // namespace

// An id outside the table, negative ones included, yields default attributes, so callers always
// get a usable reference.
const BasicActionAttr& GetBasicActionAttr(int id) {
    // Static because a reference to it is returned and must outlive the call.
    static constexpr BasicActionAttr kUnknown;
    return id >= 0 && id < kBasicActionCount ? kBasicAttributes[id] : kUnknown;
}

// A character's own record takes precedence over the common one with the same id. Ids from
// kFirstPairReactionId up exist only in the characters' records, so without a match there they
// give the default attributes.
const ReactionAttr& GetCharaMoveInfo(int chara, int id) {
    static constexpr ReactionAttr kUnknown;
    // Other characters skip the search and use the common table directly.
    if (IsFighterChara(chara)) {
        const std::span<const ReactionAttr> own = GetCharaReactionRecords(chara);
        // Own records are searched by id, not indexed, so they may be sparse and in any order.
        // With duplicates the first one counts.
        const auto found = std::ranges::find(own, id, &ReactionAttr::id);
        if (found != own.end()) return *found;
    }
    // Checked after the search, because an id too large for this table may still be valid for the
    // character.
    return id >= 0 && id < kFirstPairReactionId ? kCommonReactions[id] : kUnknown;
}

// Brings the fighter's stance flags in line with one row of kStanceTable and leaves its other mode
// flags alone.
void ApplyStanceFlags(CFighter& fighter, Stance stance) {
    const auto index = static_cast<std::size_t>(stance);
    // A stance value past the twenty rows keeps the current flags. A negative value would become
    // huge in the cast and be caught here as well.
    if (index >= kStanceTable.size()) return;
    // Assigns each flag on or off instead of only setting it. Going from row 10 to row 0 keeps
    // GroundStance and clears Crouching and GuardStance.
    for (const ModeFlag flag : kStanceFlags)
        fighter.mode.Assign(flag, kStanceTable[index].Test(flag));
}
