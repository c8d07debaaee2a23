/*
 * Runs the game's modes one at a time. In each update the current mode runs, and its result or a
 * change of players picks the next one, which Enter starts. `entry` holds who is playing and
 * `prevEntry` who was when the mode was chosen; a difference between them is what asks for a
 * change. The operator's test menu comes before all this and, once open, takes over both Update
 * and Draw.
 */
#include "mode/game_main.h"

#include "TMD/test_mode.h"
#include "battle/interface/screen_overlays.h"
#include "gfx/font.h"
#include "io/bios.h"
#include "mode/credit_line.h"
#include "mode/name_entry/name_entry.h"
#include "platform/host.h"
#include "snd/sound.h"
#include "status/credit_prompt.h"
#include "status/game_status.h"

namespace {

void PostCloseMessage() {
    platform::GetHost().GetWindow().RequestClose();
}

// Nobody may join a play that is as good as over.
bool BlocksJoining(ModeId next, const PlayerStatus* main) {
    const PlayerStatus& player = CGameStatus::GetPlayer(CGameStatus::GetMainSide());
    const bool storyTold = player.scene == StoryScene::AfterFinal;
    switch (next) {
        case ModeId::Battle:
        case ModeId::Ending:
        case ModeId::GameOver:
        case ModeId::StaffRoll: return true;
        case ModeId::CutScene: return storyTold;
        case ModeId::Winner:
            // `main` is null when there is no single player and no versus winner, so the win limit
            // is checked only when there is a record.
            return storyTold || player.stage >= story_stage::kCleared ||
                   (main != nullptr && CGameStatus::HasReachedWinLimit(*main));
        default: return false;
    }
}

}  // namespace

CMainLoop& CMLGameMain::GetMode(ModeId id) {
    switch (id) {
        case ModeId::Battle: return battle;
        case ModeId::CharaSelect: return charaSelect;
        case ModeId::CutScene: return cutScene;
        case ModeId::Winner: return winner;
        case ModeId::Ending: return ending;
        case ModeId::GameOver: return gameOver;
        case ModeId::Challenger: return challenger;
        case ModeId::StaffRoll: return staffRoll;
        // ModeId::None and ids that are not listed lead to the title.
        default: return title;
    }
}

void CMLGameMain::Init() {
    versusFromAttract = inTestMenu = false;
    startLatch = {};
    // Enter changes the play mode only after the mode has started, so it is set here first for the
    // title to start under Attract.
    SettleEntry(PlayMode::Attract);
    Enter(title, PlayMode::Attract);
    CGameStatus::Init();
}

// A mode starts under the play mode of the one before it: the title learns from it that a game has just ended.
void CMLGameMain::Enter(CMainLoop& mode, PlayMode players) {
    // Making both equal marks the change of players as dealt with; otherwise MayChangeEntry would
    // ask for a new mode again.
    entry = prevEntry = players;
    current = &mode;
    mode.Start();
    CGameStatus::SetPlayMode(players);
}

void CMLGameMain::SettleEntry(PlayMode players) {
    entry = prevEntry = players;
    CGameStatus::SetPlayMode(players);
}

ModeResult CMLGameMain::Update() {
    if (IsTestMenuRequested()) {
        EnterTestMenu();
        return ModeResult::Running;
    }
    if (inTestMenu) return UpdateTestMenu();
    if (current == nullptr) return ModeResult::Ended;
    UpdatePlay();
    return ModeResult::Running;
}

bool CMLGameMain::IsTestMenuRequested() const {
    // The test button is not even read while the battle is loading, so the menu cannot end that
    // mode halfway through.
    const bool loaderBusy = current == &battle && battle.IsLoading();
    return !inTestMenu && !loaderBusy && GetBios().IsTrigger(kSystemButtons, button::kTest);
}

// There is no way back into the game: leaving the menu restarts the cabinet.
void CMLGameMain::EnterTestMenu() {
    inTestMenu = true;
    SetDebugTextSmall(false);
    ResetConsoleCounter();
    // The current mode is cancelled and ended but stays in `current`; `inTestMenu` keeps Update
    // and Draw away from it.
    if (current != nullptr) {
        current->Cancel();
        current->End();
    }
    GetBios().StopInput();
    StopAllSE();
    StopBgm();
    tmd::TestMode::GetInstance().Start();
}

