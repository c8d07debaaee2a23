// How a fighter's state shows on its body: tints, flashes, status effects, and the history that its trail follows.
#include <algorithm>
#include <cstdlib>

#include "base/math.h"
#include "control/chara_param.h"
#include "effect/effect_ids.h"
#include "fighter/chara_tables.h"
#include "fighter/fighter.h"
#include "fighter/hooks/chara_hooks.h"
#include "hit/strike.h"

namespace {

// By StatusColour.
constexpr std::array<std::uint32_t, 5> kStatusColours{kOpaqueWhite, 0xFF50FF50, 0xFFFF7050, 0xFF9080FF, 0xFF60FFFF};
constexpr std::uint32_t kInputOffColour = 0xFF808080;

constexpr int kRedPowerUpGroup = 1;
constexpr std::uint32_t kRedPowerUpColour = 0xFFB00000;
constexpr std::uint32_t kGoldPowerUpColour = 0xFFAFAF00;

// The flash fades through a run of flash types as its timer runs out.
constexpr int kFlashFrames = 24;
// The steps 1 to 15 are added to this, giving types 38 down to 24. A fresh flash of 24 frames
// stays at 38 until fewer than 15 frames are left.
constexpr int kFirstFlashType = 23;
constexpr int kFlashSteps = 15;

// The blink swells and sinks through another run, around the middle of its timer.
constexpr int kFirstBlinkType = 39;
constexpr int kBlinkSteps = 11;
// With the half width of 24, the blink shows from 73 frames left down to 25 and is dark outside
// that span.
constexpr int kBlinkPeakFrame = 49;
constexpr int kBlinkHalfWidth = 24;
constexpr int kLongestBlink = 98;

// The elements that leave a mark, numbered like the characters' variants.
constexpr int kFireVariant = 2;
constexpr int kLightningVariant = 3;
constexpr int kIceVariant = 5;

struct StatusLook {
    int variant;
    StatusColour colour;
    int effect;
};

// A variant without a row here leaves no tint and no burst on the body, though the follow effect
// still starts.
constexpr auto kStatusLooks = std::to_array<StatusLook>({
    {kFireVariant, StatusColour::Burning, EffectId::kStatusBurning},
    {kLightningVariant, StatusColour::Shocked, EffectId::kStatusShocked},
    {kIceVariant, StatusColour::Frozen, EffectId::kStatusFrozen},
});

// ByCharacter takes the element from the opponent's variant. Kinds without a case of their own are
// used as variant numbers directly, so the values of StatusKind matter here.
int GetStatusVariant(const CFighter& fighter) {
    switch (fighter.damage.statusKind) {
        case StatusKind::ByCharacter: return GetCharaVariantIndex(fighter.opponentCharacter);
        case StatusKind::Burn: return kFireVariant;
        case StatusKind::Freeze: return kIceVariant;
        default: return ToIndex(fighter.damage.statusKind);
    }
}

void ShowPoison(CFighter& fighter) {
    // An elemental tint outranks poison. Poison shows only once that tint is gone, and its own
    // tint goes when the timer stops.
    if (fighter.statusColour != StatusColour::None && fighter.statusColour != StatusColour::Poisoned) return;
    fighter.statusColour = fighter.timers.IsRunning(FighterTimer::Poison) ? StatusColour::Poisoned : StatusColour::None;
}

int StepFlash(TimerBlock32& timers) {
    // The blink is counted here and not with the body timers, so it waits while a status tint
    // keeps this function from being called. It does run on beneath a flash, which hides it.
    TimerBlockCountDown(timers, FighterTimer::Blink, TimerPace::Own);
    if (timers.IsRunning(FighterTimer::Flash)) {
        return kFirstFlashType + std::min(TicksToFramesCeil(timers[FighterTimer::Flash]), kFlashSteps);
    }

    const int frames = TicksToFramesCeil(timers[FighterTimer::Blink]);
    if (frames > kLongestBlink) TimerBlockClear(timers, FighterTimer::Blink);
    // At 49 frames left the swell is 24, halved to 12 and capped at 11, which gives type 50. At 25
    // or 73 it is 0 and gives type 39; at 24 it is negative and nothing shows.
    const int swell = kBlinkHalfWidth - std::abs(frames - kBlinkPeakFrame);
    return swell >= 0 ? kFirstBlinkType + std::min((swell + 1) / 2, kBlinkSteps) : kNoFlash;
}

void KeepUpAura(CFighter& fighter) {
    if (!fighter.timers.IsRunning(FighterTimer::Aura)) {
        fighter.mode.Clear(ModeFlag::AuraActive);
    } else if (const auto upkeep = GetCharaHooks(fighter.character).upkeep) {
        upkeep(fighter);
    }
}

}  // namespace

