// What each check code tests in a pad's history.
#include "control/check_code.h"

#include <array>
#include <optional>

#include "control/command_pad.h"
#include "control/pad_owner.h"

namespace {

using enum CheckCode;
using Masks = InputMaskTable;
using Word = CommandInputWord;

// Used twice: as the span within which the buttons of a combination must fall, and as the number
// of frames for which PrecomputeCodes keeps such a code set.
constexpr int kCombinationFrames = 4;
constexpr int kButtonCount = 6;
// Three quarters of a turn is enough for one Rotation marker; each further marker adds a full
// eight eighths.
constexpr int kFirstTurnEighths = 6;

enum class Source : std::uint8_t { Held, Pressed };
enum class Terms : std::uint8_t { Facing, Screen };

enum class Test : std::uint8_t {
    Never,
    Any,  // shares a bit with the operand
    All,
    None,
    ExactDirection,
    DirectionOtherThan,  // some direction, but none of the operand's
    OnlyButton,
    Combination,
    Both,  // `first`, then `second` at the frame that `first` settled on
    Charge,
    Rotation,
};

struct CodeRule {
    // A code that gets no rule keeps this default and fails on each frame, which is how
    // CheckCode::Never works.
    Test test = Test::Never;
    Source source = Source::Held;
    Word operand = 0;
    Terms terms = Terms::Facing;
    CheckCode first = CheckCode::Never;
    CheckCode second = CheckCode::Never;
    // Checked against the held word even when source is Pressed, so a direction held since earlier
    // frames still blocks a fresh button press.
    Word forbidden = 0;  // held bits that fail the test
};

class RuleTable {
public:
    constexpr void Set(CheckCode code, const CodeRule& rule) { rules_[static_cast<std::size_t>(code)] = rule; }

    // Writes one rule per operand to consecutive codes, so the operand table must be in the order
    // of the enum and no longer than the family. A longer one would overwrite the family that
    // follows.
    constexpr void SetFamily(CheckCode first, Test test, Source source, std::span<const Word> operands,
                             Terms terms = Terms::Facing) {
        for (int i = 0; const Word operand : operands) {
            Set(first + i++, {test, source, operand, terms});
        }
    }

    constexpr void SetBoth(CheckCode code, CheckCode first, CheckCode second) {
        Set(code, {.test = Test::Both, .first = first, .second = second});
    }

