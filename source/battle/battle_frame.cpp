// One frame of a battle: the passes of the update in their fixed order, and the draw.
#include "battle/battle.h"
#include "battle/camera/camera.h"
#include "battle/interface/interface.h"
#include "battle/objects/battle_objects.h"
#include "battle/presentation/draw_order.h"
#include "battle/steps/battle_steps.h"
#include "effect/particles.h"
#include "fighter/fighter.h"
#include "fighter/game_param.h"
#include "gfx/bank_ids.h"
#include "gfx/banks.h"

namespace {

std::array<CFighter*, kSideCount> BothFighters() {
    return {&GetFighter(0), &GetFighter(1)};
}

// Hits come first, so that both fighters meet this frame's input with their reactions already begun.
void JudgeAndPrepareFighters() {
    RunHitJudgement();
    SetFighterRoundFlags(GetRoundState());
    CheckMutualReaction();
    UpdateFacingFlags();
    PreUpdateFighters();
    UpdateOpponentZones();
    CopyActionAttributes();
}

// A state that wants another focus speed sets it and holds the flag.
void RestoreFocusSpeeds() {
    // The camera is shared, so a flag held by either fighter keeps that axis from being restored,
    // while the other axis is still reset.
    const StateFlags flags = GetFighter(0).stateFlags | GetFighter(1).stateFlags;
    Camera& camera = GetCamera();
    if (!flags.Test(StateFlag::HoldsFocusSpeedX)) camera.focusSpeedX = GetGameParam(GameParamId::CameraFocusSpeedX);
    if (!flags.Test(StateFlag::HoldsFocusSpeedY)) camera.focusSpeedY = GetGameParam(GameParamId::CameraFocusSpeedY);
}

// Each pass runs for both fighters before the next begins, so neither side's bullets move until
// both fighters have updated. Pending acts are applied after the bullets and hooks.
void LetEverythingAct() {
    CommandPadTick();
    for (CFighter* fighter : BothFighters())
        fighter->Update(true);
    for (CFighter* fighter : BothFighters())
        fighter->bullets.Exec();
    RestoreFocusSpeeds();
    UpdateParticles();
    RunTcbHooks();
    for (CFighter* fighter : BothFighters())
        fighter->ApplyPendingAct();
    CommitTcbActs();
}

// The camera follows after the movement and the stage push, so it frames where the fighters end up
// this frame.
void AnimateAndMove() {
    AnimateTcbs();
    ProcessTcbFrameEvents();
    CommitTcbActsLate();
    MoveTcbs();
    ApplyStagePush();
    UpdateBattleCameraFollow();
    UpdateBulletLinks();
}

void SweepEffects() {
    SweepRoundTcbs();
    ResetParticles();
    for (CFighter* fighter : BothFighters()) {
        fighter->bullets.KillAll();
        // Has to follow the kill, which would otherwise take the new bullet as well.
        fighter->SpawnCharacterBullet();
    }
}

void LoadBattleBanks(const BattleState& battle) {
    ResetBankSlots("Battle");
    SetSharedActorSprites(false);
    LoadBankSync(kBankBattle);
    LoadBankSync(kBankChr1);
    const auto& [first, second] = battle.setup.sides;
    LoadBankSync(FindCharaBank(kBankChr1, first.chara));
    // When both sides use the same character, one bank serves both and is loaded once.
    if (second.chara != first.chara) LoadBankSync(FindCharaBank(kBankChr1, second.chara));
    if (battle.demo) LoadBankSync(kBankAqv1);
}

}  // namespace

void UpdateBattle() {
    BattleState& battle = GetBattleState();
    // Cleared before anything acts, so a darkening lasts only while it is requested anew each
    // frame.
    GetCamera().darkenRequested = false;
    ClearTcbFrameFlags();
    JudgeAndPrepareFighters();
    LetEverythingAct();
    UpdateBattleSpeed();
    UpdateRoundState(battle.round);
    AnimateAndMove();

    // The exchange reads and clears the request together, so one request gives one sweep.
    if (std::exchange(battle.roundFlags.sweepRequested, false)) SweepEffects();
    for (int side = 0; side < kSideCount; ++side) {
        // The second argument tells the bar whether the other side has a combo running against it.
        UpdateLifeBarCatchUp(battle.records[side], battle.records[OtherSide(side)].comboCount > 0);
    }
    UpdateBattleInterface();
}

void DrawBattle() {
    BattleState& battle = GetBattleState();
    // Pending banks are loaded synchronously here, before anything is drawn, and the flag drops so
    // that later draws skip the load.
    if (std::exchange(battle.banksPending, false)) LoadBattleBanks(battle);
    DrawBattleInterfaceFront();
    UpdateDrawPriority();
    DrawBattleTcbs();
    DrawBattleInterface();
}
