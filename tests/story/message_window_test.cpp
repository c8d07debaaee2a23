// The message window, its text and its slide.
#include "mode/message/message_window.h"

#include "content/story/typesetting.h"
#include "tests/story/scene_rig.h"

namespace {

// Checks the message window from the bottom up: the tween that moves it, the parsing of a line
// into glyphs with faces, and then the window's typing and page turns. The window tests own their
// CWinMess and advance it by calling Update themselves, while the rig only supplies the switches.
TEST(Tween, AMoveOfNStepsEndsOnTheCallAfterAndOnlyThenHides) {
    CEngine engine;
    engine.visible = engine.closeOnArrival = true;
    engine.MoveTo(-10, 7, 3);
    // The first call still answers the start, and later ones truncate toward zero: a third of
    // (-10, 7) gives (-3, 2). Repeating MoveTo with the same target must not restart the move,
    // whatever its step count.
    for (const ScreenPoint expected : {ScreenPoint{0, 0}, {-3, 2}, {-6, 4}}) {
        EXPECT_TRUE(engine.Step());
        EXPECT_EQ(engine.GetPos(), expected);
        engine.MoveTo(-10, 7, 99);
    }
    EXPECT_TRUE(engine.visible);
    EXPECT_FALSE(engine.Step());
    EXPECT_EQ(engine.GetPos(), (ScreenPoint{-10, 7}));
    EXPECT_FALSE(engine.visible);
}

TEST(MessageLine, KeepsDoubleByteGlyphsAndTheirFaces) {
    const std::string glyph = "\x83\x7E";  // its trail byte is the escape character
    const struct {
        std::string text;
        std::vector<int> faces;
    } cases[] = {
        {"ab" + glyph + "\xB1" + glyph, {kNoFace, kNoFace}},
        {glyph + "~c" + glyph, {kNoFace, 2}},
        {"~Ab~xyz" + glyph, {10}},
        {"~" + glyph + "~A", {kNoFace}},
        {glyph + "\x83", {kNoFace}},
        {content::ToFullWidth(std::string(200, 'x')), std::vector(MessageLine::kMaxGlyphs, kNoFace)},
    };
    for (const auto& [text, expected] : cases) {
        const MessageLine line(text.c_str());
        std::vector<int> faces;
        for (const MessageGlyph& shown : line.Glyphs()) {
            faces.push_back(shown.face);
        }
        EXPECT_EQ(faces, expected);
    }
}

class MessageWindow : public SceneRig {
protected:
    void Open(MessageStyle style) {
        window.Reset();
        window.SetMessage(&row, style);
        window.Open();
        Run(16);
    }

    // Answers the frame on which the window asked for the next page, or 0.
    int Run(int frames) {
        for (int frame = 1; frame <= frames; ++frame) {
            if (window.Update()) return frame;
        }
        return 0;
    }

    // Costs the window exactly one Update. The wait after the release lets the switch be seen as
    // up, so that the next call counts as a new press.
    bool Press() {
        rig.Hold("1p.c");
        rig.Wait();
        const bool turned = window.Update();
        rig.Release("1p.c");
        rig.Wait();
        return turned;
    }

    // Must stay declared before row, which takes pointers into it as the members are initialised
    // in order.
    const std::string text = content::ToFullWidth("Ten glyphs");
    const MessageRow row = {{text.c_str(), nullptr, text.c_str()}};
    CWinMess window;
};

TEST_F(MessageWindow, TypesAGlyphAFrameAndOnePressCompletesThePageAndTheNextTurnsIt) {
    Open(MessageStyle::Normal);
    Run(30 + 13);
    EXPECT_EQ(window.CountShownGlyphs(0), 10);
    EXPECT_EQ(window.CountShownGlyphs(2), 3);
    EXPECT_FALSE(Press());
    EXPECT_EQ(window.CountShownGlyphs(2), 10);
    EXPECT_TRUE(Press());
}

TEST_F(MessageWindow, PagesTurnByThemselvesAndACaptionIgnoresTheButtons) {
    Open(MessageStyle::Normal);
    EXPECT_EQ(Run(1000), 420 + 20 + 1);
    Open(MessageStyle::Caption);
    EXPECT_FALSE(Press());
    EXPECT_FALSE(Press());
    // The two presses have already used two updates that Run does not count.
    EXPECT_EQ(2 + Run(1000), 300 + 60 + 1);
}

}  // namespace