    constexpr const CodeRule& operator[](CheckCode code) const { return rules_[static_cast<std::size_t>(code)]; }

private:
    std::array<CodeRule, kCheckCodeCount> rules_{};
};

constexpr void AddDirectionRules(RuleTable& rules) {
    rules.SetFamily(ForwardHeld, Test::Any, Source::Held, Masks::kComponents);
    rules.SetFamily(Neutral, Test::ExactDirection, Source::Held, Masks::kExactDirections);
    rules.SetFamily(ForwardPressed, Test::Any, Source::Pressed, Masks::kComponents);
    rules.SetFamily(NoDirectionPressed, Test::ExactDirection, Source::Pressed, Masks::kExactDirections);
    rules.SetFamily(RightHeld, Test::Any, Source::Held, Masks::kComponents, Terms::Screen);
    rules.SetFamily(ScreenNeutral, Test::ExactDirection, Source::Held, Masks::kExactDirections, Terms::Screen);
    rules.SetFamily(RightPressed, Test::Any, Source::Pressed, Masks::kComponents, Terms::Screen);
    rules.SetFamily(NoScreenDirectionPressed, Test::ExactDirection, Source::Pressed, Masks::kExactDirections,
                    Terms::Screen);
    rules.SetFamily(NotForward, Test::None, Source::Held, Masks::kComponents);
    rules.Set(HorizontalHeld, {Test::Any, Source::Held, Masks::kHorizontal});
    // Kept in screen terms, where the forward bit means right. With up and right ruled out, down,
    // down-left and left pass, while neutral and down-right fail.
    rules.Set(DownOrLeft, {Test::DirectionOtherThan, Source::Held, Masks::kUp | Masks::kForward, Terms::Screen});
    rules.Set(DownOrRight, {Test::DirectionOtherThan, Source::Held, Masks::kUp | Masks::kBack, Terms::Screen});
    rules.Set(Charge, {Test::Charge});
    rules.Set(Rotation, {Test::Rotation});
}

constexpr void AddButtonRules(RuleTable& rules) {
    // Only the single buttons, which lead the table. The whole table would run on from APressed
    // into AHeld, six codes later; the Combo family does take all of it.
    const auto singles = std::span(Masks::kButtonSets).first(kButtonCount);
    rules.SetFamily(APressed, Test::All, Source::Pressed, singles);
    rules.SetFamily(AHeld, Test::All, Source::Held, singles);
    rules.SetFamily(OnlyAPressed, Test::OnlyButton, Source::Pressed, singles);
    rules.SetFamily(AReleased, Test::None, Source::Held, singles);
    rules.SetFamily(ComboA, Test::Combination, Source::Pressed, Masks::kButtonSets);
    rules.Set(AnyAttackPressed, {Test::Any, Source::Pressed, Masks::kABC});
    rules.Set(AOrBPressed, {Test::Any, Source::Pressed, Masks::kAB});
    rules.Set(AllButtonsHeld, {Test::All, Source::Held, Masks::kFiveButtons});
    rules.Set(NoButtonHeld, {Test::None, Source::Held, Masks::kFiveButtons});
}

constexpr void AddCompositeRules(RuleTable& rules) {
    for (int button = 0; button < kButtonCount; ++button) {
        for (int stick = 0; stick < kStickCodeCount; ++stick) {
            // Gives each button 13 codes in a row from 121 on. CPressed with Down is 121 + 2 * 13
            // + 7 = 154, and the last pair lands on 198, just before ComboADForward.
            rules.SetBoth(WithStick(APressed + button, ForwardHeld + stick), APressed + button, ForwardHeld + stick);
        }
    }
    rules.SetBoth(ComboADForward, ComboAD, Forward);
    rules.SetBoth(ComboADBack, ComboAD, Back);
    rules.SetBoth(ComboBCBackHeld, ComboBC, BackHeld);
    rules.SetBoth(ComboBCForward, ComboBC, Forward);
    rules.SetBoth(ComboABForward, ComboAB, Forward);
    rules.SetBoth(ComboABBack, ComboAB, Back);
    rules.SetBoth(ComboADNeutral, ComboAD, Neutral);
    rules.SetBoth(AnyAttackDown, AnyAttackPressed, Down);
    rules.SetBoth(AnyAttackDownHeld, AnyAttackPressed, DownHeld);
    rules.SetBoth(AnyAttackForwardHeld, AnyAttackPressed, ForwardHeld);
    rules.SetBoth(AnyAttackBackHeld, AnyAttackPressed, BackHeld);
    rules.Set(AWithoutDownOrForward, {.test = Test::All,
                                      .source = Source::Pressed,
                                      .operand = Masks::kA,
                                      .forbidden = Masks::kDown | Masks::kForward});
}

constexpr RuleTable BuildRules() {
    RuleTable rules;
    AddDirectionRules(rules);
    AddButtonRules(rules);
    AddCompositeRules(rules);
    return rules;
}

constexpr RuleTable kRules = BuildRules();

bool TestOneFrame(const CCommandPad& pad, const CodeRule& rule, int framesBack, Word facingMask) {
    const Word mask = rule.terms == Terms::Screen ? Masks::kScreen : facingMask;
    const Word held = pad.HeldAt(framesBack) & mask;
    const Word word = rule.source == Source::Held ? held : pad.PressedAt(framesBack) & mask;
    if ((held & rule.forbidden) != 0) return false;
    switch (rule.test) {
        case Test::Any: return (word & rule.operand) != 0;
        case Test::All: return (word & rule.operand) == rule.operand;
        case Test::None: return (word & rule.operand) == 0;
        // The direction tables serve both facing and screen terms, so the operand is masked like
        // the word; otherwise the bits already stripped from the word could never match.
        case Test::ExactDirection: return (word & Masks::kDirections) == (rule.operand & mask);
        case Test::DirectionOtherThan: return (word & Masks::kDirections) != 0 && (word & rule.operand) == 0;
        case Test::OnlyButton: return (word & Masks::kFiveButtons) == rule.operand;
        default: return false;
    }
}

// The newest frame must press one of the buttons; the step is placed on the oldest frame that was needed.
bool TestCombination(const CCommandPad& pad, Word buttons, int& framesBack) {
    if ((pad.PressedAt(framesBack) & buttons) == 0) return false;
    Word pressed = 0;
    // Looks back over four frames, starting with the newest. With A pressed now and D three frames
    // ago the step lands on frame 3; a D four frames ago is too old. framesBack is changed only on
    // success.
    for (int frame = framesBack; frame < framesBack + kCombinationFrames; ++frame) {
        pressed |= pad.PressedAt(frame);
        if ((pressed & buttons) == buttons) {
            framesBack = frame;
            return true;
        }
    }
    return false;
}

// Eighths of a turn, clockwise from right.
bool PointsTo(const CCommandPad& pad, int eighth, int framesBack) {
    // The mask wraps in both directions, so -1 becomes 7, which is UpRight. This needs the number
    // of directions to be a power of two.
    return pad.TestCodeAt(Right + (eighth & (kScreenDirectionCount - 1)), framesBack, Masks::kScreen);
}

// One way round, followed back in time. The fallback stride counts only soon after the last progress.
struct Sweep {
    // Because frames are followed backwards, 1 finds a stick that was turned anticlockwise and -1
    // one that was turned clockwise.
    int sign;
    int preferredStride;
    int fallbackStride;
};

constexpr std::array<Sweep, 2> kSweeps{{{1, 2, 1}, {-1, 1, 2}}};

struct Turn {
    int startEighth;
    int eighthsNeeded;
    // Frames allowed between one advance and the next, not for the turn as a whole.
    int window;
};

// The frame in which the turn began, if the stick went far enough without resting for a whole window.
std::optional<int> FollowTurn(const CCommandPad& pad, const Turn& turn, const Sweep& sweep, int framesBack) {
    int progress = 0;
    for (int frame = framesBack, idle = 0; idle < turn.window; ++frame, ++idle) {
        // Progress is checked one frame after it was made, hence frame - 1. If the stick points
        // right now and passed eighths 7, 6, 5, 4, 3, 2 on frames 1 to 6 back, the second sweep
        // reaches 6 on frame 6 and returns 6 from the pass for frame 7.
        if (progress >= turn.eighthsNeeded) return frame - 1;
        const auto reached = [&](int stride) {
            return PointsTo(pad, turn.startEighth + sweep.sign * (progress + stride), frame);
        };
        if (reached(sweep.preferredStride)) {
            progress += sweep.preferredStride;
            idle = 0;
        } else if (idle < turn.window / 2 && reached(sweep.fallbackStride)) {
            // A stride of 2 lets a turn skip a direction that the stick crossed too fast to
            // register. With a window of 10 the fallback counts while idle is below 5.
            progress += sweep.fallbackStride;
            idle = 0;
        }
    }
    return std::nullopt;
}

}  // namespace

