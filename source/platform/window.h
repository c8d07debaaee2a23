// The game's one window.
#pragma once

#include <memory>

#include "platform/graphics.h"

namespace platform {

struct BackBuffer {
    int width = 0;
    int height = 0;
    bool paced = true;
};

class Window {
public:
    virtual ~Window() = default;

    // False, with a logged reason, when there is no display.
    virtual bool Open(const char* windowClass, const char* title) = 0;

    // Null, with a logged reason, when the window cannot be drawn into.
    virtual std::unique_ptr<GraphicsDevice> CreateDevice(const BackBuffer& backBuffer) = 0;

    // Whether the user has closed the window.
    virtual bool IsClosed() = 0;

    // The program's own wish to end. Unlike the user's, it leaves the machine free to restart.
    virtual void RequestClose() = 0;
};

}  // namespace platform
