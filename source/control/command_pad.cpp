// Recording a side's input, and the stamps that mark input as spent.
#include "control/command_pad.h"

#include <algorithm>
#include <utility>

#include "base/random.h"
#include "io/bios.h"

namespace {

using Masks = InputMaskTable;

// Stamps are kept this close to the present, so that the wrap never makes one look like the future.
constexpr int kMaxStampAge = kInputHistoryFrames / 2 - 1;
constexpr int kSecondSlotStampLength = 8;

// Indexes into the remap, which follows the order of InputMaskTable::kRemapTargets.
enum PhysicalInput : std::uint8_t { kUp, kDown, kLeft, kRight, kA, kB, kC, kD, kFifth, kStart, kInputCount };

constexpr std::array<std::uint16_t, kInputCount> kBoardMasks{
    button::kUp, button::kDown, button::kLeft, button::kRight, button::kA,
    button::kB,  button::kC,    button::kAnyD, button::kFifth, button::kStart};

struct PadState {
    std::array<CCommandPad, 2> pads{CCommandPad(0), CCommandPad(1)};
    int frame = 0;
};

PadState state;

}  // namespace

CCommandPad& GetCommandPad(int side) {
    return state.pads[side];
}

int GetCommandPadFrame() {
    return state.frame;
}

void CommandPadTick() {
    state.frame = WrapStamp(state.frame + 1);
    for (CCommandPad& pad : state.pads) {
        pad.BeginFrame();
    }
}

void ResetCommandPads() {
    for (CCommandPad& pad : state.pads) {
        pad.Reset();
    }
}

void ResetCommandPad(int side) {
    if (side == 0 || side == 1) state.pads[side].Reset();
}

void CommandMatch::SkipToNextFrame() {
    startStamp = lastStepStamp = endStamp = WrapStamp(state.frame + 1);
}

const CCommandPad::Frame& CCommandPad::FrameAt(int framesBack) const {
    return history_[WrapStamp(state.frame - framesBack)];
}

CCommandPad::Frame& CCommandPad::CurrentFrame() {
    return history_[state.frame];
}

CommandInputWord CCommandPad::HeldAt(int framesBack) const {
    return FrameAt(framesBack).held;
}

CommandInputWord CCommandPad::PressedAt(int framesBack) const {
    return FrameAt(framesBack).pressed;
}

void CCommandPad::Reset() {
    for (Frame& frame : history_) {
        frame.held = frame.pressed = 0;
    }
    stepGapWindow_ = kDefaultGap;
    ResetStamps();
    // The remap and its two flags go back together; UpdateRemap acts only on a change of flag, so
    // a stale flag would make it swap or shuffle at the wrong time.
    remap_ = Masks::kRemapTargets;
    reversed_ = shuffled_ = false;
}

void CCommandPad::BeginFrame() {
    for (SlotStamps& slot : slots_) {
        // Distances run from -512 to 511, so a stamp 512 frames old would read as the future. At
        // an age of 511 it is moved on by one and stays at 510.
        if (StampDistance(state.frame, slot.start) >= kMaxStampAge) {
            slot.start = WrapStamp(slot.start + 1);
            // The true start is lost once it is dragged along, and a length of 0 lets each match
            // with a weight above 0 pass ReusesSpentMotion.
            slot.length = 0;
        }
        if (StampDistance(state.frame, slot.end) >= kMaxStampAge) slot.end = WrapStamp(slot.end + 1);
    }
    // The slot still holds input from 1,024 frames ago, and Record would add to it.
    CurrentFrame().held = CurrentFrame().pressed = 0;
}

