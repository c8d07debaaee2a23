/*
 * Draws one player's credit line by showing the elements of a layout run that match the choice of
 * ChooseCreditLine, then drawing the run as one sprite group. ShowCredits handles the one line
 * that is made of several elements.
 */
#include "mode/credit_line.h"

#include "battle/battle.h"
#include "gfx/sprite_group.h"
#include "status/credit_prompt.h"

namespace {

constexpr LayoutRun kUsualRuns[] = {LayoutRun(0), LayoutRun(10)};
constexpr LayoutRun kFightRuns[] = {LayoutRun(1854), LayoutRun(1864)};

enum Element {
    kMoreCoins,
    kInsertCoin,
    kLastDigit,
    kSeparator,
    kCoinDigit,
    kCreditsCaption,
    kFreePlay,
    kJoinBlocked,
    kPressStart
};

// The credits in hand; or, part-way to the next one, the coins that are in out of the coins it takes.
void ShowCredits(LayoutRun run, int player) {
    run[kCreditsCaption].Show();
    const int pending = GetPendingCoins(player);
    // With 1 coin in out of 3, this digit shows 3 and the coin digit 1; with none pending it shows
    // the credits alone.
    run[kLastDigit].Show(pending > 0 ? GetCoinsPerCredit(player) : GetCreditCount(player));
    if (pending == 0) return;
    run[kCoinDigit].Show(pending);
    run[kSeparator].Show();
}

}  // namespace

void DrawCreditPrompt(int player, PlayMode entry) {
    const CreditLine line = ChooseCreditLine(player, entry);
    if (IsCreditBlinkOn(player)) return;

    const LayoutRun run = (IsRoundFight() ? kFightRuns : kUsualRuns)[player];
    // Hidden before the switch, so that just the chosen line's elements are left showing.
    run.HideAll();
    switch (line) {
        case CreditLine::Hidden: return;
        case CreditLine::InsertCoin: run[kInsertCoin].Show(); break;
        case CreditLine::MoreCoins: run[kMoreCoins].Show(); break;
        case CreditLine::Credits: ShowCredits(run, player); break;
        case CreditLine::PressStart: run[kPressStart].Show(); break;
        case CreditLine::FreePlay: run[kFreePlay].Show(); break;
        case CreditLine::JoinBlocked: run[kJoinBlocked].Show(); break;
    }
    CSpriteGroup group(run.first);
    group.noFade = true;
    group.Draw();
}
