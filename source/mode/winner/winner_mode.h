// The screen after a won battle: the winner's portrait and line, and then the match's points; or for a versus winner
// who plays on, the count of straight wins.
#pragma once

#include <optional>

#include "mode/main_loop.h"
#include "mode/message/message_window.h"
#include "mode/message/place_window.h"
#include "mode/winner/winner_backdrop.h"

class CMLWinner : public CMainLoop {
public:
    ModeId GetId() const override { return ModeId::Winner; }

private:
    enum class State { Intro, WinCount, Tally, Message, FadeOut };

    void Init() override;
    ModeResult Update() override;
    void Draw() override;

    void EnterState();
    ModeResult RunState();
    void RunMessage();
    void RunTally();
    void StartFadeOut();
    bool IsPressed() const { return IsStartTriggered(side) || IsAttackTriggered(side); }

    void DrawMahou();
    void DrawPortrait();
    void DrawPortraitZoom() const;
    void DrawTitle() const;
    void DrawWinCount() const;
    void DrawScore() const;
    void DrawFade() const;

    CWinMess window;
    CWinPlace place;
    clsMahouBeltMgr belts;
    clsMahouCircle circle;

    int side = 0;
    int chara = 0;
    int face = 0;
    bool versusWinner = false;
    int straightWins = 0;

    State state = State::Intro;
    std::optional<State> prevState;  // The state that has been entered.
    int stateFrames = 0;
    int frames = 0;
    int fadeCounter = 0;
};
