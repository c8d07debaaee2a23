// The frame of the operator's test menu. It runs one screen at a time over a working copy of the settings, and
// saves that copy when the operator leaves.
#pragma once

#include "CMN/Utl/singleton.h"
#include "TMD/screen.h"

namespace tmd {

class TestMode : public cmn::utl::Singleton<TestMode>, private cmn::utl::NonCopyable, public IContext {
public:
    TestMode();

    void Start();
    void Update();
    void Draw();

    // The operator has left, and the chip has the settings or has had time enough for them.
    bool CanQuit() const;

    void SaveSettings() override;
    void ChangeState(ScreenId screen) override;
    void SetupMenu(std::span<MenuItem> items, int cursor) override { menu.Setup(items, cursor); }
    void ClearMenu() override { menu.Clear(); }
    OperatorSettings& GetSettings() override { return settings; }
    void SetFreeInputMode(bool on) override { menu.SetFreeInputMode(on); }
    void SetPadAssignMode(bool on) override { menu.SetPadAssignMode(on); }

    // Hands the menu's report to the screen on show.
    void SendMenuEvent(const MenuEvent& event);

private:
    void RegisterStates();

    cmn::utl::StateMachine<IContext> machine{*this};
    OperatorSettings settings;
    Menu menu;
    ScreenId screenId = ScreenId::Top;
    bool active = false;
    int savingFrames = 0;
};

// The menu's callbacks, which pass its reports on to the test mode.
void OnMenuSelect(int item);
void OnMenuChange(int item);
void OnMenuExit(int item);

}  // namespace tmd
