// The loading screen: each fighter's presentation, the two face to face, and the stage.
#include <algorithm>

#include "base/game_limits.h"
#include "battle/loading/loading_layout.h"
#include "content/fighters/cast.h"
#include "content/kit/ornaments.h"
#include "content/screens/screen_book.h"
#include "content/stages/stage_list.h"

namespace content {
namespace {

using namespace loading;
using Elements = std::vector<Element>;

constexpr Color kRedField = Rgb(0xE8401E);
constexpr Color kBlueField = Rgb(0x3070E0);
constexpr PixelSize kViewSize = {508, 250};

// Just the letters a to z change; digits, signs and the bytes of accented letters pass through as
// they are, whatever the locale.
std::string Capitals(std::string_view text) {
    std::string capitals(text);
    std::ranges::transform(capitals, capitals.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    return capitals;
}

// ---- The background

void PaintField(Canvas& canvas, Color color, Point focus) {
    canvas.Flood(Radial(focus, 480, {{0, Mix(color, kWhite, 0.45f)}, {0.4f, color}, {1, color.Shaded(0.35f)}}));
    Sunburst(canvas, focus, 800, 20, kInk.WithAlpha(0.14f));
}

void PaintVersusField(Canvas& canvas) {
    const Path divide = Polyline({{356, 0}, {326, 170}, {346, 176}, {300, 330}, {316, 334}, {286, 480}});
    PaintField(canvas, kBlueField, {480, 220});
    // Blue has already flooded the whole canvas; the clip keeps red to the left of the divide. The
    // path is copied before the two left corners are added, since the stroke below needs the bare
    // zigzag and not the outline of the red half.
    canvas.Clipped(Path(divide).LineTo({0, 480}).LineTo({0, 0}), [&] { PaintField(canvas, kRedField, {160, 220}); });
    canvas.Stroke(divide, kPaleGold, 5, Joint::Sharp);
    canvas.Fill(Rectangle({0, 0, 640, kVersusTop}), kInk.WithAlpha(0.75f));
    canvas.Fill(Rectangle({0, kVersusBottom, 640, 480 - kVersusBottom}), kInk);
}

// Speed lines that join up from one copy to the next.
void PaintBand(Canvas& canvas, Color color) {
    constexpr int kLines = 46;
    canvas.Flood(Vertical(0, canvas.Height(), {{0, kInk}, {0.5f, Mix(kInk, color, 0.3f)}, {1, kInk}}));
    Scatter scatter(1);
    for (int line = 0; line < kLines; ++line) {
        const Path streak =
            Diamond({scatter(0, 640), scatter(0, canvas.Height())}, scatter(60, 220), scatter(0.8f, 2.6f));
        const Color shade = Mix(color, kPaleGold, scatter(0, 0.5f)).WithAlpha(scatter(0.25f, 0.8f));
        // A streak centred at 630 is painted at -10 and 1270 as well, so what leaves on the right
        // comes back in on the left. The shade is drawn once, outside this loop, because the
        // copies must match. This holds just for pictures 640 wide, as the bands and the eyes are.
        for (const int shift : {-640, 0, 640}) {
            canvas.Fill(streak.Moved({shift, 0}), shade);
        }
    }
}

void PaintBannerEdge(Canvas& canvas, int edge) {
    constexpr int kSigns = 40;
    // Widened by 8 past both ends so that the plate's end borders fall outside the picture and the
    // strip can run on without a visible joint.
    Plate(canvas, Rectangle(canvas.Area().Inset(-8, 2.5f)), kInk, 2);
    for (int sign = 0; sign < kSigns; ++sign) {
        // Signs stand 16 pixels apart, from 8 to 632, so the gap across the picture's ends is also
        // 16. The second edge takes numbers 40 to 79 where the first takes 0 to 39.
        const Point at = {(sign + 0.5f) * canvas.Width() / kSigns, canvas.Center().y};
        canvas.Stroke(Rune(at, 9, edge * kSigns + sign), kGold, 1.2f, Joint::Sharp);
    }
}

void DescribeBackground(ScreenBook& book, const Shelf& shelf) {
    const Shelf tint = shelf.Tint();
    tint.At(kTilePattern).Add("loading tile", kFullScreen, [](Canvas& canvas) {
        Waves(canvas, canvas.Area(), 80, Rgb(0xD0C8C8), kWhite);
    });
    tint.At(kFirstSidePattern).Add("first field", kFullScreen, [](Canvas& canvas) {
        PaintField(canvas, kRedField, canvas.Center());
    });
    tint.At(kSecondSidePattern).Add("second field", kFullScreen, [](Canvas& canvas) {
        PaintField(canvas, kBlueField, canvas.Center());
    });
    tint.At(kVersusPattern).Add("versus field", kFullScreen, PaintVersusField);
    tint.At(kShadePattern).Add("loading shade", kFullScreen, [](Canvas& canvas) { Vignette(canvas, 0.8f); });

    constexpr PixelSize kBandSize = {640, kBandBottom - kBandTop};
    shelf.At(kLeftwardBandPattern).Add("first band", kBandSize, [](Canvas& canvas) { PaintBand(canvas, kRedField); });
    shelf.At(kRightwardBandPattern).Add("second band", kBandSize, [](Canvas& canvas) {
        PaintBand(canvas, kBlueField);
    });
    const Picture edges = shelf.At(761).AddSeries("banner edge", 2, {640, 22}, PaintBannerEdge);
    for (const LayoutRun run : kBannerRuns) {
        book.Run(run.first, {Put(edges[kUpperEdge], 0, 0), Put(edges[kLowerEdge], 0, 0)});
    }
}

template <typename Draw>
Element AddLight(const Shelf& shelf, const char* name, PixelSize size, Draw draw, Color color) {
    return Put(shelf.Light().Add(name, size, [=](Canvas& canvas) { draw(canvas, canvas.Area(), color); }), 0, 0);
}

void DescribeFlashes(ScreenBook& book, const Shelf& shelf) {
    const auto flare = [](Canvas& canvas, Box box, Color color) { Flare(canvas, box, color); };
    const Element streak = AddLight(shelf.At(774), "loading streak", {440, 36}, Streak, kGold);
    book.Run(kFlashRun.first, {AddLight(shelf.At(760), "versus slash", {740, 90}, Streak, kPaleGold),
                               AddLight(shelf.At(769), "versus ring", {200, 200}, ShockRing, kGold),
                               AddLight(shelf.At(770), "versus flare", {240, 200}, flare, kEmber),
                               AddLight(shelf.At(771), "versus streak", {360, 50}, Streak, kEmber),
                               AddLight(shelf.At(768), "opening flash", {240, 240}, Glow, kPaleGold), streak, streak});

    const Picture seal = shelf.At(764).Add("versus seal", {136, 136}, [](Canvas& canvas) {
        Medallion(canvas, canvas.Center(), 68, kOxblood);
        Seal(canvas, canvas.Center(), 56, kGold);
    });
    const Picture letters =
        shelf.At(763).Add("VS", {150, 90}, [](Canvas& canvas) { Letter(canvas, "VS", kGoldTitle); });
    book.Run(kVersusTitleRun.first, {Put(seal, 0, 0), Put(letters, 0, 0)});
}

// ---- The fighters

// The pieces of the side presented on the left; the other side's are their mirror images.
Elements DescribeFighter(const Shelf& shelf, const CastMember& member, Picture seal) {
    const int chara = member.id;
    const Color accent = Rgb(member.accent);

    const auto tag = [&](const char* name, std::string text, PixelSize size = {200, 26}) {
        // The text is held by value, since the capitals are built for this call alone and are gone
        // once it returns.
        return shelf.Add(name, size, [=](Canvas& canvas) {
            Panel(canvas, canvas.Area());
            Letter(canvas, text, canvas.Area().Inset(12, 5), kSmallPrint);
        });
    };
    // The picture reaches further ahead than behind, so that a weapon is not cut short.
    const auto bust = [&](PixelSize size, int bodyX) {
        // The box is centred on bodyX and ends at the picture's right edge; its left part may lie
        // outside. With a width of 700 and bodyX 220 it runs from -260 to 700, whose middle is
        // 220.
        return shelf.Add("bust", size, [=](Canvas& canvas, Gallery& gallery) {
            gallery.Bust(chara, {2 * bodyX - size.width, 0, 2 * (size.width - bodyX), canvas.Height()});
        });
    };
    const Picture eyes = shelf.Add("eyes", {640, 150}, [=](Canvas& canvas, Gallery& gallery) {
        PaintBand(canvas, accent);
        // The face gets a box 360 tall that starts 130 above the picture, so only the strip from
        // 130 to 280 of that box is seen.
        gallery.Face(chara, {0, -130, 640, 360});
    });
    const Picture emblem = shelf.Add(
        "emblem", {342, 352}, [=](Canvas& canvas, Gallery& gallery) { gallery.Crest(chara, canvas.Center(), 112); });
    // The painters for both names hold a reference to the cast entry, not a copy, so the entry
    // must stay in place for as long as they may run.
    const Picture name =
        shelf.Add("name", {360, 66}, [&member](Canvas& canvas) { Letter(canvas, member.name, kGoldTitle); });
    const Picture litName = shelf.Light().Add("lit name", {240, 44}, [&member](Canvas& canvas) {
        const Box box = canvas.Area().Inset(5);
        Halo(canvas, LetterShapes(canvas, member.name, box), Rgb(member.accent, 0.55f), 6);
        Letter(canvas, member.name, box, kHeading.In(Metal::Paper));
    });

    // Sized for the whole set of roles at once and filled by index, so these lines may stand in
    // any order. A role left out keeps a default element.
    Elements run(kRoles);
    run[kOpeningEyes] = Centered(eyes, 320, 240);
    run[kOpeningName] = Centered(name, 320, 366);
    // The seal is painted white and shared by the whole cast; the fighter's colour is added here,
    // as a tint.
    run[kSideSeal] = Centered(seal, 190, 220).Tinted(accent.WithAlpha(0.6f));
    // The body's centre lands at 220 - 40 = 180 and the foot of the picture at 40 + 440 = 480. The
    // versus bust has its centre at 180 - 40 = 140 and its foot on kVersusBottom.
    run[kSideBust] = Put(bust({700, 440}, 220), -40, 40);
    run[kSideName] = Centered(name, 440, 368);
    run[kSideEpithet] = Centered(tag("epithet", Capitals(member.epithet), {320, 30}), 456, 418);
    run[kEmblem] = Put(emblem, 0, 0);
    run[kSideStyle] = Centered(tag("style", Capitals(member.archetype)), 490, 450);
    run[kSideWeapon] = Centered(tag("weapon", Capitals(member.weapon)), 490, 54);
    run[kVersusPlate] = Put(bust({680, 320}, 180), -40, kVersusBottom - 320);
    run[kVersusGlow] = Centered(litName, 128, 412);
    return run;
}

// Half 0 holds side 0's emblem and versus pieces, but side 1's presentation; half 1 the other way round.
void DescribeFighterRuns(ScreenBook& book, int chara, const Elements& left) {
    // Both halves begin as the left-hand pieces, then each has one group turned. Every turn starts
    // from left and not from the half itself, so no piece is turned twice. The emblem and the
    // opening pieces stay alike in both.
    std::array<Elements, 2> halves = {left, left};
    // Lettered pieces take Opposite, while the seal and the bust take Mirrored; a new role has to
    // join the list that suits it.
    for (const Role role : {kSideName, kSideEpithet, kSideStyle, kSideWeapon}) {
        halves[0][role] = left[role].Opposite();
    }
    for (const Role role : {kSideSeal, kSideBust}) {
        halves[0][role] = left[role].Mirrored();
    }
    halves[1][kVersusPlate] = left[kVersusPlate].Mirrored();
    halves[1][kVersusGlow] = left[kVersusGlow].Opposite();
    for (int half = 0; half < 2; ++half) {
        book.Run(CharaRun(half, chara).first, halves[half]);
    }
}

// ---- The stage

void PaintViewFrame(Canvas& canvas) {
    // Leaves room for the corner studs: with a radius of 11 they stop 1 pixel short of the
    // picture's edge.
    const Box frame = canvas.Area().Inset(12);
    Plate(canvas, Rectangle(frame), kOxblood, 3);
    for (const Point corner : {Point{frame.x, frame.y},
                               {frame.Right(), frame.y},
                               {frame.x, frame.Bottom()},
                               {frame.Right(), frame.Bottom()}}) {
        Medallion(canvas, corner, 11, MetalPaint(Metal::Vermilion, {0, corner.y - 11, 0, 22}));
    }
}

void DescribeStagePanel(ScreenBook& book) {
    const Shelf shelf = book.In(kBankStage);
    const Element glint = AddLight(shelf.At(2049), "panel glint", {80, 80}, Sparkle, kGold);
    const Element streak = AddLight(shelf.At(1883), "panel streak", {560, 90}, Glow, kVermilion);
    book.Run(kPanelStreakRun.first, {glint, streak, glint, streak});
    // The frame picture is 552 by 294; less the 12 on each side its plate is 528 by 270, which
    // leaves a border of 10 around a centred view.
    book.Run(
        kPanelFrameRun.first,
        {Put(shelf.At(1871).Add("view frame", {kViewSize.width + 44, kViewSize.height + 44}, PaintViewFrame), 0, 0)});

    const Picture names = shelf.AddSeries("stage name", kAnnouncedStages, {508, 42}, [](Canvas& canvas, int stage) {
        Letter(canvas, kPlaces[stage].name, kHeading.In(Metal::Paper));
    });
    const Picture views =
        shelf.AddSeries("stage view", kAnnouncedStages, kViewSize,
                        [](Canvas& canvas, Gallery& gallery, int stage) { gallery.StageView(stage, canvas.Area()); });
    const Picture numbers =
        shelf.At(kStageNumberPattern).AddSeries("stage number", 9, {60, 54}, [](Canvas& canvas, int number) {
            Letter(canvas, std::to_string(number), kGoldTitle);
        });
    Elements nameRun(kAnnouncedStages);
    Elements viewRun(kStageViewElements);
    viewRun[kStageNumber] = Put(numbers, 0, 0);
    viewRun[kFinalStageWords] = Put(
        shelf.At(1872).Add("FINAL STAGE", {380, 48}, [](Canvas& canvas) { Letter(canvas, "FINAL STAGE", kRedTitle); }),
        0, 0);
    viewRun[kStageWord] =
        Put(shelf.At(1873).Add("STAGE", {180, 42}, [](Canvas& canvas) { Letter(canvas, "STAGE", kGoldTitle); }), 0, 0);
    for (int stage = 0; stage < kAnnouncedStages; ++stage) {
        // kNameOf and kPictureOf turn a stage into its place in the run, so the elements need not
        // follow stage order. Both must stay below the size of their run, as the vectors do not
        // check the index.
        nameRun[kNameOf[stage]] = Put(names[stage], 0, 0);
        viewRun[kPictureOf[stage]] = Put(views[stage], 0, 0);
    }
    book.Run(kStageNameRun.first, nameRun);
    book.Run(kStageViewRun.first, viewRun);
}

}  // namespace

void DescribeLoadingScreen(ScreenBook& book) {
    const Shelf shelf = book.In(kBankLoading);
    DescribeBackground(book, shelf);
    DescribeFlashes(book, shelf);
    const Picture seal = shelf.Light().Add("loading seal", {380, 380},
                                           [](Canvas& canvas) { Seal(canvas, canvas.Center(), 188, kWhite); });
    for (int chara = 0; chara < kCharaCount; ++chara) {
        const CastMember* member = FindCastMember(chara);
        const Shelf own = book.In(FindCharaBank(kBankLoading, chara));
        // An id without a cast member still gets both of its runs, filled with kRoles default
        // elements, so neither is left undescribed.
        DescribeFighterRuns(book, chara, member != nullptr ? DescribeFighter(own, *member, seal) : Elements(kRoles));
    }
    DescribeStagePanel(book);
}

}  // namespace content
