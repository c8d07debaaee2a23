/*
 * Answers the yes-or-no questions that stand between a recognised command and its move: position,
 * current action, gauge, flags, cancel windows and live projectiles. The tests reach the fighter
 * through a CondContext, which Init must fill first because its pointers are used without a check.
 * CheckCommandCondition settles single conditions in its switch and hands the rest to
 * CheckFamilyCondition, which decides by table or by number. IsCommandStateAllowed looks at which
 * condition a command has, not at whether it holds, so the two answers are separate. The pursuit,
 * wall kick, hover and super tests also write state, so the order and number of calls matter.
 */
#include "control/command_conditions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "act/act_bank.h"
#include "act/tcb_pool.h"
#include "base/math.h"
#include "battle/battle.h"
#include "control/command_content.h"
#include "fighter/fighter.h"
#include "fighter/game_param.h"
#include "fighter/hooks/chara_hooks.h"
#include "hit/box_types.h"

namespace {

using Cond = CommandCondition;

// CanTalisDash holds at a dash count of 0 or 1 and fails from 2 on.
constexpr int kTalisDashesPerJump = 2;
constexpr int kPursuitWindowFrames = 2;
constexpr float kWallTolerance = 4.0F;
// The limit itself still counts as low: a height of 48 passes AirLowRising.
constexpr float kLowRisingHeight = 48.0F;
constexpr float kAnySpeedLimit = 262144.0F;
constexpr int kFirstContactFollowUpSpecial = 32;

// A condition that holds while one of a few specials is in its follow-up window.
struct FollowUp {
    Cond condition;
    std::uint32_t specials;  // bit n: special n
};

// Sets one bit for each number, so {0, 1} gives 3 and {9} gives 512. Numbers must lie in 0 to 31,
// because a wider shift of a 32-bit value is undefined and would stop the constant tables from
// compiling.
constexpr std::uint32_t Specials(std::initializer_list<int> numbers) {
    std::uint32_t mask = 0;
    for (const int number : numbers) {
        mask |= 1U << number;
    }
    return mask;
}

// A row here does two jobs: it defines when the condition holds, and through GrantsCancel it frees
// the command from needing another cancel window. The search takes the first match, so a second
// row for the same condition would have no effect. Different conditions may share specials.
constexpr auto kFollowUps = std::to_array<FollowUp>({
    {Cond::AfterSpecials0To1, Specials({0, 1})},
    {Cond::AfterSpecials8To17ByThree, Specials({8, 11, 14, 17})},
    {Cond::AfterSpecials18To25, Specials({18, 19, 20, 21, 22, 23, 24, 25})},
    {Cond::AfterSpecialTriples0And7And23, Specials({0, 1, 2, 7, 8, 9, 23, 24, 25})},
    {Cond::AfterSpecials6To7, Specials({6, 7})},
    {Cond::AfterSpecials6To7Alt, Specials({6, 7})},
    {Cond::AfterSpecials3To5, Specials({3, 4, 5})},
    {Cond::AfterSpecials3To5Alt, Specials({3, 4, 5})},
    {Cond::AfterSpecials12To14, Specials({12, 13, 14})},
    {Cond::AfterSpecials12To14Alt, Specials({12, 13, 14})},
    {Cond::AfterSpecial9, Specials({9})},
    {Cond::AfterSpecial10Or26, Specials({10, 26})},
    {Cond::AfterSpecials9To11, Specials({9, 10, 11})},
});

struct NumberRange {
    int first;
    int last;
};

// These are raw condition numbers. CheckFamilyCondition accepts them without looking at the
// fighter, so renumbering the enumeration would move this behaviour to other conditions. They do
// not grant a cancel.
constexpr auto kSpareConditionsThatHold = std::to_array<NumberRange>({{116, 122}, {132, 138}, {148, 154}});

const FollowUp* FindFollowUp(Cond condition) {
    // The result points into the constant table, so it stays valid for the whole run. Null means
    // that the condition is not of the follow-up family.
    const auto found = std::ranges::find(kFollowUps, condition, &FollowUp::condition);
    return found == kFollowUps.end() ? nullptr : &*found;
}

bool IsInFollowUpWindow(const CFighter& fighter, const FollowUp& followUp) {
    const int special = fighter.GetActionId() - kFirstSpecialId;
    // The checks stand before the shift because a shift by 32 or more is undefined; special 32 and
    // above therefore never match. With the mask for 8, 11, 14 and 17, special 14 finds its bit
    // set and special 15 does not.
    const bool isListed = fighter.CurrentAction().IsSpecial() && special < std::numeric_limits<std::uint32_t>::digits &&
                          (followUp.specials >> special & 1U) != 0;
    return isListed && fighter.TestFlag(StateFlag::FollowUpWindow);
}

// The conditions that come in numbered families.
bool CheckFamilyCondition(const CFighter& fighter, Cond condition) {
    if (const FollowUp* followUp = FindFollowUp(condition)) return IsInFollowUpWindow(fighter, *followUp);
    if (IsBetween(condition, Cond::AfterContactOfSpecial32, Cond::AfterContactOfSpecial47)) {
        // Turns the place within the family into a special number: the fourth condition, at offset
        // 3, means special 32 + 3 = 35. This needs the family's enumerators to stay consecutive.
        const int special = kFirstContactFollowUpSpecial + ToIndex(condition) - ToIndex(Cond::AfterContactOfSpecial32);
        // Unlike the follow-up table, this family also demands that the move has made contact, and
        // it identifies the special through the request and not through the action id.
        return fighter.TestFlag(StateFlag::FollowUpWindow) && fighter.body->HasHitContact() &&
               fighter.request.IsCurrentSpecial(special);
    }
    // A condition that belongs to no family and no spare range ends here as false.
    return std::ranges::any_of(kSpareConditionsThatHold, [number = ToIndex(condition)](NumberRange range) {
        return IsBetween(number, range.first, range.last);
    });
}

// Such a condition says by itself when its move may begin, so the move needs no other cancel window.
bool GrantsCancel(Cond condition) {
    // The contact family is not listed, so such a command must still pass the class, hook and
    // timer tests of IsCommandStateAllowed.
    return FindFollowUp(condition) != nullptr || condition == Cond::FreeOrCancellable ||
           condition == Cond::SimpleAndCancellable || condition == Cond::WallKick || condition == Cond::CancellingNever;
}

bool CanPowerUp(const CFighter& fighter) {
    const Action action = fighter.CurrentAction();
    const bool isFree = !action.IsAttack() && !action.IsReaction() &&
                        !action.IsBetween(BasicAction::DashPrepare, BasicAction::TalisDash) &&
                        !fighter.stateFlags.TestAny(StateFlag::HitBySuper, StateFlag::NoAttack);
    // The act test keeps the power-up from being accepted again while its own act is playing.
    return isFree && fighter.GetPowerGauge() >= kPowerGaugeFull && fighter.body->act != BodyAct::kPowerUp;
}

bool IsFreeOrCancellable(const CFighter& fighter) {
    const Action action = fighter.CurrentAction();
    const bool isCancellable = fighter.GetMoveButtonClass() == MoveClass::Levelled ||
                               action.IsBetween(AttackAction::Heavy, AttackAction::AirHeavy) ||
                               action.IsBetween(AttackAction::AirHeavyCommand1, AttackAction::AirHeavyCommand3);
    // A basic action passes at once, whatever the window flag says. Any other action needs both a
    // cancellable kind and an open window, so a heavy attack before its window fails.
    return action.IsBasic() || (isCancellable && fighter.TestFlag(StateFlag::FollowUpWindow));
}

bool ShowsDownBox(const CTcb& body) {
    // Looks at the boxes of the body's present animation key, so the answer can change from key to
    // key. The body must have a key, and one active down box is enough.
    return std::ranges::any_of(body.key->jdgs, [&body](int index) {
        const ActJdg& box = CActMgr::GetJdg(body.GetBank(), index);
        return box.active && box.boxType == BoxType::HurtDown;
    });
}

// One pursuit for each knock-down. The short timer keeps the answer the same for every command that asks.
bool TakePursuit(CFighter& fighter) {
    CFighter& opponent = fighter.Opponent();
    // This test comes first so that asking about an opponent who cannot be hit while down uses up
    // nothing.
    if (!ShowsDownBox(*opponent.body)) return false;
    // The first successful call starts the timer and marks the opponent. Further calls while the
    // timer runs skip the mark and succeed too; once it has stopped, the mark makes them fail for
    // as long as it stays set.
    if (!fighter.timers.IsRunning(FighterTimer::PursuitWindow)) {
        if (opponent.TestFlag(StateFlag::PursuitTaken)) return false;
        TimerBlockSet(fighter.timers, FighterTimer::PursuitWindow, kPursuitWindowFrames);
    }
    opponent.SetFlag(StateFlag::PursuitTaken);
    return true;
}

bool TakeWallKick(CFighter& fighter) {
    if (!fighter.stateFlags.TestAll(StateFlag::FollowUpWindow, StateFlag::WallSticking) || fighter.body->y <= 0) {
        return false;
    }
    // Success ends the wall stick, so a second call right afterwards finds WallSticking cleared
    // and returns false. WallStickUsed then makes CanStickToWall refuse until that flag is
    // cleared.
    TimerBlockClear(fighter.timers, FighterTimer::WallStick);
    fighter.ClearFlag(StateFlag::WallSticking);
    fighter.SetFlag(StateFlag::WallStickUsed);
    return true;
}

bool CanStickToWall(const CFighter& fighter, ScreenEdge edge) {
    return fighter.IsInFront(fighter.GetWallMargin() + kWallTolerance, edge) &&
           !fighter.TestFlag(StateFlag::WallStickUsed);
}

bool CanHover(CFighter& fighter) {
    const auto hover = GetCharaHooks(fighter.character).hover;
    const bool isHighEnough = fighter.body->y >= GetGameParam(GameParamId::NoHoverY);
    // The hook is tested for null here, before the call below.
    if (!IsRoundFight() || fighter.TestFlag(StateFlag::HoverUsed) || !isHighEnough || hover == nullptr) return false;
    // The selector tells the hook which question to answer, so it must be written before the call.
    // It keeps this value afterwards.
    fighter.hookSelector = HoverQuery::CostPerFrame;
    // A hover that costs nothing is allowed even when overheated; any other cost needs a fighter
    // that is not overheated.
    return hover(fighter) == 0 || fighter.IsNotOverheated();
}

bool CanAirRecover(CFighter& fighter) {
    const BlowState& blow = fighter.body->blow;
    // UpdateWatchedAct stands last on purpose of order: it runs just when all the earlier tests
    // have passed, and moving it forward would run it in more cases.
    return BlowIsActive(blow) && BlowIsExpiredFlying(blow) &&
           !fighter.stateFlags.TestAny(StateFlag::HitBySuper, StateFlag::Pinned, StateFlag::NoRecovery) &&
           !fighter.UpdateWatchedAct();
}

bool CanPayForSuper(const CFighter& fighter) {
    // A powered-up fighter needs no stock; otherwise one full stock must be there. Nothing is
    // deducted here.
    if (!fighter.IsPoweredUp() && !fighter.HasGaugeStocks(1)) return false;
    // True records that the powered-up state pays, false that a stock does. On failure the record
    // keeps its earlier value.
    GetRoundRecord(fighter.side).resourceFlag = fighter.IsPoweredUp();
    return true;
}

// Effects that stay projectile objects have no definition and are not counted.
template <typename Predicate>
int CountProjectiles(int side, Predicate counts) {
    int count = 0;
    for (const CTcb& object : BattleTcbs()) {
        // Both sides' objects share one list, so the owner group is what separates them.
        if (object.kind != TcbKind::Projectile || !object.IsInGroup(TcbGroup::OwnedBy(side))) continue;
        const BulletData* data = GetBulletData(object.attackSource);
        if (data != nullptr && counts(object, *data)) ++count;
    }
    return count;
}

int CountProjectilesOfGroup(int side, int group) {
    // Effect-bank pieces are counted here, which CountLimitedProjectiles leaves out, so the two
    // totals for one group can differ.
    return CountProjectiles(side, [group](const CTcb&, const BulletData& data) { return data.group == group; });
}

// A limit leaves out the pieces that a projectile draws from the effect bank.
int CountLimitedProjectiles(int side, int group) {
    return CountProjectiles(side, [group](const CTcb& object, const BulletData& data) {
        return data.group == group && object.GetBank() != kEffectActBank;
    });
}

}  // namespace

