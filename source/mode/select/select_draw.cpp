// The select menu's picture. Most tracks run on the frames since the screen began.
#include <algorithm>

#include "base/math.h"
#include "gfx/motion.h"
#include "gfx/sprite.h"
#include "mode/select/select_layout.h"
#include "mode/select/select_menu.h"

using namespace select_grid;
using namespace select_layout;

namespace {

using Seat = CMenuCharaSel::Seat;

constexpr int kCursorsFrom = 150;
// Cell n, counted from 0 in drawing order, starts at 90 + 3n and takes ten frames. The third
// starts at 96, overshoots to 125 percent at 102 and settles at 106.
constexpr int kCellsFrom = 90;
constexpr int kCellStagger = 3;
constexpr int kFramesPerSealDegree = 3;
constexpr float kFlashScale = 4;
constexpr uint32_t kUnlitCellColor = 0xFFC8C8C8;
constexpr uint32_t kSheenColor = 0x80FFFFFF;

constexpr ValueKey kBackgroundDrop[] = {{0, 420}, {30, 120}, {50, 26}, {70, 0}};
constexpr ValueKey kFlashAlpha[] = {{100, 0}, {101, 200}, {110, 0}};
constexpr ValueKey kPanelSlide[] = {{118, 290}, {130, 60}, {142, 0}};
constexpr Motion kHeadingEntry = {.position = {{60, 0, 50}, {80, 0, 0}}};
constexpr Motion kLateEntry = {.scale = {EvenScale(132, 0), EvenScale(140, 100)}};
constexpr Motion kCellEntry = {.scale = {EvenScale(0, 0), EvenScale(6, 125), EvenScale(10, 100)}};

// By the cursor's own frame.
constexpr ValueKey kCursorPulse[] = {
    {0, 100}, {20, 10}, {40, 100}, {60, 10}, {80, 100}, {100, 10}, {CMenuCharaSel::kCursorCycle, 100}};

// By the frames since the decision.
constexpr Motion kDecideFlareMotion = {.scale = {EvenScale(0, 60), EvenScale(8, 130), EvenScale(30, 150)},
                                       .angle = {{0, 0}, {30, 40}},
                                       .alpha = {{6, 100}, {30, 0}}};
constexpr Motion kDecideRingMotion = {.scale = {EvenScale(0, 30), EvenScale(10, 130), EvenScale(30, 190)},
                                      .alpha = {{8, 100}, {26, 0}}};

// By the frames left of a flip, and by those since the style was confirmed.
constexpr ValueKey kStyleNod[] = {{8, 0}, {16, 6}};
// Positive values lead towards the player's edge: the panel first pulls 8 pixels inwards, waits
// until 18 and then leaves outwards. The nod's keys are passed from last to first, since its
// frames count down: 6 pixels out with 16 left, home with 8 left.
constexpr ValueKey kStyleExit[] = {{0, 0}, {4, -8}, {18, -8}, {CMenuCharaSel::kStyleLeaveFrames, 200}};

// A distance towards the player's edge of the screen.
float Outwards(int player, int distance) {
    // Player 0's edge is the left one, so a slide of 60 becomes x -60 there and +60 for player 1.
    return static_cast<float>(player == 0 ? -distance : distance);
}

void DrawAnimated(LayoutRun run, const Motion& motion, int frame) {
    for (int k = 0; k < std::ssize(run.Elements()); ++k)
        AnimateInPlace(run.first + k, motion, frame);
    run.DrawFiltered();
}

void DrawFlash(int frame) {
    CSprite flash(kFlashPattern);
    flash.SetScale(kFlashScale);
    flash.color = WithAlpha(kArgbWhite, InterpKeys(kFlashAlpha, frame));
    flash.blend = BlendKind::Additive;
    flash.linearFilter = true;
    flash.Draw();
}

// A cursor's run is laid out round the origin.
void DrawAtCursor(LayoutRun run, const Seat& seat) {
    run.DrawFiltered(CellX(seat.cursor), CellY(seat.cursor));
}

void DrawCursorGlow(const Seat& seat, int player) {
    const LayoutRun run = kCursorRuns[player];
    run.HideAll();
    // A decided cursor reads the pulse at frame 0 and so stays steady at 100. The pulse's last key
    // equals its first, so that the cycle repeats without a jump.
    AnimAlpha(kCursorPulse, run[kCursorGlow].Show(), seat.decided ? 0 : seat.cursorFrame);
    DrawAtCursor(run, seat);
}

int CursorShape(const Seat& seat) {
    // The sub-index of frame, light and tag: on the random row the cursor has a shape of its own.
    return seat.cursor.row == kRandomRow ? 1 : 0;
}

void DrawCursorFrame(const Seat& seat, int player) {
    const LayoutRun run = kCursorRuns[player];
    const int shape = CursorShape(seat);
    run.HideAll();
    run[kCursorFrame].Show(shape);
    if (!seat.decided) AnimAlpha(kCursorPulse, run[kCursorLight].Show(shape), seat.cursorFrame);
    DrawAtCursor(run, seat);
}

void DrawCursorTag(const Seat& seat, int player) {
    const LayoutRun run = kCursorRuns[player];
    run.HideAll();
    run[kCursorTag].Show(CursorShape(seat));
    if (seat.decideCountdown > 0) {
        // Turns the frames left into frames gone, by which the two motions are keyed: a countdown
        // equal to kDecideFrames gives 0.
        const int elapsed = CMenuCharaSel::kDecideFrames - seat.decideCountdown;
        AnimateInPlace(run.first + kDecideFlare, kDecideFlareMotion, elapsed);
        AnimateInPlace(run.first + kDecideRing, kDecideRingMotion, elapsed);
    }
    DrawAtCursor(run, seat);
}

void DrawStylePanel(const Seat& seat, int player, int slide) {
    const LayoutRun run = kStyleRuns[player];
    run[kStylePanel].Show(seat.styleOption ? 1 : 0);
    run[kStyleHint].ShowIf(!seat.HasConfirmedStyle());
    // Entry slide, nod and exit are added up, so that one movement does not cancel another.
    slide += InterpKeys(kStyleNod, seat.styleFlipFrames) + InterpKeys(kStyleExit, seat.styleChoiceTimer);
    run.Draw(Outwards(player, slide), 0);
}

// An empty seat has room to teach the controls.
void DrawPanel(const Seat& seat, int player, int slide) {
    const LayoutRun run = kPanelRuns[player];
    run.HideAll();
    run[kControlsCard].ShowIf(!seat.joined);
    const int picture = PictureIndexOf(seat.selected);
    if (seat.joined) {
        run[kNamePlate].Show(picture);
        run[kTraits].Show(picture);
    }
    if (seat.cursorActive) {
        run[kColors].Show(picture);
        run[kStyleTag].Show(seat.styleOption ? 1 : 0);
    }
    if (seat.joined && seat.decided) {
        // The marker's x is counted from its authored place: color 2 stands two pitches from it.
        // Counting from the live element would move it further with every draw.
        const LayoutElement& authored = GetPrimitiveBackup(run.first + kChosenColor);
        run[kChosenColor].Show().MoveTo(authored.x + seat.color * kColorPitch, authored.y);
    }
    run.Draw(Outwards(player, slide), 0);
}

}  // namespace

