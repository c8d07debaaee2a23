// Which mode follows which, and what the change does to the players' records.
#include "mode/game_main.h"
#include "status/game_status.h"

namespace {

// The scene is stored in the player's record because NextInStory and OnDemoEnd later read it back
// to learn which scene was played last.
ModeId PlayScene(PlayerStatus& player, StoryScene scene) {
    player.scene = scene;
    return ModeId::CutScene;
}

// The stage has already advanced. A scene that leads into a fight is answered by the one that follows it.
ModeId NextInStory(PlayerStatus& player) {
    using enum StoryScene;
    // Read before the switch, since PlayScene overwrites player.scene.
    const StoryScene last = player.scene;
    switch (player.stage) {
        // A story win has already moved the stage past 0, so 0 here means that the player comes
        // from a versus and hasn't beaten a story opponent yet.
        case 0: return PlayScene(player, Opening);
        case story_stage::kRival: return PlayScene(player, BeforeRival);
        // The scene tells whether the rival has just been beaten. BeforeRival leads to AfterRival;
        // after that scene the record no longer matches, and the same stage gives a battle.
        case story_stage::kRival + 1: return last == BeforeRival ? PlayScene(player, AfterRival) : ModeId::Battle;
        case story_stage::kGate: return PlayScene(player, BeforeGate);
        case story_stage::kHidden: return PlayScene(player, last == BeforeGate ? AfterGate : BeforeHidden);
        // Reached in two ways. Straight from the gate the last scene is BeforeGate, so AfterGate
        // plays first; from the hidden stage it is BeforeHidden, so AfterHidden does. OnDemoEnd
        // then goes on to BeforeFinal in both cases.
        case story_stage::kFinal:
            if (last == BeforeGate) return PlayScene(player, AfterGate);
            return PlayScene(player, last == BeforeHidden ? AfterHidden : BeforeFinal);
        case story_stage::kCleared: return last == BeforeFinal ? PlayScene(player, AfterFinal) : ModeId::Ending;
        default: return player.stage > story_stage::kCleared ? ModeId::Ending : ModeId::Battle;
    }
}

// A character picked at random gets its plan only once it has won its versus.
void PlanForRandomPick(int side) {
    const PlayerStatus& player = CGameStatus::GetPlayer(side);
    if (player.playKind == PlayKind::Story) {
        // A story already under way keeps its plan; one still at stage 0 gets a new one.
        CGameStatus::SetStoryMode(side, player.chara, /*keepPlan=*/player.stage != 0);
    } else if (player.playKind == PlayKind::RandomCourse) {
        CGameStatus::SetupCourse(side, player.chara, player.stage);
    } else if (player.playKind == PlayKind::None) {
        CGameStatus::SetStoryMode(side, player.chara, /*keepPlan=*/false);
        CGameStatus::SetupCourse(side, player.chara, 0);
    }
}

// The saved score is written last, so that it holds what restoring and counting have left in the
// score.
void CountVersusWin(int side) {
    CGameStatus::RestoreScore(side);
    CGameStatus::CountInScore(side);
    PlayerStatus& player = CGameStatus::GetPlayer(side);
    player.savedScore = player.score;
}

// Side 1 stays only if it has a play kind and this is no one-coin match. Otherwise side 0 does.
int SideLeftAfterDraw() {
    return !CGameStatus::IsOneCoinMatch() && CGameStatus::GetPlayer(1).playKind != PlayKind::None ? 1 : 0;
}

}  // namespace

ModeId CMLGameMain::OnEntryChanged() {
    ModeId next = entry == PlayMode::Attract ? ModeId::Title : ModeId::CharaSelect;
    if (entry == PlayMode::Versus) {
        for (int side = 0; side < kPlayerCount; ++side)
            CGameStatus::RestoreScore(side);
        // Someone joining a game in progress gets the challenger's screen first. Two players who
        // start from the attract cycle, or a one-coin match, go straight to the select.
        if (!versusFromAttract && !CGameStatus::IsOneCoinMatch()) next = ModeId::Challenger;
    }
    SettleEntry(entry);
    current->End();
    return next;
}