void CCommandPad::SetInput(bool firstFacing, bool secondFacing, bool reverseDirections, bool shuffleButtons,
                           bool lock) {
    UpdateRemap(reverseDirections, shuffleButtons);
    if (lock) {
        CurrentFrame().held = CurrentFrame().pressed = 0;
        return;
    }
    CommandInputWord held = 0;
    CommandInputWord pressed = 0;
    for (int input = 0; input < kInputCount; ++input) {
        if (GetBios().IsTrigger(player_, kBoardMasks[input])) pressed |= remap_[input];
        if (GetBios().IsOn(player_, kBoardMasks[input])) held |= remap_[input];
    }
    Record(held, pressed, firstFacing, secondFacing);
}

void CCommandPad::Record(CommandInputWord held, CommandInputWord pressed, bool firstFacing, bool secondFacing) {
    Frame& frame = CurrentFrame();
    frame.held |= held;
    frame.pressed |= pressed;
    frame.firstFacingLeft = firstFacing;
    frame.secondFacingLeft = secondFacing;
}

void CCommandPad::UpdateRemap(bool reverseDirections, bool shuffleButtons) {
    // The swaps run once per change of the flag, and a second swap undoes the first. Reversal
    // touches entries 0 to 3 and shuffling 4 to 8, so neither disturbs the other.
    if (std::exchange(reversed_, reverseDirections) != reverseDirections) {
        std::swap(remap_[kUp], remap_[kDown]);
        std::swap(remap_[kLeft], remap_[kRight]);
    }
    if (std::exchange(shuffled_, shuffleButtons) == shuffleButtons) return;
    if (shuffleButtons) {
        ShuffleButtons();
    } else {
        std::copy(Masks::kRemapTargets.begin() + kA, Masks::kRemapTargets.end(), remap_.begin() + kA);
    }
}

void CCommandPad::ShuffleButtons() {
    // Each button trades places with itself or a later one: kA, index 4, draws below 9 - 4 = 5 and
    // so reaches up to kFifth at 8. kStart is never moved.
    for (int button = kA; button < kFifth; ++button) {
        std::swap(remap_[button], remap_[button + RandBelow(kStart - button)]);
    }
}

void CCommandPad::Consume(CommandMatch* match) {
    if (match == nullptr) {
        ResetStamps();
    } else if (match->consumeAtEnd) {
        ConsumeAtEnd(*match);
    } else {
        match->remainingBuffer = 0;
        // Keeping the motion's own start lets a heavier command build on the same first steps,
        // provided its last step comes after this end.
        slots_[match->slot] = {match->startStamp, match->endStamp, match->length};
    }
}

void CCommandPad::ConsumeAtEnd(CommandMatch& match) {
    match.remainingBuffer = 0;
    slots_[match.slot] = {match.endStamp, match.endStamp, match.length};
}

// Splits the match across both slots: direction commands no heavier than it must start later than
// this motion, and button commands must finish later than it. The other fields keep what was last
// spent there.
void CCommandPad::ConsumeSecondSlot(CommandMatch& match) {
    match.remainingBuffer = 0;
    slots_[kDirectionSlot].start = match.startStamp;
    slots_[kDirectionSlot].length = match.length;
    slots_[kButtonSlot].end = match.endStamp;
}

// kNoLength is the largest int, so no weight exceeds it and a command in either slot has to start
// after this frame.
void CCommandPad::ResetStamps() {
    slots_.fill({state.frame, state.frame, kNoLength});
}

void CCommandPad::StampSlot(int slot) {
    slots_[slot] = {state.frame, state.frame, kNoLength};
}

void CCommandPad::TouchSlot(int slot) {
    slots_[slot].start = slots_[slot].end = state.frame;
}

void CCommandPad::StampSecondSlot() {
    // A direction command of weight 8 or less has to start after this frame; one of weight 9 may
    // have begun before.
    slots_[kDirectionSlot] = {state.frame, state.frame, kSecondSlotStampLength};
}

void CCommandPad::StampNow() {
    // Starts and lengths stay, so a motion under way may still be finished by a last step after
    // this frame.
    for (SlotStamps& slot : slots_) {
        slot.end = state.frame;
    }
}
