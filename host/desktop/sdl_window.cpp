/*
 * Runs the program on a thread of its own, while the calling thread keeps the window and SDL's
 * events. Open, called from the program, raises a flag and waits; the event loop sees it, runs
 * Create and answers through a promise. From then on the loop passes key changes to the board and
 * other events to the pads, and the device draws at the size that the loop last measured.
 */
#include "host/desktop/sdl_window.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "base/game_limits.h"
#include "host/gl/gl_renderer.h"

namespace host {
namespace {

using namespace std::chrono;
using FramePeriod = duration<int64_t, std::ratio<1, kFramesPerSecond>>;

constexpr auto kEventPeriod = milliseconds(2);

// After a longer stall the game goes on from now, rather than racing to catch up.
constexpr auto kMaxLag = FramePeriod(4);

bool Complain(const char* problem, const char* reason) {
    std::fprintf(stderr, "qv1: %s: %s\n", problem, reason);
    return false;
}

// SDL falls back on a driver that shows nothing, which only someone who asks for it wants.
bool HasRealDisplay() {
    // SDL has a driver to name only after its video part has started, so this must follow a
    // successful SDL_Init.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") != nullptr || (driver != "offscreen" && driver != "dummy");
}

// The largest whole multiple of the game's screen that leaves some of the desktop free.
int StartingScale() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return 1;
    constexpr int kTitleBarRoom = 40;
    // Whole divisions round down, so a desktop smaller than the game's screen gives 0, which is
    // raised to 1.
    return std::max(std::min(desktop.w / kScreenWidth, (desktop.h - kTitleBarRoom) / kScreenHeight), 1);
}

}  // namespace

// The renderer exists only between Attach and Detach, and drawing or presenting needs it.
class SdlWindow::Device : public platform::GraphicsDevice {
public:
    Device(SdlWindow& owner, const platform::BackBuffer& backBuffer) : owner(owner), backBuffer(backBuffer) {}

    bool Attach() override {
        std::string error;
        renderer = GlRenderer::Create(owner.window, backBuffer.width, backBuffer.height, error);
        if (!renderer) return Complain("OpenGL 3.3 is needed", error.c_str());
        // An empty frame goes up at once, so the window need not wait for the game's first.
        Draw({});
        Show();
        return true;
    }

    void Detach() override { renderer.reset(); }
    void Draw(const platform::Frame& frame) override { renderer->Draw(frame); }

    void Present() override {
        Show();
        if (backBuffer.paced) WaitForNextFrame();
    }

private:
    void Show() {
        const Size shown = owner.size;
        renderer->ShowInWindow(shown.width, shown.height);
    }

    // Frames are counted from one starting time, so that errors of the sleep never add up.
    void WaitForNextFrame() {
        const auto due = start + FramePeriod(++framesSinceStart);
        // When up to four periods late, the due time has passed and the sleep returns at once, so
        // frames follow each other unpaced until they catch up. Beyond that the count restarts,
        // and the next frame is due one period from now.
        if (steady_clock::now() <= due + kMaxLag) return std::this_thread::sleep_until(due);
        start = steady_clock::now();
        framesSinceStart = 0;
    }

    SdlWindow& owner;
    platform::BackBuffer backBuffer;
    std::unique_ptr<GlRenderer> renderer;
    steady_clock::time_point start = steady_clock::now();
    int64_t framesSinceStart = 0;
};

int SdlWindow::RunEventLoop(const std::function<int()>& program) {
    // The policy must be given: by default the call may be deferred, and then wait_for would never
    // report it ready.
    std::future<int> exitCode = std::async(std::launch::async, program);
    while (exitCode.wait_for(kEventPeriod) != std::future_status::ready) {
        // The exchange takes the request down as it reads it, so Create runs once for it and the
        // promise is answered once.
        if (openRequested.exchange(false)) opened.set_value(Create());
        // Without a window there are no events to ask for, as SDL may not have started.
        for (SDL_Event event; window != nullptr && SDL_PollEvent(&event) != 0;)
            OnEvent(event);
    }
    // The program has returned by now, so its drawing is over before the window goes.
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_Quit();
    // Also throws here whatever exception ended the program.
    return exitCode.get();
}

bool SdlWindow::Open(const char* windowClass, const char* title) {
    // Both texts are stored before the flag goes up, because Create reads them on the other thread
    // as soon as it is seen.
    className = windowClass;
    caption = title;
    // A promise gives out its future once, so a second Open on the same window would throw.
    std::future<bool> result = opened.get_future();
    openRequested = true;
    return result.get();
}

bool SdlWindow::Create() {
    // SDL reads this while it starts, so it comes before SDL_Init. A value already in the
    // environment is kept.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", className.c_str(), /*overwrite=*/0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Complain("there is no display", SDL_GetError());
    if (!HasRealDisplay()) return Complain("there is no display", "neither X11 nor Wayland answers");

    RequestGlAttributes();
    const int scale = StartingScale();
    window =
        SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                         kScreenHeight * scale, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) return Complain("an OpenGL window cannot be opened", SDL_GetError());
    UpdateWindowRect();
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StopTextInput();
    // Pads are optional: when the joystick part does not start, the window still counts as open.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) pads.OpenAttached();
    return true;
}

std::unique_ptr<platform::GraphicsDevice> SdlWindow::CreateDevice(const platform::BackBuffer& backBuffer) {
    return std::make_unique<Device>(*this, backBuffer);
}

void SdlWindow::OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Close();
        case SDL_WINDOWEVENT: return UpdateWindowRect();
        case SDL_KEYDOWN:
        case SDL_KEYUP: return OnKey(event.key);
        default: return pads.OnEvent(event);
    }
}

void SdlWindow::OnKey(const SDL_KeyboardEvent& key) {
    // Repeats are dropped, or holding Alt and Return would flip the window in and out of full
    // screen.
    if (key.repeat != 0) return;
    const bool down = key.state == SDL_PRESSED;
    if (down && key.keysym.scancode == SDL_SCANCODE_ESCAPE) Close();
    if (down && key.keysym.scancode == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT) != 0) {
        const bool filling = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
        SDL_SetWindowFullscreen(window, filling ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    // The board is told differences, not keys. With up held, pressing down takes the closed
    // switches from up to none, so up is released and down is never reported; letting go of down
    // closes up again.
    const BoardInputWord before = keys.Closed();
    if (!keys.Move(key.keysym.scancode, down)) return;
    const BoardInputWord after = keys.Closed();
    board.SetSwitches(after & ~before, true);
    board.SetSwitches(before & ~after, false);
}

void SdlWindow::Close() {
    // The window is only hidden here. RunEventLoop destroys it after the program has returned,
    // since the device may still be drawing to it.
    closed = true;
    SDL_HideWindow(window);
}

void SdlWindow::UpdateWindowRect() {
    Size measured{};
    // Asks for pixels, which outnumber the window's own units on a high-density display.
    SDL_GL_GetDrawableSize(window, &measured.width, &measured.height);
    size = measured;
}

}  // namespace host
