// The select menu's rules; select_draw.cpp draws it.
#include "mode/select/select_menu.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "NVM/nv_mem.h"
#include "base/math.h"
#include "io/bios.h"
#include "snd/sound.h"
#include "status/game_status.h"

using namespace select_grid;

namespace {

using Seat = CMenuCharaSel::Seat;

// Both homes are cells that also hold a hidden fighter, so holding start can bring one up before
// the cursor has moved.
constexpr std::array<GridCell, kPlayerCount> kHomeCells = {{{1, 0}, {2, 0}}};
// A button's place here is the colour it gives. PressedColor searches from the front, so of two
// buttons pressed in the same frame the lower colour wins.
constexpr std::array<uint16_t, 4> kColorButtons = {button::kA, button::kB, button::kC, button::kAnyD};

constexpr int kRepeatDelay = 34;
constexpr int kRepeatInterval = 4;
constexpr int kStyleFlipFrames = 16;
constexpr int kFramesBeforeDecide = 58;  // after the style, so that a double press does not choose a fighter
constexpr int kRollFrames = 3;
constexpr int kRollTickFrames = 16;
constexpr int kIdleVoiceFrames = 300;

// The held direction that repeats in this frame, if any.
uint16_t AutoRepeat(Seat& seat, int player) {
    // Down and right count up, up and left count down, and only the first held direction in this
    // order counts. Holding right brings the count to 34, which repeats the step and drops it to
    // 30, so the next repeats follow every 4 frames.
    for (const uint16_t direction : {button::kUp, button::kDown, button::kLeft, button::kRight}) {
        if (!GetBios().IsOn(player, direction)) continue;
        const int step = direction == button::kUp || direction == button::kLeft ? -1 : 1;
        seat.repeatCount += step;
        if (std::abs(seat.repeatCount) < kRepeatDelay) return 0;
        seat.repeatCount -= step * kRepeatInterval;
        return direction;
    }
    // Letting go clears the count, so the next hold waits the full delay again.
    seat.repeatCount = 0;
    return 0;
}

std::optional<int> PressedColor(int player) {
    for (int color = 0; color < std::ssize(kColorButtons); ++color) {
        if (GetBios().IsTrigger(player, kColorButtons[color])) return color;
    }
    return std::nullopt;
}

void StopVoice(Seat& seat, int player) {
    if (seat.runningVoice != kNoSe) StopSE(seat.runningVoice, player);
    seat.runningVoice = kNoSe;
}

// The test for exactly kDecideFrames holds for one update only: Decide sets the countdown before
// PlaySounds runs, and the next UpdateIntro takes one off.
void PlayVoices(Seat& seat, int player) {
    if (seat.decideCountdown == CMenuCharaSel::kDecideFrames) {
        // Browse stops counting once the player has decided. A count left standing at 300 would
        // start the idle voice again in every frame.
        seat.idleFrames = 0;
        StopVoice(seat, player);
        PlayCharaVoice(seat.selected, CharaVoice::SelectDecide, player);
        PlaySE(se::kConfirm, player);
    }
    if (seat.idleFrames == kIdleVoiceFrames)
        seat.runningVoice = PlayCharaVoice(seat.selected, CharaVoice::SelectIdle, player);
}

// Two fighters may be the same, but not in the same colour.
void GiveWayInColor(PlayerStatus& later, const PlayerStatus& first) {
    // Colour 0 gives way to 1 and the others to 0: if both have colour 2, the later player gets 0.
    if (later.chara == first.chara && later.color == first.color) later.color = first.color == 0 ? 1 : 0;
}

}  // namespace

// UpdateHidden passes kHole for a cell without a hidden fighter and relies on the range test to
// refuse it.
bool IsCharaSelectable(int chara) {
    if (chara == kFirstHiddenChara || chara == kSecondHiddenChara) return CGameStatus::IsUnveiled(chara);
    return chara >= 0 && chara < kBaseCharaCount;
}

