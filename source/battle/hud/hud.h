// The battle HUD: life, power level, score, round marks and clock above; stock and BG gauges below.
// Its animations advance as it is drawn, so each draw is called once per frame.
#pragma once

// The lengths of the full bars, in pixels.
inline constexpr int kLifeBarLength = 202;
inline constexpr int kStockBarLength = 177;
inline constexpr int kBgBarLength = 176;

inline constexpr int kHudValueNotShown = -1;

struct UpperHudInput {
    int chara = 0;
    int lifeBar = 0;   // pixels
    int trailBar = 0;  // pixels: the life as the round record still shows it
    int power = 0;
    int powerUpTime = 0;  // ticks
    int winsNeeded = 0;
    int wins = 0;
    int straightWins = kHudValueNotShown;
    int score = kHudValueNotShown;
};

struct LowerHudInput {
    int stockBar = 0;  // pixels
    int stocks = 0;
    int chara = 0;
    int powerUpTime = 0;  // ticks
    int bgBar = 0;        // pixels
};

// While it is, the draws below do nothing.
bool IsHudHidden();

// `count` is negative without a time limit.
void DrawTimer(int count);
void DrawLifeGauge(int side, const UpperHudInput& input);
void DrawStatusIcons(int side);
void DrawRoundMarks(int side, const UpperHudInput& input);
void DrawPowerGauge(int side, const LowerHudInput& input);

// At each round call. Round 1 also resets what lasts for a match.
void ResetHud(int round);
// Empties the shown gauges, so that they fill up again.
void ResetTimerDisplay();
// The same for a round without an intro: the HUD is there at once.
void ResetTimerDisplayIdle();
void ResetGaugeShake();

// How far down the plates, marks and lower gauges have slid at the end of a round, in pixels.
void SetHudSlideOffset(float offset);
