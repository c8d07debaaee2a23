// The staff roll: the cast by their courts, the libraries and typefaces that the game is made with, and the farewell.

#include "content/fighters/cast.h"
#include "content/kit/ornaments.h"
#include "content/screens/logo.h"
#include "content/screens/screen_book.h"
#include "mode/ending/staff_roll_layout.h"

namespace content {
namespace {

constexpr int kCardWidth = 508;  // two to a page
constexpr int kCardLeft = (kFullScreen.width - kCardWidth) / 2;
constexpr int kCourtCardHeight = 216;
constexpr int kFighterCardHeight = 400;
constexpr int kToolCardHeight = 400;
constexpr int kLogoHeight = 220;

struct CourtHeading {
    Court court;
    const char* title;
    Metal metal;
};
constexpr CourtHeading kCourts[] = {
    {Court::Dawn, "THE DAWN COURT", Metal::Vermilion},
    {Court::Dusk, "THE DUSK COURT", Metal::Violet},
    {Court::Throne, "AND THEIR MAKER", Metal::Steel},
};

struct Tool {
    const char* use;
    const char* name;
};
// The array has room for exactly three tools. A row with fewer would compile and leave null
// pointers, which PaintToolCard would pass on to Letter.
struct ToolCard {
    const char* title;
    std::array<Tool, 3> tools;
};
constexpr ToolCard kToolCards[] = {
    {"THE CABINET", {{{"Window and controls", "SDL2"}, {"Graphics", "OpenGL and libepoxy"}, {"Mixing", "SDL2_mixer"}}}},
    {"PICTURES", {{{"Painting", "Cairo"}, {"Textures", "libsquish"}, {"Movie frames", "libjpeg-turbo"}}}},
    {"LETTERS", {{{"Titles", "League Spartan"}, {"Dialogue", "M PLUS"}, {"Encoding", "iconv"}}}},
    {"SOUND", {{{"Music", "FluidSynth and TimGM6mb"}, {"Voices", "eSpeak NG"}, {"Sound files", "libsndfile"}}}},
    {"THE WORKSHOP", {{{"Building", "CMake and Ninja"}, {"Testing", "GoogleTest"}, {"Timing", "Google Benchmark"}}}},
};

void PaintBanner(Canvas& canvas, std::string_view title, float top, Metal metal) {
    const Box band = {0, top, canvas.Width(), 64};
    Panel(canvas, band, metal);
    Letter(canvas, title, band.Inset(40, 13));
}

// PaintLogo paints the logo at its place on the title screen, so the canvas is shifted to bring
// the top of kLogoBox to `top`. The shift is not undone here: both callers paint the logo last,
// and anything painted after it would be displaced too.
void PaintLogoAt(Canvas& canvas, float top) {
    canvas.Translate({0, top - kLogoBox.y});
    PaintLogo(canvas);
}

// The figures stand to the left and to the right by turns, facing their names.
void PaintFighterCard(Canvas& canvas, Gallery& gallery, const CastMember& member, bool onLeft) {
    // Mirrors a column for a figure on the right: the crest at 396 goes to 508 - 396 = 112. The
    // plate's middle goes from 368 to 140, which sets the plate flush with the card's right edge
    // (228 to 508) or its left (0 to 280).
    const auto across = [&](float x) { return onLeft ? x : kCardWidth - x; };
    gallery.Crest(member.id, {across(396), 226}, 84);
    canvas.Scoped([&] {
        // Only the figure is mirrored, within this scope. The plate and its lettering use across()
        // instead, or the names would read backwards.
        if (!onLeft) canvas.Mirror();
        gallery.Figure(member.id, FigurePose::Victory, {192, 397}, 0.76f);
    });
    const Box plate = {across(368) - 140, 322, 280, 78};
    Panel(canvas, plate);
    Letter(canvas, member.name, {plate.x + 24, plate.y + 10, plate.width - 48, 38});
    Letter(canvas, member.epithet, {plate.x + 24, plate.y + 51, plate.width - 48, 16}, kSmallPrint);
}

void PaintToolCard(Canvas& canvas, int index) {
    constexpr float kPitch = 86;
    const ToolCard& card = kToolCards[index];
    PaintBanner(canvas, card.title, 40, Metal::Lacquer);
    float y = 134;
    for (const Tool& tool : card.tools) {
        Letter(canvas, tool.use, {0, y, kCardWidth, 17}, kSmallPrint.In(Metal::Gold));
        Letter(canvas, tool.name, {0, y + 25, kCardWidth, 28}, kSmallPrint);
        y += kPitch;
    }
}

void AddCourt(const Shelf& shelf, const CourtHeading& heading, std::vector<Picture>& cards) {
    // The painter refers to the heading and does not copy it, so the heading must outlive it. The
    // rows of kCourts are static.
    cards.push_back(shelf.Add("court", {kCardWidth, kCourtCardHeight},
                              [&heading](Canvas& canvas) { PaintBanner(canvas, heading.title, 100, heading.metal); }));
    for (const CastMember& member : Cast()) {
        if (member.court != heading.court) continue;
        // The count is read before this card joins it, and the court's heading is in it. After the
        // first heading it is 1, so the first fighter stands on the right. The first fighter after
        // a later heading stands on the same side as the last one before it.
        const bool onLeft = cards.size() % 2 == 0;
        cards.push_back(
            shelf.Add("cast", {kCardWidth, kFighterCardHeight}, [&member, onLeft](Canvas& canvas, Gallery& gallery) {
                PaintFighterCard(canvas, gallery, member, onLeft);
            }));
    }
}

void DescribeCredits(ScreenBook& book, const Shelf& shelf) {
    std::vector<Picture> cards;
    for (const CourtHeading& heading : kCourts) {
        AddCourt(shelf, heading, cards);
    }
    const Picture tools = shelf.AddSeries("tools", std::size(kToolCards), {kCardWidth, kToolCardHeight}, PaintToolCard);
    for (int i = 0; i < std::ssize(kToolCards); ++i) {
        cards.push_back(tools[i]);
    }

    // The title leads, and takes up whatever height the cards leave.
    std::vector<Element> run;
    // Three headings of 216 and five tool cards of 400 use 2648 of this, and each fighter 400
    // more. What is left must still hold the title's logo, from 120 down, and its lettering, 50
    // above the bottom edge.
    int spare = kCreditsHeight;
    for (const Picture& card : cards) {
        // Inserting at the front reverses the cards: A, B, C become C, B, A. The title is then
        // pushed behind them, so the run goes from the end of the roll to its start.
        run.insert(run.begin(), Put(card, kCardLeft, 0));
        spare -= card.height;
    }
    const Picture title = shelf.Add("credits title", {kFullScreen.width, spare}, [](Canvas& canvas) {
        Letter(canvas, "THE CAST", {0, canvas.Height() - 50, canvas.Width(), 44});
        PaintLogoAt(canvas, 120);
    });
    run.push_back(Put(title, 0, 0));
    book.Run(kCreditsRun.first, run);
}

// The second line ends at 48 + 64 = 112, the height that DescribeStaffRoll gives this picture.
void PaintClosingWords(Canvas& canvas) {
    Letter(canvas, "AND ONE HOUR OF YOURS,", {0, 0, canvas.Width(), 34}, kHeading.In(Metal::Paper));
    Letter(canvas, "WELL SPENT", {0, 48, canvas.Width(), 64}, kGoldTitle);
}

// The sixteen stand round their maker like the hours of a dial.
void PaintFarewell(Canvas& canvas, Gallery& gallery) {
    const Point center = canvas.Center();
    const auto portrait = [&](int chara, Point at, float radius) {
        Medallion(canvas, at, radius, Rgb(FindCastMember(chara)->lacquer).Shaded(0.5f));
        const float inner = radius * 0.84f;
        canvas.Clipped(Circle(at, inner), [&] {
            gallery.Face(chara, {at.x - inner, at.y - inner, 2 * inner, 2 * inner});
        });
    };
    Backdrop(canvas, kVermilion);
    Seal(canvas, center, 215, kGold.WithAlpha(0.3f));
    // -90 is straight up, as y grows downwards. With sixteen in the ring the step is 360 / 16 =
    // 22.5 degrees. The maker is skipped before the angle moves on, and is left out of the divisor
    // as well, so the ring closes evenly.
    float angle = -90;
    for (const CastMember& member : Cast()) {
        if (member.id == kVortan) continue;
        const Point way = Polar(1, angle);
        portrait(member.id, center + Point(262 * way.x, 178 * way.y + 10), 37);
        angle += 360.0f / static_cast<float>(Cast().size() - 1);
    }
    portrait(kVortan, {center.x, 172}, 50);
    Letter(canvas, "THANK YOU", {130, 232, 380, 64}, kGoldTitle);
    Letter(canvas, "FOR PLAYING", {170, 304, 300, 34}, kHeading.In(Metal::Paper));
}

}  // namespace

void DescribeStaffRoll(ScreenBook& book) {
    const Shelf shelf = book.In(kBankStaffRoll);
    DescribeCredits(book, shelf);

    const Picture cover = shelf.Add("credits cover", kFullScreen, [](Canvas& canvas) { canvas.Flood(kWhite); });
    const Picture words = shelf.Add("closing words", {kFullScreen.width, 112}, PaintClosingWords);
    const Picture logo =
        shelf.Add("closing logo", {kFullScreen.width, kLogoHeight}, [](Canvas& canvas) { PaintLogoAt(canvas, 8); });
    book.Run(kStaffRollCoverRun.first, {Put(cover, 0, 0)});
    book.Run(kClosingWordsRun.first, {Put(words, 0, kClosingPieceTop)});
    book.Run(kClosingLogoRun.first, {Put(logo, 0, kClosingPieceTop)});
    book.Run(kClosingPictureRun.first, {Put(shelf.Add("farewell", kFullScreen, PaintFarewell), 0, 0)});
}

}  // namespace content
