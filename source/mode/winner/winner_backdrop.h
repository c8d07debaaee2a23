// What moves behind the winner: belts of script that rush in and slow to a drift, and a seal turning overhead.
#pragma once

#include <array>

#include "mode/winner/winner_layout.h"

class clsMahouBelt {
public:
    void Init(int beltIndex);
    // Moves the belt and draws it.
    void Update(int screenFrame);

private:
    float CurrentSpeed() const;

    int index = 0;
    int angle = 0;
    float offsetX = 0;
    float offsetY = 0;
    bool started = false;
    int frames = 0;  // since it first showed
};

class clsMahouBeltMgr {
public:
    void Init();
    // Moves the belts and draws them.
    void Update();

private:
    std::array<clsMahouBelt, winner_layout::kBelts> belts;
    int frames = 0;
};

class clsMahouCircle {
public:
    void Init() { *this = {}; }
    void Draw();

private:
    int frames = 0;
    float angle = 0;
};
