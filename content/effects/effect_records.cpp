// The common effects. Their acts (art/) hold the motion and the fades; a record says how one is bound and when it ends.
#include "act/act_ids.h"
#include "base/math.h"
#include "content/effects/record_acts.h"
#include "effect/effect_content.h"
#include "fighter/fighter_flags.h"
#include "fighter/fighter_records.h"

namespace {

namespace act = content::record_act;
using enum EffectFlag;

// Plays its act once, where it was made.
EffectData Once(int act, auto... flags) {
    // The extra flags come on top of the two that every such record has. As the effect ends with
    // its act, the act must not loop; the looping kSpeedLines goes through OnBody instead.
    return {.act = act, .flags = {EndsWithAct, PassesGround, flags...}};
}

// It works on its own copy and returns it, with the same scale on both axes so that the picture
// keeps its proportions.
EffectData Scaled(EffectData data, float scale) {
    data.scaleX = data.scaleY = {scale};
    return data;
}

// Loops on the fighter until its kind ends it.
EffectData OnBody(int act, EffectKind kind, int param) {
    // The effect appears over 8 frames instead of all at once, since it may start in the middle of
    // any movement.
    constexpr int kFadeInFrames = 8;
    // There is no EndsWithAct: the act loops, and `kind` together with `param` decides when the
    // effect is over.
    return {.kind = kind,
            .param = param,
            .colourFrom = 0x00FFFFFF,
            .fadeFrames = kFadeInFrames,
            .act = act,
            .flags = {Attached, PassesGround}};
}

// Here `param` is the index of a timer and in WhileColoured that of a colour; the kind says how to
// read it, so the two have to be set together.
EffectData WhileTimerRuns(int act, FighterTimer timer) {
    return OnBody(act, EffectKind::TimedSingle, ToIndex(timer));
}

EffectData WhileColoured(int act, StatusColour colour) {
    return OnBody(act, EffectKind::Status, ToIndex(colour));
}

// Its handler governs how long it stays, so it has neither EndsWithAct nor a kind.
EffectData Resident(int act) {
    return {.handler = EffectHandler::Resident, .act = act, .flags = {PassesGround}};
}

EffectData OnScreen(int act) {
    // A flash that fills the screen must not move with the fighters or be mirrored with the one
    // who caused it.
    return Once(act, ScreenFixed, FacesRight, FixedStep);
}

// What the keys of the fighters' acts fire.
void AddMoveEffects(EffectTable& table) {
    table[EffectId::kSuperFlash] = Once(EffectAct::kSuperFlash, FixedStep);
    table[EffectId::kGlint] = Once(act::kGlint, FixedStep);
    table[EffectId::kDashDust] = Once(act::kDashDust);
    // Set after the line above, because that assignment replaces the whole record and would wipe
    // the kind.
    table[EffectId::kDashDust].kind = EffectKind::Drifts;  // still, unless a wing beat blows it away
    table[EffectId::kStepDust] = Once(act::kStepDust);
    table[EffectId::kBrakeDust] = Once(act::kBrakeDust);
    table[EffectId::kGroundShock] = Once(act::kGroundShock, CharaColour1);
    table[EffectId::kAirRing] = Once(act::kAirRing);
    table[EffectId::kMuzzleFlash] = Once(act::kMuzzleFlash, CharaColour1);
    // Attached keeps the glow on the fighter while it charges; the burst and the flash around it
    // stay where they were made.
    table[EffectId::kChargeGlow] = Once(act::kChargeGlow, CharaColour2, Attached);
    table[EffectId::kSpecialFlash] = Once(act::kSpecialFlash, CharaColour2);
    table[EffectId::kEnergyBurst] = Once(act::kEnergyBurst, CharaColour1);
    table[EffectId::kExplosion] = Once(act::kExplosion);
    table[EffectId::kLightPillar] = Once(act::kLightPillar, CharaColour1);
    table[EffectId::kSmokePuff] = Once(act::kSmokePuff);
    // The act loops, so the effect is tied to the action that started it.
    table[EffectId::kSpeedLines] = OnBody(act::kSpeedLines, EffectKind::BoundToAction, 0);
    table[EffectId::kHeavyImpact] = Once(act::kHeavyImpact, FixedStep);
    table[EffectId::kGroundCrash] = Once(act::kGroundCrash);
    table[EffectId::kGuardCounter] = Once(act::kGuardCounter, FixedStep);
    table[EffectId::kAwakening] = Once(act::kAwakening, CharaColour2);
    table[EffectId::kThrowMark] = Once(EffectAct::kThrowMark, Attached, FixedStep);

    // This is the id that the act of kSuperFlash fires. It names no act, since its kind does the
    // work; the two coloured flashes have the records below.
    table[EffectId::kGroupFlash] = {.kind = EffectKind::GroupFlash, .flags = {EndsWithAct, ScreenFixed}};
    table[EffectId::kGroupFlashWarm] = OnScreen(act::kGroupFlashWarm);
    table[EffectId::kGroupFlashCold] = OnScreen(act::kGroupFlashCold);
}

// What the rules of the fight show.
void AddRuleEffects(EffectTable& table) {
    table[EffectId::kThrowEscape] = Once(act::kThrowEscape, FixedStep);
    table[EffectId::kPowerRelease] = Once(act::kPowerRelease, FixedStep);
    // OwnerBank makes the act id count in the bank of the owner, where the BodyAct ids belong, and
    // not in the bank of the effects.
    table[EffectId::kPowerReleaseBlast] = Once(BodyAct::kPowerReleaseBlast, OwnerBank, FixedStep);
    table[EffectId::kLandingDust] = Once(act::kGroundCrash);
    table[EffectId::kKnockdownDust] = Once(act::kKnockdownDust);
    table[EffectId::kWallImpact] = Once(act::kWallImpact);
    table[EffectId::kAbsorb] = Once(act::kAbsorb, FixedStep);
    table[EffectId::kPunishSpark] = Once(EffectAct::kWideBurstA, FixedStep);

    constexpr std::array kSparkScales{0.55f, 0.8f, 1.1f};
    for (int i = 0; i < std::ssize(kSparkScales); ++i) {
        // The scales take consecutive ids from kDirectionalSpark on, weakest first, so a fourth
        // one would also need the id after these three.
        table[EffectId::kDirectionalSpark + i] = Scaled(Once(act::kDirectionalSpark, FixedStep), kSparkScales[i]);
    }
    // The three jumps also sit on consecutive ids, in the order neutral, forward, back, and
    // whoever adds an offset to kJumpDust relies on that order.
    table[EffectId::kJumpDust] = Once(act::kJumpDust);
    table[EffectId::kJumpDust + 1] = Once(act::kJumpDustForward);
    table[EffectId::kJumpDust + 2] = Once(act::kJumpDustBack);
}

void AddLastingEffects(EffectTable& table) {
    table[EffectId::kResidentWarm] = Resident(act::kResidentWarm);
    table[EffectId::kResidentCold] = Resident(act::kResidentCold);
    // Both auras watch the same timer and differ only in their act.
    table[EffectId::kPowerUpAuraWarm] = WhileTimerRuns(act::kAuraWarm, FighterTimer::PowerUp);
    table[EffectId::kPowerUpAuraCold] = WhileTimerRuns(act::kAuraCold, FighterTimer::PowerUp);
    table[EffectId::kPoison] = WhileTimerRuns(act::kPoisoned, FighterTimer::Poison);
    table[EffectId::kStatusBurning] = WhileColoured(act::kBurning, StatusColour::Burning);
    table[EffectId::kStatusFrozen] = WhileColoured(act::kFrozen, StatusColour::Frozen);
    table[EffectId::kStatusShocked] = WhileColoured(act::kShocked, StatusColour::Shocked);
}

EffectTable BuildEffectTable() {
    // The braces set every record to its defaults, so ids that no function fills are still
    // defined. The three functions write separate ids, and their order does not matter.
    EffectTable table{};
    AddMoveEffects(table);
    AddRuleEffects(table);
    AddLastingEffects(table);
    return table;
}

}  // namespace

const EffectTable& GetEffectTable() {
    // Built on the first call and kept until the program ends, so the reference stays valid, and
    // the table cannot change afterwards.
    static const EffectTable table = BuildEffectTable();
    return table;
}
