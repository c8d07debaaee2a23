/*
 * Picks what each player's credit line says, from the counts the BIOS holds and one set of timers
 * shared by both players. UpdateCreditPrompt compares the counts with those of the frame before,
 * restarts the prompt on a change and then runs the timers down. ChooseCreditLine reads these
 * timers together with the operator's settings and remembers whether the line was shown. The
 * timers are changed on the main thread; ResetCreditPrompt merely leaves a request, which the next
 * update carries out.
 */
#include "status/credit_prompt.h"

#include <atomic>

#include "NVM/nv_mem.h"
#include "io/bios.h"
#include "status/game_status.h"

namespace {

constexpr int kPromptFrames = 360;
constexpr int kPhaseFrames = 120;

// Both players' prompts always restart together, so they share their timers.
struct CreditPromptState {
    std::array<CreditInfo, kPlayerCount> lastSeen{};
    std::array<bool, kPlayerCount> drawn{};
    int promptTimer = 0;
    int phaseTimer = 0;
    bool phase = false;
    bool creditChanged = false;
};

CreditPromptState prompt;

// The main thread carries a restart out, so that a frame sees it whole or not at all.
std::atomic<bool> restartRequested = false;

int CreditSlotOf(int player) {
    return CGameStatus::IsChuteSeparate() ? player : 0;
}

CreditInfo ReadSlot(int slot) {
    CreditInfo info;
    GetBios().GetCredit(slot, info);
    return info;
}

void RestartTimers() {
    prompt.phase = true;
    prompt.promptTimer = kPromptFrames;
    prompt.phaseTimer = kPhaseFrames;
}

bool CannotJoin(int player, PlayMode entry) {
    return entry == PlayMode::Versus || entry == AloneOn(player) ||
           (CGameStatus::IsOneCoinMatch() && entry != PlayMode::Attract);
}

// The order of the tests is the priority. After a restart the count shows even to a player who
// cannot join; in free play a restart only holds back JoinBlocked. Later the phase alternates two
// texts: with one credit, Credits while it is true and PressStart while it is false.
CreditLine PickLine(int player, PlayMode entry) {
    const bool justRestarted = prompt.promptTimer > 0;
    if (justRestarted && !CGameStatus::IsFreePlay()) return CreditLine::Credits;
    if (CannotJoin(player, entry)) return CreditLine::Hidden;
    if (CGameStatus::GetEntryFlags().joinBlocked && !justRestarted) return CreditLine::JoinBlocked;

    const bool phase = GetCreditPromptPhase(player);
    if (CGameStatus::IsFreePlay()) return phase ? CreditLine::FreePlay : CreditLine::PressStart;
    if (GetCreditCount(player) > 0) return phase ? CreditLine::Credits : CreditLine::PressStart;
    if (GetPendingCoins(player) > 0) return phase ? CreditLine::Credits : CreditLine::MoreCoins;
    return CreditLine::InsertCoin;
}

}  // namespace

int GetCreditCount(int player) {
    return ReadSlot(CreditSlotOf(player)).credits;
}

int GetCoinCount(int player) {
    return ReadSlot(player).pendingCoins;
}

int GetPendingCoins(int player) {
    return ReadSlot(CreditSlotOf(player)).pendingCoins % GetCoinsPerCredit(player);
}

int GetCoinsPerCredit(int player) {
    CoinSetting setting;
    GetBios().GetCoinSetting(CreditSlotOf(player), setting);
    return setting.coins;
}

bool HasCredits(int player, int count) {
    return CGameStatus::IsFreePlay() || GetCreditCount(player) >= count;
}

bool HasInsertedCoins(int player) {
    return GetCoinCount(player) != 0;
}

bool StartWithCredit(int player) {
    if (!GetBios().UseCredit(player)) return false;
    RestartTimers();
    GetNVMem().CountPlay(player);
    return true;
}

void UpdateCreditPrompt() {
    for (int player = 0; player < kPlayerCount; ++player) {
        // Reads each player's own slot, not CreditSlotOf, so a change in either one restarts the
        // prompt even with a shared chute.
        const CreditInfo now = ReadSlot(player);
        CreditInfo& seen = prompt.lastSeen[player];
        if (now.credits != seen.credits || now.pendingCoins != seen.pendingCoins) ResetCreditPrompt();
        seen = now;
    }
    // Reading and clearing in one step loses no request from the other thread: it is taken now or
    // stays for the next frame. Several requests before an update make one restart.
    if (restartRequested.exchange(false)) {
        RestartTimers();
        prompt.creditChanged = true;
    }

    if (prompt.promptTimer > 0) --prompt.promptTimer;
    if (prompt.phaseTimer > 0) {
        --prompt.phaseTimer;
    } else {
        prompt.phase = !prompt.phase;
        prompt.phaseTimer = kPhaseFrames;
    }
}

void ResetCreditPrompt() {
    restartRequested = true;
}

bool IsCreditChanged() {
    return prompt.creditChanged;
}

void ClearCreditChanged() {
    prompt.creditChanged = false;
}

bool IsCreditBlinkOn(int /*player*/) {
    // Off while the timer runs from 119 to 60, on from 59 to 0.
    return prompt.phaseTimer % kPhaseFrames < kPhaseFrames / 2;
}

bool GetCreditPromptPhase(int /*player*/) {
    return prompt.phase;
}

CreditLine ChooseCreditLine(int player, PlayMode entry) {
    const CreditLine line = PickLine(player, entry);
    prompt.drawn[player] = line != CreditLine::Hidden;
    return line;
}

bool IsCreditPromptDrawn(int player) {
    return prompt.drawn[player];
}
