// The cards that open the attract cycle: the notice, the maker's seal and a lesson in the controls.
#include "content/fighters/cast.h"
#include "content/kit/ornaments.h"
#include "content/screens/controls.h"
#include "content/screens/screen_book.h"
#include "mode/title/title_layout.h"

namespace content {
namespace {

using namespace title_layout;

// Measures across from the canvas width and not from 640, because this page is narrower than the
// full screen by kNoticeLeft on either side.
void PaintNotice(Canvas& canvas) {
    constexpr const char* kLines[] = {"This game has flashing lights and fast motion.",
                                      "If you feel dizzy or unwell, stop playing at once.", "",
                                      "Rest between games, go easy on the controls,", "and bow to your opponent."};
    const Box frame = {16, 96, canvas.Width() - 32, 288};
    const float middle = canvas.Center().x;
    canvas.Flood(kBlack);
    Plate(canvas, Rectangle(frame), kInk, 2);
    canvas.Stroke(Rectangle(frame.Inset(8)), kOxblood, 1.5f, Joint::Sharp);
    // Centred on the frame's top edge at y 96, the disc reaches from 64 to 128. It must follow the
    // plate and the inner stroke to cover them there.
    Medallion(canvas, {middle, frame.y}, 32, kOxblood);
    canvas.Stroke(Rune({middle, frame.y}, 32, 8), kPaleGold, 3, Joint::Sharp);
    Letter(canvas, "NOTICE", {0, 144, canvas.Width(), 48}, kRedTitle);
    float y = 234;
    for (const std::string_view line : kLines) {
        if (!line.empty()) Print(canvas, line, {middle, y}, 17, kPaper, Align::Center);
        // The step stands outside the test, so an empty line prints nothing but still leaves a
        // gap. The five lines fall at 234, 261, 288, 315 and 342, within a frame that ends at 384.
        y += 27;
    }
}

// The stamp that every talis carries under its mask.
void PaintMakersSeal(Canvas& canvas) {
    const Point center = {320, 212};
    canvas.Flood(kBlack);
    Glow(canvas, {center.x - 260, center.y - 210, 520, 420}, kOxblood);
    // The layers go down from back to front. The gear reaches out to 140 and the disc on top of it
    // to 118, so a ring of teeth stays in view. The metal's box is 280 high to span the gear's
    // full diameter.
    Plate(canvas, Gear(center, 24, 126, 140), MetalPaint(Metal::Lacquer, {0, center.y - 140, 0, 280}), 2.5f);
    Medallion(canvas, center, 118, Radial(center, 118, {{0, kVermilion}, {1, kOxblood}}));
    Seal(canvas, center, 100, kGold);
    Talisman(canvas, {center.x - 24, center.y - 70, 48, 140}, 3);
    Letter(canvas, "LACQUER, BRASS AND PORCELAIN", {0, 374, 640, 26});
    Letter(canvas, "WOUND BY HAND, WOKEN BY TALISMAN", {0, 408, 640, 16}, kSmallPrint);
}

// Four rows at 54, 86, 118 and 150 below the panel's top fit its height of 172. A fifth would
// start at 182, outside the panel.
void PaintLessons(Canvas& canvas, const char* heading, const std::array<Lesson, 4>& lessons, Box box) {
    Plate(canvas, RoundedRectangle(box, 8), kInk, 1.5f);
    Letter(canvas, heading, {box.x, box.y + 10, box.width, 20});
    Point at = {box.x + 14, box.y + 54};
    for (const Lesson& lesson : lessons) {
        PaintLesson(canvas, lesson, at, 25);
        at.y += 32;
    }
}

void PaintHowToPlay(Canvas& canvas, Gallery& gallery) {
    Backdrop(canvas, kVermilion);
    Letter(canvas, "HOW TO FIGHT", {0, 42, 640, 50}, kGoldTitle);
    // The faint seal comes before the figure so that it lies behind it.
    Seal(canvas, {170, 270}, 150, kGold.WithAlpha(0.3f));
    gallery.Figure(kVermil, FigurePose::Stance, {172, 436}, 1.04f);
    PaintLessons(canvas, "BUTTONS", kButtonLessons, {370, 102, 236, 172});
    PaintLessons(canvas, "TECHNIQUES", kTechniqueLessons, {370, 284, 236, 172});
    Letter(canvas, "NEW HERE? CHOOSE THE SIMPLE STYLE", {10, 446, 350, 16}, kSmallPrint.In(Metal::Gold));
}

}  // namespace

void DescribeAttractCards(ScreenBook& book) {
    const Shelf shelf = book.In(kBankWarning);
    // The notice alone is pinned to a pattern, and no run is described for it here. The two cards
    // below each get a run of one element at the screen's corner.
    shelf.At(kNoticePattern).Add("notice", {kFullScreen.width - 2 * kNoticeLeft, kFullScreen.height}, PaintNotice);
    book.Run(kFirstIntro.first, {Put(shelf.Add("maker's seal", kFullScreen, PaintMakersSeal), 0, 0)});
    book.Run(kSecondIntro.first, {Put(shelf.Add("how to fight", kFullScreen, PaintHowToPlay), 0, 0)});
}

}  // namespace content
