/*
 * Starts and pauses a mode, and withholds button presses while it is paused or the player is
 * entering a name.
 */
#include "mode/main_loop.h"

#include "base/random.h"
#include "io/bios.h"
#include "mode/name_entry/name_entry.h"
#include "platform/host.h"

void CMainLoop::Start() {
    // Init may already run an Update, as CMLGameOver's does, and that one precedes the new seed.
    Init();
    SetPause(paused);
    SeedRand(platform::GetHost().GetClock().RandomSeed());
}

void CMainLoop::SetPause(bool pause) {
    paused = pause;
    OnPause(paused);
}

bool CMainLoop::IsListeningTo(int player) const {
    return !paused && player >= 0 && !GetNameEntry().IsOpen(player);
}

bool CMainLoop::IsAttackTriggered(int player) const {
    return IsListeningTo(player) && GetBios().IsTrigger(player, button::kAnyAttack);
}

bool CMainLoop::IsStartTriggered(int player) const {
    return IsListeningTo(player) && GetBios().IsTrigger(player, button::kStart);
}
