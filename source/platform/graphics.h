// The graphics device. It takes a whole frame at a time, and only the render thread calls it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/texture.h"

// The cabinet's screen, in pixels.
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

namespace platform {

// A corner on the screen. Pixel centres lie on whole coordinates.
struct ScreenVertex {
    float x = 0;
    float y = 0;
    float z = 0;
    float rhw = 0;
    uint32_t color = 0;  // ARGB
    float u = 0;
    float v = 0;
};

// A corner in space, seen through the frame's transform.
struct WorldVertex {
    float x = 0;
    float y = 0;
    float z = 0;
    uint32_t color = 0;  // ARGB
    float u = 0;
    float v = 0;
};

// Row-major, and applied to row vectors. Visible depth runs from 0 to w.
using Matrix = std::array<float, 16>;

enum class Blend : uint8_t { Alpha = 0, Additive = 1, Multiply = 2 };
enum class Stencil : uint8_t { Off = 0, WriteMask = 1, InsideMask = 2, OutsideMask = 3 };

struct DrawState {
    const Texture* texture = nullptr;  // None: the vertex colour alone.
    Blend blend = Blend::Alpha;
    Stencil stencil = Stencil::Off;
    bool vertexColorOnly = false;  // Only the texture's alpha counts.
    bool linearFilter = false;
    bool clampEdges = false;  // Otherwise the texture repeats.

    bool operator==(const DrawState&) const = default;
};

// Either `quadCount` quads of the frame, or a triangle strip in space.
struct DrawCommand {
    DrawState state;
    int firstQuad = 0;
    int quadCount = 0;
    std::span<const WorldVertex> strip{};
    bool clearStencilAfter = false;
};

struct Frame {
    std::span<const ScreenVertex> quadVertices;  // Top left, top right, bottom left, bottom right of each quad.
    std::span<const DrawCommand> commands;
    Matrix transform{};
};

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    // Bind the device to the calling thread, and free it again. False, with a logged reason, when it cannot draw.
    virtual bool Attach() = 0;
    virtual void Detach() = 0;

    // Draws the frame over black. Counter-clockwise triangles are dropped; the stencil mask lasts across frames.
    virtual void Draw(const Frame& frame) = 0;

    // Shows what was drawn. A paced device returns at the next sixtieth of a second.
    virtual void Present() = 0;
};

}  // namespace platform