// The layers go down from back to front: background with the cursors' glow, figures and style
// panels, cells, sheen, emblems, and the players' panels last. The cursors' frames and tags are
// not among them; DrawCursors lays those down in a call of its own.
void CMenuCharaSel::Draw(int figureAlpha) const {
    if (!enabled) return;
    DrawBackground();
    // Both players' panels share this slide: 290 pixels out at frame 118, 60 at 130, home at 142.
    const int slide = InterpKeys(kPanelSlide, screenFrames);
    for (int player = 0; player < kPlayerCount; ++player) {
        const Seat& seat = seats[player];
        if (seat.joined && selectPhase) seat.preview.Draw(figureAlpha);
        // The panel goes over the figure, which would otherwise hide the styles it offers.
        if (seat.IsChoosingStyle()) DrawStylePanel(seat, player, slide);
    }
    DrawCells();
    SetLayoutColor(kSheenRun.first, kSheenColor);
    kSheenRun.Draw();
    DrawAnimated(kCourtEmblemsRun, kLateEntry, screenFrames);
    // The panels stay once they have slid in: they finish at frame 142, so cutting them when the cursors arrive would
    // flash them for eight frames and leave the fighter under the cursor unnamed and its colour buttons unexplained.
    for (int player = 0; player < kPlayerCount; ++player)
        DrawPanel(seats[player], player, slide);
}

