// The pieces of the continue and game-over screen. Each draws itself in the look that the screen is in.
#pragma once

#include <array>

#include "base/game_limits.h"
#include "mode/game_over/game_over_layout.h"
#include "mode/message/message_window.h"

enum class GameOverLook { Countdown, Continued, GameOver };

// What the mode shares with its effects.
struct GameOverScene {
    GameOverLook look = GameOverLook::Countdown;
    int chara = 0;
    int countdown = 0;       // in frames
    int frames = 0;          // since the screen opened, or since the player continued
    bool silent = false;     // shows neither the fighter nor its words
    bool flashDone = false;  // the look has reached its second half
    CWinMess window;

    int Second() const { return countdown / kFramesPerSecond; }
};

class GameOverEffect {
public:
    void Init(GameOverScene& scene);

protected:
    // Once a draw. Answers how many came before it since the look changed.
    int CountDraw();

    GameOverScene* owner = nullptr;

private:
    GameOverLook countedLook = GameOverLook::Countdown;
    int counter = 0;
};

// The fighter's portrait, and the message window in front of it.
class clsMlgoChara : public GameOverEffect {
public:
    void Draw(int frame);

private:
    void DrawSlidingIn(int frame) const;
    void DrawRekindled(int count);
    void DrawGoingCold(int count);

    int coldFrames = 0;
};

class clsMlgoSmoke : public GameOverEffect {
public:
    void Draw() const;
};

class clsMlgoStar {
public:
    void Init(int starIndex);
    void Draw();

private:
    int index = 0;
    float x = 0;
    float y = 0;
    int frames = 0;
};

// The stars that burst from the dial when the player continues.
class clsMlgoStarMgr {
public:
    void Init();
    void Draw();

private:
    std::array<clsMlgoStar, game_over_layout::kStars> stars;
    int frames = 0;
};

// The dial and its lights; after the game is over, the charms that are hung on either side of the fighter.
class clsMlgoEffect : public GameOverEffect {
public:
    void Init(GameOverScene& scene);
    void Draw(int frame);

private:
    void DrawCountdown(int frameInSecond) const;
    void DrawBurst();

    clsMlgoStarMgr stars;
};

// The digit on the dial.
class clsMlgoCount : public GameOverEffect {
public:
    void Draw(int frameInSecond) const;
};

// The fighter's crest.
class clsMlgoMonsyou : public GameOverEffect {
public:
    void Draw();

private:
    int angle = 0;
    int burstFrames = 0;
};

// The white flashes over the whole screen.
class clsMlgoMask : public GameOverEffect {
public:
    void Draw(int frame);
};
