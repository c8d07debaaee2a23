/*
 * Maps a background number to its layout run and to the bank to load for it, splitting the numbers
 * into stages, the opening and the characters' endings.
 */
#include "mode/cutscene/cutscene_layout.h"

#include "status/chara_pool.h"

namespace {

constexpr int kFirstEndingRun = 2398;
constexpr int kFirstStageRun = 2430;
constexpr int kOpeningRun = 3135;
constexpr int kRunPitch = 2;
constexpr int kSpareEndingPicture = 1;  // for a character without one of its own

int EndingPicture(int chara) {
    // The two hidden characters' pictures follow the base ones; any other number from
    // kBaseCharaCount up falls back to picture 1.
    if (chara < kBaseCharaCount) return chara;
    if (chara == kFirstHiddenChara) return kBaseCharaCount;
    return chara == kSecondHiddenChara ? kBaseCharaCount + 1 : kSpareEndingPicture;
}

}  // namespace

LayoutRun GetBackgroundRun(int background) {
    // Runs lie two apart, so stage 3 gives 2430 + 2 * 3 = 2436.
    if (background < kOpeningBackground) return LayoutRun(kFirstStageRun + kRunPitch * background);
    if (background == kOpeningBackground) return LayoutRun(kOpeningRun);
    return LayoutRun(kFirstEndingRun + kRunPitch * EndingPicture(background - kFirstEndingBackground));
}

std::optional<BankId> GetBackgroundBank(int background) {
    if (background < 0 || background >= EndingBackground(kCharaCount)) return std::nullopt;
    if (background < kOpeningBackground) return kBankEvent;
    return background == kOpeningBackground ? kBankOpeningDemo : kBankEnding;
}
