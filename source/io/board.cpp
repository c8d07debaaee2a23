#include "io/board.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kStatusPriority = 4;
constexpr int kRepeatDelayPolls = 30;
constexpr int kRepeatIntervalPolls = 6;
constexpr BoardInputWord kCoinSwitches = SwitchOf(0, button::kCoin) | SwitchOf(1, button::kCoin);

// Free play converts no coins, so the count of waiting ones must not wrap.
void AddPendingCoins(CreditInfo& info, int coins) {
    info.pendingCoins = std::min(info.pendingCoins + coins, UINT8_MAX);
}

}  // namespace

void CQB::Start() {
    InitCoinData();
    link.OpenLink();
    status = kNoBoardStatus;
    EnableInput();
    link.AddRequest([this](RequestBlock& request) { StatusRequest(request); }, kStatusPriority,
                    protocol::Command::Status);
}

void CQB::InitCoinData() {
    InitInputState();
    ResetInputRing();
    InitCoinCounters();
    coinSettings = {};
    freePlay = false;
    coinMode = CoinMode::Separate;
}

void CQB::InitInputState() {
    lastReport = unbookedPresses = 0;
    testConfirmed = false;
    poll = sinceLatch = frame = {};
    SetRepeat(kRepeatDelayPolls, kRepeatIntervalPolls);
}

void CQB::SetRepeat(int delay, int interval) {
    autoRepeat = {.delay = delay, .interval = interval};
}

void CQB::ResetInputRing() {
    link.reports.writeCount = link.reports.inputReadCount = 0;
}

void CQB::InitCoinCounters() {
    slots = {};
    unbookedCoins = {};
    link.reports.coinReadCount = 0;
    DisableInput();
}

void CQB::StatusRequest(RequestBlock& request) {
    if (request.state == RequestState::Send) {
        if (link.SendPacket(protocol::Command::Status)) request.state = RequestState::Wait;
    } else if (request.state == RequestState::TimedOut) {
        status = 0;
        request.state = RequestState::Done;
    } else if (request.HasStatus(protocol::kBusy)) {
        request.state = RequestState::Send;
    } else if (request.HasStatus(protocol::kAccepted) && !request.Payload().empty()) {
        status = request.Payload()[0];
        request.state = RequestState::Done;
    }
}

void CQB::CountCoinSwitches() {
    if (!IsInputEnabled()) return;
    InputReportRing& reports = link.reports;
    for (; reports.coinReadCount != reports.writeCount; ++reports.coinReadCount) {
        for (int player = 0; player < kPlayerCount; ++player) {
            CoinSlot& slot = slots[player];
            const bool closed = (reports.At(reports.coinReadCount) & SwitchOf(player, button::kCoin)) != 0;
            if (closed && !slot.switchClosed) {
                AddPendingCoins(slot.info, 1);
                ++slot.info.totalCoins;
                ++unbookedCoins[player];
            }
            slot.switchClosed = closed;
        }
    }
}

void CQB::ProcessInputSample() {
    // Reports come as fast as they are taken, so a backlog would delay every press for good. Those that say nothing
    // new are passed over.
    InputReportRing& reports = link.reports;
    while (PendingSamples() > 1 && reports.At(reports.inputReadCount) == lastReport)
        TakeReport(reports.At(reports.inputReadCount++));
    if (PendingSamples() > 0) TakeReport(reports.At(reports.inputReadCount++));
    UpdateInputState(ApplyHook(testConfirmed ? lastReport : lastReport & ~kTestSwitch));
    UpdateCredits();
}

// A byte damaged on the line cannot be told from a press, for the protocol has no checksum. Of all the switches only
// TEST takes the cabinet out of play, so it counts once two reports in a row have shown it: 16 ms later.
void CQB::TakeReport(BoardInputWord report) {
    testConfirmed = (report & lastReport & kTestSwitch) != 0;
    lastReport = report;
}

BoardInputWord CQB::ApplyHook(BoardInputWord word) {
    if (hook == nullptr) return word;
    BoardInputWord merged = 0;
    for (int player = 0; player < kPlayerCount; ++player) {
        const uint16_t own = HalfOf(word, player);
        const uint16_t half = hook(player, own);
        // A pad's coin buys a credit, but stays out of the total: no money came in. It is booked all the same.
        if ((half & ~own & button::kCoin) != 0) {
            AddPendingCoins(slots[player].info, 1);
            ++unbookedCoins[player];
        }
        merged |= SwitchOf(player, half);
    }
    return merged;
}

void CQB::UpdateInputState(BoardInputWord word) {
    poll.pressed = word & ~poll.held;
    poll.held = word;
    poll.repeat = StepAutoRepeat();

    sinceLatch.pressed |= poll.pressed;
    sinceLatch.repeat |= poll.repeat;
    // The input words take only the latest reports, and would miss a coin closed for one report in a burst: the coins
    // are booked as they are counted.
    unbookedPresses |= poll.pressed & ~kCoinSwitches;
}

// One timer serves the whole word: any new press restarts it for everything held.
BoardInputWord CQB::StepAutoRepeat() {
    if (poll.held == 0 || poll.pressed != 0) {
        autoRepeat.mask = poll.held;
        autoRepeat.counter = autoRepeat.delay;
        return poll.held;
    }
    if (autoRepeat.mask == 0 || --autoRepeat.counter > 0) return 0;
    autoRepeat.counter = autoRepeat.interval;
    return poll.held & autoRepeat.mask;
}

void CQB::LatchInput() {
    frame = std::exchange(sinceLatch, {});
    // A tap that came and went between two frames is held for this one.
    frame.held = poll.held | frame.pressed;
}

BoardInputWord CQB::TakeUnbookedPresses() {
    BoardInputWord presses = std::exchange(unbookedPresses, 0);
    // One coin of a chute a call, so that two counted in one poll are booked one after the other.
    for (int player = 0; player < kPlayerCount; ++player) {
        if (unbookedCoins[player] == 0) continue;
        --unbookedCoins[player];
        presses |= SwitchOf(player, button::kCoin);
    }
    return presses;
}

void CQB::UpdateCredits() {
    if (!IsInputEnabled() || freePlay) return;
    const bool shared = coinMode == CoinMode::Shared;
    if (shared) AddPendingCoins(slots[0].info, std::exchange(slots[1].info.pendingCoins, 0));
    for (int slot = 0; slot < (shared ? 1 : kPlayerCount); ++slot) {
        if ((poll.pressed & kServiceSwitch) != 0) ++slots[slot].info.credits;
        ConvertCoins(slot);
    }
}

void CQB::ConvertCoins(int slot) {
    CreditInfo& info = slots[slot].info;
    const CoinSetting& setting = coinSettings[slot];
    if (info.pendingCoins >= setting.coins) {
        info.pendingCoins -= setting.coins;
        info.credits += setting.credits;
    }
    if (info.credits > kMaxCredits) {
        info.credits = kMaxCredits;
        info.pendingCoins = 0;
    }
}

bool CQB::ConsumeCredit(int player) {
    if (freePlay) return true;
    CreditInfo& info = slots[coinMode == CoinMode::Separate ? player : 0].info;
    if (info.credits == 0) return false;
    --info.credits;
    return true;
}
