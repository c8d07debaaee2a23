#include "control/ai_reflexes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "act/direction.h"
#include "base/math.h"
#include "base/random.h"
#include "battle/battle.h"
#include "control/ai_queries.h"
#include "control/ai_states.h"
#include "control/ai_temperament.h"
#include "fighter/fighter.h"
#include "status/game_status.h"

namespace {

constexpr int kPowerUpHoldFrames = 30;
constexpr int kReflectHoldFrames = 30;
constexpr int kCounterHoldFrames = 50;
constexpr int kActCounterCooldown = 100;

// Halcyre's set-ups, which leave it open.
constexpr std::array kCounteredActs{512, 513};
constexpr int kFusewickCounterCommand = 12;

// Out of 32,768: a fixed direction rather than straight at the opponent, and then no dive.
constexpr int kFixedDirectionOdds = 13435;
constexpr int kNoDiveOdds = 22937;

// A chance in percent that grows with the level up to a cap.
struct LevelChance {
    int perLevel;
    int cap;

    bool Roll(int level) const { return AiChance(std::min((level + 1) * perLevel, cap)); }
};

constexpr LevelChance kAirRecoveryChance{15, 90};
constexpr LevelChance kQuickRecoveryChance{8, 56};

// A chance that grows with the stage and above the middle difficulty, and is scaled by a gauge. The act counter drops
// the fraction of a percent; the projectile answer keeps it, so that 4.5 % succeeds on five rolls of a hundred.
enum class Fraction : std::uint8_t { Dropped, Kept };

struct CounterChance {
    int perStepAboveMiddle;
    int perDifficulty;  // added above the middle difficulty, counted from 0
    int tenthsAtFullGauge;
    Fraction fraction;

