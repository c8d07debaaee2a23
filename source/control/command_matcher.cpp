// Recognises a command by finding its last step in the newest frames and walking back in time to its first.
#include <algorithm>

#include "control/command_pad.h"
#include "control/pad_owner.h"

namespace {

constexpr int kChargeWeight = 15;
constexpr int kRotationWeightInGaps = 4;
constexpr int kCombinationWeight = 4;
constexpr int kLeadFrames = 4;
constexpr int kLeadNeutralFrames = 3;

int StampOf(int framesBack) {
    return WrapStamp(GetCommandPadFrame() - framesBack);
}

// A plain step weighs one gap, or nothing when a Charge step follows it, since the charge brings
// its own 15. With a gap of 8, direction, Charge, direction, button comes to 0 + 15 + 8 + 8 = 31.
int StepWeight(const CommandDef& def, int step) {
    const CheckCode code = def.steps[step];
    const bool isLeadingNeutral = step == 0 && (code == CheckCode::Neutral || code == CheckCode::ScreenNeutral);
    const bool isCharged = step + 1 < def.stepCount && def.steps[step + 1] == CheckCode::Charge;
    if (isLeadingNeutral) return 0;
    if (code == CheckCode::Charge) return kChargeWeight;
    if (code == CheckCode::Rotation) return kRotationWeightInGaps * def.gap;
    return (isCharged ? 0 : def.gap) + (IsCombinationCode(code) ? kCombinationWeight : 0);
}

// One attempt to find a definition's steps, newest first.
class StepWalk {
public:
    StepWalk(const CCommandPad& pad, const CommandDef& def, int framesBack, CommandInputWord facingMask)
        : pad_(pad), def_(def), facingMask_(facingMask), cursor_{def.stepCount - 1, framesBack} {}

    int FramesBack() const { return cursor_.framesBack; }
    CheckCode Step() const { return def_.steps[cursor_.step]; }

    bool FindLastStep() { return !IsExcluded() && pad_.TestStep(def_.Steps(), cursor_, facingMask_); }

    bool FindEarlierSteps() {
        while (cursor_.step > 0) {
            MoveToEarlierStep();
            if (!SearchStep()) return false;
        }
        return true;
    }

    // The frame before the first step's hold, or that step's own frame if it was not held any longer.
    int SkipFirstStepHold() {
        int frame = cursor_.framesBack + 1;
        // misses_ carries on from the search for the first step, so waiting and holding share one
        // gap. If the step was found 10 frames back and also holds at 11 and 12, the result is 13.
        for (; misses_ < def_.gap && HoldsInPlace(0, frame); ++misses_) {
            cursor_.framesBack = ++frame;
        }
        return cursor_.framesBack;
    }

private:
    bool IsExcluded() const {
        return def_.exclusion != CheckCode::None && pad_.TestCodeAt(def_.exclusion, cursor_.framesBack, facingMask_);
    }

    bool Holds(int step, int framesBack) const {
        StepCursor probe{step, framesBack};
        return pad_.TestStep(def_.Steps(), probe, facingMask_);
    }

    // Holds on that one frame, without reaching into older ones.
    bool HoldsInPlace(int step, int framesBack) const {
        StepCursor probe{step, framesBack};
        return pad_.TestStep(def_.Steps(), probe, facingMask_) && probe == StepCursor{step, framesBack};
    }

    // Only a button may share its frame, and only with the direction before it.
    void MoveToEarlierStep() {
        const bool foundButton = !IsDirectionCode(Step());
        --cursor_.step;
        // A button found 4 frames back lets the search for its direction start at 4 too; any other
        // pair starts at 5, so that one frame cannot serve both steps.
        if (!foundButton || !IsDirectionCode(Step())) ++cursor_.framesBack;
        misses_ = 0;
    }

    bool SearchStep() {
        for (; misses_ < def_.gap && cursor_.framesBack < kInputHistoryFrames; ++misses_, ++cursor_.framesBack) {
            // An excluded input ends the whole attempt here instead of counting as one miss.
            if (IsExcluded()) return false;
            const StepCursor before = cursor_;
            if (pad_.TestStep(def_.Steps(), cursor_, facingMask_)) {
                if (cursor_ == before) ExtendOverHold();
                return true;
            }
        }
        return false;
    }

    // A step that was held for a while is dated to where the hold began, as far as the gap allows.
    void ExtendOverHold() {
        const int earlier = cursor_.step - 1;
        if (earlier < 0 || def_.steps[earlier] == CheckCode::Charge) return;
        for (; misses_ < def_.gap; ++misses_, ++cursor_.framesBack) {
            const int frame = cursor_.framesBack + 1;
            // A frame where the earlier step holds as well is left to that step. With a gap of 8,
            // a direction held from 7 to 2 frames back is found at 2 without a miss and dated to
            // 7, so the step before it is sought from 8 on.
            if (!HoldsInPlace(cursor_.step, frame) || Holds(earlier, frame)) return;
        }
    }

    const CCommandPad& pad_;
    const CommandDef& def_;
    CommandInputWord facingMask_;
    StepCursor cursor_;
    int misses_ = 0;
};

}  // namespace

