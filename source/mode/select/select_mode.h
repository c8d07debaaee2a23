// The character select.
#pragma once

#include "mode/main_loop.h"

class CMLCharaSel : public CMainLoop {
public:
    ModeId GetId() const override { return ModeId::CharaSelect; }

private:
    void Init() override;
    ModeResult Update() override;
    void Draw() override;
};
