// The fighters as the battle shows them: face, name and crest on the HUD, and the banner of a super move.
#include "base/game_limits.h"
#include "battle/hud/hud_layout.h"
#include "battle/presentation/announce.h"
#include "content/fighters/cast.h"
#include "content/kit/ornaments.h"
#include "content/screens/screen_book.h"

namespace content {
namespace {

using Elements = std::vector<Element>;
using SideElements = std::array<Elements, 2>;

// With a height of 160 the banner spans 118 to 278, and the streak is centred on that lower edge.
constexpr int kBannerTop = 118;

void PaintFacePlate(Canvas& canvas, Gallery& gallery, const CastMember& member) {
    const Box box = canvas.Area().Inset(3);
    const Path card = Parallelogram(box, -10);
    const Color accent = Rgb(member.accent);
    canvas.Clipped(card, [&] {
        canvas.Flood(Vertical(box.y, box.Bottom(), {{0, Mix(kInk, accent, 0.2f)}, {1, Mix(kInk, accent, 0.7f)}}));
        gallery.Face(member.id, box);
    });
    // The fill has no alpha, so the face stays visible under the plate. Drawing it last lets its
    // edge cover the rim of the clipped paint.
    Plate(canvas, card, kInk.WithAlpha(0));
}

// A close-up on a brush stroke in the fighter's colours.
void PaintBanner(Canvas& canvas, Gallery& gallery, const CastMember& member) {
    // The band starts 80 left of the canvas and ends at its right edge, so the stroke's left end
    // is cut off.
    const Box band = {-80, 0, canvas.Width() + 80, canvas.Height()};
    const Box inside = band.Inset(14, 6);
    const Ramp colors = {{0, Rgb(member.lacquer).Shaded(0.4f)}, {1, Rgb(member.accent)}};
    canvas.Fill(BrushStroke(band, member.id), kInk);
    // The layer confines the mask to the colours, seal and face. Without it the mask would also
    // cut the ink stroke below, whose wider edge shows as a border.
    canvas.Layer({}, [&] {
        canvas.Flood(Horizontal(0, band.Right(), colors));
        Seal(canvas, {380, band.Center().y}, 130, kWhite.WithAlpha(0.45f));
        // The box is far larger than the banner of 560 by 160, so only a part of the face shows,
        // as a close-up.
        gallery.Face(member.id, {-260, -56, 840, 250});
        // A mask uses only the coverage of what is drawn, so the black never shows.
        canvas.Layer({.mixing = Mixing::Mask}, [&] { canvas.Fill(BrushStroke(inside, member.id + 1), kBlack); });
    });
}

void DescribeBanners(ScreenBook& book, const Shelf& shelf, const CastMember& member, Picture streak) {
    // The painter holds a reference to the member, which must therefore outlive it. That is why
    // the loops over Cast() bind by reference and not to a copy.
    const Picture banner = shelf.Add("super banner", {560, 160}, [&member](Canvas& canvas, Gallery& gallery) {
        PaintBanner(canvas, gallery, member);
    });
    const Elements fromLeft = {Put(banner, 0, kBannerTop),
                               Centered(streak, 280, kBannerTop + banner.height).Tinted(Rgb(member.accent))};
    for (const AnnounceKind kind : {AnnounceKind::FromLeft, AnnounceKind::FromRight}) {
        const AnnounceRun run = GetAnnounceRun(kind, member.id);
        Elements elements;
        for (int i = 0; i < run.count; ++i) {
            // The list is read by position, banner first and streak second, without a check. A run
            // may therefore count at most two elements.
            elements.push_back(kind == AnnounceKind::FromLeft ? fromLeft[i] : fromLeft[i].Mirrored());
        }
        book.Run(run.first, elements);
    }
}

}  // namespace

void DescribeBattlePortraits(ScreenBook& book) {
    // Added once, before the loop, and painted white: all fighters share this picture, and each
    // banner tints it with its own accent.
    const Picture streak = book.In(kBankChr1).Light().Add(
        "banner streak", {640, 40}, [](Canvas& canvas) { Streak(canvas, canvas.Area(), kWhite); });
    // Each run has a slot per fighter, filled through CharaElement. Slots that no cast member
    // claims keep a default element.
    const SideElements empty = {Elements(hud::kCharaElements), Elements(hud::kCharaElements)};
    SideElements faces = empty;
    SideElements names = empty;
    SideElements crests = empty;
    for (const CastMember& member : Cast()) {
        const Shelf shelf = book.In(FindCharaBank(kBankChr1, member.id));
        const Picture face = shelf.Add(
            "face", {78, 68}, [&member](Canvas& canvas, Gallery& gallery) { PaintFacePlate(canvas, gallery, member); });
        // Each side has its own picture, aligned left or right, so the second name is not a
        // mirrored copy with its letters reversed. The face is one picture reused through
        // Mirrored.
        const Picture name = shelf.AddSeries("name", 2, {170, 20}, [&member](Canvas& canvas, int side) {
            Letter(canvas, member.name, kHeading.In(Metal::Paper).Aligned(side == 0 ? Align::Left : Align::Right));
        });
        const Picture crest = shelf.Add("crest", {54, 54}, [&member](Canvas& canvas, Gallery& gallery) {
            // The disc fills the canvas of 54, and the crest's radius of 25.5 leaves a dark rim of
            // 1.5.
            canvas.Fill(Circle(canvas.Center(), 27), kInk);
            gallery.Crest(member.id, canvas.Center(), 25.5f);
        });
        const int element = hud::CharaElement(member.id);
        faces[0][element] = Put(face, 0, 8);
        faces[1][element] = faces[0][element].Mirrored();
        names[0][element] = Put(name[0], 76, 30);
        names[1][element] = Put(name[1], 76, 30).Opposite();
        crests[0][element] = Centered(crest, hud::kCrestX, hud::kCrestY);
        crests[1][element] = crests[0][element].Opposite();
        DescribeBanners(book, shelf, member, streak);
    }
    // The runs hold all the fighters together, so they can be handed over only after the loop has
    // filled them.
    for (int side = 0; side < 2; ++side) {
        book.Run(hud::kFaceRuns[side].first, faces[side]);
        book.Run(hud::kNameRuns[side].first, names[side]);
        book.Run(hud::kCrestRuns[side].first, crests[side]);
    }
}

}  // namespace content
