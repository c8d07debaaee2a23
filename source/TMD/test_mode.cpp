/*
 * Drives the operator's test menu. Start loads the settings and opens the top screen; Update then
 * takes the input and runs the menu and the current screen, whose drawing Draw combines with the
 * menu, clock and title. Menu reports come back through free functions to the screen on show.
 * SaveSettings ends the active state, after which Update only counts frames until CanQuit agrees.
 */
#include "TMD/test_mode.h"

#include "NVM/nv_mem.h"
#include "TMD/console.h"
#include "TMD/dates.h"
#include "TMD/screens/screens.h"
#include "TMD/test_input.h"
#include "base/math.h"
#include "gfx/banks.h"
#include "gfx/draw2d.h"

namespace tmd {
namespace {

// Thirty seconds' worth of frames, the longest that CanQuit waits for the save.
constexpr int kMaxSavingFrames = 30 * kFramesPerSecond;
constexpr Cell kTitleCell = {1, 1};
constexpr Cell kClockCell = {39, 1};

// A row's position is the screen's id, both for registering and for the title, so the table must
// keep the order of ScreenId.
struct ScreenRow {
    const char* title;
    std::unique_ptr<Screen> (*make)();
};

// By ScreenId.
constexpr ScreenRow kScreens[] = {
    {"TOP", MakeTopScreen},
    {"COIN-CREDIT SETTINGS", MakeCoinScreen},
    {"DISPLAY SETTINGS", MakeDisplayScreen},
    {"TIME ADJUSTMENT", MakeTimeScreen},
    {"BOOKKEEPING", MakeBookScreen},
    {"GAME SETTINGS", MakeGameScreen},
    {"COLOR BARS", MakeColorScreen},
    {"CROSS HATCH", MakeCrossScreen},
    {"CONFIGURATION", MakeConfigScreen},
    {"INPUT TEST", MakeInputScreen},
    {"SOUND SETTINGS", MakeSoundScreen},
    {"ASSIGN USB PAD", MakeUsbPadScreen},
    {"GAME RECORDS", MakeRecordScreen},
};

void DrawClock() {
    const platform::DateTime now = GetSystemClock();
    PrintAt(kClockCell, kGreen, "%04d-%02d-%02d(%3s) %02d:%02d:%02d", now.year, now.month, now.day, WeekdayName(now),
            now.hour, now.minute, now.second);
}

// Calls itself for the parent before printing its own title, so the path reads from TOP downwards.
// The chain of parents must end at Top, or the recursion would not.
void PrintTitlePath(ScreenId screen) {
    if (screen != ScreenId::Top) {
        PrintTitlePath(ParentOf(screen));
        ConsoleColor(kBlue);
        ConsolePrint(" - ");
    }
    ConsoleColor(kCyan);
    ConsolePrint("%s", kScreens[ToIndex(screen)].title);
}

}  // namespace

TestMode::TestMode() : menu({.select = OnMenuSelect, .change = OnMenuChange, .exit = OnMenuExit}) {
    RegisterStates();
}

void TestMode::RegisterStates() {
    for (int id = 0; id < std::ssize(kScreens); ++id)
        machine.Register(id, kScreens[id].make());
}

void TestMode::Start() {
    ResetBankSlots("Test");
    // Emptied first, so that nothing of an earlier session's copy goes into the read.
    settings = {};
    GetNVMem().ReadSettings(settings);
    ChangeState(ScreenId::Top);
    active = true;
}

void TestMode::Update() {
    if (!active) {
        // Counts the wait after SaveSettings, which set it to zero; without it the time limit in
        // CanQuit would never be reached.
        ++savingFrames;
        return;
    }
    // The sample comes first, as the getters answer from it for the rest of the frame. The menu
    // runs before the screen, so a screen's Update sees the choices already reported.
    UpdateTestInput();
    menu.Update();
    UpdateArrow();
    machine.Update();
}

void TestMode::Draw() {
    if (!active) return;
    FillScreen(kBlack);
    if (machine.Current() != nullptr) machine.Current()->Draw(*this);
    menu.Draw();
    DrawArrow();
    DrawClock();
    ConsoleLocate(kTitleCell);
    PrintTitlePath(screenId);
}

bool TestMode::CanQuit() const {
    return !active && (GetNVMem().IsSaved() || savingFrames >= kMaxSavingFrames);
}

void TestMode::SaveSettings() {
    // Set whether or not the write succeeds: a failure is traced, and the operator still gets out.
    active = false;
    savingFrames = 0;
    if (!GetNVMem().WriteSettings(settings)) CmnTrace("BACKUP:The settings could not be saved.");
}

void TestMode::ChangeState(ScreenId screen) {
    // The id follows only a change that succeeded, so the title path keeps naming the screen that
    // is on show.
    if (machine.Change(ToIndex(screen))) screenId = screen;
}

void TestMode::SendMenuEvent(const MenuEvent& event) {
    if (machine.Current() != nullptr) machine.Current()->OnMenu(*this, event);
}

// The menu takes plain functions without an object, so these reach the test mode through its
// singleton.
void OnMenuSelect(int item) {
    TestMode::GetInstance().SendMenuEvent({MenuEvent::kChosen, item});
}

void OnMenuChange(int item) {
    TestMode::GetInstance().SendMenuEvent({MenuEvent::kChanged, item});
}

void OnMenuExit(int item) {
    TestMode::GetInstance().SendMenuEvent({MenuEvent::kExit, item});
}

}  // namespace tmd
