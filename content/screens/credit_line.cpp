// The line at the top of the screen that asks each player for coins or for the start button.
#include "content/kit/lettering.h"
#include "content/screens/screen_book.h"

namespace content {
namespace {

constexpr int kTop = 17;
constexpr int kHeight = 15;
constexpr int kSecondPlayerShift = 296;

// The two runs that hold one player's line, and how far that line moves to the right.
struct LineRuns {
    int usual;
    int duringFight;
    int shift;
};
constexpr LineRuns kPlayers[] = {{0, 1854, 0}, {10, 1864, kSecondPlayerShift}};

Picture AddWords(const Shelf& shelf, int pattern, const char* words, int width, Metal metal) {
    // The painter keeps only the pointer to the words, so they must outlive it, as string literals
    // do.
    return shelf.At(pattern).Add(words, {width, kHeight},
                                 [=](Canvas& canvas) { Letter(canvas, words, kSmallPrint.In(metal)); });
}

}  // namespace

void DescribeCreditLine(ScreenBook& book) {
    const Shelf shelf = book.In(kBankCommon);
    const Picture digits = shelf.At(1922).AddSeries("credit digit", 10, {14, kHeight}, [](Canvas& canvas, int digit) {
        Letter(canvas, std::to_string(digit), kSmallPrint.In(Metal::Gold));
    });
    // In the order in which the credit prompt addresses them.
    const std::vector<Element> line = {
        Put(AddWords(shelf, 2052, "INSERT MORE COINS", 188, Metal::Paper), 78, kTop),
        Put(AddWords(shelf, 1934, "INSERT COIN", 116, Metal::Paper), 114, kTop),
        Put(digits, 209, kTop),
        Put(AddWords(shelf, 2053, "/", 13, Metal::Paper), 200, kTop),
        Put(digits, 191, kTop),
        Put(AddWords(shelf, 1932, "CREDITS", 76, Metal::Paper), 113, kTop),
        Put(AddWords(shelf, 1933, "FREE PLAY", 86, Metal::Gold), 133, kTop),
        Put(AddWords(shelf, 1935, "PLEASE WAIT", 104, Metal::Paper), 123, kTop),
        Put(AddWords(shelf, 1921, "PRESS START", 156, Metal::Gold), 94, kTop),
    };
    // Both runs of a player get the same elements. INSERT COIN, for example, stands at 114 for the
    // first player and at 410 for the second.
    for (const LineRuns& player : kPlayers) {
        // A fresh copy for each player, so that a shift starts from the unshifted places. The
        // number and order of elements must stay the same, because the prompt addresses them by
        // position.
        std::vector<Element> shifted = line;
        for (Element& element : shifted) {
            element.layout.MoveTo(element.layout.x + player.shift, kTop);
        }
        book.Run(player.usual, shifted);
        book.Run(player.duringFight, shifted);
    }
}

}  // namespace content
