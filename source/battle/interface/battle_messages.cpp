/*
 * Keeps and draws what the battle tells the players: hit counters, bonus captions and the markers
 * over the fighters. Hits arrive through UpdateComboCounter, which scores a combo when it ends,
 * while TickComboDisplay lets the finished count linger and DrawComboCounter shows it. Bonus
 * events go into a ring for each side, and drawing them is also what ages them, so
 * DrawBonusMessages must run once a frame. Combos and bonuses share one state, which
 * ResetBattleMessages clears; the markers are worked out afresh from the fighters on each draw.
 */
#include "battle/interface/battle_messages.h"

#include <cstdlib>

#include "base/math.h"
#include "battle/battle.h"
#include "battle/interface/message_layout.h"
#include "fighter/fighter.h"
#include "gfx/motion.h"
#include "status/game_status.h"

namespace {

constexpr int kComboLingerFrames = 78;
constexpr int kShortestCombo = 2;
constexpr int kLongestShownCombo = 999;
constexpr int kComboScoreUnit = 100;
// Frame 0 after a combo's end lies here on the tracks. Their last key, 174, comes 69 frames later,
// within the 78 that the counter lingers.
constexpr int kComboEndStart = 105;

constexpr int kBonusSlots = 16;
constexpr int kBonusFrames = 50;
constexpr int kBonusStackFrames = 25;  // a caption younger than this pushes the next one up
constexpr int kBonusDelay = 5;
constexpr int kTopStackLevel = 2;
// Indexed by RoundEvent, so the order must match the enum. An event with 0 still gets its caption.
constexpr std::array<int, kRoundEventCount> kBonusScores = {2000, 500, 1000, 500, 0, 0, 0, 0};

constexpr PairKey kDigitPop[] = {EvenScale(0, 150), EvenScale(10, 100)};
constexpr Motion kGlintMotion = {.position = {{0, 161, 122}, {149, 161, 122}, {159, 140, 145}},
                                 .scale = {EvenScale(0, 100)},
                                 .angle = {{0, 0}, {142, 0}, {174, 80}},
                                 .alpha = {{0, 0}, {149, 0}, {157, 100}, {168, 0}}};
constexpr Motion kLongGlintMotion = {.position = {{0, 75, 145}, {136, 75, 145}, {144, 89, 135}},
                                     .scale = {EvenScale(0, 100)},
                                     .angle = {{0, 0}, {124, 0}, {156, 80}},
                                     .alpha = {{0, 0}, {131, 0}, {139, 100}, {150, 0}}};
constexpr Motion kRingMotion = {
    .position = {{0, 141, 145}},
    .scale = {EvenScale(0, 28), EvenScale(159, 28), EvenScale(165, 121), EvenScale(167, 100)},
    .angle = {{0, 0}, {159, 0}, {167, 30}},
    .alpha = {{0, 0}, {158, 0}, {160, 100}, {174, 0}}};

// A tracker is drawn while displayTimer is above 0. active tells a combo that is still landing
// hits from a finished one that lingers with its closing effects.
struct ComboTracker {
    bool active = false;
    int count = 0;
    int displayTimer = 0;
    int popFrame = 0;
    int lastShownCount = 0;
    int endFrame = 0;
    bool specialAtLastHit = false;
    bool specialAtEnd = false;
};

struct BonusMessage {
    RoundEvent kind = RoundEvent::FirstAttack;
    // Frames left, with 0 for a free slot. It may start above kBonusFrames, and the surplus is a
    // wait before the slide begins.
    int remaining = 0;
    int level = 0;
};

struct BonusMessageRing {
    int writeIndex = 0;
    std::array<BonusMessage, kBonusSlots> slots{};
};

struct Messages {
    std::array<ComboTracker, kSideCount> combos;
    std::array<BonusMessageRing, kSideCount> bonuses;
} messages;

// The opponent's bar has not begun to drain yet, so the gap to its life is what the combo took.
void ScoreCombo(int side) {
    if (!CGameStatus::IsStoryPlay() && !CGameStatus::IsRandomCoursePlay()) return;
    const int damage = GetRoundRecord(OtherSide(side)).lifeBarShown - GetFighter(OtherSide(side)).life;
    // Rounds down to whole hundreds: damage of 1275 scores 1200, and less than 100 scores nothing.
    CGameStatus::AddScore(side, damage / kComboScoreUnit * kComboScoreUnit);
}

void ShowComboDigits(LayoutRun run, ComboTracker& tracker, bool special) {
    if (tracker.count != tracker.lastShownCount) tracker.popFrame = 0;
    int rest = tracker.count;
    for (const int element : {combo::kUnits, combo::kTens, combo::kHundreds}) {
        // Leading zeros are left out but inner ones stay: 105 still has 10 left at the tens and
        // shows 0, while 42 has nothing left at the hundreds.
        if (rest > 0) run[element].Show(rest % kDecimal + (special ? combo::kSpecialDigits : 0));
        AnimScale(kDigitPop, run[element], tracker.popFrame);
        rest /= kDecimal;
    }
    run[combo::kCaption].Show(special ? 1 : 0);
    ++tracker.popFrame;
}

void ShowComboEnd(LayoutRun run, const ComboTracker& tracker, bool special, int side) {
    const auto play = [&](int plainElement, const Motion& motion) {
        // Each special element directly follows its plain one in the layout, and the + 1 relies on
        // that.
        LayoutElement& element = run[plainElement + (special ? 1 : 0)].Show();
        Animate(element, motion, kComboEndStart + tracker.endFrame);
        // The tracks hold screen positions for side 0, so side 1 is shifted after Animate has
        // placed the element.
        PlaceLayoutElement(element, element.x + side * combo::kSecondSideShift, element.y);
    };
    play(combo::kGlint, kGlintMotion);
    if (tracker.count >= kDecimal) play(combo::kLongGlint, kLongGlintMotion);
    play(combo::kRing, kRingMotion);
}

void DrawCombo(int side, ComboTracker& tracker) {
    if (tracker.count < kShortestCombo) {
        // Forgetting the last count makes the next combo pop from its first shown number, even if
        // that number is the same as before.
        tracker.lastShownCount = 0;
        return;
    }
    const LayoutRun run = combo::kRuns[side];
    const bool special = tracker.specialAtLastHit || tracker.specialAtEnd;
    tracker.count = std::min(tracker.count, kLongestShownCombo);
    run.HideAll();
    ShowComboDigits(run, tracker, special);
    if (!tracker.active) ShowComboEnd(run, tracker, special, side);
    // Held at 0 while hits land, so the closing effects start from their first frame when the
    // combo ends.
    tracker.endFrame = tracker.active ? 0 : tracker.endFrame + 1;
    tracker.lastShownCount = tracker.count;
    run.DrawFiltered();
}

// A caption slides in from its side's edge, waits, and drops away.
std::array<PairKey, 4> BonusPath(int side, int level) {
    struct Across {
        int16_t outside, inside;
    };
    struct Row {
        int16_t y, holdEnd;
    };
    constexpr std::array<Across, kSideCount> kSides = {{{-173, 17}, {733, 488}}};
    // Higher rows drop sooner. On side 0, level 0 slides from x -173 to 17 by frame 20, waits at y
    // 173 until 35 and is down at 230 by 50.
    constexpr std::array<Row, kTopStackLevel + 1> kRows = {{{173, 35}, {154, 30}, {135, 25}}};
    const auto [outside, inside] = kSides[side];
    const auto [y, holdEnd] = kRows[level];
    return {{{0, outside, y}, {20, inside, y}, {holdEnd, inside, y}, {kBonusFrames, inside, 230}}};
}

void DrawBonus(int side, BonusMessage& message) {
    const LayoutRun run = bonus::kRuns[side];
    run.HideAll();
    LayoutElement& caption = run[bonus::CaptionElement(ToIndex(message.kind))].Show();
    // The age is negative while a delayed caption waits: 53 left gives -3.
    AnimPosition(BonusPath(side, message.level), caption, kBonusFrames - message.remaining);
    // Counted even in a demo, where the caption is not drawn, so captions run out there as well.
    --message.remaining;
    if (!GetMatchSetup().demo) run.Draw();
}

// Markers that would cover each other part, each to the far side.
void SeparateMarkers(MarkerPos& first, MarkerPos& second) {
    constexpr int kHalfWidth = marker::kWidth / 2;
    const int x0 = ToInt(first.screenX);
    const int x1 = ToInt(second.screenX);
    // Markers on different heights or at least half a width apart are left alone.
    if (first.below != second.below || std::abs(x0 - x1) >= kHalfWidth) return;
    const int middle = (x0 + x1) / 2;
    // The markers change places: with 300 and 310 the middle is 305, and the first goes half a
    // width to its right, the second half a width to its left.
    const int shift = x0 >= x1 ? -kHalfWidth : kHalfWidth;
    first.screenX = static_cast<float>(middle + shift);
    second.screenX = static_cast<float>(middle - shift);
}

void DrawMarker(int side, const MarkerPos& position) {
    const int form = GetFighter(side).isCpu ? marker::kCpu : marker::kFirstPlayer + side;
    marker::kRun[0].Show(position.below ? form : marker::kForms + form);
    marker::kRun.Draw(ToInt(position.screenX) - marker::kWidth / 2, position.screenY);
}

}  // namespace

