// The fighters' large portraits, name plates and crests, for the story, the winner, the game over and the rankings.
#include "battle/interface/portrait_layout.h"
#include "content/fighters/cast.h"
#include "content/kit/ornaments.h"
#include "content/screens/screen_book.h"

namespace content {
namespace {

// In the middle of the screen, standing on its lower edge.
constexpr PixelRect kBustPlace = {0, 0, 640 + kBustReach, 480};
// Pixels left free above the bust; its height shrinks by as much, so that it still ends at the
// lower edge.
constexpr int kBustHeadroom = 40;

// The bust takes the one place of the run that is never hidden.
void DescribeBustRun(ScreenBook& book, BustUpRow row, const Element& bust) {
    std::vector<Element> run(row.count);
    // optionalItem counts from one and must lie between 1 and row.count: 3 fills run[2]. The other
    // places keep a default element.
    run[row.optionalItem - 1] = bust;
    book.Run(row.first, run);
}

Picture AddBust(const Shelf& shelf, const char* name, int chara, Color wash = kInk.WithAlpha(0)) {
    return shelf.Add(name, {kBustPlace.width, kBustPlace.height}, [=](Canvas& canvas, Gallery& gallery) {
        // The box reaches from -kBustReach to 640 + kBustReach, so its middle is at x 320, the
        // middle of the screen, although the picture itself extends only to the right.
        gallery.TallBust(chara,
                         {-kBustReach, kBustHeadroom, canvas.Width() + kBustReach, canvas.Height() - kBustHeadroom});
        // Atop colours just the pixels that the bust has already covered, so the wash must come
        // after it and the surroundings stay clear. The default wash has no alpha and changes
        // nothing.
        canvas.Layer({.mixing = Mixing::Atop}, [&] { canvas.Flood(wash); });
    });
}

void PaintNamePlate(Canvas& canvas, const CastMember& member) {
    Panel(canvas, canvas.Area());
    Letter(canvas, member.name, {20, 7, canvas.Width() - 40, 34});
    Letter(canvas, member.epithet, {20, 42, canvas.Width() - 40, 14}, kSmallPrint);
}

void DescribeFighter(ScreenBook& book, const CastMember& member) {
    const int chara = member.id;
    const Shelf shelf = book.In(FindCharaBank(kBankChr0, chara));
    const auto place = [](Picture picture) { return Put(picture, kBustPlace.x, kBustPlace.y); };
    const Element bust = place(AddBust(shelf, "bust", chara));
    // Both rows share one picture: the alternate row shows it as painted, the normal row mirrored.
    DescribeBustRun(book, kAltPortraits[chara], bust);
    DescribeBustRun(book, kNormalPortraits[chara], bust.Mirrored());
    // The boss has a third row with the plain bust in place of the two washed pictures. Their
    // washes of 0.8 let a fifth of the bust's own colours through.
    if (chara == kBossPortraitChara) {
        DescribeBustRun(book, kBossThirdPortrait, bust);
    } else {
        book.Run(PortraitRangeA(chara), {place(AddBust(shelf, "bust ablaze", chara, kPaleGold.WithAlpha(0.8f)))});
        book.Run(PortraitRangeB(chara),
                 {place(AddBust(shelf, "bust gone cold", chara, Rgb(0x282838, 0.8f))).Mirrored()});
    }
    const Picture plate =
        shelf.Add("name plate", {300, 64}, [&member](Canvas& canvas) { PaintNamePlate(canvas, member); });
    book.Run(PlateNameRuns(chara), {Centered(plate, 320, 120)});
}

}  // namespace

void DescribePortraits(ScreenBook& book) {
    for (const CastMember& member : Cast()) {
        DescribeFighter(book, member);
        // The painter refers to the member instead of copying it, so the entries of Cast() must
        // outlive it. The id picks the pattern, so ids must be distinct.
        const Picture crest = book.In(kBankSymbol)
                                  .At(kFirstCrestPattern + member.id)
                                  .Add("crest", {388, 402}, [&member](Canvas& canvas, Gallery& gallery) {
                                      gallery.Crest(member.id, canvas.Center(), 190);
                                  });
        book.Run(CrestElement(member.id), {Centered(crest, 320, 240)});
    }
}

}  // namespace content
