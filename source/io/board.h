// What the host makes of the board's reports: input words with edges and auto-repeat, coins, and credits.
// It takes no lock; the game reaches it through CQbBios.
#pragma once

#include <array>

#include "base/game_limits.h"
#include "io/serial_link.h"

class CQB {
public:
    static constexpr int kMaxCredits = 9;
    static constexpr int kMaxCoinSetting = 9;

    explicit CQB(CQBSerial& link) : link(link) {}

    // Opens the link and asks for the board's status.
    void Start();

    void EnableInput() { inputEnabled = true; }
    void DisableInput() { inputEnabled = false; }
    bool IsInputEnabled() const { return inputEnabled; }

    void CountCoinSwitches();

    // Takes one waiting report. Without one the last is used again, so that the pads go on working.
    void ProcessInputSample();

    // The board is polled a little faster than frames come. A frame therefore reads one snapshot, which holds
    // every press since the snapshot before it.
    void LatchInput();
    uint16_t GetHeld(int player) const { return HalfOf(frame.held, player); }
    uint16_t GetPressed(int player) const { return HalfOf(frame.pressed, player); }
    uint16_t GetRepeated(int player) const { return HalfOf(frame.repeat, player); }
    bool TestHeld(int player, uint16_t mask) const { return (GetHeld(player) & mask) != 0; }
    bool TestPressed(int player, uint16_t mask) const { return (GetPressed(player) & mask) != 0; }

    // The presses since the last call, and a coin of each chute with coins counted that it has not yet handed over: for
    // the bookkeeping.
    BoardInputWord TakeUnbookedPresses();

    bool ConsumeCredit(int player);
    const CreditInfo& GetCreditInfo(int slot) const { return slots[slot].info; }

    BoardStatus status = kNoBoardStatus;
    InputHook hook = nullptr;
    std::array<CoinSetting, kPlayerCount> coinSettings{};
    CoinMode coinMode = CoinMode::Separate;
    bool freePlay = false;

private:
    struct InputWords {
        BoardInputWord held = 0;
        BoardInputWord pressed = 0;
        BoardInputWord repeat = 0;
    };

    struct AutoRepeat {
        BoardInputWord mask = 0;
        int counter = 0;
        int delay = 0;
        int interval = 0;
    };

    struct CoinSlot {
        CreditInfo info;
        bool switchClosed = false;
    };

    void InitCoinData();
    void InitInputState();
    void SetRepeat(int delay, int interval);
    void ResetInputRing();
    void InitCoinCounters();
    void StatusRequest(RequestBlock& request);

    uint32_t PendingSamples() const { return link.reports.writeCount - link.reports.inputReadCount; }
    void TakeReport(BoardInputWord report);
    BoardInputWord ApplyHook(BoardInputWord word);
    void UpdateInputState(BoardInputWord word);
    BoardInputWord StepAutoRepeat();
    void UpdateCredits();
    void ConvertCoins(int slot);

    CQBSerial& link;
    bool inputEnabled = false;
    BoardInputWord lastReport = 0;
    bool testConfirmed = false;
    InputWords poll;
    InputWords sinceLatch;
    InputWords frame;
    BoardInputWord unbookedPresses = 0;  // But for the coins, which are booked as they are counted.
    std::array<int, kPlayerCount> unbookedCoins{};
    AutoRepeat autoRepeat;
    std::array<CoinSlot, kPlayerCount> slots{};
};
