// CWinPlace, the caption that belongs to the place of a scene. It keeps its state, but has no picture.
#pragma once

#include "base/math.h"
#include "mode/message/tween.h"

class CWinPlace : public CEngine {
public:
    CWinPlace() : CEngine(kOpenPos, kHomePos) {}

    void Reset() { *this = {}; }

    void Open() {
        SlideIn();
        shown = true;
    }
    void Close() {
        SlideOut();
        shown = false;
    }

    // True while it slides.
    virtual bool Update() {
        angle = WrapDeg(angle + 1);
        return Step();
    }
    virtual void Draw() {}

    bool shown = false;
    int captionId = 0;  // a background or a stage
    int angle = 0;

private:
    static constexpr ScreenPoint kOpenPos = {32, 32};
    static constexpr ScreenPoint kHomePos = {-240, 32};
};