// Tests the step at the cursor and, on success, may move the cursor to an earlier step or frame.
// On failure the cursor stays as it was. Charge and Rotation read the neighbouring steps, so they
// need the whole span. The step must be a code below kCheckCodeCount, as the rule is looked up
// without a check; None is not.
bool CCommandPad::TestStep(std::span<const CheckCode> steps, StepCursor& cursor, Word facingMask) const {
    const CodeRule& rule = kRules[steps[cursor.step]];
    switch (rule.test) {
        case Test::Charge: return TestCharge(steps, cursor, facingMask);
        case Test::Rotation: return TestRotation(steps, cursor);
        case Test::Combination: return TestCombination(*this, rule.operand, cursor.framesBack);
        case Test::Both: {
            // A cursor of its own, so that a button match followed by a stick mismatch leaves the
            // caller's untouched. For ComboADForward with A now and D two frames back, the stick
            // has to be exactly forward two frames back.
            StepCursor button{0, cursor.framesBack};
            if (!TestStep({&rule.first, 1}, button, facingMask)) return false;
            if (!TestCodeAt(rule.second, button.framesBack, facingMask)) return false;
            cursor.framesBack = button.framesBack;
            return true;
        }
        default: return TestOneFrame(*this, rule, cursor.framesBack, facingMask);
    }
}

