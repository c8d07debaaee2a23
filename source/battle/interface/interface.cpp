/*
 * Runs the interface layer of a battle. The update turns each side's round record into combo
 * counts and bonus captions, and counts down the timers of the two calls, which their draw
 * functions read to choose what to show. The draw goes from back to front, so the calls lie over
 * captions and counters.
 */
#include "battle/interface/interface.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "act/units.h"
#include "base/math.h"
#include "battle/battle.h"
#include "battle/interface/battle_messages.h"
#include "battle/interface/round_calls.h"
#include "battle/interface/screen_overlays.h"
#include "battle/interface/title_logo.h"
#include "effect/particles.h"
#include "gfx/layout.h"

namespace {

void UpdateSideMessages(int side) {
    RoundRecord& record = GetRoundRecord(side);
    RoundFlags& flags = GetBattleState().roundFlags;
    // Both sides share the flag, so a round has one first attack. If both deal damage in the same
    // frame, side 0 gets it.
    if (record.dealtDamage && !flags.firstAttackAwarded) {
        PushBonusMessage(side, RoundEvent::FirstAttack);
        flags.firstAttackAwarded = true;
    }
    UpdateComboCounter(side, record.comboCount);
    TickComboDisplay(side);
    for (int event = 0; event < kRoundEventCount; ++event) {
        // Reading an event also clears it, so it is announced once.
        if (std::exchange(record.events[event], false)) PushBonusMessage(side, static_cast<RoundEvent>(event));
    }
}

}  // namespace

void ResetInterface() {
    ResetBattleMessages();
    GetFinishCall().remaining = 0;
    GetRoundCallBanner() = {};
    ResetScreenOverlays();
    ResetTitleScroll();
    ResetParticles();
}

void UpdateBattleInterface() {
    for (int side = 0; side < kSideCount; ++side) {
        UpdateSideMessages(side);
    }
    if (GetFinishCall().remaining > 0) --GetFinishCall().remaining;
    if (GetRoundCallBanner().timer > 0) --GetRoundCallBanner().timer;
    CountInterfaceFrame();
}

void DrawBattleInterface() {
    if (IsRoundFight()) DrawPlayerMarkers();
    DrawComboCounter();
    DrawBonusMessages();
    DrawFinishCall();
    DrawFinishCallLate();
    DrawRoundCallBanner();
}

void SetDigitCells(unsigned value, int firstElement, int topDigit) {
    constexpr int kHighestDigit = 9;
    const int cells = std::min(topDigit, kHighestDigit) + 1;
    // Ten cells need a limit of 10,000,000,000, which 32 bits cannot hold.
    uint64_t tooLong = 1;
    for (int cell = 0; cell < cells; ++cell) {
        tooLong *= kDecimal;
    }
    uint64_t rest = value < tooLong ? value : 0;
    for (int cell = 0; cell < cells; ++cell, rest /= kDecimal) {
        LayoutElement& digit = GetLayoutElement(firstElement + cell).Show(static_cast<int>(rest % kDecimal));
        // 305 over four cells gives 5, 0, 3 and a hidden cell; the inner zero stays because 30 is
        // still left at that point. Cell 0 is exempt, so that 0 shows as one digit.
        if (rest == 0 && cell > 0) digit.Hide();
    }
}
