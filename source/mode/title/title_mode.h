// The mode that runs while nobody plays: the attract cycle, and the start screen once there is a coin.
// It never ends by itself.
#pragma once

#include "mode/main_loop.h"

enum class AttractState {
    Logo,
    FirstIntro,
    SecondIntro,
    Movie,
    Opening,
    StartScreen,
    RankingPage0,
    DemoBattle,
    RankingPage1,
    RankingPage2,
    RankingPage3
};

class CMLTitle : public CMainLoop {
public:
    ModeId GetId() const override { return ModeId::Title; }
    void End() override;

    // The state on screen: during a fade-out, the one being left.
    AttractState GetShownState() const { return prevState; }

    bool IsIdle() const { return state == AttractState::Logo; }
    bool IsRunning() const { return state == prevState && state != AttractState::StartScreen; }
    bool IsStartSettled() const { return state == prevState && state == AttractState::StartScreen; }
    void RequestStart();

private:
    void Init() override;
    ModeResult Update() override;
    void Draw() override;

    static bool HasCredit();
    static bool HasCoin();
    static bool HasMoney() { return HasCredit() || HasCoin(); }

    void UpdateFadeOut();
    void EnterState();
    void UpdateState();
    void RunState();
    void CheckStart();
    void GoToStartScreen();
    void DrawMovie();
    void LoadBanks();

    AttractState state = AttractState::Logo;
    AttractState prevState = AttractState::Logo;  // The state that has been entered.
    int timer = 0;
    int stateFrames = 0;
    int fadeFrames = 0;
    bool fading = false;
    bool reloadBanks = false;
    bool logoShown = false;
};
