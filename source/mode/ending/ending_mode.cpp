/*
 * Marks the main side's scene as the ending before the cut-scene starts, then opens that player's
 * initials entry.
 */
#include "mode/ending/ending_mode.h"

#include "mode/name_entry/name_entry.h"
#include "snd/sound.h"
#include "status/game_status.h"

void CMLEnding::Init() {
    const int side = CGameStatus::GetMainSide();
    CGameStatus::GetPlayer(side).scene = StoryScene::Ending;
    StopMusic();
    scene.Start();
    GetNameEntry().Start(side);
    Update();
}
