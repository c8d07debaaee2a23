/*
 * Stands in for the game's window: drawing copies the frame's quads and commands, and a paced
 * present moves virtual time to the next frame. Nothing reaches OpenGL until RenderLastFrame or
 * Capture, which create the hidden context when there is none and keep it until CreateDevice drops
 * it. A run that takes no pictures therefore needs no OpenGL.
 */
#include "host/sim/sim_window.h"

#include <SDL.h>

#include <stdexcept>

#include "base/game_limits.h"
#include "gfx/renderer.h"
#include "host/gl/gl_renderer.h"

namespace host {
namespace {

constexpr uint64_t kSecondUs = 1'000'000;

}  // namespace

class SimWindow::Device : public platform::GraphicsDevice {
public:
    explicit Device(SimWindow& window) : window(window) {}

    bool Attach() override { return true; }
    void Detach() override {}
    void Draw(const platform::Frame& frame) override { window.Keep(frame); }
    void Present() override { window.Present(); }

private:
    SimWindow& window;
};

struct SimWindow::Offscreen {
    explicit Offscreen(const platform::BackBuffer& backBuffer) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_VideoInit("offscreen") == 0) {
            RequestGlAttributes();
            window = SDL_CreateWindow("", 0, 0, backBuffer.width, backBuffer.height, SDL_WINDOW_OPENGL);
        }
        // Read before Create, so that a failed video start or window leaves SDL's own reason in
        // the exception.
        std::string error = SDL_GetError();
        if (window != nullptr) renderer = GlRenderer::Create(window, backBuffer.width, backBuffer.height, error);
        if (!renderer) throw std::runtime_error("no OpenGL 3.3: " + error);
    }

    ~Offscreen() {
        // The renderer was made on this window, so it must go first.
        renderer.reset();
        SDL_DestroyWindow(window);
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<GlRenderer> renderer;
};

SimWindow::SimWindow(Scheduler& scheduler) : scheduler(scheduler) {}

SimWindow::~SimWindow() = default;

std::unique_ptr<platform::GraphicsDevice> SimWindow::CreateDevice(const platform::BackBuffer& wanted) {
    backBuffer = wanted;
    // The old context has the old size; the next render makes one for the new back buffer.
    offscreen.reset();
    vertices.reserve(DXL_3D::kQuadCapacity * kQuadCorners);
    commands.reserve(DXL_3D::kQuadCapacity);
    return std::make_unique<Device>(*this);
}

void SimWindow::Keep(const platform::Frame& frame) {
    vertices.assign(frame.quadVertices.begin(), frame.quadVertices.end());
    commands.assign(frame.commands.begin(), frame.commands.end());
    transform = frame.transform;
}

void SimWindow::Present() {
    if (onPresent) onPresent();
    if (!backBuffer.paced) return;
    // The wake time is rounded up so that the next call counts the new frame. At 60 frames per
    // second, time 16667 gives frame 2 and a wake at 33334; rounded down, time 16666 would yield
    // frame 1 again and the clock would stand still.
    const uint64_t nextFrame = scheduler.NowUs() * kFramesPerSecond / kSecondUs + 1;
    scheduler.SleepUntil((nextFrame * kSecondUs + kFramesPerSecond - 1) / kFramesPerSecond);
}

void SimWindow::RenderLastFrame() {
    if (!offscreen) offscreen = std::make_unique<Offscreen>(backBuffer);
    offscreen->renderer->Draw(LastFrame());
    offscreen->renderer->Finish();
}

size_t SimWindow::ResidentTextureCount() const {
    return offscreen ? offscreen->renderer->ResidentTextureCount() : 0;
}

Screenshot SimWindow::Capture() {
    RenderLastFrame();
    return {backBuffer.width, backBuffer.height, offscreen->renderer->ReadPixels()};
}

}  // namespace host
