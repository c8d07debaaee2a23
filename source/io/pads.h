// USB pads. The game never sees them: a pad's button closes the same switch as the cabinet button it is assigned to.
// Only the test menu looks at a pad's own buttons. Any thread may call these.
#pragma once

#include <cstdint>

inline constexpr int kPadCount = 2;

// A pad's physical inputs: up, down, left, right, then its buttons.
inline constexpr int kPadInputCount = 19;
inline constexpr int kFirstPadButton = 4;
inline constexpr int kPadButtonCount = kPadInputCount - kFirstPadButton;
inline constexpr int kUnassignedPadButton = -1;

// What a physical input can stand for.
enum class PadFunction { Up, Down, Left, Right, D, Fifth, SecondD, Coin, A, B, C, Start };

// The rows of the assignment table from this one on are the operator's, one for each pad.
inline constexpr int kFirstOperatorPadRow = 9;

// Finds the pads. One that is plugged in later is not used.
void InitPads();
bool IsPadPresent(int pad);

void PollPads();

// The board's input hook.
uint16_t PadInputHook(int player, uint16_t half);

bool IsPadMappedOn(int pad, PadFunction function);
bool IsPadRawOn(int pad, int physical);
bool IsPadLatched(int pad, int physical);  // Released since the poll before.

bool SetPadRow(int pad, int row);
// Refuses, and changes nothing, for a pad or an input that has no place in the table.
bool SetPadMapping(int pad, PadFunction function, int button);

// A pad of type 0 still plays, but is left out of the states below.
uint8_t GetPadType(int pad);
void SetPadType(int pad, uint8_t type);

// The states of the physical inputs, as of the frame's snapshot.
void LatchPadStates();
void ClearPadStates();
bool GetPadTrigger(int player, int physical);
bool GetPadOn(int player, int physical);  // The trigger, with auto-repeat.
bool GetPadHold(int player, int physical);
