/*
 * Fills in what stands in a ranking row and draws the rows and the leader's header. DrawRow asks
 * the page's GetLine for character, initials and digits, shows the matching elements of the slot's
 * run, lets AnimateRankingRow place them and draws at once. Digits are element sub-indices, with
 * the hidden value for a blank, so all pages share the same eight places. The usage page reads
 * usageOrder, which holds only zeros until PrepareUsageOrder has run.
 */
#include "mode/ranking/ranking_pages.h"

#include <algorithm>
#include <functional>

#include "base/game_limits.h"
#include "base/math.h"
#include "battle/interface/caption_plates.h"
#include "gfx/draw2d.h"
#include "mode/name_entry/initials_content.h"
#include "mode/portrait/portrait_draw.h"
#include "mode/ranking/ranking_motion.h"
#include "status/game_status.h"

using namespace ranking_layout;

namespace {

using Digits = RankingLine::Digits;

constexpr int kWinsPlaces = 3;
constexpr int kUsagePlaces = 6;
constexpr int32_t kLongestClearTime = 99 * kSecondsPerMinute + 59;

constexpr int kFadeInStep = 8;
constexpr int kPortraitFadeOutStep = 4;
constexpr int kPortraitFrom = 540;
constexpr int kCrestUntil = 760;  // It goes at once.
constexpr int kPortraitFadeOutFrom = 760;
constexpr int kPortraitGone = 780;
constexpr int kNamePlateShift = -160;
constexpr int kBlackoutFrom = 690;

constexpr float kCrestX = 127;
constexpr float kCrestY = 37;
constexpr int kCrestTurn = 2;

// Flush right and without leading zeros, so that 0 is blank. A number too long for its places shows as nines.
Digits ToDigits(uint32_t value, int places) {
    Digits digits;
    digits.fill(RankingLine::kBlank);
    for (int place = 1; place <= places && value > 0; ++place, value /= 10)
        digits[kDigitPlaces - place] = static_cast<int>(value % 10);
    // For 1234 in three places the loop writes 234 and is left with 1, so all three become 9.
    if (value > 0) std::fill(digits.end() - places, digits.end(), 9);
    return digits;
}

Digits ToDigitsOrZero(uint32_t value, int places) {
    Digits digits = ToDigits(value, places);
    if (value == 0) digits.back() = 0;
    return digits;
}

Digits ToClock(int minutes, int seconds) {
    constexpr int kBlank = RankingLine::kBlank;
    // Minutes must stay below 100: 100 / 10 would put 10, the separator's index, in the tens
    // place. The cap of 99:59, or 5999 seconds, keeps to that.
    return {kBlank, kBlank, kBlank, minutes / 10, minutes % 10, kSeparatorDigit, seconds / 10, seconds % 10};
}

uint32_t Faded(uint32_t color, int alpha) {
    return WithAlpha(color, std::clamp(alpha, 0, kOpaqueAlpha));
}

int PortraitAlpha(int frame) {
    // Both ramps run past the alpha range and rely on Faded to clamp them. Frame 420 gives 8 *
    // -119 = -952, so nothing is seen before 540; 761 gives 4 * 19 = 76 and 780 gives 0.
    if (frame > kPortraitFadeOutFrom) return kPortraitFadeOutStep * (kPortraitGone - frame);
    return kFadeInStep * (frame - kPortraitFrom + 1);
}

struct CharaUseRank {
    int chara = 0;
    int32_t count = 0;
};

std::array<CharaUseRank, kCharaCount> usageOrder{};

}  // namespace

// A tie goes to the lower character number.
void PrepareUsageOrder() {
    for (int chara = 0; chara < kCharaCount; ++chara)
        usageOrder[chara] = {chara, static_cast<int32_t>(CGameStatus::GetCharaUseCounts()[chara])};
    std::ranges::stable_sort(usageOrder, std::greater(), &CharaUseRank::count);
}

