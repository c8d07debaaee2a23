// The desktop window, with the event loop that keeps it alive. The loop has the process's first thread to itself,
// so the window answers even while the game waits or loads.
#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <string>

#include "host/board/virtual_board.h"
#include "host/desktop/key_switches.h"
#include "host/desktop/sdl_pads.h"
#include "platform/window.h"

namespace host {

class SdlWindow : public platform::Window {
public:
    // The keyboard works the board's switches.
    SdlWindow(VirtualBoard& board, SdlPads& pads) : board(board), pads(pads) {}

    // Runs the program on another thread, and the event loop on this one until the program ends.
    int RunEventLoop(const std::function<int()>& program);

    bool Open(const char* windowClass, const char* title) override;
    std::unique_ptr<platform::GraphicsDevice> CreateDevice(const platform::BackBuffer& backBuffer) override;
    bool IsClosed() override { return closed; }

    // The window stays, and shows its last frame, until the program has ended.
    void RequestClose() override {}

private:
    class Device;

    struct alignas(8) Size {
        int width;
        int height;
    };

    bool Create();
    void OnEvent(const SDL_Event& event);
    void OnKey(const SDL_KeyboardEvent& key);
    void Close();
    // The size of the window's drawable area, which the picture is scaled to keep 4:3 within.
    void UpdateWindowRect();

    VirtualBoard& board;
    SdlPads& pads;
    KeySwitches keys;  // Worked by the event loop alone.
    std::string className;
    std::string caption;
    std::atomic<bool> openRequested = false;
    std::promise<bool> opened;
    SDL_Window* window = nullptr;
    std::atomic<Size> size{Size{}};
    std::atomic<bool> closed = false;
};

}  // namespace host
