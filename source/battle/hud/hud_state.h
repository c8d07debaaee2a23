// What the HUD remembers between frames, and the steps that its gauges share.
#pragma once

#include <array>

#include "battle/hud/hud_layout.h"
#include "gfx/motion.h"

namespace hud {

inline constexpr int kEntryFrames = 319;
inline constexpr int kFadeInFrames = 28;
inline constexpr int kLevelAnimationFrames = 50;
inline constexpr int kNoDigit = -1;

enum class LevelChange { None = -1, Fell, Rose };

struct SideState {
    int stockBar = 0;  // these three are as shown, on their way to the fighter's values
    int bgBar = 0;
    int power = 0;
    bool drainingAll = false;

    int level = 0;
    int levelFrame = kLevelAnimationFrames;
    LevelChange levelChange = LevelChange::None;
    int levelLoopFrame = 0;
    bool poweredUp = false;
    int nextLevelFrame = 0;

    int stocksHeard = 0;
    int stocksAnimated = 0;
    int stockFrame = 0;
    int fullFrame = 0;
    bool overheated = false;
    int overheatFrame = 0;
};

struct State {
    int entryFrame = 0;  // 0 to kEntryFrames, counted by the clock while the round is being called
    float slideOffset = 0;
    int lastDigit = kNoDigit;
    int popFrame = 0;
    std::array<SideState, 2> sides;
};

State& GetState();

// Frames left of the round call.
int BannerTimer();
bool IsFadingIn();
bool IsStartingPowerUp(int side);

// Counts from 0 to `last`, and starts again.
constexpr int NextLoopFrame(int frame, int last) {
    return frame >= last ? 0 : frame + 1;
}

// Once the HUD's entry has begun, gives the elements the alpha that it has reached.
void FadeIn(LayoutRun run);
// Draws a run that slides away when the round's result is shown.
void DrawSliding(LayoutRun run);
void DrawCharaElement(LayoutRun run, int chara);

// Plays a motion on the elements of one side's run.
struct Player {
    LayoutRun run;
    int side;

    void operator()(int element, const Motion& motion, int frame) const {
        AnimateInPlace(run.first + element, motion, frame, side != 0);
    }
};

// The part of DrawLifeGauge that shows the power level.
void UpdatePowerOrb(int side, int chara, int power, int powerUpTime);

}  // namespace hud
