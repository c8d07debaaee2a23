// The story's cut-scenes.
#pragma once

#include "mode/main_loop.h"

class CMLDemo : public CMainLoop {
public:
    ModeId GetId() const override { return ModeId::CutScene; }

private:
    void Init() override;
    ModeResult Update() override;
    void Draw() override;
};
