// CWinMess, the dialogue box: up to three lines that type out over a dark band, under the speaker's name. Its owner
// calls Update and Draw once a frame, and sets the next page when Update asks for it.
#pragma once

#include <optional>

#include "mode/message/message_line.h"
#include "mode/message/message_row.h"
#include "mode/message/tween.h"

enum class MessageStyle {
    Normal,
    NoCursor,   // the same, without the sign that a button turns the page
    Narration,  // bare lines that fade in one by one
    Caption,    // a name and one line along the bottom edge; only time turns the page
};

class CWinMess : public CEngine {
public:
    CWinMess();

    // Closed, with no page.
    void Reset();
    // Starts a page, or none, from the beginning of its animation.
    void SetMessage(const MessageRow* newRow, MessageStyle newStyle);

    // Slide the window in for a conversation, and away after it.
    void Open();
    void Close();
    // Plays the opening animation backwards.
    void BeginClose() { counting = false; }

    // True when the page is complete and a button or the timer asks for the next.
    bool Update();
    virtual void Draw(MessageStyle newStyle);

    static void DrawGlyph(int code, int x, int y, uint32_t color);

    // The last face that the typing has passed, or kNoFace.
    int GetCurrentFace() const { return currentFace; }
    int CountShownGlyphs(int line) const { return shown[line]; }

    bool open = false;  // a conversation is running

private:
    struct PendingGlyph {
        int code = 0;
        int column = 0;
        int line = 0;
    };
    static constexpr int kPendingGlyphs = 6;
    static constexpr int kLineFrames = 60;  // between the lines of a narration

    bool ShowsWholeLines() const { return style == MessageStyle::Narration || style == MessageStyle::Caption; }
    bool IsBusy() const;
    bool IsButtonPressed() const;
    void UpdateReveal();
    void RevealGlyphs();

    uint32_t FadingLineColor(int line) const;
    void DrawShownLine(int line, int x, int y, uint32_t color) const;
    void DrawNarration() const;
    void DrawCaption() const;
    void DrawBox() const;
    void DrawTypedText() const;

    std::optional<MessageRow> row;
    std::array<MessageLine, kMessageLines> lines;
    MessageStyle style = MessageStyle::Normal;
    bool counting = true;
    int openCounter = 0;
    int advanceTimer = 0;
    int revealCounter = 0;
    int currentFace = kNoFace;
    std::array<int, kMessageLines> shown{};              // glyphs of each line
    std::array<PendingGlyph, kPendingGlyphs> pending{};  // those that fade in ahead of them
};
