// The staff roll.
#pragma once

#include "mode/main_loop.h"

class CMLStaffRoll : public CMainLoop {
public:
    ModeId GetId() const override { return ModeId::StaffRoll; }

private:
    void Init() override;
    ModeResult Update() override;
    void Draw() override;
};
