// How the mode machine lets players in: starts from the attract cycle, and challengers.
#include "io/bios.h"
#include "mode/game_main.h"
#include "status/credit_prompt.h"
#include "status/game_status.h"

// Only latches a press; UpdateEntry acts on it. A seat is free in the attract cycle, or while the
// other player plays alone.
bool CMLGameMain::Input() {
    if (current == nullptr) return false;
    if (current->CheckInput()) return true;
    for (int player = 0; player < kPlayerCount; ++player) {
        const bool seatIsFree = entry == PlayMode::Attract || entry == AloneOn(1 - player);
        startLatch[player] = seatIsFree && !CGameStatus::GetEntryFlags().joinBlocked &&
                             GetBios().IsTrigger(player, button::kStart) && HasCredits(player, 1);
    }
    return false;
}

void CMLGameMain::UpdateEntry() {
    for (int player = 0; player < kPlayerCount; ++player)
        startLatch[player] = startLatch[player] && HasCredits(player, 1);
    const EntryFlags& flags = CGameStatus::GetEntryFlags();
    // DoesTitleTakeStart must be tested last: it can send the title a start request, which only a
    // latched press may cause.
    if (flags.joinBlocked || flags.challengerWait || !(startLatch[0] || startLatch[1]) || DoesTitleTakeStart()) return;

    if (entry == PlayMode::Attract) {
        CGameStatus::IsOneCoinMatch() ? StartOneCoinMatch() : StartFromAttract();
    } else if (!CGameStatus::IsOneCoinMatch()) {
        for (int side = 0; side < kPlayerCount; ++side) {
            if (startLatch[side] && entry == AloneOn(1 - side)) AdmitChallenger(side);
        }
    }
    startLatch = {};
}

// A press during the attract cycle only brings up the start screen.
bool CMLGameMain::DoesTitleTakeStart() {
    if (current != &title) return false;
    if (title.IsIdle()) return true;
    if (!title.IsRunning()) return false;
    title.RequestStart();
    return true;
}

void CMLGameMain::StartOneCoinMatch() {
    // One side pays for a match that seats both; it is player 0 if both pressed.
    const int payer = startLatch[0] ? 0 : 1;
    entry = PlayMode::Versus;
    versusFromAttract = true;
    StartWithCredit(payer);
    CGameStatus::GetEntryFlags().challengerSide = payer;
    CGameStatus::ResetSession();
    CGameStatus::SetSharedRandom();
}

void CMLGameMain::StartFromAttract() {
    // Each latch has vouched for one credit only, so a joint start asks for kPlayerCount at once.
    // With fewer, both presses end in player 0 playing alone.
    versusFromAttract = startLatch[0] && startLatch[1] && HasCredits(0, kPlayerCount);
    if (versusFromAttract) {
        entry = PlayMode::Versus;
        StartWithCredit(0);
        StartWithCredit(1);
        CGameStatus::GetEntryFlags().challengerSide = 1;
    } else {
        const int side = startLatch[0] ? 0 : 1;
        entry = AloneOn(side);
        StartWithCredit(side);
    }
    CGameStatus::ResetSession();
}

// entry is left at the other player's solo mode here, and versusFromAttract is cleared so that
// this match does not count as one begun from the attract cycle.
void CMLGameMain::AdmitChallenger(int side) {
    versusFromAttract = false;
    CGameStatus::StartChallengerWait();
    CGameStatus::ClearPlayer(side);
    StartWithCredit(side);
}
