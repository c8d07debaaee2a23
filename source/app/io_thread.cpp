/*
 * A high-priority thread polls the pads and the board, with a pause of 16 ms between polls, and
 * books new coin and service presses as credits. Polling and the frame's latch take the same lock,
 * so a latch cannot fall between the pads' half of a poll and the board's. Booking runs after that
 * lock is released, so it does not hold up a latch.
 */
#include "app/io_thread.h"

#include "NVM/nv_mem.h"
#include "io/bios.h"
#include "io/pads.h"
#include "mode/game_main.h"
#include "platform/host.h"
#include "snd/sound.h"
#include "status/credit_prompt.h"

namespace {

constexpr int kPollPeriodMs = 16;

struct CreditSource {
    BoardInputWord input;
    CreditKind kind;
};

constexpr CreditSource kCreditSources[] = {
    {SwitchOf(0, button::kCoin), CreditKind::Coin1P},
    {SwitchOf(1, button::kCoin), CreditKind::Coin2P},
    {kServiceSwitch, CreditKind::Service},
};

void BookCredits(BoardInputWord presses) {
    // Several coins in one poll are each counted but share one sound.
    bool any = false;
    for (const auto& [input, kind] : kCreditSources) {
        if ((presses & input) == 0) continue;
        GetNVMem().CountCredit(kind);
        any = true;
    }
    if (!any) return;
    ResetCreditPrompt();
    PlaySE(se::kCoin, 0);
}

}  // namespace

void IoThread::Start() {
    GetBios().SetInputHook(PadInputHook);
    running = true;
    const auto body = [this] {
        for (; running; platform::Sleep(kPollPeriodMs))
            Poll();
    };
    thread = platform::StartThread(body, platform::Priority::Highest);
}

void IoThread::Stop() {
    // The flag must fall before the wait for the thread, or the loop would go on.
    running = false;
    thread.reset();
}

void IoThread::Poll() {
    {
        const std::scoped_lock lock(pollLock);
        PollPads();
        GetBios().Update();
    }
    const BoardInputWord presses = GetBios().TakeUnbookedPresses();
    if (booking && !gameMain.IsInTestMenu()) BookCredits(presses);
}

void IoThread::LatchInput() {
    const std::scoped_lock lock(pollLock);
    GetBios().LatchInput();
    LatchPadStates();
}