// This also clears enabled and selectPhase, so Update does nothing until SetupPlayers and
// StartSelect have both been called.
void CMenuCharaSel::Reset() {
    *this = {};
    for (int player = 0; player < kPlayerCount; ++player) {
        Seat& seat = seats[player];
        seat.cursor = kHomeCells[player];
        seat.selected = CharaAt(seat.cursor);
        seat.preview.Create(player, /*choosing=*/!CGameStatus::GetPlayer(player).committed);
    }
}

void CMenuCharaSel::SetupPlayers(const PlayerRecords& records) {
    enabled = true;
    for (int player = 0; player < kPlayerCount; ++player) {
        const PlayerStatus* record = records[player];
        if (record == nullptr) continue;
        Seat& seat = seats[player];
        seat.joined = true;
        // A player who has selected before skips the style choice and starts with a live cursor.
        seat.cursorActive = record->selectedBefore;
        seat.styleOption = record->selectedBefore && record->altStyle;
        if (!record->committed) continue;
        // Whoever comes in with a committed fighter counts as the first to decide, so a challenger
        // is the one who gives way in colour.
        firstDecider = player;
        seat.selected = record->chara;
        // A cursor left at home would stand on another fighter's cell than the one this player plays.
        seat.cursor = CellOf(record->chara);
        // CellOf gives the same cell for a hidden fighter and the one that covers it, {1, 0} for
        // both kFirstHiddenChara and 0. This flag tells them apart, and needs the cursor set
        // first.
        seat.showHidden = HiddenCharaAt(seat.cursor) == record->chara;
    }
}

void CMenuCharaSel::ApplyEntries(const PlayerRecords& records) {
    for (int player = 0; player < kPlayerCount; ++player) {
        const PlayerStatus* record = records[player];
        Seat& seat = seats[player];
        seat.joined = record != nullptr;
        // An empty seat counts as decided. Otherwise Update could not report BothDecided when one
        // player is alone.
        seat.decided = !seat.joined || record->committed;
        if (!seat.joined) continue;
        seat.styleOption = record->altStyle;
        if (seat.decided) seat.color = record->color;
        seat.preview.Show(seat.selected);
    }
}

void CMenuCharaSel::StartSelect() {
    introLevel = 0;
    selectPhase = true;
    outro = false;
}

// Input starts with the thirtieth update after StartSelect, when introLevel reaches kIntroFrames.
// BothDecided takes precedence over SelectionChanged, and is reported again in each further update
// until the outro lowers the level.
CMenuCharaSel::Report CMenuCharaSel::Update() {
    if (!enabled || !selectPhase || !UpdateIntro()) return Report::Nothing;
    bool changed = false;
    for (int player = 0; player < kPlayerCount; ++player) {
        if (seats[player].IsChoosing()) changed |= UpdatePlayer(player);
    }
    PlaySounds();
    if (std::ranges::all_of(seats, &Seat::decided)) return Report::BothDecided;
    return changed ? Report::SelectionChanged : Report::Nothing;
}

// True while the menu takes input.
bool CMenuCharaSel::UpdateIntro() {
    // The level stands still while a decision's countdown runs, so the outro does not begin to
    // fall until both have ended. The countdowns are tested before this frame's step is taken off.
    if (seats[0].decideCountdown == 0 && seats[1].decideCountdown == 0)
        introLevel = Approach(introLevel, outro ? 0 : kIntroFrames, 1);
    for (Seat& seat : seats)
        seat.decideCountdown = Approach(seat.decideCountdown, 0, 1);
    return introLevel == kIntroFrames;
}

// True when the selection has changed.
bool CMenuCharaSel::UpdatePlayer(int player) {
    Seat& seat = seats[player];
    // The stick comes first because UpdateHidden looks at the cell the cursor has arrived on.
    const bool moved = ReadStick(player);
    // UpdateHidden stands on the left so that it runs even when the cursor has moved; the other
    // way round, the || would skip it.
    const bool changed = UpdateHidden(player) || moved;
    // The random row holds kRandom, which is no fighter. The last selection stays until Browse
    // rolls a new one.
    if (changed && seat.cursor.row != kRandomRow)
        seat.selected = seat.showHidden ? HiddenCharaAt(seat.cursor) : CharaAt(seat.cursor);
    ReadButtons(player);
    // A player who decided in this frame skips Browse, so a random roll can no longer replace the
    // fighter just chosen.
    return seat.decided ? changed : Browse(player, changed);
}