// Only the select, the challenger's screen and a versus battle can end without a main record.
ModeId CMLGameMain::OnModeEnd(ModeResult result, PlayerStatus* main) {
    // The mode is closed before its handler picks the successor, and a cancelled one through
    // Cancel instead of End.
    result == ModeResult::Cancelled ? current->Cancel() : current->End();
    switch (current->GetId()) {
        case ModeId::CharaSelect: return OnCharaSelEnd(main);
        case ModeId::Battle: return OnBattleEnd(main);
        case ModeId::Challenger: return OnChallengerEnd();
        case ModeId::Winner: return OnWinnerEnd(*main);
        case ModeId::CutScene: return OnDemoEnd(*main);
        case ModeId::Ending: return OnEndingEnd();
        case ModeId::StaffRoll: return OnStaffRollEnd();
        case ModeId::GameOver: return OnGameOverEnd(*main, result);
        default: return ModeId::None;
    }
}

ModeId CMLGameMain::OnCharaSelEnd(PlayerStatus* main) {
    // Versus has to be tested first: main can be null there, and the short circuit keeps it from
    // being read.
    if (entry == PlayMode::Versus || main->playKind != PlayKind::Story) return ModeId::Battle;
    main->clearFrames = 0;
    return PlayScene(*main, StoryScene::Opening);
}

ModeId CMLGameMain::OnBattleEnd(PlayerStatus* main) {
    if (entry == PlayMode::Versus) return OnVersusEnd(main);
    // CMLWinner::Init reads playsOn to choose between its story and versus forms, so both kinds of
    // battle set it.
    main->playsOn = false;
    if (main->won) {
        // One lost round at the gate is enough to advance the stage by 2 instead of 1.
        const bool missesHiddenStage = main->stage == story_stage::kGate && main->lostRounds != 0;
        main->stage += missesHiddenStage ? 2 : 1;
    }
    // Practice goes to the game over screen even after a win.
    return main->won && main->playKind != PlayKind::Practice ? ModeId::Winner : ModeId::GameOver;
}

ModeId CMLGameMain::OnVersusEnd(PlayerStatus* winnerRecord) {
    const bool drawn = winnerRecord == nullptr;
    // A null record means a draw. Otherwise the winner is found by its won flag, with side 1 taken
    // whenever side 0 hasn't won.
    const int side = drawn ? SideLeftAfterDraw() : (CGameStatus::GetPlayer(0).won ? 0 : 1);
    SettleEntry(AloneOn(side));
    if (!drawn) CountVersusWin(side);

    PlayerStatus& player = CGameStatus::GetPlayer(side);
    player.versusOpponent = CGameStatus::GetPlayer(1 - side).chara;
    player.playsOn = true;
    // This also runs for the side that stays after a draw.
    if (player.pickedRandom) PlanForRandomPick(side);
    return drawn ? ModeId::GameOver : ModeId::Winner;
}

ModeId CMLGameMain::OnWinnerEnd(PlayerStatus& main) {
    if (main.playKind == PlayKind::None) main.playKind = PlayKind::Story;
    ModeId next = ModeId::Battle;
    // NextInStory also writes main.scene, and does so even if the last line then chooses GameOver
    // over its answer.
    if (main.playKind == PlayKind::Story) next = NextInStory(main);
    if (main.playKind == PlayKind::RandomCourse && main.stage >= story_stage::kCleared) next = ModeId::StaffRoll;
    return CGameStatus::IsOneCoinMatch() || CGameStatus::HasReachedWinLimit(main) ? ModeId::GameOver : next;
}

ModeId CMLGameMain::OnDemoEnd(PlayerStatus& main) {
    using enum StoryScene;
    switch (main.scene) {
        // AfterGate, AfterHidden and AfterFinal lead on without a fight. The stage, already
        // advanced, tells whether the gate opened onto the hidden stage or the final one.
        case AfterGate: return PlayScene(main, main.stage == story_stage::kHidden ? BeforeHidden : BeforeFinal);
        case AfterHidden: return PlayScene(main, BeforeFinal);
        case AfterFinal: return ModeId::Ending;
        default: return ModeId::Battle;
    }
}

ModeId CMLGameMain::OnGameOverEnd(PlayerStatus& main, ModeResult result) {
    ModeId next = main.playKind == PlayKind::None ? ModeId::CharaSelect : ModeId::Battle;
    // Cancelled means that the player continues: back to the battle, or to the select if the
    // record has no play kind.
    if (result == ModeResult::Cancelled) {
        ++main.continues;
    } else {
        next = ReturnToAttract();
    }
    CGameStatus::CalcScore(entry == PlayMode::Player1 ? 0 : 1, /*noAdd=*/true);
    return next;
}

ModeId CMLGameMain::ReturnToAttract() {
    entry = prevEntry = PlayMode::Attract;
    return ModeId::Title;
}
