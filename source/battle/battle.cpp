/*
 * Owns the one battle state and the steps that prepare a battle and each of its rounds. InitBattle
 * sets up the match; StartRound then resets the shared scene and takes the demonstration,
 * first-round or later-round start. The remaining functions answer questions about that state or
 * switch parts of it, such as the clock, the freeze and the screen fade. The getters return
 * references into the static object, so a change made through one is seen by all the others.
 */
#include "battle/battle.h"

#include <algorithm>

#include "base/math.h"
#include "battle/battle_loader.h"
#include "battle/camera/camera.h"
#include "battle/hud/hud.h"
#include "battle/interface/interface.h"
#include "battle/interface/round_calls.h"
#include "battle/objects/battle_objects.h"
#include "battle/presentation/draw_order.h"
#include "control/ai_tables.h"
#include "fighter/fighter.h"
#include "fighter/hooks/chara_hooks.h"
#include "gfx/argb.h"
#include "gfx/draw2d.h"
#include "hit/hit_list.h"
#include "snd/sound.h"
#include "status/game_status.h"

namespace {

// The clock is set in frames but read back in ticks, so GetRoundTimeCount divides by this.
constexpr int kTicksPerRoundCount = FramesToTicks(kFramesPerRoundCount);
constexpr int kMatchPointTheme = kCharaCount;  // the theme after the last character's

BattleState battle;

void BuildPriorityRanges() {
    for (int side = 0; side < kSideCount; ++side)
        BuildPriorityRange(side, battle.setup.sides[side].chara);
    BuildPriorityRange(kCommonPrioritySlot, Chara::kEffectBank);
}

void ResetRoundScene() {
    // The order matters down to ResetRoundClock: it turns this time into a running timer, so the
    // time must be read and the timers cleared before it.
    battle.roundTime = CGameStatus::GetRoundTime();
    battle.fadeAlpha = 0;
    battle.roundFlags = {};
    ResetInterface();
    ReleaseEffectTcbs();
    ResetCommandPads();
    BattleTimerInit(battle.timers);
    ResetRoundClock();
    ResetTimeScales(TimeScaleForLevel(1));
}

void StartFighters(RoundStart start) {
    for (int side = 0; side < kSideCount; ++side) {
        CFighter& fighter = GetFighter(side);
        ResetRoundResult(battle.records[side]);
        fighter.StartRound(start);
        // Old projectiles go before the character's own is spawned, or the new one would be killed
        // with them.
        fighter.bullets.KillAll();
        fighter.SpawnCharacterBullet();
    }
}

// A demonstration has neither intro nor round call.
void StartDemoRound(bool first) {
    ResetCamera();
    ResetTimerDisplayIdle();
    StartFighters(first ? RoundStart::OnMarks : RoundStart::InPlace);
    battle.round.next = RoundPhase::Fight;
    BattleTimerSet(battle.timers, BattleTimer::StateWait, 1);
}

void StartFirstRound() {
    StartFighters(RoundStart::WithIntro);
    // Comes before the view is set, so that the reset cannot undo it.
    ResetCamera();
    SetCameraView(kStageCentreX, kViewHeight / 2, kViewWidth);
    battle.round.next = RoundPhase::Intro;
    ResetTimerDisplay();
}

void StartLaterRound() {
    StartFighters(RoundStart::InPlace);
    // Once finalMusic is set, a further deciding round lets the theme play on instead of starting
    // it again.
    if (!IsFinalStageDecider() || battle.round.finalMusic) return;
    battle.round.finalMusic = true;
    StopBgm();
    PlayCharaBgm(kMatchPointTheme);
}

}  // namespace

BattleState& GetBattleState() {
    return battle;
}
// The side must be 0 or 1, as it indexes the two records directly.
RoundRecord& GetRoundRecord(int side) {
    return battle.records[side];
}
RoundState& GetRoundState() {
    return battle.round;
}
MatchSetup& GetMatchSetup() {
    return battle.setup;
}

// The CPU's tables are of fixed size and need no allocating; the hit list does.
void AllocAiTables() {
    HitList::Create();
}

void ReleaseBattle() {
    for (int side = 0; side < kSideCount; ++side)
        GetFighter(side).Release();
    HitList::Destroy();
}

