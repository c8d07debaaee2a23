/*
 * Runs the program from taking the instance lock to the exit code. WinMain brings up the I/O board
 * and the display, then the game, repeats the main loop until the game ends or the window closes,
 * and takes everything down again. Board status comes first because it decides the picture's
 * resolution. The I/O thread outlives the game system, so that backup data can still be written
 * during shutdown.
 */
#include "app/application.h"

#include "NVM/backup_map.h"
#include "NVM/nv_mem.h"
#include "act/act_bank.h"
#include "act/tcb_pool.h"
#include "app/authored_tables.h"
#include "app/backup_check.h"
#include "base/file_loader.h"
#include "base/trace.h"
#include "battle/battle.h"
#include "battle/battle_loader.h"
#include "battle/camera/camera.h"
#include "battle/loading/loading_screen.h"
#include "battle/stage/bg_disp.h"
#include "effect/particles.h"
#include "gfx/banks.h"
#include "gfx/font.h"
#include "gfx/game_graphics.h"
#include "gfx/layout.h"
#include "gfx/movie.h"
#include "io/bios.h"
#include "io/fram.h"
#include "io/pads.h"
#include "platform/host.h"
#include "snd/sound_mgr.h"
#include "status/game_status.h"

namespace {

constexpr const char* kProgramName = "QV1";
constexpr const char* kWindowClass = "QV1 CLASS";

constexpr int kFramTimeoutMs = 2000;
constexpr int kBoardSettleMs = 5000;
constexpr int kRebootDelayMs = 5000;
// Limits how long a closed window can go unnoticed during a wait.
constexpr int kWaitSliceMs = 50;

bool IsWindowClosed() {
    return platform::GetHost().GetWindow().IsClosed();
}

void WaitUnlessClosed(int milliseconds) {
    const uint64_t end = platform::NowMs() + milliseconds;
    // The last slice is slept in full, so a wait can run over by about 50 ms.
    while (platform::NowMs() < end && !IsWindowClosed())
        platform::Sleep(kWaitSliceMs);
}

void UpdateIo() {
    GetBios().Update();
}

void Announce(const char* step) {
    ConsolePrintf("%s", step);
    UpdateIo();
}

void OpenBoard() {
    GetBios().Open();
    // Nobody polls the link yet, so this only sets the mirror up, and times out.
    GetFram().Open(backup::kImageSize, kFramTimeoutMs);
    // The board's own waits are short; a status that came after them, as one held by a USB serial adapter does, is
    // taken now, before the picture is chosen by it.
    UpdateIo();
    if (GetBios().GetStatus() == kNoBoardStatus) CmnTrace("The I/O board does not answer.");
    SetStrictFileCheck((GetBios().GetStatus() & kStatusStrictFiles) != 0);
}

bool InitDisplay() {
    DisplayConfig config;
    config.lowResolution = (GetBios().GetStatus() & kStatusLowResolution) != 0;
    // Has to be settled before Create, which takes the finished configuration.
    if (config.lowResolution) config.height /= 2;
    if (!platform::GetHost().GetWindow().Open(kWindowClass, kProgramName) || !GetGraphics().Create(config))
        return false;
    InitPads();
    return true;
}

// Reads the settings from CGameStatus, so it comes after the backup check and the session reset in
// StartGame.
void PassCoinSettingsToBoard() {
    CQbBios& bios = GetBios();
    for (int player = 0; player < kPlayerCount; ++player)
        bios.SetCoinSetting(player, CGameStatus::GetCoinSetting(player));
    bios.SetFreePlay(CGameStatus::IsFreePlay());
    bios.SetCoinMode(CGameStatus::IsChuteSeparate() ? CoinMode::Separate : CoinMode::Shared);
}

void InitGameSystem() {
    DeriveAuthoredTables();
    CActMgr::Create();
    CActMgr::Setup();
    // ResetTcbPools divides this block between the pools and cannot work without it.
    AllocTcbBlock();
    ResetTcbPools();
    InitParticles();
    ResetStageAndCamera();
    AllocAiTables();
    BuildVersusLayouts();
    InitBattle(/*demo=*/false);
    BackupPrimitiveTable();
}

// Must only run after InitGameSystem, which is why WinMain guards both with the same condition.
void TermGameSystem() {
    ResetBattleLoader();
    ReleaseBattle();
    FreeTcbBlock();
    FreeParticles();
    CActMgr::Release();
    FreePrimitiveBackup();
}

}  // namespace

int Application::WinMain() {
    platform::Host& host = platform::GetHost();
    if (!host.TakeInstanceLock(kProgramName)) return kExitAlreadyRunning;
    const bool started = StartBaseSystem();
    // A window closed during the start-up skips the game but still counts as a successful start,
    // so the exit code is kExitOk.
    const bool playing = started && !IsWindowClosed();
    if (playing) {
        StartGame();
        RunMainLoop();
    }
    // Input ends before the game system goes, while the I/O thread itself runs on until Shutdown.
    GetBios().StopInput();
    ioThread.StopBooking();
    if (playing) TermGameSystem();
    Shutdown();
    if (!started) return kExitFailed;

    // The operator's leaving the test menu restarts the cabinet. Closing the window just ends the program.
    WaitUnlessClosed(kRebootDelayMs);
    if (!IsWindowClosed()) host.Reboot();
    return kExitOk;
}

bool Application::StartBaseSystem() {
    OpenBoard();
    // The I/O thread has not been started at this point; WinMain goes on to Shutdown and answers
    // kExitFailed.
    if (!InitDisplay()) return false;
    InitDebugFont();
    SetDebugTextSmall(true);

    Announce("Base system initialization.");
    GetBgDisp().Init(GetGraphics());
    GetGraphics().Init();
    ioThread.Start();
    WaitUnlessClosed(kBoardSettleMs);
    return true;
}

void Application::StartGame() {
    Announce("I/O connections.");
    // Comes before the settings are read, as damaged areas are reset here.
    CheckAndRepairBackup();
    CGameStatus::ResetSession();
    PassCoinSettingsToBoard();

    Announce("Sound system initialization.");
    SoundMgr::Init();

    Announce("Graphics system initialization.");
    SetSpecialTextureSink([](int index, Texture* texture) { GetBgDisp().SetExtraTexture(index, texture); });
    ResetAllBanks();
    LoadFont();

    Announce("Game system initialization.");
    InitGameSystem();
    gameMain.Start();

    // What was pressed during the start-up is not meant for the first frame.
    ioThread.LatchInput();
}

// Input is latched ahead of Run, so the game's step works on the state taken for this pass. The
// pass in which the game ends is still drawn and shown before the loop stops.
void Application::RunMainLoop() {
    for (bool ended = false; !ended && !IsWindowClosed();) {
        ioThread.LatchInput();
        // Called on every pass, so changed backup data goes out during play and little is left for
        // the shutdown.
        GetNVMem().Flush();
        ended = gameMain.Run() != ModeResult::Running;
        SoundMgr::Update();
        gameMain.CheckInput();
        gameMain.Render();
        GetGraphics().Flip();
    }
}

// Also serves a start that failed, so it runs whether or not StartGame did.
void Application::Shutdown() {
    SoundMgr::Shutdown();
    MovieClose();
    ReleaseDebugFont();
    GetGraphics().Destroy();

    // Waits for pending writes, so it needs the I/O thread still serving the link. Stopping the
    // thread first would leave the drain to run into its time limit.
    DrainBackupWrites();
    ioThread.Stop();
    // Closed only after the thread that uses it has stopped.
    GetBios().Close();
    platform::GetHost().ReleaseInstanceLock();
}