void CMenuCharaSel::DrawBackground() const {
    for (int player = 0; player < kPlayerCount; ++player) {
        const int turn = screenFrames / kFramesPerSealDegree;
        // Wrapped before it is narrowed to int16_t: at one degree every 3 frames, the bare count
        // would pass 32767 at frame 98304. The two seals turn opposite ways.
        kBackgroundRun[kFirstSeal + player].angleZ = static_cast<int16_t>(WrapDeg(player == 0 ? -turn : turn));
    }
    kBackgroundRun.DrawFiltered(0, InterpKeys(kBackgroundDrop, screenFrames));
    for (int player = 0; player < kPlayerCount; ++player) {
        // The glow is drawn here and not in DrawCursors, so that it lies beneath the cells.
        if (screenFrames >= kCursorsFrom && seats[player].cursorActive) DrawCursorGlow(seats[player], player);
    }
    DrawFlash(screenFrames);
    DrawAnimated(kHeadingRun, kHeadingEntry, screenFrames);
    DrawAnimated(kRandomCellsRun, kLateEntry, screenFrames);
}

void CMenuCharaSel::DrawCells() const {
    int entryFrame = screenFrames - kCellsFrom;
    // Stops short of the random row, whose cells DrawBackground has drawn already.
    for (int index = 0; index < kRandomRow * kColumns; ++index) {
        const GridCell cell = {index % kColumns, index / kColumns};
        // A hole is skipped before entryFrame is reduced, so the cells after it follow without a
        // pause.
        if (CharaAt(cell) == kHole) continue;
        const auto restsHere = [cell](const Seat& seat) { return seat.cursorActive && seat.cursor == cell; };
        const auto unveilsHere = [cell](const Seat& seat) { return seat.showHidden && seat.cursor == cell; };

        // One seat with showHidden and its cursor on this cell is enough to put the hidden
        // character's run in place of the usual one.
        const LayoutRun run = CellRun(std::ranges::any_of(seats, unveilsHere) ? HiddenCharaAt(cell) : CharaAt(cell));
        AnimateInPlace(run.first + kCellFace, kCellEntry, entryFrame);
        const bool lit = std::ranges::any_of(seats, restsHere);
        // Set in both cases, since the element keeps the colour it was last given and would
        // otherwise stay lit after the cursor has left.
        run[kCellFace].color = lit ? kArgbWhite : kUnlitCellColor;
        run[kCellHighlight].ShowIf(lit);
        run.DrawFiltered();
        entryFrame -= kCellStagger;
    }
}

void CMenuCharaSel::DrawCursors() const {
    // Both frames first, so that neither hides the other's tag on a shared cell.
    for (const auto draw : {DrawCursorFrame, DrawCursorTag}) {
        for (int player = 0; player < kPlayerCount; ++player) {
            // Unlike the glow, frames and tags do not wait for kCursorsFrom here; cursorActive
            // alone decides.
            if (seats[player].cursorActive) draw(seats[player], player);
        }
    }
}