void clsRankingBase::DrawHeader(int frame, int elapsed) {
    if (HasTable()) DrawRankingFrame();
    const int chara = GetLine(0).chara;
    if (frame < kCrestUntil) DrawCrest(chara, elapsed);
    const uint32_t color = Faded(kArgbWhite, PortraitAlpha(frame));
    DrawPlateByIndexB(chara, 0, 0, kNamePlateShift, color);
    // DrawPlate takes no character, so it needs the one selected here.
    SelectPlate(chara, 0);
    DrawPlate(0, 0, color, /*slide=*/true, /*hideExtra=*/true);
}

void clsRankingBase::DrawCrest(int chara, int elapsed) {
    clsMonsyouDraw::Draw(
        chara, {.x = kCrestX, .y = kCrestY, .angleY = crestAngle, .color = Faded(kArgbWhite, kFadeInStep * elapsed)});
    // The angle moves on only when the crest is drawn. Frames 420 to 759 make 340 steps of 2
    // degrees, 680 in all, so the next showing begins 320 degrees further on.
    crestAngle = WrapDeg(crestAngle + kCrestTurn);
}

void clsRankingBase::DrawRow(int row, int t) const {
    const RankingLine line = GetLine(row);
    const LayoutRun run = kRowRuns[row % kSlots];
    run.HideAll();
    for (const RowItem item : {kBarGlow, kBar, kPictureFrame})
        run[item].Show();
    for (const RowItem item : {kFace, kEmblem, kName})
        run[item].Show(line.chara);
    if (unit) run[*unit].Show();
    run[PlaceItem(row)].Show();
    for (int k = 0; k < std::ssize(line.initials) && line.initials[k] < kEndMark; ++k)
        run[FirstLetterItem(row) + k].Show(line.initials[k]);
    for (int place = 0; place < kDigitPlaces; ++place)
        run[FirstDigitItem(row) + place].Show(line.digits[place]);

    AnimateRankingRow(row, t);
    // This can't wait until all rows are set up: on the same frame, row r refills the run that row
    // r + 5 has just used.
    run.Draw();
    // Each of the ten rows draws the title again, over the rows drawn so far.
    DrawRankingTitle(title, t);
}

RankingLine clsRankingScore::GetLine(int row) const {
    const RankingRow& entry = CGameStatus::GetRanking(RankingKind::HighScore)[row];
    return {entry.chara, entry.initials, ToDigitsOrZero(entry.value, kDigitPlaces)};
}

RankingLine clsRankingVersus::GetLine(int row) const {
    const RankingRow& entry = CGameStatus::GetRanking(RankingKind::StraightWins)[row];
    return {entry.chara, entry.initials, ToDigits(entry.value, kWinsPlaces)};
}

void clsRankingClearTime::Bind() {
    // Compared as unsigned, so a negative value counts as huge and is capped too.
    for (RankingRow& entry : CGameStatus::GetRanking(RankingKind::TimeAttack))
        entry.value = static_cast<int32_t>(std::min<uint32_t>(entry.value, kLongestClearTime));
}

RankingLine clsRankingClearTime::GetLine(int row) const {
    const ClearTimeRow entry = CGameStatus::GetClearTimeRow(row);
    return {entry.chara, entry.initials, ToClock(entry.minutes, entry.seconds)};
}

RankingLine clsRankingCharaNum::GetLine(int row) const {
    const auto [chara, count] = usageOrder[row];
    return {chara, GetDefaultInitials(chara), ToDigitsOrZero(count, kUsagePlaces)};
}

void clsRankingCharaNum::DrawRow(int row, int t) const {
    clsRankingBase::DrawRow(row, t);
    // Runs for every row, so the black goes down ten times a frame and darkens faster than one
    // layer would. At t 700 each layer has alpha 80.
    if (t > kBlackoutFrom) FillScreen(Faded(kArgbBlack, kFadeInStep * (t - kBlackoutFrom)));
}
