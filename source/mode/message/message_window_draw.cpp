// How the message window looks in each of its styles.
#include <algorithm>

#include "gfx/draw2d.h"
#include "gfx/font.h"
#include "gfx/motion.h"
#include "gfx/renderer.h"
#include "mode/message/dialogue_content.h"
#include "mode/message/message_layout.h"
#include "mode/message/message_window.h"

namespace {

constexpr int kColumnPitch = 22;
constexpr int kLinePitch = 23;

// From the window's position.
constexpr ScreenPoint kTypedTextOffset = {16, 22};
constexpr ScreenPoint kNarrationOffset = {8, -30};

constexpr ScreenPoint kCaptionNamePos = {48, 400};
constexpr ScreenPoint kCaptionTextPos = {80, 432};

// A line climbs to 59 * 3 = 177, then turns to plain white at age 60.
constexpr int kLineFadeInStep = 3;
// The last 26 frames of a page run from 26 * 8 = 208 down to 0.
constexpr int kPageFadeOutFrames = 26;
constexpr int kPageFadeOutStep = 8;
constexpr int kFirstPendingAlpha = 215;
// Slot 5, the farthest, still gets 215 - 5 * 40 = 15; a seventh slot would go below zero.
constexpr int kPendingAlphaStep = 40;

constexpr int kPaneAlpha = 208;
constexpr float kBandMiddle = 392.5f;
constexpr ValueKey kBandHeight[] = {{26, 0}, {38, 113}};
// Matches the last key of kLowerFrame, so text and cursor wait until both frames have stopped.
constexpr int kTextStart = 39;

// A run that moves and fades as one.
struct RunMotion {
    LayoutRun run;
    int x;
    KeyList<ValueKey> y;
    KeyList<ValueKey> alpha;
};
constexpr RunMotion kUpperFrame = {kUpperFrameRun, 160, {{26, 386}, {38, 326}}, {{0, 0}, {36, 100}}};
constexpr RunMotion kLowerFrame = {kLowerFrameRun, 160, {{26, 405}, {39, 459}}, {{0, 0}, {36, 100}}};
constexpr RunMotion kPlate = {kSpeakerPlateRun, 121, {{38, 279}, {58, 296}}, {{38, 0}, {58, 100}}};

// Equals the last key of both cursor motions, whose first and last values agree, so the loop has
// no jump.
constexpr int kCursorLoopFrames = 46;
constexpr Motion kCursorGlowMotion = {.alpha = {{0, 20}, {23, 100}, {46, 20}}};
constexpr Motion kCursorArrowMotion = {.position = {{0, 0, -3}, {23, 0, 3}, {46, 0, -3}}};

void DrawPane(float x, float y, float width, float height, int alpha) {
    const uint32_t color = WithAlpha(kArgbBlack, alpha);
    FillRectGradH(x, y, width, height, color, color);
}

// The alpha is written into the run's elements and the height is handed to Draw, so the alpha has
// to come first.
void DrawMoving(const RunMotion& motion, int frame) {
    for (LayoutElement& element : motion.run.Elements()) {
        AnimAlpha(motion.alpha, element, frame);
    }
    motion.run.Draw(static_cast<float>(motion.x), static_cast<float>(InterpKeys(motion.y, frame)));
}

// The band grows both ways from its middle: at the full height of 113 it covers 336 to 449.
void DrawBand(int frame) {
    const auto height = static_cast<float>(InterpKeys(kBandHeight, frame));
    if (height > 0) DrawPane(0, kBandMiddle - height / 2, kScreenWidth, height, kPaneAlpha);
    DrawMoving(kUpperFrame, frame);
    DrawMoving(kLowerFrame, frame);
}

// One run holds all the plates, so it is emptied before the speaker's plate and name are shown.
// The plate's index picks both its element and its width.
void DrawSpeakerPlate(int speaker, int frame) {
    const int plate = GetSpeakerPlate(speaker);
    kPlate.run.HideAll();
    kPlate.run[plate].Show();
    kPlate.run[kSpeakerNameElement].Show(GetNameGraphic(speaker));

    // The pane reads the same height and alpha keys as the plate, so the two move together; at
    // plate alpha 50 it gets 208 * 50 / 100 = 104.
    DrawPane(static_cast<float>(kPlate.x + kSpeakerPaneMarginX / 2),
             static_cast<float>(InterpKeys(kPlate.y, frame) + kSpeakerPaneMarginY / 2),
             static_cast<float>(kSpeakerPlateWidths[plate] - kSpeakerPaneMarginX),
             kSpeakerPlateHeight - kSpeakerPaneMarginY, kPaneAlpha * InterpKeys(kPlate.alpha, frame) / 100);
    DrawMoving(kPlate, frame);
}

// The frame must not be negative, which DrawBox ensures by returning before kTextStart.
void DrawPageCursor(int frame) {
    const int loopFrame = frame % kCursorLoopFrames;
    AnimateInPlace(kPageCursorRun.first + kCursorGlow, kCursorGlowMotion, loopFrame);
    AnimateInPlace(kPageCursorRun.first + kCursorArrow, kCursorArrowMotion, loopFrame);
    kPageCursorRun.Draw();
}

void DrawGlyphs(std::span<const MessageGlyph> glyphs, int x, int y, uint32_t color) {
    for (const MessageGlyph& glyph : glyphs) {
        CWinMess::DrawGlyph(glyph.code, x, y, color);
        x += kColumnPitch;
    }
}

}  // namespace

