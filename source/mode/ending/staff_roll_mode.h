// The staff roll: the credits rise over the player's ending picture. Holding start hurries them.
#pragma once

#include "mode/main_loop.h"

// The closing picture fades in over its first 32 frames and out over the last 32 before the roll's end.
int ClosingPictureAlpha(int frame);

class CMLStaffRoll : public CMainLoop {
public:
    ModeId GetId() const override { return ModeId::StaffRoll; }
    void End() override;

private:
    void Init() override;
    ModeResult Update() override;
    void Draw() override;

    void UpdateBrightness() const;
    int GetScroll() const;
    void DrawBackground() const;
    // Answers the credits' height.
    int DrawCredits() const;
    void DrawClosingPieces(int creditsHeight) const;
    void DrawClosingPicture() const;

    int side = 0;
    int chara = 0;
    bool course = false;  // a random course comes straight from its last battle, and must fade in
    int frame = 0;
};