// True when the cursor has moved.
bool CMenuCharaSel::ReadStick(int player) {
    Seat& seat = seats[player];
    // AutoRepeat runs in every frame, also during the style choice, since it keeps the count of
    // the held direction.
    const uint16_t pushed = GetBios().GetTrigger(player) | AutoRepeat(seat, player);
    if (seat.cursorActive) {
        // Only one direction is taken in a frame, and left and right go before up and down, so a
        // diagonal moves sideways.
        if (pushed & button::kLeft) return MoveCursor(player, -1, 0);
        if (pushed & button::kRight) return MoveCursor(player, 1, 0);
        if (pushed & button::kUp) return MoveCursor(player, 0, -1);
        if (pushed & button::kDown) return MoveCursor(player, 0, 1);
    } else if (!seat.HasConfirmedStyle() && (pushed & (button::kUp | button::kDown))) {
        // There are two styles, so up and down both flip to the other one.
        seat.styleOption = !seat.styleOption;
        seat.styleFlipFrames = kStyleFlipFrames;
        PlaySE(se::kCursor, player);
    }
    return false;
}

// The comparison catches a push that Step ignores, such as left on the random row, which then
// makes no sound. Down from {0, 2} meets the hole at {0, 3} and ends on {1, 3}; left from there
// meets the same hole and returns to {0, 2}.
bool CMenuCharaSel::MoveCursor(int player, int dx, int dy) {
    GridCell& cursor = seats[player].cursor;
    const GridCell before = cursor;
    cursor = Step(cursor, dx, dy);
    return cursor != before;
}

// True when a hidden character has come or gone.
bool CMenuCharaSel::UpdateHidden(int player) {
    Seat& seat = seats[player];
    const bool before = seat.showHidden;
    seat.showHidden = GetBios().IsOn(player, button::kStart) && IsCharaSelectable(HiddenCharaAt(seat.cursor));
    // Going from one hidden cell straight to the other with start held gives false here.
    // UpdatePlayer still sees the change through the cursor's move.
    return seat.showHidden != before;
}

void CMenuCharaSel::ReadButtons(int player) {
    Seat& seat = seats[player];
    const std::optional<int> color = PressedColor(player);
    if (!color) return;
    // Without a style confirmed on this visit, a live cursor decides at once. After a confirmation
    // the cursor wakes at frame 32, but a press up to frame 58 falls through both branches and
    // does nothing.
    if (seat.cursorActive && (!seat.HasConfirmedStyle() || seat.styleChoiceTimer > kFramesBeforeDecide)) {
        // This has to be set before CommitPlayer, which uses it as an index to find whose colour
        // stands.
        if (firstDecider == kNobody) firstDecider = player;
        seat.color = *color;
        Decide(player, kDecideFrames);
        CommitPlayer(player);
        // CommitPlayer may have changed the colour in the record, so the seat takes it back from
        // there.
        seat.color = CGameStatus::GetPlayer(player).color;
    } else if (!seat.HasConfirmedStyle()) {
        ConfirmStyle(player);
    }
}

void CMenuCharaSel::ConfirmStyle(int player) {
    // Leaving kNoSyleChoice is what marks the style as confirmed; Tick counts on from 0 and wakes
    // the cursor at kStyleLeaveFrames.
    seats[player].styleChoiceTimer = 0;
    PlayerStatus& record = CGameStatus::GetPlayer(player);
    record.selectedBefore = true;
    record.altStyle = seats[player].styleOption;
    PlaySE(se::kConfirm, player);
}

void CMenuCharaSel::Decide(int player, int countdown) {
    Seat& seat = seats[player];
    seat.decided = true;
    // The time-out can arrive during the style choice, when the cursor is not yet active.
    seat.cursorActive = true;
    seat.decideCountdown = countdown;
    seat.preview.Show(seat.selected);
    seat.preview.PlayDecidePose();
    // Each decision is counted twice, in the backup memory and in CGameStatus. Callers must not
    // come here again for a decided player, or the use would count double.
    GetNVMem().CountCharaUse(seat.selected);
    ++CGameStatus::GetCharaUseCounts()[seat.selected];
}