void CWinMess::DrawGlyph(int code, int x, int y, uint32_t color) {
    SetTextColor(color);
    DrawFontChar(code, x, y);
}

// The style given here replaces that of SetMessage without restarting the page, and the next
// Update goes by it.
void CWinMess::Draw(MessageStyle newStyle) {
    if (!visible || !row) return;
    style = newStyle;
    if (!ShowsWholeLines()) return DrawBox();
    if (HasArrived()) style == MessageStyle::Narration ? DrawNarration() : DrawCaption();
}

uint32_t CWinMess::FadingLineColor(int line) const {
    // Tested first, so a page that is running out fades even if a line is still fading in.
    if (advanceTimer <= kPageFadeOutFrames) return WithAlpha(kArgbWhite, advanceTimer * kPageFadeOutStep);
    const int age = std::max(revealCounter - kLineFrames * line, 0);
    return age < kLineFrames ? WithAlpha(kArgbWhite, age * kLineFadeInStep) : kArgbWhite;
}

// first() needs shown to fit the line, which holds because SetMessage calls UpdateReveal as soon
// as the lines are replaced.
void CWinMess::DrawShownLine(int line, int x, int y, uint32_t color) const {
    DrawGlyphs(lines[line].Glyphs().first(shown[line]), x, y + kLinePitch * line, color);
}

void CWinMess::DrawNarration() const {
    for (int line = 0; line < kMessageLines; ++line) {
        DrawShownLine(line, GetPos().x + kNarrationOffset.x, GetPos().y + kNarrationOffset.y, FadingLineColor(line));
    }
}

void CWinMess::DrawCaption() const {
    const uint32_t color = FadingLineColor(0);
    if (row->speaker < kSpeakerCount) {
        // The name goes through MessageLine too, so single-byte characters drop out of it.
        DrawGlyphs(MessageLine(GetSpeakerName(row->speaker)).Glyphs(), kCaptionNamePos.x, kCaptionNamePos.y, color);
    }
    DrawShownLine(0, kCaptionTextPos.x, kCaptionTextPos.y, color);
}

void CWinMess::DrawBox() const {
    DrawBand(openCounter);
    if (HasArrived() && row->speaker < kSpeakerCount) DrawSpeakerPlate(row->speaker, openCounter);
    if (openCounter < kTextStart) return;
    if (style != MessageStyle::NoCursor) DrawPageCursor(openCounter - kTextStart);
    if (HasArrived()) DrawTypedText();
}

void CWinMess::DrawTypedText() const {
    const int x = GetPos().x + kTypedTextOffset.x;
    const int y = GetPos().y + kTypedTextOffset.y;
    for (int line = 0; line < kMessageLines; ++line) {
        DrawShownLine(line, x, y, kArgbWhite);
    }
    for (int slot = 0; slot < kPendingGlyphs; ++slot) {
        const PendingGlyph& glyph = pending[slot];
        // Empty slots can come before full ones: at counter 25 the first glyph sits alone in slot
        // 5.
        if (glyph.code == 0) continue;
        DrawGlyph(glyph.code, x + kColumnPitch * glyph.column, y + kLinePitch * glyph.line,
                  WithAlpha(kArgbWhite, kFirstPendingAlpha - kPendingAlphaStep * slot));
    }
}