void InitBattle(bool demo) {
    battle.fadeAlpha = 0;
    battle.round = {};
    BattleTimerInit(battle.timers);
    SetupMatch(battle.setup, demo);
    battle.banksPending = true;
    battle.demo = demo;
    ResetBattleLoader();
    SetGameSpeed(1);

    battle.finishCallFrames = 0;
    GetFinishCall().Start(FinishCallKind::KnockOut);
    // Cleared after Start, so that whatever Start leaves there, the battle begins with no voice
    // pending.
    GetFinishCall().voicePending = false;

    ResetAiCommonData();
    for (int side = 0; side < kSideCount; ++side)
        ClearAiCharaData(GetAiCharaData(side));
    // Reads the characters from the setup, so it must follow SetupMatch.
    BuildPriorityRanges();
    InitCharaHookRecords();
}

void ResetBattleCamera() {
    ResetCamera();
}

void StartRound() {
    const bool first = battle.round.roundsPlayed == 0;
    ResetRoundScene();
    if (battle.demo) {
        StartDemoRound(first);
    } else if (first) {
        StartFirstRound();
    } else {
        StartLaterRound();
    }
    // No phase is running yet. The demonstration and the first round have chosen the next one
    // above; a later round keeps what was already there.
    battle.round.current = RoundPhase::None;
    ResetGaugeShake();
    BuildPriorityRanges();
}

void ResetRoundClock() {
    // Overrides the configured time, so a demonstration cannot end by the clock.
    if (battle.demo) battle.roundTime = kNoTimeLimit;
    const int counts = battle.roundTime == kNoTimeLimit ? 0 : battle.roundTime;
    // 60 counts give 5,400 frames. Without a limit the clock is set to 0.
    BattleTimerSet(battle.timers, BattleTimer::RoundClock, counts * kFramesPerRoundCount);
}

bool IsRoundTimeUp() {
    // The limit is tested first, because without one the clock stands at 0 and would look run out.
    return battle.roundTime != kNoTimeLimit && !battle.timers.IsRunning(BattleTimer::RoundClock);
}

int GetRoundTimeCount() {
    if (battle.roundTime == kNoTimeLimit) return -1;
    // Rounding up keeps the count at 1 until the last tick is gone. With T ticks to a count, 1 to
    // T ticks left give 1, T + 1 gives 2 and 0 gives 0.
    return (battle.timers[BattleTimer::RoundClock] + kTicksPerRoundCount - 1) / kTicksPerRoundCount;
}

bool IsFinalStageDecider() {
    const std::optional<int> player = GetSinglePlayerSide();
    // The side is tested first, since it indexes the records; without a single player the answer
    // is false.
    return player && battle.round.stageNumber == story_stage::kFinal && IsAtMatchPoint(battle.records[*player]);
}

bool IsRoundCall() {
    return battle.round.current == RoundPhase::Call;
}
bool IsRoundFight() {
    return battle.round.current == RoundPhase::Fight;
}
bool IsBeforeFirstRoundCall() {
    // Relies on the order of the enumerators: phases that come before the call must have smaller
    // values.
    return battle.round.roundsPlayed <= 0 && battle.round.next < RoundPhase::Call;
}
int GetArcadeStageNo() {
    return battle.round.stageNumber;
}
bool IsBattleIdle() {
    return !IsBattleLoaded() || battle.round.current == RoundPhase::BattleOver;
}

CTcb* GetFixedEffectTcb(int index) {
    // An index outside the table answers null just as an empty slot does, so the caller needs one
    // check.
    return index >= 0 && index < kFixedEffectCount ? battle.fixedEffects[index] : nullptr;
}

void SetBattleFreeze(bool on) {
    // Both sides are frozen or released together, each through its owned tasks and through the
    // fighter's own flag.
    for (int side = 0; side < kSideCount; ++side) {
        SetOwnerTcbsFrozen(side, on);
        GetFighter(side).mode.Assign(ModeFlag::BattleFreeze, on);
    }
}

void SetFadeColor(uint32_t rgb) {
    // Leaves the alpha alone. The resets at battle and round start clear only the alpha, so the
    // colour lasts until it is set again.
    battle.fadeColour = rgb;
}

int AddFadeLevel(int step) {
    // Clamped at both ends, so a caller may go on stepping: from 250 a step of 10 gives 255, and
    // negative steps lead back to 0.
    battle.fadeAlpha = std::clamp(battle.fadeAlpha + step, 0, kOpaqueAlpha);
    return battle.fadeAlpha;
}

void DrawScreenFade() {
    // At alpha 0 the full-screen fill is skipped.
    if (battle.fadeAlpha > 0) FillScreen(WithAlpha(battle.fadeColour, battle.fadeAlpha));
}
