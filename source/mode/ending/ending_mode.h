// The story's ending: a cut-scene that plays by itself while the player enters initials.
#pragma once

#include "mode/cutscene/cutscene_mode.h"

class CMLEnding : public CMainLoop {
public:
    ModeId GetId() const override { return ModeId::Ending; }

private:
    void Init() override;
    ModeResult Update() override { return scene.Run(); }
    void Draw() override { scene.Render(); }

    CMLDemo scene;
};
