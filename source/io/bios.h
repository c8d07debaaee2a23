// The game's view of the I/O board: switches, coins and credits. Any thread may call it.
#pragma once

#include <cstdint>

#include "io/board_types.h"

class CQB;
class CQBSerial;

class CQbBios {
public:
    CQbBios(CQBSerial& link, CQB& board) : link(link), board(board) {}

    // Opens the link and waits briefly for the board's status.
    BoardResult Open();
    void Close();

    // One poll of the link.
    void Update();

    // Takes the snapshot that the input queries answer from; once at the start of each frame.
    void LatchInput();

    // The presses since the last call, whichever thread polled them, and the coins counted, one a chute a call.
    BoardInputWord TakeUnbookedPresses();

    void SetInputHook(InputHook hook);
    BoardStatus GetStatus() const;

    // `player` is 0, 1 or kSystemButtons; the masks are those of namespace button.
    uint16_t GetInput(uint32_t player) const;
    uint16_t GetTrigger(uint32_t player) const;
    uint16_t GetRepeat(uint32_t player) const;
    bool IsOn(uint32_t player, uint16_t mask) const { return Matches(player, GetInput(player), mask); }
    bool IsTrigger(uint32_t player, uint16_t mask) const { return Matches(player, GetTrigger(player), mask); }

    void SetCoinMode(CoinMode mode);
    void SetFreePlay(bool on);
    BoardResult GetCoinSetting(int slot, CoinSetting& setting) const;
    BoardResult SetCoinSetting(int slot, const CoinSetting& setting);

    // Reads the slot named, whatever the coin mode.
    BoardResult GetCredit(int slot, CreditInfo& info) const;
    bool UseCredit(int player);

    // Coins are no longer counted or converted. The switches go on working.
    void StopInput();

private:
    static bool Matches(uint32_t player, uint16_t switches, uint16_t mask);
    uint16_t Select(uint32_t player, uint16_t (CQB::*half)(int) const) const;

    CQBSerial& link;
    CQB& board;
    bool opened = false;
};

CQbBios& GetBios();
