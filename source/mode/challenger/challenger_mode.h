// The screen that announces a challenger.
#pragma once

#include "mode/main_loop.h"

class CMLChallenger : public CMainLoop {
public:
    ModeId GetId() const override { return ModeId::Challenger; }

private:
    void Init() override;
    ModeResult Update() override;
    void Draw() override;
};