void CFighter::UpdateBodyColour() {
    // Poison must settle the status colour first, since both the tint and the choice to flash
    // depend on it.
    ShowPoison(*this);
    body->SetColor(kStatusColours[ToIndex(statusColour)]);
    body->SetFlashByType(statusColour == StatusColour::None ? StepFlash(timers) : kNoFlash);
    if (mode.Test(ModeFlag::AuraActive)) KeepUpAura(*this);
    // Set last so that the grey replaces whichever tint was given above.
    if (TestFlag(StateFlag::InputOff)) body->SetColor(kInputOffColour);
}

void CFighter::StartFlash() {
    TimerBlockSet(timers, FighterTimer::Flash, kFlashFrames);
}

std::uint32_t CFighter::GetPowerUpColour() const {
    return GetCharaGroup(character) == kRedPowerUpGroup ? kRedPowerUpColour : kGoldPowerUpColour;
}

void CFighter::SetStatusEffect(StatusKind status, int reactionId) {
    damage.statusKind = status;
    ApplyStatusEffect(reactionId);
}

void CFighter::ApplyStatusEffect(int reactionId) {
    if (damage.statusKind == StatusKind::None || damage.statusKind == StatusKind::Plain) {
        ClearStatusEffect();
        return;
    }
    const Action reaction(ActionCategory::Reaction, reactionId);
    // A fighter in one of these reactions keeps the look it has; nothing is started or cleared.
    if (reaction.IsBetween(ReactionAction::Down, ReactionAction::GetUpCrumpled)) return;

    StartFollowEffect(reactionId);
    const auto look = std::ranges::find(kStatusLooks, GetStatusVariant(*this), &StatusLook::variant);
    if (look == kStatusLooks.end()) {
        statusColour = StatusColour::None;
        return;
    }
    statusColour = look->colour;
    const CharaOffset centre = GetCharaOffset(character, CharaPoint::Centre);
    bullets.CreateEffectAt(look->effect, *body, centre.x, centre.y);
}

void CFighter::ClearStatusEffect() {
    StopFollowEffect();
    statusColour = StatusColour::None;
    damage.ClearStatusKind();
}

void CFighter::RecordHistory() {
    // Counts the body's own ticks, so the trail keeps its spacing in slow motion: at half speed an
    // entry is stored every second frame, and none while the body stands still. The remainder is
    // carried over, but one call stores at most one entry.
    historyTick += body->GetTimeStep();
    if (historyTick < kTicksPerFrame) return;
    historyTick %= kTicksPerFrame;
    // The newest entry is at the front. The shift drops the oldest and leaves the front to be
    // overwritten.
    std::shift_right(history.begin(), history.end(), 1);
    StoreHistoryEntry(history.front());
}

void CFighter::StoreHistoryEntry(FighterHistory& entry) const {
    entry = {.drawFlags = body->drawFlags,
             .act = body->act,
             .frame = body->frame,
             .attackIndex = body->attackIndex,
             .commandStamp = body->commandStamp,
             .x = body->GetDrawX(),
             .y = body->y + body->drawOffsetY};
}

void CFighter::ClearHistory() {
    historyTick = 0;
    // Every entry gets the present pose, so that a trail starting now does not reach back to an
    // earlier place.
    for (FighterHistory& entry : history)
        StoreHistoryEntry(entry);
}
