// The winner's screen: belts of script in a golden light, the title, the straight wins and the tally of points.
#include "content/kit/ornaments.h"
#include "content/screens/screen_book.h"
#include "mode/winner/winner_layout.h"

namespace content {
namespace {

using namespace winner_layout;
using Elements = std::vector<Element>;

// ---- Behind the portrait

// The top left quarter of a light that shines out from the middle of the screen.
void PaintPanel(Canvas& canvas) {
    // The light's middle is the canvas's bottom right corner, which for a 320 by 240 panel is the
    // middle of a 640 by 480 screen. FourWays supplies the other quarters.
    const Point center = {canvas.Width(), canvas.Height()};
    canvas.Flood(Oval(center, {430, 330}, {{0, kEmber.Shaded(0.8f)}, {0.4f, kOxblood}, {1, kOxblood.Shaded(0.15f)}}));
    canvas.Scoped([&] {
        constexpr int kRays = 28;
        canvas.Translate(center);
        // 28 rays are 360 / 28 = 12.86 degrees apart, so the 90 degrees between two seams hold
        // exactly seven. The turn of 3.21 degrees is a quarter of that pitch. A count that is no
        // multiple of four would meet the two seams differently.
        canvas.Rotate(-90.0f / kRays);  // a ray lies astride each seam
        Sunburst(canvas, {}, 420, kRays,
                 Radial({}, 400, {{0, kGold.WithAlpha(0.45f)}, {1, kVermilion.WithAlpha(0.04f)}}));
    });
}

// It joins up with its own next copy.
void PaintBelt(Canvas& canvas) {
    // Every sixth cell is a diamond, so the pattern repeats each 6 * 32 = 192. The belt's 960 is
    // five of these; a width that is no multiple of 192 would break the rhythm where two copies
    // meet.
    constexpr int kPitch = 32;
    const float middle = canvas.Center().y;
    // All the paint here is white, so that Tinted can give each belt its own colour.
    canvas.Fill(Rectangle(canvas.Area().Inset(0, 3)), kWhite.WithAlpha(0.14f));
    for (const float y : {3.0f, canvas.Height() - 3.0f}) {
        canvas.Stroke(Polyline({{0, y}, {canvas.Width(), y}}), kWhite, 2);
    }
    for (int x = 0; x < canvas.Width(); x += kPitch) {
        const Point at = {x + kPitch / 2, middle};
        if (x % (6 * kPitch) == 0) {
            canvas.Fill(Diamond(at, 7, 10), kWhite);
        } else {
            canvas.Stroke(Rune(at, 22, x), kWhite, 2.4f, Joint::Sharp);
        }
    }
}

// Where the belts cross the screen, how they lean, and how they are inked.
struct BeltPlace {
    int x;
    int y;
    int angle;
    // A factor on the height of a 20 high element: 1.2 scales the 40 high picture by 0.6, to 24.
    // The length is not scaled.
    float thickness;
    Color color;
};
constexpr std::array<BeltPlace, kBelts> kBeltPlaces = {{
    {320, 330, -14, 1.2f, kGold.Shaded(0.75f)},
    {320, 250, 24, 0.9f, kVermilion.Shaded(0.75f)},
    {90, 240, -72, 0.7f, kBronze},
    {560, 240, 76, 0.8f, kVermilion.Shaded(0.6f)},
    {320, 440, 6, 0.7f, kBronze},
    {420, 270, -42, 1.0f, kEmber.Shaded(0.6f)},
    {170, 320, 52, 0.6f, kVermilion.Shaded(0.55f)},
    {320, 190, -7, 0.55f, kBronze.Shaded(0.8f)},
    {600, 240, -82, 0.55f, kBronze},
}};

// Writes into slots of a run that the caller has already sized; neither the copy nor the indexing
// makes it grow. The panels need consecutive slots from kFirstPanel, and the belts need kBelts of
// them from kFirstBelt.
void AddBackdrop(const Shelf& shelf, Elements& run) {
    std::ranges::copy(FourWays(Put(shelf.Light().Add("winner panel", {320, 240}, PaintPanel), 0, 0)),
                      run.begin() + kFirstPanel);
    const Picture belt = shelf.Light().Add("winner belt", {960, 40}, PaintBelt);
    for (int index = 0; index < kBelts; ++index) {
        const auto [x, y, angle, thickness, color] = kBeltPlaces[index];
        // A belt is drawn at twice its element's height.
        run[kFirstBelt + index] = Centered(belt, x, y).Turned(angle).Scaled(1, thickness / 2).Tinted(color);
    }
}

// ---- The title and the straight wins. They leave room between them for a beaten first player's name entry.

void AddTitle(const Shelf& shelf, Elements& run) {
    const Picture band = shelf.Add("winner band", {320, 62}, [](Canvas& canvas) {
        canvas.Fill(BrushStroke(canvas.Area(), 7), Horizontal(0, 320, {{0.3f, kInk}, {1, kOxblood.Shaded(0.5f)}}));
    });
    const Picture word = shelf.Add("WINNER", {222, 50}, [](Canvas& canvas) { Letter(canvas, "WINNER", kGoldTitle); });
    // The stroke runs from -46 to 274, which leaves its left end off the screen. The word, 50 high
    // from 48, has 6 of the 62 high band above it and 6 below.
    run[kTitleBand] = Put(band, -46, 42);
    run[kTitleWord] = Put(word, 6, 48);
    const Shelf lights = shelf.Light();
    run[kTitleLine] = Put(
        lights.Add("winner line", {640, 64}, [](Canvas& canvas) { Streak(canvas, canvas.Area(), kPaleGold); }), 0, 0);
    run[kTitleGlint] =
        Put(lights.Add("winner glint", {60, 34}, [](Canvas& canvas) { Sparkle(canvas, canvas.Area(), kGold); }), 0, 0);
}

void DescribeWinCount(ScreenBook& book, const Shelf& shelf) {
    constexpr int kPitch = 50;
    const Picture digits = shelf.AddSeries("straight win digit", 10, {72, 72}, [](Canvas& canvas, int digit) {
        Letter(canvas, std::to_string(digit), kRedTitle);
    });
    const Picture label = shelf.Add("straight wins", {164, 26}, [](Canvas& canvas) {
        Panel(canvas, canvas.Area());
        Letter(canvas, "STRAIGHT WINS", canvas.Area().Inset(12, 5), kSmallPrint);
    });
    Elements run;
    for (int digit = 0; digit < kWinCountDigits; ++digit) {
        // Digit 0 is the units and stands furthest right: with two digits it goes to 62 and the
        // tens to 12. The pictures are 72 wide on a pitch of 50, so neighbours overlap by 22.
        run.push_back(Put(digits, 12 + kPitch * (kWinCountDigits - 1 - digit), 214));
    }
    run.push_back(Put(label, 14, 186));
    book.Run(kWinCountRun.first, run);
}

// ---- The tally: the rounds on the left, the bonuses on the right, and the total under the bonuses.

constexpr int kHeadingsTop = 282;
constexpr int kFirstRowTop = 312;
// Four rows end at 312 + 3 * 24 + 20 = 404, just above the total at 412. The round rows have no
// total beneath them and can stand further apart.
constexpr int kBonusRowPitch = 24;
constexpr int kRoundRowPitch = 28;
constexpr int kRowHeight = 20;
constexpr int kTotalTop = 412;

// The right edges of the columns.
constexpr int kLifeRight = 142;
constexpr int kTimeRight = 196;
constexpr int kProductRight = 308;
constexpr int kBonusRight = 616;
constexpr int kRoundLeft = 16;
constexpr int kBonusLeft = 340;

struct Figures {
    Picture digits;
    int pitch;

