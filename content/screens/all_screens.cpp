// The list of the game's screens. Each is described in a file of its own.
#include "content/screens/screen_tables.h"

namespace content {

// These declarations stand in for a header, so the definition of each must match its name and
// signature in this namespace. One placed in an unnamed namespace or with other parameters still
// compiles, and the mismatch shows only at link time.
void DescribeCreditLine(ScreenBook& book);
void DescribeOverlays(ScreenBook& book);
void DescribeTitleLogo(ScreenBook& book);
void DescribePortraits(ScreenBook& book);
void DescribeAttractCards(ScreenBook& book);
void DescribeRankings(ScreenBook& book);
void DescribeSelectScreen(ScreenBook& book);
void DescribeLoadingScreen(ScreenBook& book);
void DescribeWinnerScreen(ScreenBook& book);
void DescribeGameOverScreen(ScreenBook& book);
void DescribeChallengerScreen(ScreenBook& book);
void DescribeHud(ScreenBook& book);
void DescribeBattlePortraits(ScreenBook& book);
void DescribeBattleCalls(ScreenBook& book);
void DescribeMessageWindow(ScreenBook& book);
void DescribeSceneBackgrounds(ScreenBook& book);
void DescribeOpening(ScreenBook& book);
void DescribeEndings(ScreenBook& book);
void DescribeStaffRoll(ScreenBook& book);

// The book is built during the first call, and later calls return the same object. C++ lets one
// thread run the initialiser while others wait. A describer must not call this function, since
// re-entering the initialisation of a static is undefined.
const ScreenBook& GetScreenBook() {
    static const ScreenBook book = [] {
        ScreenBook screens;
        // A new describer needs a call here as well as its declaration above.
        DescribeCreditLine(screens);
        DescribeOverlays(screens);
        DescribeTitleLogo(screens);
        DescribePortraits(screens);
        DescribeAttractCards(screens);
        DescribeRankings(screens);
        DescribeSelectScreen(screens);
        DescribeLoadingScreen(screens);
        DescribeWinnerScreen(screens);
        DescribeGameOverScreen(screens);
        DescribeChallengerScreen(screens);
        DescribeHud(screens);
        DescribeBattlePortraits(screens);
        DescribeBattleCalls(screens);
        DescribeMessageWindow(screens);
        DescribeSceneBackgrounds(screens);
        DescribeOpening(screens);
        DescribeEndings(screens);
        DescribeStaffRoll(screens);
        return screens;
    }();
    return book;
}

}  // namespace content
