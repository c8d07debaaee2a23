/*
 * Gives the game locked access to the I/O board, with the link's lock guarding both the link and
 * the board's state. Update moves received reports into the board, LatchInput freezes a snapshot
 * of them, and the input queries read that snapshot through Select. Coin and credit calls check
 * their slot number before it is used as an index.
 */
#include "io/bios.h"

#include "base/math.h"
#include "io/board.h"
#include "platform/host.h"

namespace {

constexpr int kStatusWaits = 3;
constexpr int kStatusWaitMs = 10;

// Taking the number as unsigned also rejects negatives: -1 becomes a huge value and fails the
// comparison.
bool IsPlayer(uint32_t player) {
    return player < kPlayerCount;
}

// Zero must be refused: with a price of 0 coins, the board's conversion test would succeed on
// every poll and hand out credits for nothing.
bool IsCoinNumber(int value) {
    return IsBetween<int>(value, 1, CQB::kMaxCoinSetting);
}

}  // namespace

BoardResult CQbBios::Open() {
    std::unique_lock lock(link.lock);
    // A repeated call must not reach board.Start, which resets the coin counters and settings.
    if (opened) return BoardResult::Ok;
    board.Start();
    link.RunRequests();
    for (int wait = 0; wait < kStatusWaits && board.status == kNoBoardStatus; ++wait) {
        // The lock is released for the sleep so that other threads can go on using the link, and
        // retaken before the status is read. The waits add up to 30 ms at most.
        lock.unlock();
        platform::Sleep(kStatusWaitMs);
        lock.lock();
        link.Receive();
    }
    if (board.status == kNoBoardStatus) return BoardResult::NoBoard;

    if (!link.port.IsWritePending()) link.SendMode(protocol::LinkMode::Running);
    board.EnableInput();
    opened = true;
    return BoardResult::Ok;
}

void CQbBios::Close() {
    const std::scoped_lock lock(link.lock);
    link.CloseLink();
}

void CQbBios::Update() {
    const std::scoped_lock lock(link.lock);
    link.Receive();
    link.RunRequests();
    // Counting comes before the sample, whose last step converts waiting coins to credits. A coin
    // is thus converted in the poll that reads it; the other way round it would wait for the next.
    board.CountCoinSwitches();
    board.ProcessInputSample();
}

void CQbBios::LatchInput() {
    const std::scoped_lock lock(link.lock);
    board.LatchInput();
}

BoardInputWord CQbBios::TakeUnbookedPresses() {
    const std::scoped_lock lock(link.lock);
    return board.TakeUnbookedPresses();
}

void CQbBios::SetInputHook(InputHook hook) {
    const std::scoped_lock lock(link.lock);
    board.hook = hook;
}

BoardStatus CQbBios::GetStatus() const {
    const std::scoped_lock lock(link.lock);
    return board.status;
}

// Each player's half of the word has a cabinet bit: in half 0 it means TEST, in half 1 SERVICE. It
// is masked out of a player's answer and reported through kSystemButtons instead. Any other player
// number reads as nothing pressed.
uint16_t CQbBios::Select(uint32_t player, uint16_t (CQB::*half)(int) const) const {
    const std::scoped_lock lock(link.lock);
    if (IsPlayer(player)) return (board.*half)(static_cast<int>(player)) & ~button::kCabinet;
    if (player != kSystemButtons) return 0;
    const bool test = ((board.*half)(0) & button::kCabinet) != 0;
    const bool service = ((board.*half)(1) & button::kCabinet) != 0;
    return (test ? button::kTest : 0) | (service ? button::kService : 0);
}

uint16_t CQbBios::GetInput(uint32_t player) const {
    return Select(player, &CQB::GetHeld);
}

uint16_t CQbBios::GetTrigger(uint32_t player) const {
    return Select(player, &CQB::GetPressed);
}

uint16_t CQbBios::GetRepeat(uint32_t player) const {
    return Select(player, &CQB::GetRepeated);
}

bool CQbBios::Matches(uint32_t player, uint16_t switches, uint16_t mask) {
    // The system buttons are asked for one at a time.
    if (player == kSystemButtons && mask != button::kService && mask != button::kTest) return false;
    // One matching switch is enough, so a mask of two buttons is true when either is down.
    return (switches & mask) != 0;
}

void CQbBios::SetCoinMode(CoinMode mode) {
    const std::scoped_lock lock(link.lock);
    board.coinMode = mode;
}

void CQbBios::SetFreePlay(bool on) {
    const std::scoped_lock lock(link.lock);
    board.freePlay = on;
}

BoardResult CQbBios::GetCoinSetting(int slot, CoinSetting& setting) const {
    if (!IsPlayer(slot)) return BoardResult::BadArgument;
    const std::scoped_lock lock(link.lock);
    setting = board.coinSettings[slot];
    return BoardResult::Ok;
}

BoardResult CQbBios::SetCoinSetting(int slot, const CoinSetting& setting) {
    // Both numbers are checked before anything is stored, so a bad pair leaves the old setting
    // whole.
    if (!IsPlayer(slot) || !IsCoinNumber(setting.coins) || !IsCoinNumber(setting.credits))
        return BoardResult::BadArgument;
    const std::scoped_lock lock(link.lock);
    board.coinSettings[slot] = setting;
    return BoardResult::Ok;
}

BoardResult CQbBios::GetCredit(int slot, CreditInfo& info) const {
    if (!IsPlayer(slot)) return BoardResult::BadArgument;
    const std::scoped_lock lock(link.lock);
    info = board.GetCreditInfo(slot);
    return BoardResult::Ok;
}

bool CQbBios::UseCredit(int player) {
    const std::scoped_lock lock(link.lock);
    // The range check must come first, since the board uses the player as an index when coin slots
    // are separate. In free play a valid player succeeds without losing a credit.
    return IsPlayer(player) && board.ConsumeCredit(player);
}

void CQbBios::StopInput() {
    const std::scoped_lock lock(link.lock);
    board.DisableInput();
}
