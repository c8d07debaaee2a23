/*
 * Splits a battle load between a worker thread and the main thread. The worker sets the stage
 * background and both sides' character banks, then raises an atomic flag. The main thread polls
 * that flag, and on seeing it joins the worker and builds the rest: camera, object lists,
 * fighters, fixtures and the first round. The synchronous load takes the same path, with the poll
 * in a loop.
 */
#include "battle/battle_loader.h"

#include <array>
#include <atomic>
#include <memory>

#include "act/act_bank.h"
#include "battle/battle.h"
#include "battle/camera/camera.h"
#include "battle/objects/battle_objects.h"
#include "battle/stage/bg_disp.h"
#include "control/ai_tables.h"
#include "effect/effect_ids.h"
#include "fighter/fighter.h"
#include "gfx/banks.h"
#include "platform/host.h"
#include "status/game_status.h"

namespace {

constexpr int kYieldMs = 1;
constexpr int kPollMs = 5;
constexpr int kSyncPollMs = 4;

constexpr int kBackdropBandCount = 3;
// Follows the bands, which fill slots 0 to 2 of the fixed effects, so it must change together with
// their count.
constexpr int kScreenTintIndex = 3;
constexpr float kBackdropSortKey = 60.0F;
constexpr float kScreenTintSortKey = 1.0F;

// A story opponent gains a power level every three stages, and the last one starts with a full gauge.
constexpr int kStagesPerPowerLevel = 3;
constexpr int kFullPowerStage = 8;

// Apart from the atomic flag, these fields belong to the main thread. The measure objects are
// borrowed from the object pool, and each hand-off fills them again.
struct Loader {
    bool active = false;
    bool loadAi = false;
    bool loaded = false;
    std::atomic<bool> done = false;  // the only word that both threads touch
    std::unique_ptr<platform::Thread> thread;
    std::array<CTcb*, kActBankCount> measureObjects{};
};

Loader loader;

void BattleLoaderThread() {
    const MatchSetup& setup = GetMatchSetup();
    SetBgStage(setup.background);
    platform::Sleep(kYieldMs);
    for (int side = 0; side < kSideCount; ++side) {
        SetPlayerCharaBank(side, setup.sides[side].chara, setup.sides[side].colour);
    }
    platform::Sleep(kYieldMs);
    // The release pairs with the acquire in PollBattleLoader: once the main thread reads true, it
    // also sees everything this thread wrote before.
    loader.done.store(true, std::memory_order_release);
}

void JoinLoaderThread() {
    loader.thread.reset();
}

void SetUpSide(int side, const MatchSetup& setup) {
    const MatchSide& own = setup.sides[side];
    CFighter& fighter = GetFighter(side);
    fighter.Reset();
    fighter.Setup({.isCpu = own.cpu,
                   .side = side,
                   .character = own.chara,
                   .opponentCharacter = setup.sides[OtherSide(side)].chara,
                   .cpuLevelBonus = setup.stageNumber,
                   .simpleCommands = own.simpleCommands});
    InitRoundRecord(GetRoundRecord(side));
    SetWinsNeeded(GetRoundRecord(side), own.winsNeeded);
    if (loader.loadAi) LoadAiCharaData(GetAiCharaData(side), own.chara);
}

// Against the CPU, the player brings along the power of the last battle.
void ApplyPowerHandicap(CFighter& fighter) {
    const CFighter& opponent = fighter.Opponent();
    // Two players or two CPUs get no handicap. Past this line exactly one fighter is a CPU, so the
    // opponent read below for the stage is the player.
    if (fighter.isCpu == opponent.isCpu) return;
    if (!fighter.isCpu) return fighter.SetPowerGauge(CGameStatus::GetResultValue(fighter.side));
    if (CGameStatus::GetStage() == kNoStage) return;

    const int stage = CGameStatus::GetPlayer(opponent.side).stage;
    // Integer division makes the steps: stages 0-2 give level 1, 3-5 level 2, 6 and 7 level 3, and
    // from 8 on the gauge is full.
    stage >= kFullPowerStage ? fighter.FillPowerGauge() : fighter.SetPowerLevel(1 + stage / kStagesPerPowerLevel);
}

// The pools have just been rebuilt, so there is always a record for it.
CTcb& CreateFixture(int owner) {
    CTcb& object = *CreateTcb(nullptr, owner, TcbKind::Fixture, nullptr, false);
    // Cleared so that the object is not ended along with its act; the battle state and the loader
    // keep pointers to these fixtures.
    object.flags.Clear(TcbFlag::FinishWithAct);
    return object;
}

CTcb& CreateBackdropBand() {
    CTcb& band = CreateFixture(TcbGroup::kEffects);
    band.flags.Set(TcbFlag::Inactive);
    band.SetSortKeyLocked(kBackdropSortKey);
    return band;
}

// Centred in screen space and free of the camera's zoom, so the tint stays put wherever the view
// goes.
CTcb& CreateScreenTint() {
    CTcb& tint = CreateFixture(TcbGroup::kEffects);
    tint.flags.Set(TcbFlag::ActRequested, TcbFlag::PassesGround, TcbFlag::BlendMotionXY);
    tint.drawFlags.Set(DrawFlag::ScreenSpace, DrawFlag::IgnoreZoom, DrawFlag::NotMirrored);
    tint.SetPos(kViewWidth / 2, kViewHeight / 2);
    tint.RequestAct(EffectAct::kScreenTint, ActStart::Now);
    tint.SetColor(kOpaqueWhite);
    tint.SetSortKeyLocked(kScreenTintSortKey);
    tint.StartColorFade(kClearWhite, kClearWhite, 1, 0);
    return tint;
}

void CreateFixtures() {
    auto& fixedEffects = GetBattleState().fixedEffects;
    for (int band = 0; band < kBackdropBandCount; ++band) {
        fixedEffects[band] = &CreateBackdropBand();
    }
    fixedEffects[kScreenTintIndex] = &CreateScreenTint();
    for (int bank = 0; bank < kActBankCount; ++bank) {
        CTcb& measure = CreateFixture(bank);
        measure.flags.Set(TcbFlag::Inactive, TcbFlag::KeySoundsMuted);
        loader.measureObjects[bank] = &measure;
    }
}

void HandOff() {
    const MatchSetup& setup = GetMatchSetup();
    JoinLoaderThread();
    loader.active = false;
    loader.loaded = true;
    ResetCamera();
    // Comes before the sides and fixtures are set up, since objects created earlier would be lost
    // with the old lists.
    ResetTcbLists();
    for (int side = 0; side < kSideCount; ++side) {
        SetUpSide(side, setup);
    }
    // A second loop, because the handicap compares both fighters' CPU flags and so needs both
    // sides to be set up.
    for (int side = 0; side < kSideCount; ++side) {
        ApplyPowerHandicap(GetFighter(side));
    }
    CreateFixtures();
    InitRoundState(GetRoundState(), setup.stageNumber, setup.background);
    StartRound();
}

}  // namespace

