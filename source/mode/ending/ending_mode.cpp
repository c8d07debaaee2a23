#include "mode/ending/ending_mode.h"

#include "mode/name_entry/name_entry.h"
#include "mode/status/game_status.h"
#include "snd/sound.h"

void CMLEnding::Init() {
    const int side = CGameStatus::GetMainSide();
    CGameStatus::GetPlayer(side).scene = StoryScene::Ending;
    StopMusic();
    scene.Start();
    GetNameEntry().Start(side);
    Update();
}
