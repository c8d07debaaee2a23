// The screen between an interrupted play and the versus: the challenger's animation runs on, and the challenged
// fighter answers with a line.
#pragma once

#include <optional>

#include "act/chara_id.h"
#include "mode/main_loop.h"
#include "mode/message/message_window.h"

class CMLChallenger : public CMainLoop {
public:
    // Also gives the intrusion overlay its picture.
    CMLChallenger();

    ModeId GetId() const override { return ModeId::Challenger; }

private:
    enum class State { Wait, Line, WindowIn, WindowOut, Fade, Dim };

    void Init() override;
    ModeResult Update() override;
    void Draw() override;

    void LoadChallengerBanks() const;
    bool HasDefender() const { return chara != Chara::kNone; }
    bool IsSkipped() const;
    void EnterState();
    ModeResult RunState(bool lineRead);
    bool CountDown();

    CWinMess window;
    const MessageRow* message = nullptr;
    int chara = Chara::kNone;

    State state = State::Wait;
    std::optional<State> prevState;  // The state that has been entered.
    int countdown = 0;
    int fadeStep = 0;
    int fadeAlpha = 0;
    int frames = 0;
};
