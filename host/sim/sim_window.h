// A window that nobody sees. It keeps the last frame's drawing, and turns it into pixels only when asked.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/sim/scheduler.h"
#include "host/sim/screenshot.h"
#include "platform/window.h"

namespace host {

class SimWindow : public platform::Window {
public:
    explicit SimWindow(Scheduler& scheduler);
    ~SimWindow() override;

    bool Open(const char* /*windowClass*/, const char* /*title*/) override { return true; }
    std::unique_ptr<platform::GraphicsDevice> CreateDevice(const platform::BackBuffer& wanted) override;
    bool IsClosed() override { return closed; }
    void RequestClose() override {}

    // These use the last frame's textures as they are now. They throw when there is no OpenGL.
    void RenderLastFrame();
    Screenshot Capture();
    size_t ResidentTextureCount() const;

    platform::Frame LastFrame() const { return {vertices, commands, transform}; }

    // Runs on the render thread as each frame is presented.
    std::function<void()> onPresent;

    // As if by the user.
    bool closed = false;

private:
    class Device;
    struct Offscreen;

    void Keep(const platform::Frame& frame);
    void Present();

    Scheduler& scheduler;
    platform::BackBuffer backBuffer;
    std::vector<platform::ScreenVertex> vertices;
    std::vector<platform::DrawCommand> commands;
    platform::Matrix transform{};
    std::unique_ptr<Offscreen> offscreen;
};

}  // namespace host
