// The full-screen effects and small overlays that the front-end screens draw through the interface layer.
#pragma once

enum class ScreenEffectMode {
    None = -1,
    Strip = 0,  // also 1, 2 and any number not listed
    Blank = 3,
    StoryWinner = 4,  // black, as is the next
    VersusWinner = 5,
    GameOverBackdrop = 6,
    Spin = 7,
    Unused = 8,
    TitleOpening = 9,
    StaffRoll = 10,
};

// Part of ResetInterface.
void ResetScreenOverlays();
void CountInterfaceFrame();

// Once per frame of a screen that uses these.
void UpdateScreenEffects();

void SetScreenEffectMode(ScreenEffectMode mode, int param);
// `continueTitle` goes to the title opening.
void DrawScreenEffect(bool continueTitle);
// The curtain, then the side wipe.
void DrawScreenOverlay();

inline constexpr int kBandCurtain = 3;  // the only kind that shows
void StartCurtain(int kind, int frames);
// One unit lasts 30 frames.
void StartSideWipe(float units);

// Plays over whatever is on screen while a second player joins.
void StartChallengerIntrusion();
void StopChallengerIntrusion();
void TickChallengerIntrusion();
void DrawChallengerOverlay();

// The challenger screen supplies the overlay's picture. `frame` counts from 0.
struct ChallengerPainter {
    void (*init)() = nullptr;
    void (*draw)(int frame) = nullptr;
};
void SetChallengerPainter(ChallengerPainter painter);
