// The moving parts of a cut-scene. A script sets them going, and each Step moves one on by a frame.
#pragma once

#include "mode/cutscene/cutscene_layout.h"
#include "mode/message/tween.h"

struct PortraitSlot {
    // Positions count outwards from the slot's home, in the plates' sliding steps.
    static constexpr int kOwnWing = 16;
    static constexpr int kFarWing = -32;
    static constexpr int kCenter = -5;

    void Step() { position += (target > position) - (target < position); }
    void StepDim(bool lit);
    void Draw(int slot, int lightLevel) const;

    int portrait = kNoPortrait;
    int face = 0;
    int position = kOwnWing;
    int target = kOwnWing;
    int dim = 0;
    int z = 0;
};

// Whether the portrait shows the speaker.
bool IsSpeakerSlot(int portrait, int speaker, bool noSpeaker);

// One axis of the background's travel.
struct SceneScroll {
    void SetRange(int from, int to);
    void SetPeriod(int frames);
    void Step(bool running);

    int start = 0;
    int end = 0;
    int current = 0;
    int elapsed = 0;
    int period = 0;
};

// One axis of the background's trembling.
struct SceneShake {
    // Of 0 frames, it has no end.
    void Start(int reach, int frames) { *this = {true, offset, frames, frames, reach}; }
    void Step();

    bool on = false;
    int offset = 0;
    int remaining = 0;
    int length = 0;
    int amplitude = 0;
};

struct SceneFade {
    enum class Kind { Plain, Wipe, Back, White };
    enum class Direction { In, Out };

    void Start(Kind newKind, Direction newDirection, int frames);
    // Changes the screen's brightness too.
    void Step();
    bool IsRunning() const { return counter > 0; }

    Kind kind = Kind::Plain;
    Direction direction = Direction::Out;
    int counter = 0;
    int length = 0;

    // How much each overlay covers, from 0 to 1. `back` darkens the background and the portraits only.
    float back = 0;
    float wipe = 0;
    float white = 0;
};

// The one picture that a script may move about freely.
struct SceneSprite {
    void Place(ScreenPoint at);
    void Move(ScreenPoint destination, int frames);
    void Step() { remaining -= remaining > 0; }
    void Draw() const;

    bool shown = false;
    int pattern = 0;
    int remaining = 0;
    int length = 1;
    ScreenPoint from;
    ScreenPoint to;
};

// The black bars of the opening and the ending, and the band behind the opening's narration. In percent.
struct Letterbox {
    static constexpr int kFull = 100;

    void Step();
    void DrawOpening() const;
    void DrawEnding() const;

    int bars = 0;
    int barSpeed = 0;
    int band = 0;
    int bandSpeed = 0;
};
