// A booted cabinet that can be put straight into any part of a story.
#pragma once

#include <gtest/gtest.h>

#include "mode/game_main.h"
#include "status/game_status.h"
#include "tools/rig/rig.h"

class SceneRig : public testing::Test {
protected:
    SceneRig() {
        rig.Boot();
        rig.Wait(2);  // until the board has been polled
    }

    CMainLoop& Enter(ModeId id, int chara = 0, StoryScene scene = StoryScene::Opening) {
        CGameStatus::ResetSession();
        CGameStatus::SetPlayMode(PlayMode::Player1);
        PlayerStatus& player = CGameStatus::GetPlayer(0);
        player.playKind = PlayKind::Story;
        player.committed = true;
        player.scene = scene;
        CGameStatus::SetStoryMode(0, chara, /*keepPlan=*/false);
        CMainLoop& mode = rig.GameMain().GetMode(id);
        rig.GameMain().Enter(mode, PlayMode::Player1);
        return mode;
    }

    rig::Rig rig;
};
