// A fighter's life: damage is booked as it happens and taken off once a frame.
#include <algorithm>

#include "act/voice_content.h"
#include "base/math.h"
#include "battle/battle.h"
#include "fighter/chara_tables.h"
#include "fighter/fighter.h"
#include "fighter/game_param.h"
#include "fighter/hooks/projectile_zone.h"
#include "status/game_status.h"

namespace {

// Books damage as it happens and settles it once a frame. AddPendingDamage adds each blow to
// pendingDamage; UpdateLife then takes poison, projectile zones and the booked sum off life, feeds
// the final boss, and lets SettleLife decide on the knock-out before the wounded voices are
// chosen. The KnockedOut mode is changed in SettleLife alone, so between a deadly blow and the
// next UpdateLife only IsKnockedOut, which also counts the booked damage, tells that the fighter
// is beaten.
constexpr int kPoisonInterval = FramesToTicks(30);
constexpr int kWoundedPercent = 60;
constexpr int kNearDeathPercent = 20;
constexpr float kBossLifePerDifficulty = 0.8f;
constexpr int kBossStockPerFrame = 5;

// Poison never knocks out.
void SufferPoison(CFighter& fighter) {
    // Poison bites whenever the timer crosses a multiple of the interval: started at three
    // intervals it bites three times, at the first step down and on leaving two and one. A stopped
    // timer gives zero on both sides and costs nothing.
    const int before = TimerBlockCountDown(fighter.timers, FighterTimer::Poison, TimerPace::Own);
    if (before / kPoisonInterval == fighter.timers[FighterTimer::Poison] / kPoisonInterval) return;

    const int loss = GetGameParamInt(GameParamAfter(GameParamId::PoisonDamageLv1, fighter.poisonLevel - 1));
    // The floor is 0 for a beaten fighter, because a life of 1 would make SettleLife lift the
    // knock-out.
    fighter.life = std::max(fighter.life - loss, fighter.mode.Test(ModeFlag::KnockedOut) ? 0 : 1);
}

void FeedFinalBoss(CFighter& boss) {
    boss.FillPowerGauge();
    boss.ResetBgGauge();
    if (boss.mode.Test(ModeFlag::KnockedOut) || boss.timers.IsRunning(FighterTimer::Regeneration)) return;

    // This timer rests during a close-up, which also stops the feeding.
    TimerBlockSet(boss.timers, FighterTimer::Regeneration, 1);
    if (IsFinalStageDecider()) {
        const auto difficulty = static_cast<float>(CGameStatus::GetDifficulty());
        boss.life += std::max(1, ToInt(difficulty * kBossLifePerDifficulty));
    }
    boss.AddGaugeScaled(kBossStockPerFrame);
}

void KnockOut(CFighter& fighter) {
    const Action action = fighter.CurrentAction();
    if (action.IsPairReaction() && IsInKoFlagList(fighter.damage.reactionCharacter, action.id - kFirstPairReactionId)) {
        fighter.ClearFlag(StateFlag::FinishedBySuper);
    }
    fighter.mode.Set(ModeFlag::KnockedOut);
}

void SettleLife(CFighter& fighter) {
    // Life regained from any source ends the knock-out, so the boss's gain above can still save it
    // in the same frame.
    if (fighter.life > 0) {
        fighter.mode.Clear(ModeFlag::KnockedOut);
    } else if (!fighter.mode.Test(ModeFlag::KnockedOut)) {
        if (fighter.TestFlag(StateFlag::CannotBeKnockedOut)) {
            fighter.life = 1;
        } else {
            KnockOut(fighter);
        }
    }
    fighter.life = std::clamp(fighter.life, 0, fighter.maxLife);
    // The protection covers a single settlement and has to be set again for the next.
    fighter.ClearFlag(StateFlag::CannotBeKnockedOut);
}

void CryOutIfWounded(const CFighter& fighter, int lifeBefore) {
    const int now = GetLifePercent(fighter.life, fighter.maxLife);
    const int before = GetLifePercent(lifeBefore, fighter.maxLife);
    if (now <= 0) return;

    // One fall through both marks, say from 70 to 15, plays only the wounded voice.
    if (now <= kWoundedPercent && before > kWoundedPercent) {
        fighter.body->PlayEventVoice(EventVoice::kWounded);
    } else if (now <= kNearDeathPercent && before > kNearDeathPercent) {
        fighter.body->PlayEventVoice(EventVoice::kNearDeath);
    }
}

}  // namespace

int CFighter::UpdateLife() {
    const int lifeBefore = life;
    SufferPoison(*this);
    ClearFlag(StateFlag::ZoneHealing, StateFlag::ZoneCharging);
    CheckProjectileZones(*this);

    life -= pendingDamage;
    pendingDamage = 0;
    // During a reaction the bar is not given the new value here.
    if (!CurrentAction().IsReaction()) SetLifeBarValue(GetRoundRecord(side), life, false, false);
    if (character == Chara::kVortan) FeedFinalBoss(*this);

    SettleLife(*this);
    CryOutIfWounded(*this, lifeBefore);
    return lifeBefore - life;
}

void CFighter::AddPendingDamage(int amount, bool neverLethal, bool countsAsHit) {
    damage.AddTotal(amount);
    // Asking for the opponent's settled state leaves room for a double knock-out within one frame.
    if (GetMatchSetup().demo || IsRoundTimeUp() || Opponent().mode.Test(ModeFlag::KnockedOut)) return;

    pendingDamage += amount;
    // The cap is on the whole sum: with 100 life, 80 booked and 40 more, 99 is taken.
    if (neverLethal && life > 0) pendingDamage = std::min(pendingDamage, life - 1);
    if (countsAsHit) GetRoundRecord(OtherSide(side)).dealtDamage = true;
}

bool CFighter::IsKnockedOut() const {
    return mode.Test(ModeFlag::KnockedOut) || (!TestFlag(StateFlag::CannotBeKnockedOut) && pendingDamage >= life);
}
