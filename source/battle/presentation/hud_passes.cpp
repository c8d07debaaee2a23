/*
 * Turns fighter, round and player state into the input structs that the HUD's draw calls take.
 * Both passes ask IsHudDue first and then build each side's input afresh, so nothing is kept here
 * between frames. Bars are passed as lengths already scaled by GetBarLength, and a number that
 * does not apply to a side is passed as kHudValueNotShown.
 */
#include "battle/presentation/hud_passes.h"

#include "battle/battle.h"
#include "battle/hud/hud.h"
#include "fighter/fighter.h"
#include "status/game_status.h"

namespace {

// The HUD comes in with the first round call and is away between rounds.
bool IsHudDue() {
    // The test reads the phase that comes next, so the HUD goes as soon as GoToNextRoundAfterPoses
    // asks for SetUp.
    const RoundPhase next = GetRoundState().next;
    return !IsBeforeFirstRoundCall() && next != RoundPhase::SetUp && next != RoundPhase::Intro;
}

int GetBarLength(int value, int full, int fullLength) {
    // Multiplying first keeps the fraction that integer division would lose: 50 of 200 on a length
    // of 100 gives 25. A full value of 0 gives an empty bar instead of a division by zero.
    return full > 0 ? value * fullLength / full : 0;
}

UpperHudInput GetUpperInput(int side) {
    const CFighter& fighter = GetFighter(side);
    const RoundRecord& record = GetRoundRecord(side);
    const PlayerStatus& player = CGameStatus::GetPlayer(side);
    // True for just the side whose solo mode is running, so in versus neither side plays alone and
    // no score is shown.
    const bool playsAlone = CGameStatus::GetPlayMode() == (side == 0 ? PlayMode::Player1 : PlayMode::Player2);
    const bool scores = playsAlone && (player.playKind == PlayKind::Story || player.playKind == PlayKind::RandomCourse);
    return {.chara = fighter.character,
            .lifeBar = GetBarLength(fighter.life, fighter.maxLife, kLifeBarLength),
            .trailBar = GetBarLength(record.lifeBarShown, fighter.maxLife, kLifeBarLength),
            .power = fighter.GetPowerGauge(),
            .powerUpTime = fighter.timers[FighterTimer::PowerUp],
            .winsNeeded = record.winsNeeded,
            .wins = record.wins,
            .straightWins = playsAlone || CGameStatus::IsVersus() ? player.straightWins : kHudValueNotShown,
            .score = scores ? static_cast<int>(player.score) : kHudValueNotShown};
}

LowerHudInput GetLowerInput(int side) {
    const CFighter& fighter = GetFighter(side);
    return {.stockBar = GetBarLength(fighter.gauge.stock, kStockGaugeFull, kStockBarLength),
            .stocks = fighter.gauge.GetStocks(),
            .chara = fighter.character,
            .powerUpTime = fighter.timers[FighterTimer::PowerUp],
            .bgBar = GetBarLength(fighter.GetBgGauge(), kBgGaugeFull, kBgBarLength)};
}

}  // namespace

void DrawUpperHud() {
    if (GetMatchSetup().demo || !IsHudDue()) return;
    for (int side = 0; side < kSideCount; ++side) {
        DrawLifeGauge(side, GetUpperInput(side));
        DrawStatusIcons(side);
    }
    DrawTimer(GetRoundTimeCount());
    // The marks need a loop of their own so that they are drawn after both life gauges and the
    // timer.
    for (int side = 0; side < kSideCount; ++side) {
        DrawRoundMarks(side, GetUpperInput(side));
    }
}

void DrawLowerHud() {
    if (!IsHudDue()) return;
    for (int side = 0; side < kSideCount; ++side) {
        DrawPowerGauge(side, GetLowerInput(side));
    }
}
