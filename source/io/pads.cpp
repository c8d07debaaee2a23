#include "io/pads.h"

#include <array>
#include <mutex>
#include <utility>

#include "base/math.h"
#include "io/board_types.h"
#include "platform/host.h"

using platform::PadBits;

namespace {

// Each input of a pad counts the polls it has been held, and repeats once the count reaches this, then every few
// polls. The board's repeat is another rule: one timer for its whole word, restarted by any press.
constexpr int kFirstRepeatHoldCount = 30;
constexpr int kRepeatIntervalPolls = 4;

struct MergeRule {
    PadFunction function;
    uint16_t bit;
};

constexpr std::array<MergeRule, 11> kMergeRules = {{
    {PadFunction::Up, button::kUp},
    {PadFunction::Down, button::kDown},
    {PadFunction::Right, button::kRight},
    {PadFunction::Left, button::kLeft},
    {PadFunction::Start, button::kStart},
    {PadFunction::A, button::kA},
    {PadFunction::B, button::kB},
    {PadFunction::C, button::kC},
    {PadFunction::D, button::kD},
    {PadFunction::Fifth, button::kFifth},
    {PadFunction::SecondD, button::kPadD},
}};

// For each function, the physical input that drives it.
using AssignmentRow = std::array<int, kPadInputCount>;
constexpr std::array<AssignmentRow, kFirstOperatorPadRow + kPadCount> kBuiltInRows = {{
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
    {0, 1, 2, 3, 8, 6, 5, 9, 10, 7, 4, 11, 12, 13},
    {0, 1, 2, 3, 6, 5, 9, 8, 7, 4, 11, 10, 12, 13},
    {0, 1, 2, 3, 4, 6, 5, 11, 7, 8, 9, 10, 12, 13},
    {0, 1, 2, 3, 6, 10, 6, 10, 7, 9, 8, 13, 8, 12},
    {0, 1, 2, 3, 6, 11, 9, 10, 7, 4, 5, 13, 8, 12},
    {0, 1, 2, 3, 4, 11, 9, 10, 6, 7, 5, 13, 8, 12},
    {0, 1, 2, 3, 6, 10, 8, 12, 4, 5, 7, 11, 9, 13},
    {0, 1, 2, 3, 5, 10, 8, 12, 4, 7, 6, 11, 9, 13},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
}};

struct InputStates {
    PadBits trigger = 0;
    PadBits on = 0;
    PadBits hold = 0;
};

struct Pad {
    int row = 0;
    uint8_t type = 0;
    platform::PadReading reading;
    bool coinGiven = false;
    std::array<int, kPadInputCount> holdPolls{};
    InputStates sinceLatch;
    InputStates frame;
};

struct PadModule {
    int count = 0;
    std::array<Pad, kPadCount> pads{};
    std::array<AssignmentRow, kBuiltInRows.size()> rows = kBuiltInRows;
};

std::recursive_mutex lock;
PadModule state;

bool IsPad(int pad) {
    return pad >= 0 && pad < kPadCount;
}

bool HasInput(PadBits bits, int physical) {
    return physical >= 0 && physical < kPadInputCount && (bits >> physical & 1) != 0;
}

void UpdateInput(Pad& pad, int physical) {
    const PadBits bit = 1u << physical;
    const platform::PadReading reading = pad.type != 0 ? pad.reading : platform::PadReading{};
    int& held = pad.holdPolls[physical];
    if (held == 0) {
        if ((reading.down & bit) == 0) return;
        held = 1;
        pad.sinceLatch.trigger |= bit;
        pad.sinceLatch.on |= bit;
    } else if ((reading.released & bit) != 0) {
        held = 0;
    } else if (++held >= kFirstRepeatHoldCount && (held - kFirstRepeatHoldCount) % kRepeatIntervalPolls == 0) {
        held = kFirstRepeatHoldCount;
        pad.sinceLatch.on |= bit;
    }
}

void UpdatePadStates() {
    for (Pad& pad : state.pads) {
        for (int physical = 0; physical < kPadInputCount; ++physical)
            UpdateInput(pad, physical);
    }
}

bool TestState(int player, PadBits InputStates::*which, int physical) {
    const std::scoped_lock guard(lock);
    return IsPad(player) && HasInput(state.pads[player].frame.*which, physical);
}

}  // namespace

