// The character select: the grid in the middle, and on each side a player's figure with its panels.
#include "content/fighters/cast.h"
#include "content/kit/ornaments.h"
#include "content/screens/controls.h"
#include "content/screens/screen_book.h"
#include "mode/select/select_content.h"
#include "mode/select/select_layout.h"

namespace content {
namespace {

using namespace select_layout;
using select_grid::kRandomRow;

constexpr PixelSize kCellSize = {68, 76};
constexpr PixelSize kRandomCellSize = {68, 34};
constexpr int kFloorTop = 396;
constexpr int kFeetX = 96;
constexpr int kFeetY = 424;
constexpr int kSideWidth = 176;  // between the edge of the screen and the grid
constexpr int kMargin = 3;
constexpr int kColorCount = 4;
// The series of cells, names, traits and colours have one picture for each entry of kPictured, in
// its order, so the same sub-index means the same fighter in all of them.
constexpr int kFighters = kPictured.size();

struct Side {
    const char* tag;
    Metal metal;
    Color color;
};
// Indexed by player. Player 0 has the left side, for which everything is laid out before OnSide
// moves it.
constexpr std::array<Side, 2> kSides = {{{"1P", Metal::Vermilion, kVermilion}, {"2P", Metal::Azure, kAzure}}};

struct Style {
    const char* name;
    const char* summary;
    std::array<Lesson, 3> lessons;
};
// The order is that of the sub-indices in the style tag and style panel series, so a new style
// belongs at the end unless whatever picks them changes as well.
constexpr std::array<Style, 2> kStyles = {{
    {"MANUAL", "Every move, by hand", {{{"ABC", "Attacks"}, {"236+A", "Specials"}, {"236236C", "Super"}}}},
    {"SIMPLE", "Best for a first game", {{{"AAA", "Auto combo"}, {"B", "Specials"}, {"A+B", "Super"}}}},
}};

const CastMember& Pictured(int index) {
    // Every id in kPictured must have a cast member, since the result is dereferenced unchecked.
    // An index beyond the list throws.
    return *FindCastMember(kPictured.at(index));
}

// Towards the grid. A fighter who leans forward stands further out, and one with a long back further in.
int FigureShift(int chara) {
    // The values are for the left side, where a larger x is nearer the grid. GetFigurePlace
    // reflects them for the right side.
    switch (chara) {
        case kOrrelle:
        case kGlacienne:
        case kSkitter:
        case kGrumbold: return -10;
        case kTrivane:
        case kHalcyre:
        case kMothlin: return 8;
        default: return 0;
    }
}

// For pictures that are laid out for the first player.
Element OnSide(int player, const Element& element) {
    // Moved but not flipped, so that lettering still reads from left to right.
    return player == 0 ? element : element.Opposite();
}

Path CutCorners(Box box, float cut) {
    // Only the top left and bottom right corners are cut; the other two stay square. The points
    // run clockwise from the top edge.
    return Polygon({{box.x + cut, box.y},
                    {box.Right(), box.y},
                    {box.Right(), box.Bottom() - cut},
                    {box.Right() - cut, box.Bottom()},
                    {box.x, box.Bottom()},
                    {box.x, box.y + cut}});
}

Box CenteredOn(Point center, PixelSize size) {
    return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
}

Path CellShape(Box box) {
    // Cells, their highlight and the cursors all take their outline from here, so that they fit on
    // one another. The inset leaves room for a rim inside the canvas.
    return CutCorners(box.Inset(2.5f), 9);
}

void PaintCard(Canvas& canvas, Metal rim = Metal::Gold) {
    Plate(canvas, CellShape(canvas.Area()), Vertical(0, canvas.Height(), {{0, kLacquer}, {1, kInk}}), 1.5f, rim);
}

// ---- The room

void PaintFloor(Canvas& canvas) {
    const Box area = canvas.Area();
    Waves(canvas, area, 40, Mix(kInk, kOxblood, 0.5f), Mix(kInk, kOxblood, 0.2f));
    // The floor is 480 - 396 = 84 high, so the waves fade out downwards and are covered by solid
    // ink from about y 50 on.
    canvas.Flood(Vertical(0, area.height, {{0, kInk.WithAlpha(0)}, {0.6f, kInk}}));
    Plate(canvas, Polyline({{0, 2.5f}, {area.width, 2.5f}}), kInk, 1.5f);
}

void DescribeRoom(ScreenBook& book, const Shelf& shelf) {
    // The seal, aura and floor light are painted in white and get their colour from the element's
    // tint, so one picture serves both players.
    const Shelf light = shelf.Light();
    const Picture seal =
        light.Add("select seal", {300, 300}, [](Canvas& canvas) { Seal(canvas, canvas.Center(), 148, kWhite); });
    const Picture aura =
        light.Add("select aura", {340, 460}, [](Canvas& canvas) { Glow(canvas, canvas.Area(), kWhite); });
    const Picture pool = light.Add("floor light", {240, 50}, [](Canvas& canvas) {
        Glow(canvas, canvas.Area(), kWhite);
        canvas.Stroke(Ellipse(canvas.Center(), 84, 13), kWhite, 2);
    });
    const Picture floor = shelf.Add("select floor", {640, 480 - kFloorTop}, PaintFloor);
    const auto lamp = [](int player, Picture picture, int y, float strength) {
        // The seal, 300 wide, is centred on 96 and so starts at -54, partly off the screen. For
        // player 1 it moves to 640 + 54 - 300 = 394, which puts its centre at 544, as far from the
        // right edge as 96 is from the left.
        return OnSide(player, Centered(picture, kFeetX, y)).Tinted(kSides[player].color.WithAlpha(strength));
    };
    book.Run(kBackgroundRun.first,
             {lamp(0, seal, 270, 0.6f), lamp(1, seal, 270, 0.6f), lamp(0, aura, 280, 0.6f), lamp(1, aura, 280, 0.8f),
              Put(floor, 0, kFloorTop), lamp(0, pool, kFeetY - 3, 0.9f), lamp(1, pool, kFeetY - 3, 0.9f)});

    // The handle is dropped because no run here places the flash. It is reached by its pinned
    // pattern number instead.
    light.At(kFlashPattern).Add("select flash", {160, 120}, [](Canvas& canvas) {
        Glow(canvas, canvas.Area().Inset(-30), kPaleGold);
    });
    const Picture heading = shelf.Add("select heading", {272, 38}, [](Canvas& canvas) {
        Letter(canvas, "CHOOSE YOUR TALIS", {0, 0, canvas.Width(), 22});
        Letter(canvas, "THE BUTTON PICKS THE COLOUR", {0, 23, canvas.Width(), 13}, kSmallPrint);
    });
    book.Run(kHeadingRun.first, {Centered(heading, 320, 460)});
}

// ---- The grid

// Each court looks towards the other.
void PaintCell(Canvas& canvas, Gallery& gallery, int index) {
    const CastMember& member = Pictured(index);
    const Path shape = CellShape(canvas.Area());
    const Color glow = Mix(Rgb(member.accent), Rgb(member.lacquer), 0.5f);
    canvas.Clipped(shape, [&] {
        canvas.Flood(Vertical(0, canvas.Height(), {{0, Mix(kInk, glow, 0.2f)}, {1, Mix(kInk, glow, 0.75f)}}));
        Sunburst(canvas, canvas.Center(), 60, 12, kWhite.WithAlpha(0.1f));
        // Turns the faces in the right half of the grid. It comes after the background, so only
        // the face is drawn mirrored.
        if (select_grid::CellOf(member.id).column >= select_grid::kColumns / 2) canvas.Mirror();
        gallery.Face(member.id, canvas.Area().Inset(-4, 0));
    });
    // With a transparent fill the plate adds only its rim, drawn last so that it lies over the
    // face.
    Plate(canvas, shape, kInk.WithAlpha(0), 1.5f);
}

void PaintRandomCell(Canvas& canvas) {
    Plate(canvas, CellShape(canvas.Area()), MetalPaint(Metal::Lacquer, canvas.Area()), 1.5f);
    Letter(canvas, "RANDOM", canvas.Area().Inset(5, 10), kSmallPrint.In(Metal::Gold));
}

// The sun for the Dawn Court, the moon for the Dusk Court.
void PaintCourtEmblem(Canvas& canvas, int court) {
    const Point center = {canvas.Center().x, 21};
    Medallion(canvas, center, 21, court == 0 ? kVermilion.Shaded(0.75f) : Rgb(0x203878));
    if (court == 0) {
        canvas.Fill(Star(center, 12, 9, 15), kGold);
        canvas.Fill(Circle(center, 7.5f), kPaleGold);
    } else {
        // The moon is a disc of radius 13 with a disc of radius 11 erased from its upper right,
        // which leaves a crescent. It needs a layer of its own, or the erasing would also bite
        // into the medallion beneath.
        canvas.Layer({}, [&] {
            canvas.Fill(Circle(center, 13), kPaleGold);
            canvas.Layer({.mixing = Mixing::Erase}, [&] { canvas.Fill(Circle(center + Point{6, -4}, 11), kBlack); });
        });
    }
    Letter(canvas, court == 0 ? "DAWN" : "DUSK", {0, 38, canvas.Width(), 14}, kSmallPrint);
}

// A band of light across the cells.
void PaintSheen(Canvas& canvas) {
    // Such faint alpha survives only because the sheen is added to a light shelf. On a cutout page
    // everything under half opacity would vanish.
    canvas.Fill(Rectangle(canvas.Area()), Oval({canvas.Center().x, 0}, {canvas.Width() / 2, canvas.Height()},
                                               {{0, kPaleGold.WithAlpha(0.16f)}, {1, kPaleGold.WithAlpha(0)}}));
}

Element InCell(Picture picture, GridCell cell) {
    return Centered(picture, CellX(cell), CellY(cell));
}

void DescribeGrid(ScreenBook& book, const Shelf& shelf) {
    const Picture faces = shelf.AddSeries("select cell", kFighters, kCellSize, PaintCell);
    const Picture highlight = shelf.Light().Add("cell highlight", kCellSize, [](Canvas& canvas) {
        canvas.Fill(CellShape(canvas.Area()),
                    Vertical(0, canvas.Height(), {{0.5f, kWhite.WithAlpha(0.03f)}, {1, kPaleGold.WithAlpha(0.2f)}}));
    });
    for (int index = 0; index < kFighters; ++index) {
        const GridCell cell = select_grid::CellOf(kPictured[index]);
        // The face is picked by the index in kPictured but placed by the fighter's own cell, so
        // the order of the list does not have to follow the grid.
        book.Run(CellRun(kPictured[index]).first, {InCell(faces[index], cell), InCell(highlight, cell)});
    }
    const Picture random = shelf.Add("random cell", kRandomCellSize, PaintRandomCell);
    book.Run(kRandomCellsRun.first, {InCell(random, {1, kRandomRow}), InCell(random, {2, kRandomRow})});

    const Picture emblems = shelf.AddSeries("court emblem", 2, {54, 52}, PaintCourtEmblem);
    book.Run(kCourtEmblemsRun.first, {Centered(emblems[0], 222, 354), Centered(emblems[1], 419, 354)});
    // 180 plus half of 280 is 320, so the sheen is centred on the screen.
    book.Run(kSheenRun.first, {Put(shelf.Light().Add("grid sheen", {280, 230}, PaintSheen), 180, 89)});
}

// ---- The cursors

Box CursorBox(Canvas& canvas, int shape) {
    // Shape 0 is a fighter's cell and shape 1 the lower random cell. These are also the
    // sub-indices of the cursor series.
    return CenteredOn(canvas.Center(), shape == 0 ? kCellSize : kRandomCellSize);
}

// The two frames differ in size, so that both show on one cell.
void PaintCursorFrame(Canvas& canvas, int player, int shape) {
    // CellShape insets the box by another 2.5, so the first player's outline runs along the cell's
    // edge and the second player's lies 2 inside it.
    const Box box = CursorBox(canvas, shape).Inset(player == 0 ? -2.5f : -0.5f);
    Plate(canvas, CellShape(box), kInk.WithAlpha(0), 4.5f, kSides[player].metal);
}

void PaintCursorLight(Canvas& canvas, int shape) {
    const Path outline = CellShape(CursorBox(canvas, shape).Inset(-2));
    // The wide blurred stroke makes the halo, and the thin one after it keeps a sharp line in the
    // middle.
    canvas.Layer({.blur = 4}, [&] { canvas.Stroke(outline, kWhite.WithAlpha(0.8f), 6); });
    canvas.Stroke(outline, kWhite, 2);
}

void PaintCursorTag(Canvas& canvas, int player, int shape) {
    const Box cell = CursorBox(canvas, shape);
    // The tag sits at the cell's outer top corner, left for player 0 and right for player 1, so
    // both can be read on one cell. It sticks out 8 to the side either way: a width of 34 less the
    // 26 that lie inside.
    const Box tag = {player == 0 ? cell.x - 8 : cell.Right() - 26, cell.y - 9, 34, 21};
    Panel(canvas, tag, kSides[player].metal);
    Letter(canvas, kSides[player].tag, tag.Inset(5, 3), kHeading.In(Metal::Paper));
}

void DescribeCursors(ScreenBook& book, const Shelf& shelf) {
    // Leaves 12 around a cell of 68 by 76, enough for the tag and the halo that reach beyond it.
    // Frame, light and tag share this size, so they line up when centred on the same point.
    constexpr PixelSize kSize = {92, 100};
    const Shelf light = shelf.Light();
    const Picture glow =
        light.Add("cursor glow", {170, 180}, [](Canvas& canvas) { Glow(canvas, canvas.Area(), kWhite); });
    const Picture rim = light.AddSeries("cursor light", 2, kSize, PaintCursorLight);
    const Picture flare =
        light.Add("decide flare", {160, 160}, [](Canvas& canvas) { Flare(canvas, canvas.Area(), kGold); });
    const Picture ring =
        light.Add("decide ring", {140, 140}, [](Canvas& canvas) { ShockRing(canvas, canvas.Area(), kWhite); });
    for (int player = 0; player < 2; ++player) {
        const Picture frames = shelf.AddSeries(
            "cursor", 2, kSize, [player](Canvas& canvas, int shape) { PaintCursorFrame(canvas, player, shape); });
        const Picture tags = shelf.AddSeries(
            "cursor tag", 2, kSize, [player](Canvas& canvas, int shape) { PaintCursorTag(canvas, player, shape); });
        const Color color = kSides[player].color;
        book.Run(kCursorRuns[player].first,
                 {Centered(glow, 0, 0).Tinted(color), Centered(frames, 0, 0), Centered(rim, 0, 0), Centered(tags, 0, 0),
                  Centered(flare, 0, 0), Centered(ring, 0, 0).Tinted(color)});
    }
}

// ---- The panels

void PaintNamePlate(Canvas& canvas, int index) {
    const CastMember& member = Pictured(index);
    Panel(canvas, canvas.Area());
    Letter(canvas, member.name, {16, 4, canvas.Width() - 32, 28});
    Print(canvas, member.epithet, {canvas.Center().x, 43}, 12.5f, kPaper, Align::Center);
}

void PaintTraits(Canvas& canvas, Gallery& gallery, int index) {
    const CastMember& member = Pictured(index);
    Panel(canvas, {20, 2, canvas.Width() - 20, 38});
    // The crest spans 1 to 41 across and is drawn after the panel, so it covers the panel's left
    // end at 20.
    gallery.Crest(member.id, {21, 21}, 20);
    Print(canvas, member.archetype, {47, 19}, 14, kGold);
    Print(canvas, member.weapon, {47, 33}, 12, kPaper);
}

Box SwatchBox(int color) {
    // The swatches lie kColorPitch apart, each 1 narrower than that. The frame for the chosen
    // colour is painted from SwatchBox(0), so moving it by whole pitches puts it on any other
    // swatch.
    return {color * kColorPitch + 2, 2, kColorPitch - 1, 42};
}

void PaintColors(Canvas& canvas, Gallery& gallery, int index) {
    for (int color = 0; color < kColorCount; ++color) {
        const Box box = SwatchBox(color);
        const Path shape = CutCorners(box.Inset(2), 6);
        canvas.Clipped(shape, [&] {
            canvas.Flood(kAsh.Shaded(0.6f));
            gallery.Face(Pictured(index).id, box, color);
        });
        Plate(canvas, shape, kInk.WithAlpha(0), 1, Metal::Steel);
        // Labels the swatch with its button: colour 0 gives A and colour 3 gives D.
        PaintInputs(canvas, std::string(1, 'A' + color), {box.Right() - 18, box.Bottom() - 8}, 18);
    }
}

void PaintStyleTag(Canvas& canvas, int style) {
    Panel(canvas, canvas.Area(), Metal::Lacquer, Metal::Steel);
    Letter(canvas, kStyles[style].name, canvas.Area().Inset(8, 4), kSmallPrint);
}

void PaintControlsCard(Canvas& canvas) {
    constexpr float kLineHeight = 30;
    PaintCard(canvas);
    Letter(canvas, "HOW TO FIGHT", {12, 12, canvas.Width() - 24, 20});
    Point at = {12, 53};
    // Both tables must have the same type, as a braced list has a single element type.
    for (const auto& lessons : {kButtonLessons, kTechniqueLessons}) {
        // The rule is drawn 15 above the first line of its group, so the first one lies at y 38.
        // Each group then takes 30 a lesson and 6 more as a gap.
        canvas.Stroke(Polyline({at + Point{0, -15}, {canvas.Width() - at.x, at.y - 15}}), kBronze, 1);
        for (const Lesson& lesson : lessons) {
            PaintLesson(canvas, lesson, at + Point{0, 3}, 20);
            at.y += kLineHeight;
        }
        at.y += 6;
    }
}

void DescribePanels(ScreenBook& book, const Shelf& shelf) {
    const Picture names = shelf.AddSeries("select name", kFighters, {268, 51}, PaintNamePlate);
    const Picture traits = shelf.AddSeries("select traits", kFighters, {kSideWidth - 6, 42}, PaintTraits);
    const Picture colors = shelf.AddSeries("select colours", kFighters, {kSideWidth, 46}, PaintColors);
    const Picture styles = shelf.AddSeries("style tag", kStyles.size(), {78, 21}, PaintStyleTag);
    const Picture chosen = shelf.Add("chosen colour", {kColorPitch + 3, 46}, [](Canvas& canvas) {
        Plate(canvas, CutCorners(SwatchBox(0).Inset(1), 7), kInk.WithAlpha(0), 3);
    });
    const Picture card = shelf.Add("controls card", {kSideWidth - 2, 296}, PaintControlsCard);
    for (int player = 0; player < 2; ++player) {
        const Element swatches = OnSide(player, Put(colors, kMargin, 433));
        book.Run(kPanelRuns[player].first,
                 {OnSide(player, Put(names, 8, 35)), OnSide(player, Put(traits, kMargin + 2, 87)), swatches,
                  OnSide(player, Put(styles, kMargin, 130)), Put(chosen, swatches.layout.x, swatches.layout.y),
                  OnSide(player, Put(card, kMargin, 88))});
    }
}

void PaintStylePanel(Canvas& canvas, const Side& side, int chosen) {
    PaintCard(canvas, side.metal);
    Letter(canvas, "CONTROL STYLE", {10, 7, canvas.Width() - 20, 16});
    for (int style = 0; style < std::ssize(kStyles); ++style) {
        // Rows are 26 high but 25 apart, so neighbours share an edge line. The two styles fill 25
        // to 76, above the summary at 90. Three lessons then follow at 104, 122 and 140 on a card
        // 155 high, so a third style would need everything below moved down.
        const Box box = {10, 25 + 25 * style, canvas.Width() - 20, 26};
        const bool lit = style == chosen;
        Panel(canvas, box, lit ? side.metal : Metal::Lacquer, lit ? Metal::Gold : Metal::Lacquer);
        Letter(canvas, kStyles[style].name, box.Inset(10, 4), kHeading.In(lit ? Metal::Paper : Metal::Steel));
    }
    Print(canvas, kStyles[chosen].summary, {canvas.Center().x, 90}, 13, kGold, Align::Center);
    Point at = {10, 104};
    for (const Lesson& lesson : kStyles[chosen].lessons) {
        PaintLesson(canvas, lesson, at, 17);
        at.y += 18;
    }
}

void PaintStyleHint(Canvas& canvas) {
    PaintCard(canvas);
    PaintLesson(canvas, {"82", "Choose a style"}, {14, 14}, 18);
    PaintLesson(canvas, {"A", "Confirm"}, {27.5f, 32}, 18);
}

void DescribeStyleChoice(ScreenBook& book, const Shelf& shelf) {
    const Picture hint = shelf.Add("style hint", {kSideWidth, 46}, PaintStyleHint);
    for (int player = 0; player < 2; ++player) {
        // Each picture is a whole panel with one style lit, so a change of style is only a change
        // of sub-index. The players need separate series because the side's metal is painted in.
        const Picture panels =
            shelf.AddSeries("style panel", kStyles.size(), {kSideWidth, 155},
                            [player](Canvas& canvas, int style) { PaintStylePanel(canvas, kSides[player], style); });
        book.Run(kStyleRuns[player].first,
                 {OnSide(player, Put(panels, kMargin, 278)), OnSide(player, Put(hint, kMargin, 433))});
    }
}

}  // namespace

void DescribeSelectScreen(ScreenBook& book) {
    // The shelf's options return copies, so this one stays a plain cutout shelf for all five
    // calls. Changing their order renumbers the pictures that are not pinned, and the runs follow
    // by themselves through their handles.
    const Shelf shelf = book.In(kBankSelect0);
    DescribeRoom(book, shelf);
    DescribeGrid(book, shelf);
    DescribeCursors(book, shelf);
    DescribePanels(book, shelf);
    DescribeStyleChoice(book, shelf);
}

}  // namespace content

FigurePlace GetFigurePlace(int side, int chara) {
    using namespace content;
    const int x = kFeetX + FigureShift(chara);
    // The place is a point, so no picture width enters, unlike in Opposite. A shift of -10 gives
    // 86 on the left and 554 on the right, further from the grid on both sides.
    return {side == 0 ? x : kFullScreen.width - x, kFeetY};
}