// A frame of a player who has not decided. True when the selection has changed, by hand or by the random roll.
bool CMenuCharaSel::Browse(int player, bool changed) {
    Seat& seat = seats[player];
    if (changed) {
        StopVoice(seat, player);
        PlaySE(se::kCursor, player);
    }
    seat.onRandom = seat.cursor.row == kRandomRow;
    // The roll changes the fighter in every third frame. It also clears idleFrames below, so the
    // idle voice is never reached on the random row.
    if (seat.onRandom && ++seat.rollCounter >= kRollFrames) {
        seat.rollCounter = 0;
        seat.selected = CGameStatus::GetCharaPool().PickRandom();
        changed = true;
    }
    if (changed) {
        seat.preview.Show(seat.selected);
        seat.idleFrames = 0;
    } else if (seat.cursorActive) {
        ++seat.idleFrames;
    }
    return changed;
}

void CMenuCharaSel::PlaySounds() {
    for (int player = 0; player < kPlayerCount; ++player) {
        Seat& seat = seats[player];
        // The tick follows the screen's frames, one in 16, and not the faster roll.
        if (seat.IsChoosing() && seat.onRandom && screenFrames % kRollTickFrames == 0) PlaySE(se::kCursor, player);
        PlayVoices(seat, player);
    }
}

void CMenuCharaSel::ForceDecide() {
    for (int player = 0; player < kPlayerCount; ++player) {
        // One frame more, so that the next update still finds the countdown at its start and plays the voice.
        if (!seats[player].decided) Decide(player, kDecideFrames + 1);
    }
}

void CMenuCharaSel::WriteChoice(int player) const {
    PlayerStatus& record = CGameStatus::GetPlayer(player);
    // A committed record is left alone, so CommitChoices can pass over players who were already
    // written when they decided.
    if (record.committed) return;
    const Seat& seat = seats[player];
    CGameStatus::SetStoryMode(player, seat.selected, /*keepPlan=*/false);
    CGameStatus::SetupCourse(player, seat.selected, 0);
    record.chara = seat.selected;
    record.pickedRandom = seat.onRandom;
    record.color = seat.color;
    record.altStyle = seat.styleOption;
    record.committed = record.selectedBefore = true;
}

void CMenuCharaSel::CommitPlayer(int player) const {
    WriteChoice(player);
    // The first to decide keeps the colour; GiveWayInColor changes only the record of the other.
    if (CGameStatus::IsVersus() && player != firstDecider)
        GiveWayInColor(CGameStatus::GetPlayer(player), CGameStatus::GetPlayer(firstDecider));
}

void CMenuCharaSel::CommitChoices(const PlayerRecords& records) const {
    for (int player = 0; player < kPlayerCount; ++player) {
        if (records[player] != nullptr) WriteChoice(player);
    }
    // If the time ran out before either pressed a button, firstDecider is still kNobody and player
    // 0 counts as first.
    const int first = firstDecider == 1 ? 1 : 0;
    if (records[0] != nullptr && records[1] != nullptr) GiveWayInColor(*records[1 - first], *records[first]);
}

void CMenuCharaSel::Tick() {
    ++screenFrames;
    for (Seat& seat : seats) {
        if (seat.cursorActive) seat.cursorFrame = seat.cursorFrame < kCursorCycle ? seat.cursorFrame + 1 : 0;
        seat.styleFlipFrames = Approach(seat.styleFlipFrames, 0, 1);
        // The first test keeps an unconfirmed timer at -1. The equality wakes the cursor once,
        // while the timer runs on for the wait in ReadButtons.
        if (seat.HasConfirmedStyle() && ++seat.styleChoiceTimer == kStyleLeaveFrames) seat.cursorActive = true;
        if (selectPhase && seat.joined) seat.preview.Update();
    }
}

bool CMenuCharaSel::IsPosing() const {
    return seats[0].preview.IsPosing() || seats[1].preview.IsPosing();
}
