// The cabinet's program: it brings everything up in order, runs one pass of the main loop for each frame, and takes
// everything down again.
#pragma once

#include <memory>

#include "app/io_thread.h"
#include "mode/game_main.h"

class Application {
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailed = 1;
    static constexpr int kExitAlreadyRunning = -1;

    // The entry function; a host must be installed. Answers the process's exit code.
    int WinMain();

    CMLGameMain& GetGameMain() { return gameMain; }

private:
    bool StartBaseSystem();
    void StartGame();
    void RunMainLoop();
    void Shutdown();

    CMLGameMain gameMain;
    IoThread ioThread{gameMain};
};
