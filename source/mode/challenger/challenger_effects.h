// The one long animation that greets a challenger. Its first two seconds play over whatever was on screen, and the
// challenger's mode plays the rest, so its pictures are resident.
#pragma once

#include <array>
#include <memory>

// An effect that turns on at a fixed frame of the animation, and keeps its own count from then on.
class clsClgObject {
public:
    explicit clsClgObject(int startFrame) : startFrame(startFrame) {}
    virtual ~clsClgObject() = default;

    virtual void Init() { counter = 0; }
    // `chara` is the defender's, or Chara::kNone.
    void Draw(int frame, int chara);

protected:
    struct Moment {
        int frame;  // of the animation
        int count;  // of this effect's draws
        int chara;
    };
    virtual void DrawAt(const Moment& moment) = 0;

private:
    int startFrame;
    int counter = 0;
};

// Everything behind the portrait.
class clsClgBgMgr {
public:
    // A fresh set of effects.
    void Create();
    void Release() { objects = {}; }
    void Draw(int frame, int chara);

private:
    static constexpr int kObjects = 11;

    void SetObject(std::unique_ptr<clsClgObject> object, int index);

    std::array<std::unique_ptr<clsClgObject>, kObjects> objects;
};

// The defender's portrait: the plate that the mode has selected.
class clsClgChara : public clsClgObject {
public:
    clsClgChara();

private:
    void DrawAt(const Moment& moment) override;
};

class clsClgMgr {
public:
    // The frames that play over the interrupted screen.
    static constexpr int kOverlayFrames = 120;

    void Init();
    void Draw(int frame);

private:
    clsClgBgMgr background;
    clsClgChara portrait;
};

// The character of the player who is challenged, or Chara::kNone while none is chosen.
int FindDefenderChara();