void InitPads() {
    const std::scoped_lock guard(lock);
    state = {};
    state.count = platform::GetHost().GetPads().Open(kPadCount);
    state.pads[0].type = 1;
}

bool IsPadPresent(int pad) {
    const std::scoped_lock guard(lock);
    return pad >= 0 && pad < state.count;
}

void PollPads() {
    const std::scoped_lock guard(lock);
    if (state.count == 0) return;
    for (int pad = 0; pad < state.count; ++pad)
        state.pads[pad].reading = platform::GetHost().GetPads().Read(pad);
    UpdatePadStates();
}

uint16_t PadInputHook(int player, uint16_t half) {
    const std::scoped_lock guard(lock);
    if (!IsPadPresent(player)) return half;
    for (const MergeRule& rule : kMergeRules) {
        if (IsPadMappedOn(player, rule.function)) half |= rule.bit;
    }
    // The coin switch closes for one poll only, however long the button is held.
    const bool coinDown = IsPadMappedOn(player, PadFunction::Coin);
    if (!std::exchange(state.pads[player].coinGiven, coinDown) && coinDown) half |= button::kCoin;
    return half;
}

bool IsPadMappedOn(int pad, PadFunction function) {
    const std::scoped_lock guard(lock);
    return IsPadPresent(pad) && IsPadRawOn(pad, state.rows[state.pads[pad].row][ToIndex(function)]);
}

bool IsPadRawOn(int pad, int physical) {
    const std::scoped_lock guard(lock);
    return IsPadPresent(pad) && HasInput(state.pads[pad].reading.down, physical);
}

bool IsPadLatched(int pad, int physical) {
    const std::scoped_lock guard(lock);
    return IsPadPresent(pad) && HasInput(state.pads[pad].reading.released, physical);
}

bool SetPadRow(int pad, int row) {
    const std::scoped_lock guard(lock);
    if (!IsPad(pad) || row < 0 || row >= std::ssize(state.rows)) return false;
    state.pads[pad].row = row;
    return true;
}

bool SetPadMapping(int pad, PadFunction function, int button) {
    const std::scoped_lock guard(lock);
    if (!IsPad(pad)) return false;
    AssignmentRow& row = state.rows[state.pads[pad].row];
    const int logical = ToIndex(function);
    if (logical < 0 || logical >= std::ssize(row)) return false;
    row[logical] = button < 0 ? button : kFirstPadButton + button;
    return true;
}

uint8_t GetPadType(int pad) {
    const std::scoped_lock guard(lock);
    return IsPadPresent(pad) ? state.pads[pad].type : 0;
}

void SetPadType(int pad, uint8_t type) {
    const std::scoped_lock guard(lock);
    if (IsPadPresent(pad)) state.pads[pad].type = type;
}

void LatchPadStates() {
    const std::scoped_lock guard(lock);
    for (Pad& pad : state.pads) {
        pad.frame = std::exchange(pad.sinceLatch, {});
        for (int physical = 0; physical < kPadInputCount; ++physical) {
            if (pad.holdPolls[physical] != 0) pad.frame.hold |= 1u << physical;
        }
    }
}

void ClearPadStates() {
    const std::scoped_lock guard(lock);
    for (Pad& pad : state.pads) {
        pad.holdPolls = {};
        pad.sinceLatch = pad.frame = {};
    }
}

bool GetPadTrigger(int player, int physical) {
    return TestState(player, &InputStates::trigger, physical);
}

bool GetPadOn(int player, int physical) {
    return TestState(player, &InputStates::on, physical);
}

bool GetPadHold(int player, int physical) {
    return TestState(player, &InputStates::hold, physical);
}