    // Works leftwards from the units, which take slot field.first and end at `right`. For the
    // total, 30 wide on a pitch of 22, the first digits go to 586, 564 and 542. The run must
    // already hold all of the field's slots.
    void Lay(Elements& run, DigitField field, int right, int top) const {
        for (int digit = 0; digit < field.digits; ++digit) {
            run[field.first + digit] = Put(digits, right - digits.width - pitch * digit, top);
        }
    }
};

void PaintHeadings(Canvas& canvas) {
    struct Heading {
        const char* words;
        int edge;
        Align align;
    };
    constexpr Heading kHeadings[] = {{"ROUND", kRoundLeft, Align::Left}, {"LIFE", kLifeRight, Align::Right},
                                     {"TIME", kTimeRight, Align::Right}, {"POINTS", kProductRight, Align::Right},
                                     {"BONUS", kBonusLeft, Align::Left}, {"POINTS", kBonusRight, Align::Right}};
    // A right aligned heading is set in the 100 before its edge: LIFE gets 42 to 142, and ends
    // where its figures end.
    constexpr int kRoom = 100;
    canvas.Fill(Rectangle(canvas.Area()), MetalPaint(Metal::Lacquer, canvas.Area()));
    for (const int y : {0, canvas.Height() - 1}) {
        canvas.Fill(Rectangle({0, y, canvas.Width(), 1}),
                    Horizontal(0, 640, {{0, kBronze}, {0.5f, kGold}, {1, kBronze}}));
    }
    for (const auto& [words, edge, align] : kHeadings) {
        Letter(canvas, words, {align == Align::Left ? edge : edge - kRoom, 4, kRoom, 14},
               kSmallPrint.In(Metal::Gold).Aligned(align));
    }
}

void PaintRoundLabel(Canvas& canvas, int round) {
    constexpr std::array<const char*, kMaxRoundWins> kOrdinals = {"1ST", "2ND", "3RD", "4TH", "5TH"};
    Letter(canvas, kOrdinals[round], {kRoundLeft, 1, 48, kRowHeight - 2},
           kHeading.In(Metal::Paper).Aligned(Align::Left));
    // The signs stand in the gaps between the columns of figures. The × takes 144 to 164, and a
    // two digit time, 18 wide on a pitch of 14, reaches back from 196 to exactly 164.
    Letter(canvas, "×", {kLifeRight + 2, 0, 20, kRowHeight}, kHeading);
    Letter(canvas, "=", {kTimeRight + 2, 0, 20, kRowHeight}, kHeading);
}

void PaintBonusLabel(Canvas& canvas, int row) {
    constexpr std::array<const char*, kBonusRows> kNames = {"PERFECT", "GRAND FINISH", "WIN MARGIN", "FULL POWER"};
    Letter(canvas, kNames[row], canvas.Area().Inset(0, 1), kHeading.In(Metal::Paper).Aligned(Align::Left));
}

void PaintTotalLabel(Canvas& canvas) {
    Panel(canvas, canvas.Area(), Metal::Lacquer);
    Letter(canvas, "TOTAL", {16, 12, 84, 21}, kHeading.In(Metal::Vermilion).Aligned(Align::Left));
}

Figures AddFigures(const Shelf& shelf, const char* name, PixelSize size, int pitch, Metal metal) {
    const auto paint = [=](Canvas& canvas, int digit) { Letter(canvas, std::to_string(digit), kHeading.In(metal)); };
    return {shelf.AddSeries(name, 10, size, paint), pitch};
}

// Spreads the tally over three runs. The headings and the labels of the rounds and the total go
// into the caller's scene, the round figures get a run of their own, and the bonus labels, the
// bonus figures and the total's figures share another.
void DescribeTally(ScreenBook& book, const Shelf& shelf, Elements& scene) {
    const Figures plain = AddFigures(shelf, "tally digit", {18, kRowHeight}, 14, Metal::Paper);
    const Figures gold = AddFigures(shelf, "tally points digit", {18, kRowHeight}, 14, Metal::Gold);
    const Figures large = AddFigures(shelf, "tally total digit", {30, 32}, 22, Metal::Gold);

    scene[kTallyHeadings] = Put(shelf.Add("tally headings", {640, 22}, PaintHeadings), 0, kHeadingsTop);
    const Picture roundLabels = shelf.AddSeries("tally round", kMaxRoundWins, {240, kRowHeight}, PaintRoundLabel);
    Elements rounds(kMaxRoundWins * kRoundRowDigits);
    for (int round = 0; round < kMaxRoundWins; ++round) {
        const int top = kFirstRowTop + round * kRoundRowPitch;
        scene[kFirstRoundLabel + round] = Put(roundLabels[round], 0, top);
        plain.Lay(rounds, LifeField(round), kLifeRight, top);
        plain.Lay(rounds, TimeField(round), kTimeRight, top);
        gold.Lay(rounds, ProductField(round), kProductRight, top);
    }
    book.Run(kRoundDigitsRun.first, rounds);

    const Picture bonusLabels = shelf.AddSeries("tally bonus", kBonusRows, {180, kRowHeight}, PaintBonusLabel);
    // The labels take the last slots, so the digit fields of the bonuses and of the total must lie
    // below kFirstBonusLabel.
    Elements bonuses(kFirstBonusLabel + kBonusRows);
    for (int row = 0; row < kBonusRows; ++row) {
        const int top = kFirstRowTop + row * kBonusRowPitch;
        bonuses[kFirstBonusLabel + row] = Put(bonusLabels[row], kBonusLeft, top);
        gold.Lay(bonuses, BonusField(row), kBonusRight, top);
    }
    scene[kTotalLabel] = Put(shelf.Add("tally total", {306, 44}, PaintTotalLabel), kBonusLeft - 12, kTotalTop);
    // 6 down centres the 32 high figures in the 44 high panel.
    large.Lay(bonuses, kTotalField, kBonusRight, kTotalTop + 6);
    book.Run(kBonusRun.first, bonuses);
}

}  // namespace

void DescribeWinnerScreen(ScreenBook& book) {
    const Shelf shelf = book.In(kBankWinner0);
    // Sized once and then filled by slot. Three helpers each write their own part, so the scene
    // goes to the book only after all of them have run.
    Elements scene(kSceneElements);
    AddBackdrop(shelf, scene);
    AddTitle(shelf, scene);
    DescribeTally(book, shelf, scene);
    book.Run(kSceneRun.first, scene);
    DescribeWinCount(book, shelf);
}

}  // namespace content