bool CCommandPad::TestCharge(std::span<const CheckCode> steps, StepCursor& cursor, Word facingMask) const {
    int charged = cursor.step;
    int frames = 0;
    // Consecutive Charge markers add up, and the step before the first of them is the one that
    // must be held. With BackHeld, Charge, Charge and 15 frames each, BackHeld has to pass on 30
    // frames running.
    for (; steps[charged] == Charge; --charged) {
        // Nothing comes before the marker to be held. A lone Charge, as TestCodeAt passes it,
        // therefore always fails.
        if (charged == 0) return false;
        frames += kChargeFrames;
    }
    for (int frame = 0; frame < frames; ++frame) {
        if (!TestCodeAt(steps[charged], cursor.framesBack + frame, facingMask)) return false;
    }
    cursor = {charged, cursor.framesBack + frames};
    return true;
}

bool CCommandPad::TestRotation(std::span<const CheckCode> steps, StepCursor& cursor) const {
    Turn turn{0, kFirstTurnEighths, stepGapWindow_};
    int firstMarker = cursor.step;
    // Adjoining markers merge into one longer turn: two of them need 6 + 8 = 14 eighths. The
    // cursor ends on the first marker, so the others are not tested again as turns of their own.
    for (; firstMarker > 0 && steps[firstMarker - 1] == Rotation; --firstMarker) {
        turn.eighthsNeeded += kScreenDirectionCount;
    }
    // The turn is measured back from wherever the stick points at the cursor's frame, so it may
    // end in any of the eight directions; a neutral stick there fails.
    while (!PointsTo(*this, turn.startEighth, cursor.framesBack)) {
        if (++turn.startEighth == kScreenDirectionCount) return false;
    }
    for (const Sweep& sweep : kSweeps) {
        if (const auto began = FollowTurn(*this, turn, sweep, cursor.framesBack)) {
            cursor = {firstMarker, *began};
            return true;
        }
    }
    return false;
}

bool CCommandPad::TestCodeAt(CheckCode code, int framesBack, Word facingMask) const {
    StepCursor cursor{0, framesBack};
    return TestStep({&code, 1}, cursor, facingMask);
}

bool CCommandPad::TestCode(CheckCode code) const {
    // Forward follows the fighter's facing here, whereas PrecomputeCodes goes by the side the
    // opponent is on, so facing-relative codes can differ between the two while the fighter has
    // its back turned. This also looks at the current frame alone: a ComboA pressed two frames ago
    // fails here but is still set in the precomputed results.
    return TestCodeAt(code, 0, FacingMask(GetPadOwner(player_).facingLeft));
}

void CCommandPad::PrecomputeCodes(std::span<bool, kCodeResultCount> results) const {
    const Word facingMask = FacingMask(GetPadOwner(player_).opponentOnLeft);
    for (int index = 0; index < kCodeResultCount; ++index) {
        const auto code = static_cast<CheckCode>(index);
        // Inputs that take several frames to enter also stay set for several.
        const int frames = IsCombinationCode(code) || code == Rotation ? kCombinationFrames : 1;
        results[index] = false;
        // Stops at the first frame that passes. A combination completed on this frame thus reads
        // true now and for the next three frames.
        for (int framesBack = 0; framesBack < frames && !results[index]; ++framesBack) {
            results[index] = TestCodeAt(code, framesBack, facingMask);
        }
    }
}
