// The battle as a mode: the loading screen, then one battle frame after another until the match is over.
#pragma once

#include "mode/main_loop.h"

class CMLBtl : public CMainLoop {
public:
    ModeId GetId() const override { return ModeId::Battle; }
    bool IsLoading() const { return loading; }

protected:
    void Init() override;
    ModeResult Update() override;
    void Draw() override;

private:
    bool loading = false;
};