void ResetBattleMessages() {
    messages = {};
}

// Every call with hits refreshes the linger time. The first call without hits ends and scores the
// combo; clearing active keeps later ones from scoring it again.
void UpdateComboCounter(int side, int hits) {
    ComboTracker& tracker = messages.combos[side];
    const bool special = GetRoundRecord(side).comboActive;
    if (hits >= 1) {
        tracker.active = true;
        tracker.count = hits;
        tracker.displayTimer = kComboLingerFrames;
        tracker.specialAtLastHit = special;
        tracker.specialAtEnd = false;
    } else if (tracker.active) {
        ScoreCombo(side);
        tracker.active = false;
        tracker.specialAtEnd = special;
    }
}

void TickComboDisplay(int side) {
    ComboTracker& tracker = messages.combos[side];
    // The timer stands still while the combo is active, so the count cannot vanish between hits.
    if (tracker.displayTimer > 0 && !tracker.active && --tracker.displayTimer == 0) tracker.count = 0;
}

void DrawComboCounter() {
    if (GetMatchSetup().demo) return;
    for (int side = 0; side < kSideCount; ++side) {
        if (messages.combos[side].displayTimer > 0) DrawCombo(side, messages.combos[side]);
    }
}

void PushBonusMessage(int side, RoundEvent event) {
    BonusMessageRing& ring = messages.bonuses[side];
    BonusMessage& slot = ring.slots[ring.writeIndex];
    // Adding kBonusSlots - 1 steps back by one without going below 0: from slot 0 to slot 15.
    const BonusMessage& previous = ring.slots[(ring.writeIndex + kBonusSlots - 1) % kBonusSlots];
    // The ring is full if the next slot is still in use. A repeat of the last event is then
    // dropped without a score; a different one overwrites the oldest.
    if (slot.remaining > 0 && previous.kind == event) return;

    slot = {event, kBonusFrames, 0};
    // A caption close behind another starts at least five frames after it: with 48 left on the
    // previous one it gets 53 and waits 3, with 30 left it gets the usual 50. A different event
    // also moves up a row, as far as the top one, while a repeat stays in the same row.
    if (previous.remaining > kBonusStackFrames) {
        slot.remaining = std::max(previous.remaining + kBonusDelay, kBonusFrames);
        slot.level = previous.kind == event ? previous.level : std::min(previous.level + 1, kTopStackLevel);
    }
    ring.writeIndex = (ring.writeIndex + 1) % kBonusSlots;
    CGameStatus::AddScore(side, kBonusScores[ToIndex(event)]);
}

void DrawBonusMessages() {
    for (int side = 0; side < kSideCount; ++side) {
        // The captions of a side share one layout run, which works because DrawBonus sets it up
        // and draws it before the next message needs it.
        for (BonusMessage& message : messages.bonuses[side].slots) {
            if (message.remaining > 0) DrawBonus(side, message);
        }
    }
}

void DrawPlayerMarkers() {
    // One fighter's dash window hides both markers.
    if (GetFighter(0).TestFlag(StateFlag::DashWindow) || GetFighter(1).TestFlag(StateFlag::DashWindow)) return;
    std::array positions = {GetFighter(0).GetMarkerPos(), GetFighter(1).GetMarkerPos()};
    // A fighter may have no marker position, so both must be present before they are compared.
    if (positions[0] && positions[1]) SeparateMarkers(*positions[0], *positions[1]);
    for (int side = 0; side < kSideCount; ++side) {
        if (positions[side]) DrawMarker(side, *positions[side]);
    }
}
