/*
 * Holds the tests that move selection makes before it accepts a command, and the reading of jump
 * directions and table entries. AimIfJump is the one function here that changes the fighter
 * itself. IsUnderAttack joins two dangers, an opponent attacking nearby and a projectile of the
 * other side with a threatening box.
 */
#include "fighter/moves/move_choice.h"

#include <algorithm>
#include <array>

#include "act/act_bank.h"
#include "act/tcb_pool.h"
#include "base/math.h"
#include "battle/battle.h"

namespace {

// Compared with the horizontal distance only; exactly 192 still counts as near.
constexpr int kThreatDistance = 192;
constexpr std::array kHarmlessSuperActs{608, 609, 624, 625};  // of Chara::kGlacienne
constexpr int kThreateningCharaBoxes = 16;

// An inactive box never threatens. Of the character's own attack types only the first 16, offsets
// 0 to 15, count.
bool IsThreateningBox(const ActJdg& box) {
    const BoxType type = box.boxType;
    return box.active &&
           (type == BoxType::Push || IsBetween(type, BoxType::FixedAttack, BoxType::HeavyAttack) ||
            (type >= BoxType::FirstCharaAttack && type < BoxType::FirstCharaAttack + kThreateningCharaBoxes));
}

bool IsThreateningProjectile(const CTcb& object, int side) {
    // The group test leaves out the fighter's own projectiles. One threatening box in the current
    // key is enough.
    return object.kind == TcbKind::Projectile && object.IsInGroup(TcbGroup::OwnedBy(side)) &&
           std::ranges::any_of(object.key->jdgs,
                               [&](int index) { return IsThreateningBox(CActMgr::GetJdg(object.bank, index)); });
}

}  // namespace

bool Outranks(const CFighter& fighter, const CommandEntry& command, const MoveChoice& choice) {
    return command.recognised && GetCommandPad(fighter.side).CompareMatches(&command.match, choice.match, true);
}

void AimIfJump(CFighter& fighter, Action action) {
    if (!action.IsAnyOf(BasicAction::JumpPrepare, BasicAction::TakeOff)) return;
    // Must come before the facing is read, because forward and back are meant relative to the
    // direction after the turn.
    TurnForNewMove(fighter);

    // While input is off the fighter is treated as facing right.
    const bool facingLeft = fighter.body->IsFacingLeft() && !fighter.TestFlag(StateFlag::InputOff);
    const bool right = fighter.commands.Holds(CheckCode::RightHeld);
    if (right || fighter.commands.Holds(CheckCode::LeftHeld)) {
        // Facing left with left held, right is false and facingLeft true; they differ, so the jump
        // goes forward. With both directions held, right wins.
        fighter.jumpDirection = right != facingLeft ? JumpDirection::Forward : JumpDirection::Back;
    } else {
        fighter.jumpDirection = JumpDirection::Vertical;
    }
}

Action MapAirAttackId(int entry) {
    switch (entry) {
        case kAirLightMark: return AttackAction::AirLight;
        case kAirMediumMark: return AttackAction::AirMedium;
        case kAirHeavyMark: return AttackAction::AirHeavy;
        // Any other entry is already an attack id. kNoMove would come out as attack 255, so
        // callers must sort it out first.
        default: return {ActionCategory::Attack, entry};
    }
}

AttackVariant GetThrowVariant(CommonCommand command) {
    // Everything from AirThrow up is Air, whatever its direction. On the ground a throw without a
    // direction counts as Forward.
    if (command >= CommonCommand::AirThrow) return AttackVariant::Air;
    return command == CommonCommand::ThrowBack ? AttackVariant::Back : AttackVariant::Forward;
}

bool IsBgCommand(CommonCommand command) {
    using enum CommonCommand;
    return command == C || command == CrouchC || command == LeverC || command == SecondLeverC ||
           IsBetween(command, AirLeverC1, AirLeverC3);
}

bool IsLowAttackId(int id) {
    return Action(ActionCategory::Attack, id).IsBetween(AttackAction::Light, AttackAction::AirLight);
}

bool IsFreeToMove(const CFighter& fighter) {
    return !fighter.TestFlag(StateFlag::Busy);
}

bool IsOpponentThreat(const CFighter& fighter) {
    const CFighter& opponent = fighter.Opponent();
    const bool harmless =
        opponent.mode.Test(ModeFlag::Feinting) ||
        (opponent.character == Chara::kGlacienne && std::ranges::count(kHarmlessSuperActs, opponent.body->act) > 0);
    // The distance matters only during an attack, and a feint is no threat however near.
    return !harmless && opponent.CurrentAction().IsAttack() && GetBattleState().distance.x <= kThreatDistance;
}

bool IsCancelAllowed(const CancelRow& row, CommonCommand jump) {
    if (jump == CommonCommand::AirJumpCancel) return row.doubleJump;
    return jump == CommonCommand::SuperJump ? row.highJump : row.jump;
}

bool CFighter::IsUnderAttack(bool projectilesOnly) const {
    if (!projectilesOnly && IsOpponentThreat(*this)) return true;
    for (const CTcb& object : BattleTcbs()) {
        if (IsThreateningProjectile(object, OtherSide(side))) return true;
    }
    return false;
}
