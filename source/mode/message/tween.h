// CEngine slides a window in a straight line, in whole pixels, between its open and its home position.
#pragma once

struct ScreenPoint {
    int x = 0;
    int y = 0;

    bool operator==(const ScreenPoint&) const = default;
};

class CEngine {
public:
    CEngine() = default;
    CEngine(ScreenPoint openAt, ScreenPoint homeAt);
    virtual ~CEngine() = default;

    void SetPos(int x, int y);
    // A move to where the window is already going changes nothing. A move of n steps ends on the (n + 1)-th Step.
    void MoveTo(int x, int y, int steps);
    // True while moving.
    bool Step();

    // To the open position, to stay; and home, to vanish there.
    void SlideIn();
    void SlideOut();

    ScreenPoint GetPos() const { return current; }
    bool HasArrived() const { return stepCount > stepTotal; }

    bool visible = false;
    bool closeOnArrival = false;

protected:
    void HideAtHome();

private:
    int stepTotal = 0;
    int stepCount = 0;
    ScreenPoint current;
    ScreenPoint start;
    ScreenPoint target;
    ScreenPoint openPos;
    ScreenPoint homePos;
};
