/*
 * Runs one battle behind a loading screen: Init starts the loader, Update holds the battle back
 * until UpdateLoadingScreen reports that loading is over, and Draw follows the same `loading`
 * flag.
 */
#include "mode/battle_mode.h"

#include "battle/battle.h"
#include "battle/battle_loader.h"
#include "battle/camera/camera.h"
#include "battle/loading/loading_screen.h"
#include "battle/presentation/hud_passes.h"
#include "snd/sound.h"
#include "status/game_status.h"

void CMLBtl::Init() {
    CGameStatus::GetEntryFlags().joinBlocked = true;
    loading = true;
    StartLoadingScreen();
    InitBattle(/*demo=*/false);
    ResetBattleCamera();
    CGameStatus::GetPlayMode() == PlayMode::Attract ? StopMusic() : PlayBgm(bgm::kLoading);
    StartBattleLoader(/*loadAi=*/true);
    // This first step relies on `loading` being set above; otherwise Update would go straight to
    // the battle.
    Update();
}

ModeResult CMLBtl::Update() {
    if (loading) loading = UpdateLoadingScreen();
    if (loading) return ModeResult::Running;
    if (IsBattleIdle()) {
        ResetBattleLoader();
        return ModeResult::Ended;
    }
    UpdateBattle();
    return ModeResult::Running;
}

void CMLBtl::Draw() {
    if (loading) return DrawLoadingScreen();
    DrawBattleStage();
    DrawBattle();
    DrawLowerHud();
    DrawScreenFade();
}