void StartBattleLoader(bool loadAi) {
    // An earlier worker must be finished before the flag is lowered below, or it could raise it
    // again on behalf of the new load.
    JoinLoaderThread();
    if (loadAi) LoadAiCommonRoutines();
    for (int side = 0; side < kSideCount; ++side) {
        SetSidePaletteRow(side, GetMatchSetup().sides[side].colour);
    }
    loader.done = false;
    loader.active = true;
    loader.loadAi = loadAi;
    loader.thread = platform::StartThread(BattleLoaderThread);
}

bool PollBattleLoader() {
    // With no load under way the answer is also true, so true does not by itself mean that a
    // hand-off has just happened.
    if (!loader.active) return true;
    if (!loader.done.load(std::memory_order_acquire)) {
        platform::Sleep(kPollMs);
        return false;
    }
    HandOff();
    return true;
}

bool LoadBattleSync(bool loadAi) {
    StartBattleLoader(loadAi);
    while (!PollBattleLoader()) {
        // Adds to the sleep inside the poll: each unsuccessful round waits 5 ms there and 4 ms
        // here.
        platform::Sleep(kSyncPollMs);
    }
    return true;
}

void ResetBattleLoader() {
    JoinLoaderThread();
    loader.active = loader.loaded = false;
    loader.done = false;
}

bool IsBattleLoaded() {
    return loader.loaded;
}

CTcb* GetMeasureTcb(int bank) {
    return loader.measureObjects[bank];
}
