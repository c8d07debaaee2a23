// One side's rolling record of its last 1,024 frames of input, with the check codes and the command matcher that read
// it and the stamps that remember which input has already been spent on a move.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include "control/check_code.h"
#include "control/command_def.h"
#include "control/input_mask.h"

inline constexpr int kInputHistoryFrames = 1024;

// Consumption slots: a dash and a punch do not use up each other's input.
inline constexpr int kButtonSlot = 0;
inline constexpr int kDirectionSlot = 1;
inline constexpr int kConsumptionSlotCount = 2;

// A stamp is a history index. These treat half the history as the past and half as the future.
constexpr int WrapStamp(int frame) {
    return frame & (kInputHistoryFrames - 1);
}
constexpr int StampDistance(int later, int earlier) {
    constexpr int kHalf = kInputHistoryFrames / 2;
    return WrapStamp(later - earlier + kHalf) - kHalf;
}
constexpr bool IsStampAfter(int stamp, int other) {
    return StampDistance(stamp, other) > 0;
}

// The last recognition of one command.
struct CommandMatch {
    int startStamp = 0;                // the motion's first step
    int lastStepStamp = 0;             // its last step; the oldest frame of a button combination
    int endStamp = 0;                  // the frame in which the last step was found
    std::uint8_t remainingBuffer = 0;  // frames for which it stays recognised; 0 = not matched
    std::uint8_t length = 0;           // weight: spent input can still complete a heavier command
    int slot = kButtonSlot;
    bool consumeAtEnd = false;
    bool neutralLead = false;  // the stick rested before the motion began

    bool IsLive() const { return remainingBuffer != 0; }
    // Dates all three stamps to the next frame, so that the match outlives whatever is consumed in this one.
    void SkipToNextFrame();
};

// Fills in what a match needs to know about its definition, and clears its buffer.
void MeasureCommandDef(CommandDefId id, CommandMatch& match);

// Where a test is in a definition and in the history. Charges, rotations and combinations move both back.
struct StepCursor {
    int step = 0;
    int framesBack = 0;

    bool operator==(const StepCursor&) const = default;
};

class CCommandPad {
public:
    explicit constexpr CCommandPad(int player) : player_(player) {}

    void Reset();
    // Ages the stamps and clears the frame that the shared counter has just moved on to.
    void BeginFrame();
    // Records this frame from the board. Each facing is true for left.
    void SetInput(bool firstFacing, bool secondFacing, bool reverseDirections, bool shuffleButtons, bool lock);
    // The part of SetInput that follows the board reads.
    void Record(CommandInputWord held, CommandInputWord pressed, bool firstFacing, bool secondFacing);

    CommandInputWord HeldAt(int framesBack) const;
    CommandInputWord PressedAt(int framesBack) const;

    // Whether the code holds now, for the way the side's body faces.
    bool TestCode(CheckCode code) const;
    bool TestCodeAt(CheckCode code, int framesBack, CommandInputWord facingMask) const;
    bool TestStep(std::span<const CheckCode> steps, StepCursor& cursor, CommandInputWord facingMask) const;
    void PrecomputeCodes(std::span<bool, kCodeResultCount> results) const;

    // True while the command is recognised.
    bool Match(CommandDefId id, CommandMatch& match, bool useSecondFacing, bool countDown);
    // Whether `a` takes precedence over `b`: the command finished first does, and `a` at a tie unless `strict`.
    bool CompareMatches(const CommandMatch* a, const CommandMatch* b, bool strict) const;

    // Spends the input of a match; without one, all input so far.
    void Consume(CommandMatch* match);
    void ConsumeAtEnd(CommandMatch& match);
    void ConsumeSecondSlot(CommandMatch& match);
    void ResetStamps();
    void StampSlot(int slot);
    void TouchSlot(int slot);
    void StampSecondSlot();
    // No input made before this frame can complete a command.
    void StampNow();

private:
    static constexpr int kNoLength = std::numeric_limits<int>::max();
    static constexpr int kChargeFrames = 15;
    static constexpr int kDefaultGap = 8;

    struct Frame {
        CommandInputWord held = 0;
        CommandInputWord pressed = 0;
        bool firstFacingLeft = false;
        bool secondFacingLeft = false;
    };

    // The last command consumed in a slot.
    struct SlotStamps {
        int start = 0;
        int end = 0;
        int length = kNoLength;
    };

    const Frame& FrameAt(int framesBack) const;
    Frame& CurrentFrame();
    void UpdateRemap(bool reverseDirections, bool shuffleButtons);
    void ShuffleButtons();

    bool TestCharge(std::span<const CheckCode> steps, StepCursor& cursor, CommandInputWord facingMask) const;
    bool TestRotation(std::span<const CheckCode> steps, StepCursor& cursor) const;

    bool ReusesSpentMotion(const CommandMatch& match) const;
    bool EndsOnSpentInput(const CommandMatch& match) const;
    bool MatchEndingAt(const CommandDef& def, CommandMatch& match, int framesBack, bool useSecondFacing) const;
    bool HasNeutralLead(int framesBack) const;

    int player_;
    std::array<Frame, kInputHistoryFrames> history_{};
    int stepGapWindow_ = kDefaultGap;  // the gap of the definition being matched, which a rotation must keep to
    std::array<SlotStamps, kConsumptionSlotCount> slots_{};
    bool reversed_ = false;
    bool shuffled_ = false;
    std::array<CommandInputWord, InputMaskTable::kRemapTargets.size()> remap_ = InputMaskTable::kRemapTargets;
};

CCommandPad& GetCommandPad(int side);
// The history index of the current frame, shared by both pads.
int GetCommandPadFrame();
// Once per battle frame, before the fighters update.
void CommandPadTick();
void ResetCommandPads();
// Does nothing for a side other than 0 or 1.
void ResetCommandPad(int side);