void MeasureCommandDef(CommandDefId id, CommandMatch& match) {
    match.remainingBuffer = 0;
    const CommandDef* def = FindCommandDef(id);
    if (def == nullptr) return;

    match.consumeAtEnd = IsDirectionCode(def->Steps().back());
    match.slot = match.consumeAtEnd ? kDirectionSlot : kButtonSlot;
    int length = 0;
    for (int step = 0; step < def->stepCount; ++step) {
        length += StepWeight(*def, step);
    }
    match.length = static_cast<std::uint8_t>(length);
}

// After a spent motion of weight 24 that started at stamp 100, a match of weight 24 from 100 is
// refused, while one of weight 32 from 100, or any from 101, passes.
bool CCommandPad::ReusesSpentMotion(const CommandMatch& match) const {
    const SlotStamps& spent = slots_[match.slot];
    return match.length <= spent.length && !IsStampAfter(match.startStamp, spent.start);
}

// The super-cancel window lets a special finish on buttons that a normal move has already used.
bool CCommandPad::EndsOnSpentInput(const CommandMatch& match) const {
    return !IsStampAfter(match.lastStepStamp, slots_[match.slot].end) && !GetPadOwner(player_).superCancelOpen;
}

bool CCommandPad::Match(CommandDefId id, CommandMatch& match, bool useSecondFacing, bool countDown) {
    if (countDown && match.IsLive()) --match.remainingBuffer;
    if (id == CommandDefId::Disabled) match.remainingBuffer = 0;
    const CommandDef* def = FindCommandDef(id);
    if (def == nullptr) return false;

    const int spentEnd = slots_[match.slot].end;
    // A match can be live and yet lose its input to another command consumed since. It then drops
    // its buffer, and the search below looks for a new ending in the same call.
    if (match.IsLive()) {
        if (!ReusesSpentMotion(match) && IsStampAfter(match.endStamp, spentEnd) && !EndsOnSpentInput(match))
            return true;
        match.remainingBuffer = 0;
    }

    // Frames that were tried before, or are spent, are not tried again.
    stepGapWindow_ = def->gap;
    const int lastTried = IsStampAfter(match.endStamp, spentEnd) ? match.endStamp : spentEnd;
    const int untriedFrames = StampDistance(GetCommandPadFrame(), lastTried);
    // Older endings come first, so the earliest completion wins. With a buffer of 6, 3 untried
    // frames give 2, 1, 0; if the last try was in this frame, the loop does not run.
    for (int framesBack = std::min<int>(untriedFrames, def->buffer) - 1; framesBack >= 0; --framesBack) {
        if (MatchEndingAt(*def, match, framesBack, useSecondFacing)) return true;
    }
    return false;
}

bool CCommandPad::MatchEndingAt(const CommandDef& def, CommandMatch& match, int framesBack,
                                bool useSecondFacing) const {
    const Frame& frame = FrameAt(framesBack);
    // One facing, that of the frame being tried, applies to the whole walk, even if the side faced
    // the other way during earlier steps.
    StepWalk walk(*this, def, framesBack, FacingMask(useSecondFacing ? frame.secondFacingLeft : frame.firstFacingLeft));

    // Stamped before the tests, because a failed attempt must also mark its frame as tried for
    // Match.
    match.endStamp = match.lastStepStamp = StampOf(framesBack);
    if (!walk.FindLastStep()) return false;
    if (IsCombinationCode(walk.Step())) match.lastStepStamp = StampOf(walk.FramesBack());
    if (EndsOnSpentInput(match) || !walk.FindEarlierSteps()) return false;

    match.startStamp = StampOf(walk.FramesBack());
    if (ReusesSpentMotion(match)) return false;

    // Frames already gone by come off the buffer: a buffer of 6 and an ending 2 frames back leave
    // 4. Match keeps framesBack below the buffer, so the result is at least 1 and the match is
    // live.
    match.remainingBuffer = static_cast<std::uint8_t>(def.buffer - framesBack);
    match.neutralLead = HasNeutralLead(walk.SkipFirstStepHold());
    return true;
}

bool CCommandPad::HasNeutralLead(int framesBack) const {
    int neutralFrames = 0;
    for (int frame = framesBack; frame < framesBack + kLeadFrames; ++frame) {
        // Rest from before the last direction command was consumed does not count, and one frame
        // of the four may be off neutral.
        if (!IsStampAfter(StampOf(frame), slots_[kDirectionSlot].end)) break;
        if (TestCodeAt(CheckCode::Neutral, frame, InputMaskTable::kScreen)) ++neutralFrames;
    }
    return neutralFrames >= kLeadNeutralFrames;
}

bool CCommandPad::CompareMatches(const CommandMatch* a, const CommandMatch* b, bool strict) const {
    // The CPU enters no motions, so it has no stamps to compare.
    if (strict && GetPadOwner(player_).isCpu) return true;
    if (a == nullptr || !a->IsLive()) return false;
    if (b == nullptr || !b->IsLive()) return true;

    const bool isTie = a->lastStepStamp == b->lastStepStamp;
    // Between equally heavy commands finished on the same frame, a neutral lead decides even when
    // strict. Without a tie the earlier stamp wins, so a at 100 beats b at 103.
    if (isTie && a->length == b->length && a->neutralLead != b->neutralLead) return a->neutralLead;
    return isTie ? !strict : IsStampAfter(b->lastStepStamp, a->lastStepStamp);
}
