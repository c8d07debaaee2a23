// Continue and game over.
#pragma once

#include "mode/main_loop.h"

class CMLGameOver : public CMainLoop {
public:
    ModeId GetId() const override { return ModeId::GameOver; }

private:
    void Init() override;
    ModeResult Update() override;
    void Draw() override;
};
