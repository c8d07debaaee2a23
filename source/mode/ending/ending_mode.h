// The story's ending.
#pragma once

#include "mode/main_loop.h"

class CMLEnding : public CMainLoop {
public:
    ModeId GetId() const override { return ModeId::Ending; }

private:
    void Init() override;
    ModeResult Update() override;
    void Draw() override;
};