// Stores the body pointer as it is now; if the fighter were given another body, Init would have to
// run again.
void CondContext::Init(CFighter& owner) {
    fighter = &owner;
    body = owner.body;
}

bool CommandsEnabled(const CondContext& context) {
    const CFighter& fighter = *context.fighter;
    // Hit stop on one side alone does not block commands, so a fighter can still enter them while
    // just one of the two is frozen.
    const bool bothInHitStop =
        fighter.mode.Test(ModeFlag::InHitStop) && fighter.Opponent().mode.Test(ModeFlag::InHitStop);
    return !fighter.mode.Test(ModeFlag::KnockedOut) && !bothInHitStop;
}

bool EvalInputCondition(const CondContext& context, InputCondition type) {
    using enum InputCondition;
    CFighter& fighter = *context.fighter;
    const CTcb& body = *context.body;
    const bool inAir = fighter.IsAirborne();
    switch (type) {
        case Always: return true;
        // The second test also rejects a fighter who is doing the Airborne action while IsAirborne
        // is already or still false.
        case Ground: return !inAir && !fighter.IsDoing(BasicAction::Airborne);
        case DashingForward:
        case DashingForwardAlt: return fighter.IsDoing(BasicAction::Run);
        case DashingBack: return fighter.IsDoing(BasicAction::BackStep);
        case AirDashingForward: return fighter.IsDoing(BasicAction::AirDashForward);
        case AirDashingBack: return fighter.IsDoing(BasicAction::AirDashBack);
        case Air: return inAir;
        // A vertical speed of 0 counts as rising here, while AirFalling needs a negative one, so
        // the two never hold together.
        case AirLowRising: return inAir && body.vy >= 0 && body.y <= kLowRisingHeight;
        case AirAnySpeed: return inAir && std::abs(body.vy) <= kAnySpeedLimit;
        case AirFalling: return inAir && body.vy < 0;
        case AirMoving: return inAir && body.vy != 0;
        case Downed: return fighter.IsDoing(ReactionAction::Down, ReactionAction::DownLong);
        // The using-enum above brings in an enumerator with the same name as the function, so the
        // leading colons are needed to reach the function.
        case InputCondition::CanAirRecover: return ::CanAirRecover(fighter);
        case GuardingOnGround: return fighter.IsDoing(ReactionAction::Guard, ReactionAction::CrouchGuard);
        case GuardingInAir: return fighter.IsDoing(ReactionAction::AirGuard);
        case Never: break;
    }
    return false;
}

