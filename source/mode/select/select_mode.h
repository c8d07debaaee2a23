// The character select: the screen round the select menu, with its entrance, its time limit and its fade.
#pragma once

#include "mode/main_loop.h"
#include "mode/select/select_menu.h"

class CMLCharaSel : public CMainLoop {
public:
    ModeId GetId() const override { return ModeId::CharaSelect; }
    void End() override;

    const CMenuCharaSel& GetMenu() const { return menu; }

private:
    enum class State { Intro, Select, Poses, Outro };

    void Init() override;
    ModeResult Update() override;
    void Draw() override;

    void EnterIntro();
    void EnterSelect();
    void EnterOutro();
    void UpdateSelect(CMenuCharaSel::Report report);
    void DrawOpening() const;

    CMenuCharaSel menu;
    PlayerRecords records{};
    State state = State::Intro;
    int timer = 0;  // frames left of the intro or the outro
    int selectTimer = 0;
};
