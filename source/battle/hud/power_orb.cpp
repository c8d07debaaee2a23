// The orb beside the life bar. It fills from the bottom in the colour of the next power level.
#include "act/units.h"
#include "base/math.h"
#include "battle/hud/hud_state.h"
#include "battle/round/round_state.h"
#include "control/chara_param.h"
#include "fighter/gauge.h"
#include "snd/sound.h"

namespace hud {
namespace {

using namespace life;

constexpr int kPowerStep = 20;
// The two fills share the orb's height: the level reached is cut from below and the next one from
// above, and filled never gets as far as kFillPixels.
constexpr int kFillPixels = kOrbHeight - 1;
constexpr int kQuietBannerTime = 100;  // the power that a match starts with is shown without a fanfare
// The loops end on their last alpha key: 35 + 70 = 105 for the seal and sparkle, 25 + 70 = 95 for
// the full pulse.
constexpr int kLastLoopFrame = 70;
constexpr int kLastGlowFrame = 39;

// Where the level's frame 0 and the loop's frame 0 lie on the tracks.
constexpr int kChangeStart = 25;
constexpr int kPulseStart = 25;
constexpr int kPowerUpLoopStart = 35;

constexpr Motion kBurstFlareMotion = {.scale = {EvenScale(0, 30), EvenScale(12, 130), EvenScale(50, 150)},
                                      .angle = {{0, 0}, {50, 60}},
                                      .alpha = {{0, 100}, {20, 100}, {50, 0}}};
constexpr Motion kBurstRingMotion = {.scale = {EvenScale(0, 30), EvenScale(30, 200)}, .alpha = {{0, 100}, {30, 0}}};
constexpr Motion kBurstFade = {.alpha = {{0, 0}, {10, 100}}};
// The turn ends at 106, one past the last frame shown, because a full turn looks the same as frame
// 35 and showing both would make the seal halt as it wraps.
constexpr Motion kSealLoop = {.angle = {{35, 0}, {106, -360}}, .alpha = {{35, 70}, {70, 100}, {105, 70}}};
constexpr Motion kSparkleLoop = {.scale = {EvenScale(35, 50), EvenScale(70, 110), EvenScale(105, 50)},
                                 .angle = {{35, 0}, {106, 90}},
                                 .alpha = {{35, 0}, {70, 100}, {105, 0}}};

constexpr Motion kChangeFlash = {.scale = {EvenScale(25, 60), EvenScale(45, 140)}, .alpha = {{25, 100}, {45, 0}}};
constexpr Motion kRiseRingMotion = {.scale = {EvenScale(25, 40), EvenScale(55, 150)}, .alpha = {{25, 100}, {55, 0}}};
constexpr Motion kRiseSparkleMotion = {.scale = {EvenScale(25, 40), EvenScale(38, 150), EvenScale(74, 40)},
                                       .angle = {{25, 0}, {74, 90}},
                                       .alpha = {{25, 100}, {50, 100}, {74, 0}}};
constexpr Motion kRiseLight = {.alpha = {{25, 100}, {74, 0}}};
constexpr Motion kFallRingMotion = {.scale = {EvenScale(25, 130), EvenScale(45, 20)},
                                    .alpha = {{25, 0}, {33, 100}, {45, 0}}};

// The spark hops up to its height and then falls, going twice as far sideways: FallingSpark(-18,
// 6) is at (-18, -6) on frame 40 and at (-36, 40) on frame 74.
constexpr Motion FallingSpark(int16_t x, int16_t height) {
    return {.position = {{25, 0, 0}, {40, x, static_cast<int16_t>(-height)}, {74, static_cast<int16_t>(2 * x), 40}},
            .alpha = {{25, 100}, {50, 100}, {74, 0}}};
}
constexpr std::array<Motion, kFallSparks> kFallingSparks = {FallingSpark(-18, 6), FallingSpark(-7, 20),
                                                            FallingSpark(8, 16), FallingSpark(19, 4)};

constexpr Motion kFullPulse = {.alpha = {{25, 15}, {60, 80}, {95, 15}}};
constexpr Motion kNextLevelGlow = {.alpha = {{0, 0}, {20, 60}, {39, 0}}};

// A change restarts levelFrame, which also times the power-up burst here and the crest burst of
// the stock gauge. A rise leaves poweredUp as it is, a fall clears it.
void TakeLevelChange(SideState& shown, int level, int side) {
    if (level == shown.level) return;
    const bool rose = level > shown.level;
    shown.level = level;
    shown.levelChange = rose ? LevelChange::Rose : LevelChange::Fell;
    shown.levelFrame = 0;
    if (rose) {
        PlaySE(se::kPowerLevelUp, side);
    } else {
        shown.poweredUp = false;
    }
}

// levelFrame stops at kLevelAnimationFrames and only then does the loop move on. Since this runs
// after TakeLevelChange has set 0, the first frame drawn of a change is 1.
void AdvanceLevelFrames(SideState& shown) {
    if (shown.levelFrame < kLevelAnimationFrames) {
        ++shown.levelFrame;
    } else {
        shown.levelLoopFrame = NextLoopFrame(shown.levelLoopFrame, kLastLoopFrame);
    }
}

// The element is additive or not as it was.
void KeepBottom(LayoutElement& element, int cutFromTop) {
    element.flags.Set(ElementFlag::TrimTop);
    element.a = static_cast<int16_t>(cutFromTop);
}

void ShowPowerUp(const Player& play, const SideState& shown) {
    play(kBurstFlare, kBurstFlareMotion, shown.levelFrame);
    play(kBurstRing, kBurstRingMotion, shown.levelFrame);
    play(kOrbLight, kBurstFade, shown.levelFrame);
    play(kOrbHalo, kBurstFade, shown.levelFrame);
    // The seal and the sparkle wait for the burst to end. The light and the halo go on being
    // played with the halted levelFrame, so they hold the end of their fade.
    if (shown.levelFrame < kLevelAnimationFrames) return;
    play(kPowerUpSeal, kSealLoop, kPowerUpLoopStart + shown.levelLoopFrame);
    play(kPowerUpSparkle, kSparkleLoop, kPowerUpLoopStart + shown.levelLoopFrame);
}

void ShowLevelChange(const Player& play, const SideState& shown) {
    // The tracks begin at key 25, so levelFrame 13 is read at 38, where the rising sparkle is
    // largest.
    const int frame = kChangeStart + shown.levelFrame;
    play(kLevelFlash, kChangeFlash, frame);
    if (shown.levelChange == LevelChange::Fell) {
        play(kFallRing, kFallRingMotion, frame);
        for (int spark = 0; spark < kFallSparks; ++spark) {
            play(kFirstFallSpark + spark, kFallingSparks[spark], frame);
        }
    } else {
        play(kRiseRing, kRiseRingMotion, frame);
        play(kRiseSparkle, kRiseSparkleMotion, frame);
        play(kOrbLight, kRiseLight, frame);
    }
}

void ShowLevel(const Player& play, const SideState& shown, int level) {
    const bool isFull = level == kMaxPowerLevel;
    isFull ? play.run[kFullMark].Show() : play.run[kLevelDigit].Show(level);
    // The full pulse and the level change both drive kOrbLight, so the pulse has to wait until the
    // change is over.
    if (shown.levelFrame < kLevelAnimationFrames) {
        ShowLevelChange(play, shown);
    } else if (isFull) {
        play(kOrbLight, kFullPulse, kPulseStart + shown.levelLoopFrame);
        play(kOrbHalo, kFullPulse, kPulseStart + shown.levelLoopFrame);
    }
}

// Shortens the light in step with the time left: a share of 0.5 keeps half of kFillPixels. The
// share is capped at 1, as a time above the character's parameter would otherwise give a negative
// cut. It runs after ShowPowerUp, which plays the same element.
void ShowTimeLeft(LayoutElement& light, int chara, int powerUpTime) {
    const float share =
        static_cast<float>(powerUpTime / kTicksPerFrame) / GetCharaParam(chara, CharaParam::PowerUpFrames);
    light.Show().color = kArgbWhite;
    KeepBottom(light, kOrbLightHeight - ToInt(std::min(share, 1.0f) * kFillPixels));
}

}  // namespace

void UpdatePowerOrb(int side, int chara, int power, int powerUpTime) {
    SideState& shown = GetState().sides[side];
    // Level, fill and fanfare all follow the shown power, so a level-up sounds when the orb gets
    // there and not when the power is earned. A gain of 100 takes five calls.
    shown.power = Approach(shown.power, power, kPowerStep);
    const int level = shown.power / kPowerPerLevel;
    const int towardsNext = shown.power % kPowerPerLevel;
    const int filled = towardsNext * kFillPixels / kPowerPerLevel;
    // This holds back only the sound and the change animation; the digit and the fills below use
    // the local level and are right at once.
    if (BannerTimer() < kQuietBannerTime || GetRoundState().roundsPlayed > 0) TakeLevelChange(shown, level, side);
    AdvanceLevelFrames(shown);

    const LayoutRun run = kLifeRuns[side];
    const Player play = {run, side};
    const bool isPoweredUp = IsStartingPowerUp(side) || powerUpTime > 0;
    LayoutElement& fill = run[kLevelFill].Show(isPoweredUp ? kMaxPowerLevel : level);
    fill.flags = ElementFlag::TrimBottom;
    // This cut and the next level's cut add up to kOrbHeight + 1, which leaves one row between the
    // two colours.
    fill.b = static_cast<int16_t>(filled + 1);
    // On an exact multiple of kPowerPerLevel there is no next fill, so an orb standing exactly at
    // the top level does not ask for a level beyond it.
    if (towardsNext > 0) KeepBottom(run[kNextLevelFill].Show(level + 1), kOrbHeight - filled);

    // Undoes the cut that ShowTimeLeft made on an earlier frame, which must not carry over into a
    // level change or the full pulse.
    KeepBottom(run[kOrbLight], 0);
    // Stays set after the power-up time has run out, until TakeLevelChange sees the level fall.
    shown.poweredUp |= isPoweredUp;
    isPoweredUp ? ShowPowerUp(play, shown) : ShowLevel(play, shown, level);

    if (powerUpTime > 0) {
        ShowTimeLeft(run[kOrbLight], chara, powerUpTime);
    } else if (towardsNext > 0) {
        shown.nextLevelFrame = NextLoopFrame(shown.nextLevelFrame, kLastGlowFrame);
        play(kNextLevelLight, kNextLevelGlow, shown.nextLevelFrame);
        KeepBottom(run[kNextLevelLight], kNextLevelLightHeight - filled);
    }
}

}  // namespace hud