bool EvalResourceCondition(const CondContext& context, ResourceCondition condition) {
    using enum ResourceCondition;
    const CFighter& fighter = *context.fighter;
    switch (condition) {
        case PoweredUp: return fighter.IsPoweredUp();
        // The levels are compared for equality, so a fighter at level 2 fails the test for level
        // 1.
        case PowerLevel1: return fighter.GetPowerLevel() == 1;
        case PowerLevel2: return fighter.GetPowerLevel() == 2;
        case PowerLevel3: return fighter.GetPowerLevel() == kMaxPowerLevel;
        case NotOverheated: return fighter.IsNotOverheated();
        case ThirdOfStock: return fighter.HasGauge(kThirdOfStock);
        case SuperPaidFor: return CanPayForSuper(fighter);
        // Values without a case ask for no resource and pass, the opposite of EvalInputCondition,
        // where an unknown value fails.
        default: return true;
    }
}

// A pursuit or wall kick is used up as soon as its test succeeds, even if the caller then rejects
// the command for another reason.
bool CheckCommandCondition(const CondContext& context, CommandCondition condition) {
    CFighter& fighter = *context.fighter;
    // Holds when none of the given flags is set; one set flag is enough to make it false.
    const auto lacks = [&fighter](auto... flags) { return !fighter.stateFlags.TestAny(flags...); };
    // The two air moves borrow their least height from the frame counts that keep them apart.
    const auto isAbove = [&context](GameParamId height) { return context.body->y >= GetGameParam(height); };
    switch (condition) {
        case Cond::None:
        case Cond::Always: return true;
        case Cond::CanAirJump:
            return lacks(StateFlag::DoubleJumpUsed) && isAbove(GameParamId::FramesNoDoubleJumpAfterAirDash);
        case Cond::CanAirDash:
            return lacks(StateFlag::AirDashUsed) && isAbove(GameParamId::FramesNoAirDashAfterDoubleJump);
        case Cond::CanRecover:
            // Being pinned forbids recovery in every case. An open ground recovery window
            // overrides NoRecovery, but not Pinned.
            return lacks(StateFlag::Pinned) &&
                   (fighter.TestFlag(StateFlag::GroundRecoveryWindow) || lacks(StateFlag::NoRecovery));
        case Cond::CanRecoverFreely: return lacks(StateFlag::Pinned, StateFlag::NoRecovery, StateFlag::NoWallRecovery);
        case Cond::CanTalisDash:
            return lacks(StateFlag::NoSelection, StateFlag::NoTalisAction) &&
                   fighter.talisDashCount < kTalisDashesPerJump;
        case Cond::CanPowerUp: return CanPowerUp(fighter);
        case Cond::AirSpecial0Unused: return lacks(StateFlag::AirMoveUsedA);
        case Cond::AirSpecial1Unused: return lacks(StateFlag::AirMoveUsedB);
        case Cond::AirSpecial2Unused: return lacks(StateFlag::AirMoveUsedC);
        case Cond::FreeOrCancellable: return IsFreeOrCancellable(fighter);
        case Cond::SimpleCommands: return fighter.chainRoute.simpleMode;
        case Cond::SimpleAndCancellable: return fighter.chainRoute.simpleMode && IsFreeOrCancellable(fighter);
        case Cond::OpponentDown: return TakePursuit(fighter);
        case Cond::WallKick: return TakeWallKick(fighter);
        case Cond::Stance0:
        case Cond::Stance1:
        // Stance1 lies at offset 1 and so holds when hookStance is 1; the three enumerators must
        // stay in sequence.
        case Cond::Stance2: return fighter.hookStance == ToIndex(condition) - ToIndex(Cond::Stance0);
        case Cond::AtWallInFront: return CanStickToWall(fighter, ScreenEdge::Ahead);
        case Cond::AtWallBehind: return CanStickToWall(fighter, ScreenEdge::Behind);
        case Cond::CanHover: return CanHover(fighter);
        case Cond::ResidentProjectileLive: return fighter.mode.Test(ModeFlag::ResidentProjectile);
        case Cond::NoResidentProjectile: return !fighter.mode.Test(ModeFlag::ResidentProjectile);
        case Cond::CompanionIdle: {
            CTcb* companion = fighter.slotObjects[SlotObject::kCompanion];
            // An empty companion slot gives false, and the null test must come before the call
            // that dereferences the pointer.
            return companion != nullptr && IsCompanionIdle(*companion);
        }
        case Cond::CounterCharged: return fighter.counterCharge > 0;
        default: return CheckFamilyCondition(fighter, condition);
    }
}

