// The built stages, as the camera sees them.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/camera/camera.h"
#include "battle/stage/bg_disp.h"
#include "tests/support/screen_test.h"

namespace {

// Draws each stage at its two extreme widths, at both ends and the centre, on the ground and at
// the height of a jump, and looks for pixels left at the clear colour.
TEST(StageArt, NoViewOfAnyStageHasAHole) {
    constexpr float kWidest = 1056.64f;
    constexpr float kHighJump = 420;
    TestScreen screen;
    GetBgDisp().Init(GetGraphics());
    ResetStageAndCamera();
    for (int stage = 0; stage < kStageLayoutCount; ++stage) {
        SetBgStage(stage);
        for (const float width : {kViewWidth, kWidest}) {
            // Half a width in from each end is as far as the view can go without leaving the
            // stage.
            for (const float x : {width / 2, kStageCentreX, kStageWidth - width / 2}) {
                for (const float rise : {0.0f, kHighJump}) {
                    // Half the view's height is added to the rise, so the lower edge lies at the
                    // rise itself: 240 for a width of 640, 396.24 for the widest.
                    SetCameraView(x, rise + width * kViewHeight / kViewWidth / 2, width);
                    DrawBattleStage();
                    // The screen is cleared to black, and no stage uses black.
                    EXPECT_EQ(std::ranges::count(screen.Shoot().pixels, 0), 0)
                        << "stage " << stage << ", width " << width << ", x " << x << ", rise " << rise;
                }
            }
        }
    }
}

}  // namespace
