// The quad renderer. The main thread queues a frame's quads, then hands them to the render thread and waits until
// they are on screen; so the two never touch the batch at the same time.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <vector>

#include "base/flag_set.h"
#include "gfx/texture_mgr.h"
#include "platform/graphics.h"

namespace platform {
class Event;
class Thread;
}  // namespace platform

// Pixel centres lie on whole coordinates, so a quad that is to cover whole pixels starts this much up and left.
inline constexpr float kHalfPixel = 0.5f;

using QuadVertex = platform::ScreenVertex;
using WorldVertex = platform::WorldVertex;
using BlendKind = platform::Blend;
using StencilKind = platform::Stencil;

enum class QuadFlag {
    NoAlphaTest = 0,      // The alpha test passes every pixel, so this changes no picture.
    VertexColorOnly = 1,  // Of the texture only the alpha is used.
    LinearFilter = 2,
    ClearStencil = 3,  // Ends the mask after this quad.
    ClampEdges = 4,    // For filtered tiles, whose far edge would otherwise bleed in as a seam.
    Skip = 31,
};
using QuadFlags = FlagSet<QuadFlag>;

enum QuadCorner { kTopLeft, kTopRight, kBottomLeft, kBottomRight, kQuadCorners };

// One queued quad, for its caller to fill in.
struct QuadSlot {
    std::array<QuadVertex, kQuadCorners> vertices{};
    const Texture* texture = nullptr;
    BlendKind blend = BlendKind::Alpha;
    StencilKind stencil = StencilKind::Off;
    QuadFlags flags;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct SpriteDesc {
    const Texture* texture = nullptr;
    int textureSize = 0;
    PixelRect destination;
    PixelRect source;
};

enum class SpriteFlip { Horizontal = 0, Vertical = 1 };

// A triangle strip in space, drawn between the quads.
class CObject3DInfo {
public:
    explicit CObject3DInfo(int vertexCount) : vertices(vertexCount) {}

    // False when there are more than the object holds.
    bool SetVertices(std::span<const WorldVertex> source);
    std::span<const WorldVertex> Vertices() const { return vertices; }

    const Texture* texture = nullptr;
    BlendKind blend = BlendKind::Alpha;
    QuadFlags flags;

private:
    std::vector<WorldVertex> vertices;
};

class CObject3DMgr {
public:
    // The object lives until ReleaseAll. Null when it would have no vertices.
    CObject3DInfo* Create(int vertexCount);
    void ReleaseAll();

private:
    std::list<CObject3DInfo> objects;
};

struct DisplayConfig {
    int width = kScreenWidth;
    int height = kScreenHeight;
    bool lowResolution = false;  // The back buffer has half the lines, and is still addressed as if it had all.
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

class DXL_3D {
public:
    static constexpr int kQuadCapacity = 4096;

    DXL_3D();
    virtual ~DXL_3D();

    // Makes the device in the open window and starts the render thread. Destroy stops it again.
    bool Create(const DisplayConfig& config, int quadCapacity = kQuadCapacity);
    void Destroy();

    // The next quad of the frame, zeroed; or null when the batch is full or being drawn.
    QuadSlot* AllocQuad();

    // Draws the object after the quads queued so far. It is refused as a quad is.
    bool PushObject(const CObject3DInfo* object);

    const Texture* GetLastTexture() const;

    void PutRect(int x, int y, int w, int h, uint32_t color);
    void PutRectGradH(int x, int y, int w, int h, uint32_t left, uint32_t right);
    void PutRectGradV(int x, int y, int w, int h, uint32_t top, uint32_t bottom);
    void PutRectFrame(int x, int y, int w, int h, int thickness, uint32_t color);
    void PutSprite(const SpriteDesc& sprite, uint32_t color, FlagSet<SpriteFlip> flip = {});

    bool IsOnScreen(float left, float right, float top, float bottom) const;
    int Width() const { return width; }
    int Height() const { return height; }

    // A left-handed view for the objects in space.
    void SetView(const Vector3& eye, const Vector3& target, const Vector3& up);

    // Clears the back buffer between two frames. Every frame starts from black, so this never shows.
    void Clear(uint16_t /*rgb565*/) {}

    static void ClearTexture(Texture* texture);

    // Copies a rectangle to the top left of a texture of the same format; DXT1 goes by whole blocks. False, with
    // nothing copied, when the rectangle does not fit both.
    static bool CopySurface(Texture* destination, const Texture* source, const PixelRect& sourceRect);

    // Hands the frame to the render thread, and returns once it has been presented.
    void Flip();

    // The quads of the frame so far, and the number of requests ever refused.
    std::span<const QuadSlot> QueuedQuads() const { return quads; }
    int RefusedCount() const { return refusedCount; }

    CTextureMgr textureMgr;
    CObject3DMgr objectMgr;

private:
    bool Reserve(const CObject3DInfo* entry);
    QuadSlot* PutColoredRect(const PixelRect& rect, const std::array<uint32_t, kQuadCorners>& colors);
    void PaceLowResolution();

    bool CreateDevice(const DisplayConfig& config);
    void RenderThread();
    void RenderFrame();
    void DrawQuad(const QuadSlot& quad);
    void DrawObject(const CObject3DInfo& object);
    static platform::DrawState SetQuadStates(const Texture* texture, QuadFlags flags, BlendKind blend,
                                             StencilKind stencil);

    int width = kScreenWidth;
    int height = kScreenHeight;
    bool lowResolution = false;
    platform::Matrix transform;

    size_t capacity = 0;
    int refusedCount = 0;
    std::vector<QuadSlot> quads;
    std::vector<const CObject3DInfo*> drawList;  // Null stands for the next quad.
    std::vector<QuadVertex> frameVertices;
    std::vector<platform::DrawCommand> frameCommands;

    std::unique_ptr<platform::GraphicsDevice> device;
    std::unique_ptr<platform::Event> drawEvent;
    std::unique_ptr<platform::Event> mainEvent;
    std::unique_ptr<platform::Thread> renderThread;
    std::atomic<bool> drawing = false;
    std::atomic<bool> running = false;

    uint64_t lastFlipMs = 0;
    size_t pacePhase = 0;
};