ModeResult CMLGameMain::UpdateTestMenu() {
    tmd::TestMode& menu = tmd::TestMode::GetInstance();
    menu.Update();
    if (!menu.CanQuit()) return ModeResult::Running;
    PostCloseMessage();
    return ModeResult::Ended;
}

void CMLGameMain::UpdatePlay() {
    // Taken before anything runs, so it shows the players as they stood at the start of the frame.
    // When a challenger's wait ends below, it is still the record of the player who was alone.
    PlayerStatus* const main = FindMainRecord();
    UpdateCreditPrompt();
    for (int player = 0; player < kPlayerCount; ++player)
        GetNameEntry().Update(player);

    ModeId next = ModeId::None;
    if (CGameStatus::GetEntryFlags().challengerWait) {
        // During the wait the current mode stands still, and the return also skips the steps at
        // the end, so credit changes stay marked and UpdateEntry lets nobody in.
        if (!UpdateChallengerWait()) return;
        next = OnEntryChanged();
    } else {
        // Asked before the mode runs. The mode still gets this frame, but a change of players
        // outweighs its result.
        const bool changeEntry = MayChangeEntry();
        const ModeResult result = current->Run();
        if (changeEntry) {
            next = OnEntryChanged();
        } else if (result != ModeResult::Running) {
            next = OnModeEnd(result, main);
        }
    }
    if (next != ModeId::None) StartNextMode(next, main);

    ClearCreditChanged();
    // Comes last, so a change it makes to `entry` is acted on in the next frame.
    UpdateEntry();
}

// The single player's record, or in versus the winner's.
PlayerStatus* CMLGameMain::FindMainRecord() const {
    // Null in attract mode, and in versus while neither side has won. If both are marked as
    // winners, side 0 is answered.
    for (int side = 0; side < kPlayerCount; ++side) {
        PlayerStatus& player = CGameStatus::GetPlayer(side);
        if (entry == AloneOn(side) || (entry == PlayMode::Versus && player.won)) return &player;
    }
    return nullptr;
}

// The title lets players through only from its start screen.
bool CMLGameMain::MayChangeEntry() {
    if (entry == prevEntry) return false;
    if (current != &title) return true;
    // Asked again on each frame until the title has settled. Until then the answer is false, the
    // two entries stay different and the title goes on running.
    title.RequestStart();
    return title.IsStartSettled();
}

// True when the wait is over.
bool CMLGameMain::UpdateChallengerWait() {
    TickChallengerIntrusion();
    if (!CGameStatus::TickChallengerWait()) return false;
    EntryFlags& flags = CGameStatus::GetEntryFlags();
    // The challenger is on the side that was not playing: 1 against Player1, otherwise 0. It is
    // read from `entry`, so this must come before the change to Versus.
    flags.challengerSide = entry == PlayMode::Player1 ? 1 : 0;
    flags.challengerWait = false;
    flags.challengerWaitFrames = 0;
    entry = PlayMode::Versus;
    StopChallengerIntrusion();
    return true;
}

void CMLGameMain::StartNextMode(ModeId next, const PlayerStatus* main) {
    // Set before Enter, so the mode already finds it when it starts.
    CGameStatus::GetEntryFlags().joinBlocked = BlocksJoining(next, main);
    Enter(GetMode(next), entry);
}

void CMLGameMain::Draw() {
    if (inTestMenu) return tmd::TestMode::GetInstance().Draw();
    if (current == nullptr) return;
    current->Render();
    DrawChallengerOverlay();
    if (current == &title && title.IsIdle()) return;
    for (int player = 0; player < kPlayerCount; ++player) {
        // The initials entry takes the place of that player's credit prompt while it is open.
        GetNameEntry().IsOpen(player) ? GetNameEntry().Draw(player) : DrawCreditPrompt(player, entry);
    }
}
