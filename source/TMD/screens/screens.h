// The screens of the test menu.
#pragma once

#include <memory>

#include "TMD/screen.h"

namespace tmd {

// Declares one factory for each screen of the test menu. The caller owns the new object and sees
// it only as a Screen; the test mode keeps these functions in a table and registers what they
// make.
std::unique_ptr<Screen> MakeTopScreen();
std::unique_ptr<Screen> MakeCoinScreen();
std::unique_ptr<Screen> MakeDisplayScreen();
std::unique_ptr<Screen> MakeTimeScreen();
std::unique_ptr<Screen> MakeBookScreen();
std::unique_ptr<Screen> MakeGameScreen();
std::unique_ptr<Screen> MakeColorScreen();
std::unique_ptr<Screen> MakeCrossScreen();
std::unique_ptr<Screen> MakeConfigScreen();
std::unique_ptr<Screen> MakeInputScreen();
std::unique_ptr<Screen> MakeSoundScreen();
std::unique_ptr<Screen> MakeUsbPadScreen();
std::unique_ptr<Screen> MakeRecordScreen();

}  // namespace tmd
