// Decides a round that has ended: its winner, the calls and cries that announce it, and what it is worth in points.
#include <algorithm>
#include <initializer_list>

#include "battle/battle.h"
#include "battle/camera/camera.h"
#include "battle/hud/hud.h"
#include "battle/objects/battle_objects.h"
#include "battle/round/round_phases.h"
#include "control/chara_param.h"
#include "effect/effect_ids.h"
#include "fighter/fighter.h"
#include "status/game_status.h"

namespace {

constexpr std::array kTimeBonusByTenCounts{5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1, 0};
constexpr int kCountsPerTimeBonus = 10;
constexpr int kInstantWinMultiplier = 10;
constexpr int kPointsPerLifePixel = 200;
constexpr int kSlowMotionFrames = 40;

constexpr int kRoundLostVoice = 5;
constexpr int kMatchLostVoice = 11;
constexpr int kMatchLostToSuperVoice = 12;

// Rounds are judged by the bars as the players see them, not by the life behind them.
int GetLifeBar(int side) {
    // The result is cut to whole pixels, so slightly different life totals can give equal bars,
    // which count as equal when a draw is judged.
    const CFighter& fighter = GetFighter(side);
    return fighter.life * kLifeBarLength / fighter.maxLife;
}

bool HasStrongFinish(int side) {
    return GetRoundRecord(side).finishingBlow >= kSuperFinishingBlow;
}

void QueueCalls(RoundState& state, std::initializer_list<FinishCallKind> calls) {
    // The enum's zero value is KnockOut, so unused slots need an explicit None. Filling first also
    // removes calls left from an earlier round. At most six calls fit.
    state.finishCalls.fill(FinishCallKind::None);
    std::ranges::copy(calls, state.finishCalls.begin());
}

void AddClearTime() {
    const BattleState& battle = GetBattleState();
    if (!CGameStatus::IsStoryPlay() || battle.roundTime == kNoTimeLimit) return;
    // The clock holds the ticks still left, so the full limit minus the clock is the time spent.
    const int ticks = FramesToTicks(battle.roundTime * kFramesPerRoundCount) - battle.timers[BattleTimer::RoundClock];
    CGameStatus::GetPlayer(GetScoringSide()).clearFrames += ticks / kTicksPerFrame;
}

int GetTimeMultiplier() {
    const int roundTime = GetBattleState().roundTime;
    // A round without a time limit counts as 0 elapsed and so gets the instant-win multiplier.
    const int elapsed = roundTime == kNoTimeLimit ? 0 : roundTime - GetRoundTimeCount();
    if (elapsed < 1) return kInstantWinMultiplier;
    // A limit of 99 with 74 counts left gives 25 elapsed, entry 2 and a multiplier of 3. From 110
    // counts on, the clamp holds the index at the last entry, 0.
    return kTimeBonusByTenCounts[std::min<std::size_t>(elapsed / kCountsPerTimeBonus,
                                                       kTimeBonusByTenCounts.size() - 1)];
}

using RoundBonuses = std::array<uint8_t, kRoundBonusKinds>;

RoundBonuses GetWinBonuses(int side, bool perfect) {
    const RoundRecord& record = GetRoundRecord(side);
    // This is an exact match, unlike HasStrongFinish, so a higher level earns neither finish
    // bonus. The resource flag then picks one of the two, never both.
    const bool superFinish = record.finishingBlow == kSuperFinishingBlow;
    RoundBonuses bonuses{};
    bonuses[kPerfectBonus] = perfect;
    bonuses[kSpecialFinishBonus] = superFinish && !record.resourceFlag;
    bonuses[kSuperFinishBonus] = superFinish && record.resourceFlag;
    bonuses[kFullPowerBonus] = GetFighter(side).HasPowerLevel(kMaxPowerLevel);
    return bonuses;
}

void BookRoundScore(int side, const RoundBonuses& bonuses) {
    PlayerStatus& player = CGameStatus::GetPlayer(side);
    // PushRoundResult must already have raised the win count, so that the first win lands in slot
    // 0. With no win in the record the index would be -1.
    const int wins = GetRoundRecord(side).wins;
    player.roundValue[wins - 1] = GetLifeBar(side) * kPointsPerLifePixel;
    player.roundMultiplier[wins - 1] = GetTimeMultiplier();
    player.roundBonus[wins - 1] = bonuses;
    player.roundsWon = wins;
}

void BookLostRound() {
    if (CGameStatus::IsStoryPlay()) CGameStatus::AddLostRound();
}

int GetSideWithMoreWins() {
    const int lead = GetRoundRecord(0).wins - GetRoundRecord(1).wins;
    if (lead == 0) return kNoWinner;
    return lead > 0 ? 0 : 1;
}

// A draw counts as a round won by both.
void JudgeDraw(RoundState& state) {
    using enum FinishCallKind;
    // A draw needs both sides down or both standing, so side 0 answers for both.
    const bool doubleKnockOut = IsDown(0);
    for (int side = 0; side < kSideCount; ++side) {
        PushRoundResult(GetRoundRecord(side),
                        doubleKnockOut ? RoundResultKind::DoubleKnockOut : RoundResultKind::TimeOverDraw, false, false);
    }
    const bool decided = IsMatchDecided();
    // Both tallies already include this round. With two wins needed, 1-0 becomes 2-1 and side 0
    // takes the match, while 1-1 becomes 2-2 and leaves no winner.
    state.winner = decided ? GetSideWithMoreWins() : kNoWinner;
    if (doubleKnockOut && decided) {
        QueueCalls(state, {MatchKnockOut});
    } else {
        QueueCalls(state, {doubleKnockOut ? KnockOut : TimeOver, Draw});
    }
    // In story play a draw is both scored, without bonuses, and counted as a lost round.
    BookRoundScore(GetScoringSide(), {});
    BookLostRound();
}

FinishCallKind GetWinCall(bool knockOut, bool perfect) {
    if (!knockOut) return FinishCallKind::TimeOver;
    // Tested before the perfect, so a perfect that decides the match is called as a match
    // knock-out. Its bonus is still booked by GetWinBonuses.
    if (IsMatchDecided()) return FinishCallKind::MatchKnockOut;
    return perfect ? FinishCallKind::Perfect : FinishCallKind::KnockOut;
}

void JudgeWin(RoundState& state) {
    // Equal bars get this far only when exactly one side is down. If that is side 0, both tests
    // fail and side 1 wins, even when its last life is too small to show on the bar.
    const int side = IsDown(1) || GetLifeBar(0) > GetLifeBar(1) ? 0 : 1;
    const CFighter& winner = GetFighter(side);
    const bool knockOut = IsDown(OtherSide(side));
    const bool perfect = knockOut && winner.life == winner.maxLife;
    state.winner = side;
    // Pushed first because the call below asks whether the match is now decided, and
    // BookRoundScore takes its slot from the raised win count.
    PushRoundResult(GetRoundRecord(side), knockOut ? RoundResultKind::KnockOut : RoundResultKind::Decision, perfect,
                    winner.TestFlag(StateFlag::FinishedThroughGuard));
    QueueCalls(state, {GetWinCall(knockOut, perfect)});
    // Without a single player the optional is empty and equals neither side, so the else branch
    // runs; it has an effect only in story play.
    if (GetSinglePlayerSide() == side) {
        BookRoundScore(side, GetWinBonuses(side, perfect));
    } else {
        BookLostRound();
    }
}

// Fills the screen, so it is placed in pixels and runs on through the stopped time.
void ShowStrongFinish(const CFighter& winner) {
    CTcb* burst = CreateTcb(winner.body, TcbGroup::kEffects, TcbKind::Effect, nullptr, false);
    if (!burst) return;
    burst->RequestAct(
        GetCharaGroup(winner.character) == kColdCharaGroup ? EffectAct::kColdFinishFlash : EffectAct::kWarmFinishFlash,
        ActStart::Now);
    burst->flags.Clear(TcbFlag::Inactive, TcbFlag::FollowOwner, TcbFlag::ClampToStage, TcbFlag::FollowOwnerRaw);
    burst->flags.Set(TcbFlag::ActRequested, TcbFlag::PassesGround, TcbFlag::BlendMotionXY, TcbFlag::FixedStep);
    burst->drawFlags.Set(DrawFlag::ScreenSpace, DrawFlag::IgnoreZoom, DrawFlag::NotMirrored);
    burst->SetPos(kViewWidth / 2, kViewHeight / 2);
}

void DwellOnKnockOut(const RoundState& state) {
    BattleState& battle = GetBattleState();
    if (IsMatchDecided()) {
        // The last knock-out of a boss battle runs on at a tenth of the speed, while that of
        // another match sets the speed to 0.
        SetGameSpeed(battle.setup.bossBattle ? kFinishGameSpeed : 0);
    } else {
        BattleTimerSet(battle.timers, BattleTimer::SlowMotion, kSlowMotionFrames);
    }
    // The draw is tested first because the winner may then be kNoWinner, which must not index a
    // record.
    if (!state.draw && HasStrongFinish(state.winner)) ShowStrongFinish(GetFighter(state.winner));
}

int GetKoVoice(int side) {
    if (!IsDown(side)) return kNoKoVoice;
    if (!IsMatchDecided()) return kRoundLostVoice;
    // The blow's level is kept in the record of the side that struck it, so the loser's voice
    // depends on the other side.
    return HasStrongFinish(OtherSide(side)) ? kMatchLostToSuperVoice : kMatchLostVoice;
}

// Only a player's knock-out earns the boss its own ending.
void JudgeBossBattle(RoundState& state) {
    MatchSetup& setup = GetMatchSetup();
    if (IsAnyoneDown() && state.winner != kNoWinner && !setup.sides[state.winner].cpu) {
        // Judging happens while Finish is being entered, so this request makes BossEnding the
        // current phase at once and UpdateFinish does not run.
        state.next = RoundPhase::BossEnding;
        CGameStatus::SetVersusWinner(state.winner);
    } else {
        setup.bossBattle = false;
    }
}

}  // namespace

void JudgeRoundEnd(RoundState& state) {
    AddClearTime();
    state.draw = GetLifeBar(0) == GetLifeBar(1) && IsDown(0) == IsDown(1);
    if (state.draw) {
        JudgeDraw(state);
    } else {
        JudgeWin(state);
    }
    SetFadeColor(kClearWhite);

    // This has to precede JudgeBossBattle, which may clear the boss flag that picks the game speed
    // here. It also needs the draw and winner settled above.
    if (IsAnyoneDown()) DwellOnKnockOut(state);
    state.koVoice = {GetKoVoice(0), GetKoVoice(1)};
    if (IsDecidedBossBattle()) JudgeBossBattle(state);
    for (int side = 0; side < kSideCount; ++side)
        EndCombo(side);
}
