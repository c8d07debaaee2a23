// One picture for each ending: the hero, whoever shares its hour, and a dial that shows which hour that was.
#include "content/fighters/cast.h"
#include "content/kit/ornaments.h"
#include "content/screens/keepsakes.h"
#include "content/screens/screen_book.h"
#include "content/story/staging.h"
#include "mode/cutscene/cutscene_layout.h"

namespace content {
namespace {

using enum FigurePose;

struct Sitter {
    FighterId fighter;
    FigurePose pose;
};

// One row of kTableaux. The stage is the number that Gallery::StageView takes, the hour is one of
// the dial's twelve, and the keepsake is a function that draws around the origin, as
// PaintKeepsakes moves the canvas to its place first.
struct Tableau {
    Sitter hero;
    Sitter companion;
    int stage;
    int hour;
    void (*keepsake)(Canvas&);
};

constexpr Tableau kTableaux[] = {
    {{kVermil, Stance}, {kCharrow, Stance}, 0, 6, keepsake::MapleLeaf},
    {{kTollan, Victory}, {kVortan, Intro}, 1, 12, keepsake::Bell},
    {{kOrrelle, Victory}, {kVortan, Intro}, 2, 2, keepsake::Comet},
    {{kFusewick, Intro}, {kVortan, Intro}, 3, 9, keepsake::Firework},
    {{kSpindle, Victory}, {kVortan, Hurt}, 4, 10, keepsake::Note},
    {{kTrivane, Victory}, {kVortan, Intro}, 5, 8, keepsake::Mask},
    {{kHalcyre, Intro}, {kVortan, Intro}, 6, 3, keepsake::GreenLeaf},
    {{kGlacienne, Intro}, {kAurelis, Victory}, 7, 4, keepsake::Snowflake},
    {{kSkitter, Victory}, {kVortan, Intro}, 8, 1, keepsake::Pear},
    {{kMothlin, Victory}, {kVortan, Intro}, 9, 11, keepsake::Lantern},
    {{kGrumbold, Intro}, {kSpindle, Victory}, 10, 5, keepsake::Loaf},
    {{kTinkrum, Intro}, {kVortan, Intro}, 11, 10, keepsake::Coin},
    {{kVesperine, Intro}, {kVortan, Intro}, 9, 7, keepsake::Lily},
    {{kKestrex, Victory}, {kVortan, Intro}, 1, 5, keepsake::Gust},
    {{kCharrow, Stance}, {kVermil, Intro}, 13, 5, keepsake::Flame},
    {{kAurelis, Victory}, {kGlacienne, Intro}, 14, 3, keepsake::MendedCup},
};

// In the screen's coordinates. The letterbox leaves the rows from 32 to 392.
constexpr Point kDialCenter = {320, 190};
constexpr float kDialRadius = 150;
constexpr Point kHeroFeet = {190, 380};
constexpr Point kCompanionFeet = {485, 368};
constexpr float kHeroScale = 0.88f;
constexpr float kCompanionScale = 0.8f;

void PaintDial(Canvas& canvas, int hour, Color light) {
    canvas.Layer({.mixing = Mixing::Add}, [&] {
        Sunburst(canvas, kDialCenter, 480, 24,
                 Radial(kDialCenter, 480, {{0.2f, light.WithAlpha(0.14f)}, {1, light.WithAlpha(0)}}));
        Glow(canvas, {kDialCenter.x - 220, kDialCenter.y - 220, 440, 440}, light.WithAlpha(0.2f));
    });
    Seal(canvas, kDialCenter, kDialRadius, kPaleGold.WithAlpha(0.45f), 12);
    // The long hand stays at the top and the short one turns 30 degrees for each hour: 3 gives 90
    // degrees, and 12 gives a full turn, which lays it under the long hand's line. Both are drawn
    // upwards from the origin, turned there and only then moved to the dial.
    for (const auto& [angle, length] : {std::pair{0.0f, 0.85f}, {30.0f * hour, 0.55f}}) {
        const float tip = -kDialRadius * length;
        const Path hand = Polygon({{0, 16}, {-5, tip * 0.6f}, {0, tip}, {5, tip * 0.6f}});
        canvas.Fill(hand.Rotated(angle).Moved(kDialCenter), kPaleGold);
    }
}

void PaintSitter(Canvas& canvas, Gallery& gallery, Sitter sitter, Point feet, float scale, float facing) {
    canvas.Scoped([&] {
        canvas.Translate(feet);
        // A facing of -1 flips the fighter to look left. It comes after the move, so the flip is
        // about the feet and they stay in place.
        canvas.Scale(facing, 1);
        // The shadow is drawn before the figure, and `scale` does not change its size.
        Glow(canvas, {-130, -18, 260, 36}, kInk);
        gallery.Figure(sitter.fighter, sitter.pose, {}, scale);
    });
}

// One to a column, so that they spread evenly; the near ones keep to the edges, clear of the faces.
void PaintKeepsakes(Canvas& canvas, const Tableau& tableau, bool near) {
    const int count = near ? 7 : 12;
    const float column = static_cast<float>(kFullScreen.width + kEndingPan) / count;
    // The far and the near layer of one hero get different seeds, and no two heroes share one:
    // fighter 3 has 7 and 8, fighter 4 has 9 and 10.
    Scatter scatter(2 * tableau.hero.fighter + near + 1);
    for (int i = 0; i < count; ++i) {
        // Keeping to the middle 0.6 of a column leaves at least 0.4 of a column between
        // neighbours. The pan is taken off because PaintEnding has already moved the canvas by it,
        // so x can be negative here.
        const float x = column * (i + scatter(0.2f, 0.8f)) - kEndingPan;
        const bool isAtEdge = x < 50 || x > kFullScreen.width - 50;
        // A near one away from the edges is kept low, between 320 and 385. The others alternate
        // between a high and a middle band.
        const float y = near && !isAtEdge ? scatter(320, 385) : (i % 2 == 0 ? scatter(55, 130) : scatter(130, 280));
        const float scale = near ? scatter(0.95f, 1.3f) : scatter(0.55f, 0.85f);
        canvas.Scoped([&] {
            canvas.Translate({x, y});
            canvas.Rotate(scatter(-28, 28));
            canvas.Scale(scale, scale);
            tableau.keepsake(canvas);
        });
    }
}

void PaintEnding(Canvas& canvas, Gallery& gallery, int index) {
    const Tableau& tableau = kTableaux[index];
    // The stage fills the whole picture, the strip for the pan included, so it is drawn before the
    // canvas moves. From the move on, the code works in the screen's coordinates.
    gallery.StageView(tableau.stage, canvas.Area());
    canvas.Flood(kInk.WithAlpha(0.2f));
    Vignette(canvas, 0.7f);
    canvas.Translate({kEndingPan, 0});
    PaintDial(canvas, tableau.hour, Rgb(FindCastMember(tableau.hero.fighter)->accent));
    PaintKeepsakes(canvas, tableau, /*near=*/false);
    // The companion comes before the hero, who may overlap it; the near keepsakes then go over
    // both.
    PaintSitter(canvas, gallery, tableau.companion, kCompanionFeet, kCompanionScale, -1);
    PaintSitter(canvas, gallery, tableau.hero, kHeroFeet, kHeroScale, 1);
    PaintKeepsakes(canvas, tableau, /*near=*/true);
}

}  // namespace

void DescribeEndings(ScreenBook& book) {
    constexpr int kCount = std::size(kTableaux);
    const Picture pictures =
        book.In(kBankEnding)
            .AddSeries("ending", kCount, {kFullScreen.width + kEndingPan, kFullScreen.height}, PaintEnding);
    for (int i = 0; i < kCount; ++i) {
        // The run is found through the hero, so a hero can have only one row in the table. At
        // -kEndingPan the painted strip lies off the left edge, and the painters' x of 0 meets the
        // screen's.
        book.Run(GetBackgroundRun(EndingBackground(kTableaux[i].hero.fighter)).first,
                 {Put(pictures[i], -kEndingPan, 0)});
    }
}

}  // namespace content