    bool Roll(int gauge) const {
        constexpr int kTenths = 10;
        constexpr int kGaugeScale = kBgGaugeFull;  // the stock gauge too is read against this scale
        // Undivided, so that a kept fraction is the whole of it, however small.
        const int tenthsOfPercentTimesScale =
            AiAlertness(perStepAboveMiddle, perDifficulty) * tenthsAtFullGauge * gauge;
        constexpr int kScale = kTenths * kGaugeScale;
        if (fraction == Fraction::Dropped) return AiChance(tenthsOfPercentTimesScale / kScale);
        return AiChanceOf(tenthsOfPercentTimesScale, kScale);
    }
};

constexpr CounterChance kActCounterChance{12, 0, 8, Fraction::Dropped};
constexpr CounterChance kGroundProjectileChance{7, 0, 9, Fraction::Kept};
// A strong CPU is quicker still to dash through a shot fired from the air.
constexpr CounterChance kAirProjectileChance{7, 10, 9, Fraction::Kept};

// The chance in each frame of a last-ditch move: none above half life, and most when the clock runs out.
int Desperation(const AiContext& context) {
    constexpr int kLastCounts = 10;
    constexpr int kLateCounts = 30;
    const int timeCount = GetRoundTimeCount();
    int timeFactor = timeCount <= kLateCounts ? 2 : 1;
    if (IsBetween(timeCount, 0, kLastCounts)) timeFactor = 4;

    const CFighter& self = context.self;
    const int level = context.ai.level;
    constexpr int kBaseBelowQuarter = 8;
    constexpr int kBaseBelowHalf = 2;
    if (4 * self.life < self.maxLife) return timeFactor * (kBaseBelowQuarter + level);
    return 2 * self.life < self.maxLife ? timeFactor * (kBaseBelowHalf + level / 2) : 0;
}

void RequestAndHold(AiController& ai, CommonCommand command, int frames) {
    ai.request = AiRequest::Common(command);
    AiResetCommand(ai);
    TimerBlockSet(ai.timers, AiTimer::Reaction, frames);
}

// Empties the cursor, so that the state started next runs without a dispatch and the routine ends after it. The
// phase stays: an idle CPU goes on to its next situation as soon as its idle delay allows, even mid-reflex.
void TakeOverRoutine(AiContext& context) {
    // Released first: a stick bit that the cut-short state left held would mix into the reflex's own direction.
    AiRelease(context);
    context.cursor = {};
}

bool IsFreeToCounter(const AiContext& context) {
    const CFighter& self = context.self;
    return !self.TestFlag(StateFlag::Busy) && self.IsNotOverheated() && self.gauge.overheatTime <= 0;
}

bool TryPowerUp(AiContext& context) {
    const CFighter& self = context.self;
    const bool isReady =
        !self.TestFlag(StateFlag::Busy) && !self.IsPoweredUp() && self.GetPowerGauge() == kPowerGaugeFull;
    if (AiIsBoss(context) || IsRoundCall() || !isReady || !AiChance(Desperation(context))) return false;
    RequestAndHold(context.ai, CommonCommand::PowerUp, kPowerUpHoldFrames);
    return true;
}

bool PressToRecover(AiController& ai, AiPadBit button) {
    ai.output.Clear();
    ai.output.Set(button);
    AiResetCommand(ai);
    return true;
}

bool TryAirRecovery(AiContext& context) {
    AiController& ai = context.ai;
    const BlowState& blow = context.self.body->blow;
    if (!BlowIsActive(blow) || blow.time > 0 || std::exchange(ai.reactionFlags.aRecoveryTried, true)) return false;
    ai.output.Clear();
    return kAirRecoveryChance.Roll(ai.level) && PressToRecover(ai, AiPadBit::A);
}

bool TryQuickRecovery(AiContext& context) {
    AiController& ai = context.ai;
    if (!BlowIsActive(context.self.body->blow) || std::exchange(ai.reactionFlags.dRecoveryTried, true)) return false;
    return kQuickRecoveryChance.Roll(ai.level) && PressToRecover(ai, AiPadBit::D);
}

bool TryReflect(AiContext& context) {
    AiController& ai = context.ai;
    const CFighter& self = context.self;
    if (!self.CurrentAction().IsGuardReaction() || std::exchange(ai.reactionFlags.guardCancelTried, true)) return false;
    constexpr int kBase = 8;
    constexpr int kPerDifficulty = 5;
    constexpr int kPerLevel = 2;
    const int groundChance = kBase + CGameStatus::GetDifficulty() * kPerDifficulty + ai.level * kPerLevel;
    const int chance = self.IsAirborne() ? 2 * groundChance : groundChance;
    if (!AiChance(chance * self.GetBgGauge() / kBgGaugeFull)) return false;
    RequestAndHold(ai, self.IsAirborne() ? CommonCommand::AirTalisReflect : CommonCommand::TalisReflect,
                   kReflectHoldFrames);
    return true;
}

// Shares its one try with the reflect, which comes first.
bool TryTalisCounter(AiContext& context) {
    const CFighter& self = context.self;
    const bool isReady = self.CurrentAction().IsGuardReaction() && !self.TestFlag(StateFlag::NoTalisAction) &&
                         !self.timers.IsRunning(FighterTimer::CounterCooldown);
    if (!isReady || context.ai.reactionFlags.guardCancelTried) return false;
    if (!AiChance(Desperation(context) * (AiIsBoss(context) ? 2 : 1))) return false;
    RequestAndHold(context.ai, self.IsAirborne() ? CommonCommand::AirTalisCounter : CommonCommand::TalisCounter,
                   kCounterHoldFrames);
    return true;
}

void CounterSetUp(AiContext& context) {
    const bool isFusewick = context.ai.chara == Chara::kFusewick;
    if (context.ai.chara == Chara::kMothlin || (isFusewick && context.self.IsAirborne())) {
        AiDMove(context, AiPadBit::UpForward, true);
    } else if (isFusewick) {
        AiPerformCharaCommand(context, kFusewickCounterCommand);
    } else {
        AiButtonMove(context, AiCommand::C);
    }
}

bool TryActCounter(AiContext& context) {
    if (AiIsBoss(context)) return false;
    if (context.ai.cooldown > 0) {
        --context.ai.cooldown;
        return false;
    }
    const CFighter& opponent = context.opponent;
    const bool isOpen =
        opponent.character == Chara::kHalcyre && std::ranges::count(kCounteredActs, opponent.body->act) != 0;
    if (!isOpen || !IsFreeToCounter(context)) return false;
    if (!kActCounterChance.Roll(context.self.gauge.stock)) return false;
    TakeOverRoutine(context);
    context.ai.cooldown = kActCounterCooldown;
    CounterSetUp(context);
    return true;
}

bool HoldForReaction(AiContext& context) {
    AiController& ai = context.ai;
    if (context.self.mode.Test(ModeFlag::DamageStance)) {
        if (context.self.IsInReaction()) ai.reactionFlags.inReaction = true;
        return true;
    }
    if (std::exchange(ai.reactionFlags.inReaction, false)) ai.requestFlags.reactionEnded = true;
    return false;
}

AiPadBit PickDashDirection(const AiContext& context) {
    if (Rand() < kFixedDirectionOdds) {
        if (context.opponent.IsAirborne()) return AiPadBit::UpForward;
        return context.self.IsAirborne() && Rand() > kNoDiveOdds ? AiPadBit::DownForward : AiPadBit::Forward;
    }
    constexpr std::array kClockwise{AiPadBit::Up,   AiPadBit::UpForward, AiPadBit::Forward, AiPadBit::DownForward,
                                    AiPadBit::Down, AiPadBit::DownBack,  AiPadBit::Back,    AiPadBit::UpBack};
    const CTcb& body = *context.self.body;
    const CTcb& target = *context.opponent.body;
    return kClockwise[GetDirection8Even(body.Forward(target.x - body.x), target.y - body.y)];
}

// A talis dash passes through projectiles. The dash's id and those of the dash attacks are read whatever the
// category of the current action, so that the escapes and low hits that share them hold the answer back too.
bool TryProjectileAnswer(AiContext& context) {
    const CFighter& self = context.self;
    const Action action = self.CurrentAction();
    const bool isDashing = self.inputFlags.Test(InputFlag::TalisDash) ||
                           action.IdIsBetween(BasicAction::TalisDash, BasicAction::TalisDash) ||
                           action.IdIsBetween(AttackAction::DashLight, AttackAction::DashHeavy);
    const bool isReady = !AiIsBoss(context) && IsFreeToCounter(context) && !isDashing && context.ai.cooldown == 0;
    if (!(IsRoundCall() || IsRoundFight()) || !isReady || !AiOpponentProjectileLive(context)) return false;
    const CounterChance& chance = context.opponent.IsAirborne() ? kAirProjectileChance : kGroundProjectileChance;
    if (!chance.Roll(self.GetBgGauge())) return false;
    TakeOverRoutine(context);
    AiDMove(context, PickDashDirection(context), false);
    return true;
}

}  // namespace

bool AiRunReflexes(AiContext& context) {
    return TryPowerUp(context) || TryAirRecovery(context) || TryQuickRecovery(context) || TryReflect(context) ||
           TryTalisCounter(context) || TryActCounter(context) || HoldForReaction(context) ||
           TryProjectileAnswer(context);
}
