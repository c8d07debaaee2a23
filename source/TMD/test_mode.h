// The operator's test menu.
#pragma once

namespace tmd {

class TestMode {
public:
    static TestMode& GetInstance();

    void Start();
    void Update();
    void Draw();

    // The operator has left the menu, and the settings are in the chip.
    bool CanQuit();
};

}  // namespace tmd
