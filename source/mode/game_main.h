// CMLGameMain, the mode machine. It owns the game's modes, runs one at a time, decides which follows, lets players
// in, and hands over to the operator's test menu.
#pragma once

#include <array>
#include <atomic>

#include "base/game_limits.h"
#include "mode/battle_mode.h"
#include "mode/challenger/challenger_mode.h"
#include "mode/cutscene/cutscene_mode.h"
#include "mode/ending/ending_mode.h"
#include "mode/ending/staff_roll_mode.h"
#include "mode/game_over/game_over_mode.h"
#include "mode/select/select_mode.h"
#include "mode/title/title_mode.h"
#include "mode/winner/winner_mode.h"
#include "status/player_status.h"

class CMLGameMain : public CMainLoop {
public:
    ModeId GetId() const override { return ModeId::GameMain; }

    CMainLoop* GetCurrent() const { return current; }
    CMainLoop& GetMode(ModeId id);

    // Starts a mode for these players, and runs it from the next frame on. The play mode changes to theirs once the
    // mode has started.
    void Enter(CMainLoop& mode, PlayMode players);

    // Any thread may ask.
    bool IsInTestMenu() const { return inTestMenu; }

private:
    void Init() override;
    ModeResult Update() override;
    void Draw() override;
    bool Input() override;

    bool IsTestMenuRequested() const;
    void EnterTestMenu();
    ModeResult UpdateTestMenu();
    void UpdatePlay();
    bool MayChangeEntry();
    bool UpdateChallengerWait();
    void StartNextMode(ModeId next, const PlayerStatus* main);

    // Letting players in.
    void UpdateEntry();
    bool DoesTitleTakeStart();
    void StartOneCoinMatch();
    void StartFromAttract();
    void AdmitChallenger(int side);

    // What follows what. Each answers the next mode.
    ModeId OnEntryChanged();
    ModeId OnModeEnd(ModeResult result, PlayerStatus* main);
    ModeId OnCharaSelEnd(PlayerStatus* main);
    ModeId OnBattleEnd(PlayerStatus* main);
    ModeId OnVersusEnd(PlayerStatus* winnerRecord);
    ModeId OnWinnerEnd(PlayerStatus& main);
    ModeId OnDemoEnd(PlayerStatus& main);
    ModeId OnChallengerEnd() { return ModeId::CharaSelect; }
    ModeId OnEndingEnd() { return ModeId::StaffRoll; }
    ModeId OnStaffRollEnd() { return ReturnToAttract(); }
    ModeId OnGameOverEnd(PlayerStatus& main, ModeResult result);
    ModeId ReturnToAttract();

    PlayerStatus* FindMainRecord() const;
    void SettleEntry(PlayMode players);

    CMLTitle title;
    CMLCharaSel charaSelect;
    CMLDemo cutScene;
    CMLWinner winner;
    CMLBtl battle;
    CMLEnding ending;
    CMLGameOver gameOver;
    CMLChallenger challenger;
    CMLStaffRoll staffRoll;

    CMainLoop* current = nullptr;
    PlayMode entry = PlayMode::Attract;
    PlayMode prevEntry = PlayMode::Attract;  // The entry for which the current mode was chosen.
    bool versusFromAttract = false;          // The versus began without a challenger.
    std::array<bool, kPlayerCount> startLatch{};
    std::atomic<bool> inTestMenu = false;
};