bool IsCommandStateAllowed(const CondContext& context, const CommandRecord& record) {
    CFighter& fighter = *context.fighter;
    // This comes before the class test, so these conditions can cancel even a super, provided that
    // the condition itself holds.
    if (GrantsCancel(record.condition)) return true;
    // From the Super class upward neither the character hook nor the super cancel timer is
    // consulted.
    if (fighter.GetMoveButtonClass() >= MoveClass::Super) return false;

    const auto allowsCancel = GetCharaHooks(fighter.character).allowsCancel;
    // The hook can add cancels for common attacks, but its refusal is not final: the super cancel
    // below may still allow the command.
    if (fighter.CurrentAction().IsCommonAttack() && allowsCancel != nullptr && allowsCancel(fighter)) return true;
    return record.HasAnyFlag(CommandFlag::kSuperCancel) && fighter.timers.IsRunning(FighterTimer::SuperCancel);
}

const ProjectileLimit* FindProjectileLimit(int chara, int limitGroup) {
    const auto& limits = GetCharaCommandData(chara).projectileLimits;
    // The size check covers both ends, so a negative index or one past the array gives null.
    return limitGroup >= 0 && limitGroup < std::ssize(limits) ? &limits[limitGroup] : nullptr;
}

bool CanFireBullet(const CondContext& context, int limitGroup) {
    const int side = context.fighter->side;
    const ProjectileLimit* limit = FindProjectileLimit(context.fighter->character, limitGroup);
    // A group number without a limit entry refuses the shot, whereas an entry in Unlimited mode
    // allows it.
    if (limit == nullptr) return false;

    const int live = limit->group == ProjectileLimit::kNoGroup ? 0 : CountLimitedProjectiles(side, limit->group);
    switch (limit->mode) {
        // With a count of 2, one live projectile passes and two fail. The test for zero lets the
        // first shot through even when the count is 0.
        case ProjectileLimitMode::FewerThan: return live == 0 || live < limit->count;
        case ProjectileLimitMode::AtLeast: return live >= limit->count;
        case ProjectileLimitMode::FirstWithoutSecond:
            // This mode ignores the limit's own group and count and looks at groups 1 and 2
            // directly.
            return CountProjectilesOfGroup(side, 1) > 0 && CountProjectilesOfGroup(side, 2) == 0;
        case ProjectileLimitMode::Unlimited: break;
    }
    return true;
}

bool NoBlockingBullet(const CFighter& fighter) {
    const auto blocks = [](const CTcb&, const BulletData& data) {
        return data.flagsA.Test(BulletFlagA::BlocksOwnerActions);
    };
    // Projectiles without a definition are skipped by the count and therefore cannot block.
    return CountProjectiles(fighter.side, blocks) == 0;
}
