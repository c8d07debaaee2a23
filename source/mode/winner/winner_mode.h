// The winner's screen.
#pragma once

#include "mode/main_loop.h"

class CMLWinner : public CMainLoop {
public:
    ModeId GetId() const override { return ModeId::Winner; }

private:
    void Init() override;
    ModeResult Update() override;
    void Draw() override;
};
