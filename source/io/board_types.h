// The I/O board's switches and result codes, as the rest of the game sees them.
#pragma once

#include <cstdint>

// Every switch of the cabinet, 1 when closed: player 1 in the low half, player 2 in the high half.
using BoardInputWord = uint32_t;
inline constexpr int kPlayerHalfBits = 16;

// The switches within one player's half.
namespace button {
inline constexpr uint16_t kB = 0x0001;
inline constexpr uint16_t kA = 0x0002;
inline constexpr uint16_t kRight = 0x0004;
inline constexpr uint16_t kLeft = 0x0008;
inline constexpr uint16_t kDown = 0x0010;
inline constexpr uint16_t kUp = 0x0020;
inline constexpr uint16_t kCabinet = 0x0040;  // TEST in player 1's half, SERVICE in player 2's.
inline constexpr uint16_t kStart = 0x0080;
inline constexpr uint16_t kCoin = 0x0100;
inline constexpr uint16_t kPadD = 0x1000;  // A second D, which only a USB pad can close.
inline constexpr uint16_t kFifth = 0x2000;
inline constexpr uint16_t kD = 0x4000;
inline constexpr uint16_t kC = 0x8000;

inline constexpr uint16_t kAnyD = kD | kPadD;
inline constexpr uint16_t kAnyAttack = kA | kB | kC | kAnyD;

// The cabinet's own buttons, asked for with kSystemButtons in place of a player.
inline constexpr uint16_t kService = 1;
inline constexpr uint16_t kTest = 2;
}  // namespace button

inline constexpr uint32_t kSystemButtons = 0x80000000;

constexpr BoardInputWord SwitchOf(int player, uint16_t half) {
    return BoardInputWord{half} << (player * kPlayerHalfBits);
}

constexpr uint16_t HalfOf(BoardInputWord word, int player) {
    return static_cast<uint16_t>(word >> (player * kPlayerHalfBits));
}

inline constexpr BoardInputWord kTestSwitch = SwitchOf(0, button::kCabinet);
inline constexpr BoardInputWord kServiceSwitch = SwitchOf(1, button::kCabinet);

// The board's status byte, or kNoBoardStatus while it has not answered.
using BoardStatus = int32_t;
inline constexpr BoardStatus kNoBoardStatus = -1;
inline constexpr BoardStatus kStatusStrictFiles = 0x20;
inline constexpr BoardStatus kStatusLowResolution = 0x80;

enum class BoardResult : uint32_t {
    Ok = 0,
    Refused = 0x80000000,
    BadArgument = 0x80000001,
    TimedOut = 0x80000003,
    NoBoard = 0x80001000,
    PortNotOpen = 0x80001001,
};

enum class CoinMode { Shared = 0, Separate = 1 };

struct CoinSetting {
    uint8_t coins = 1;    // So many coins give...
    uint8_t credits = 1;  // ...so many credits.
};

struct CreditInfo {
    uint32_t totalCoins = 0;
    uint8_t pendingCoins = 0;
    uint8_t credits = 0;
};

// May add switches to a player's half before the board layer looks at it.
using InputHook = uint16_t (*)(int player, uint16_t half);
