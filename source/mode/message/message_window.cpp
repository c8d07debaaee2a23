/*
 * Drives a page from its first frame to the request for the next. SetMessage parses the row and
 * rewinds the counters; Update then moves them on and has UpdateReveal work out afresh which
 * glyphs are shown or fading in, and drawing reads the result. No counter advances while the
 * window slides, is hidden or is not open.
 */
#include "mode/message/message_window.h"

#include <algorithm>

#include "io/bios.h"
#include "mode/name_entry/name_entry.h"
#include "status/game_status.h"

namespace {

constexpr ScreenPoint kOpenPos = {70, 323};
constexpr ScreenPoint kHomePos = {70, 515};

constexpr int kTypedPageFrames = 420;
constexpr int kFadedPageFrames = 300;
constexpr int kTypingDelay = 30;
constexpr int kCloseFrames = 20;
constexpr int kCounterLimit = 0x100000;

}  // namespace

CWinMess::CWinMess() : CEngine(kOpenPos, kHomePos) {
    Reset();
}

void CWinMess::Reset() {
    open = false;
    HideAtHome();
    SetMessage(nullptr, MessageStyle::Normal);
}

void CWinMess::SetMessage(const MessageRow* newRow, MessageStyle newStyle) {
    openCounter = revealCounter = 0;
    counting = true;
    style = newStyle;
    // The row is copied and its text parsed into lines below, so the caller's row may go once this
    // returns.
    row = newRow != nullptr ? std::optional(*newRow) : std::nullopt;
    currentFace = kNoFace;
    for (int line = 0; line < kMessageLines; ++line) {
        lines[line] = MessageLine(row ? row->lines[line] : nullptr);
    }
    advanceTimer = ShowsWholeLines() ? kFadedPageFrames : kTypedPageFrames;
    UpdateReveal();
}

void CWinMess::Open() {
    SlideIn();
    open = true;
}

void CWinMess::Close() {
    SlideOut();
    open = false;
}

bool CWinMess::Update() {
    if (Step() || !open || !visible) return false;

    const bool busy = IsBusy();
    const bool advance = (!busy && advanceTimer == 0) || IsButtonPressed();
    if (!busy && advanceTimer > 0) --advanceTimer;

    if (counting) {
        ++openCounter;
    } else {
        // Closing starts from 20 at most: a counter of 300 goes to 19, then down to 0.
        openCounter = std::max(std::min(openCounter, kCloseFrames) - 1, 0);
        revealCounter = 0;
    }

    if (advance && !busy) return true;
    // A button during the typing throws the counter to its limit, which puts every glyph behind
    // the typing at once.
    revealCounter = advance ? kCounterLimit : std::min(revealCounter + 1, kCounterLimit);
    if (openCounter >= kCounterLimit) openCounter = 0;
    UpdateReveal();
    return false;
}

bool CWinMess::IsBusy() const {
    return ShowsWholeLines() ? row && revealCounter < kLineFrames : pending[0].code != 0;
}

bool CWinMess::IsButtonPressed() const {
    const int side = CGameStatus::GetMainSide();
    // The side's buttons belong to its name entry while that is open.
    return style != MessageStyle::Caption && !GetNameEntry().IsOpen(side) &&
           GetBios().IsTrigger(side, button::kAnyAttack);
}

void CWinMess::UpdateReveal() {
    shown = {};
    pending = {};
    if (!ShowsWholeLines()) return RevealGlyphs();
    // Lines appear at counters 0, 60 and 120.
    for (int line = 0; line < kMessageLines && revealCounter >= kLineFrames * line; ++line) {
        shown[line] = static_cast<int>(lines[line].Glyphs().size());
    }
}

void CWinMess::RevealGlyphs() {
    // Counter 32 gives -2: two glyphs are shown, and the next six take slots 0 to 5, slot 0 being
    // the next to show.
    int ahead = kTypingDelay - revealCounter;  // how far the glyph is in front of the typing
    for (int line = 0; line < kMessageLines; ++line) {
        int column = 0;
        for (const MessageGlyph& glyph : lines[line].Glyphs()) {
            if (ahead >= kPendingGlyphs) return;
            if (ahead < 0) {
                ++shown[line];
            } else {
                pending[ahead] = {glyph.code, column, line};
            }
            if (glyph.face != kNoFace) currentFace = glyph.face;
            ++ahead;
            ++column;
        }
    }
}
