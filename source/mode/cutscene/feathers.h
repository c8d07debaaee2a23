// The feathers that a rising wind blows across the opening scene.
#pragma once

#include <vector>

// The wind follows a fixed program, from a breeze to one great gust.
class clsWind {
public:
    void Step();
    float GetValue() const { return value; }

private:
    int row = 0;
    int frame = 0;
    float value = 1;
    float startValue = 1;
};

class clsWing {
public:
    enum class Kind { Light, Dark };

    clsWing(int poolIndex, Kind featherKind) : index(poolIndex), kind(featherKind) {}

    void Spawn();
    void Update(float wind);
    void Draw() const;
    bool HasLeftScreen() const;

private:
    int index;
    Kind kind;
    float x = 0;
    float y = 0;
    float angle = 0;
    float speed = 0;
    float scale = 1;
};

class clsWingMgr {
public:
    // With the feathers of the main side's character.
    void Init();
    // Moves them as well. `frame` counts the scene's drawn frames.
    void Draw(int frame);

    int CountActive() const { return static_cast<int>(active.size()); }

private:
    std::vector<clsWing> free;  // the next to fly is the last
    std::vector<clsWing> active;
    clsWind wind;
};
