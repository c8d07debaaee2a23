// The renderer's life cycle, its transform, and the render thread with the hand-off to it.
#include <cmath>
#include <numbers>

#include "gfx/renderer.h"
#include "platform/host.h"

namespace {

constexpr float kFieldOfView = std::numbers::pi_v<float> / 4;
constexpr float kNearPlane = 1;
constexpr float kFarPlane = 100;

// Without a paced device, three passes in 50 ms make 60 a second.
constexpr std::array<uint64_t, 3> kLowResolutionPeriodsMs = {16, 17, 17};

float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 Normalized(const Vector3& v) {
    const float length = std::sqrt(Dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

}  // namespace

DXL_3D::DXL_3D() {
    SetView({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
}

DXL_3D::~DXL_3D() {
    Destroy();
}

void DXL_3D::SetView(const Vector3& eye, const Vector3& target, const Vector3& up) {
    // Normalizing a zero vector divides by zero, so `target` must differ from `eye`, and `up` must
    // not be parallel to the line between them.
    const Vector3 forward = Normalized({target.x - eye.x, target.y - eye.y, target.z - eye.z});
    const Vector3 right = Normalized(Cross(up, forward));
    const Vector3 above = Cross(forward, right);
    const float focal = 1 / std::tan(kFieldOfView / 2);
    const float depthScale = kFarPlane / (kFarPlane - kNearPlane);

    // The view and the projection multiplied out: each column measures a point along one axis of the view.
    const auto setColumn = [&](int column, const Vector3& axis, float scale, float origin) {
        // Points are row vectors, so elements 12 to 15 hold the shift that brings the eye to the
        // origin.
        transform[column] = axis.x * scale;
        transform[4 + column] = axis.y * scale;
        transform[8 + column] = axis.z * scale;
        transform[12 + column] = -(Dot(axis, eye) + origin) * scale;
    };
    setColumn(0, right, focal, 0);
    setColumn(1, above, focal, 0);
    // At distance z, depth is (z - 1) * 100 / 99 and w is z, so after the divide the near plane
    // lies at 0 and the far plane at 100 / 100 = 1.
    setColumn(2, forward, depthScale, kNearPlane);
    setColumn(3, forward, 1, 0);
}

bool DXL_3D::CreateDevice(const DisplayConfig& config) {
    device = platform::GetHost().GetWindow().CreateDevice({config.width, config.height, !config.lowResolution});
    return device != nullptr;
}

bool DXL_3D::Create(const DisplayConfig& config, int quadCapacity) {
    Destroy();
    if (!CreateDevice(config)) return false;

    capacity = quadCapacity;
    quads.reserve(capacity);
    drawList.reserve(capacity);
    frameVertices.reserve(capacity * kQuadCorners);
    frameCommands.reserve(capacity);

    lowResolution = config.lowResolution;
    width = config.width;
    // Quads are laid out for twice the device's lines, and DrawQuad halves them again: y 300 goes
    // out as 150.
    height = lowResolution ? config.height * 2 : config.height;

    platform::Threads& threads = platform::GetHost().GetThreads();
    drawEvent = threads.MakeEvent();
    mainEvent = threads.MakeEvent();
    renderThread = threads.Start([this] { RenderThread(); }, platform::Priority::Highest);
    // The render thread sets `running` before it signals, so the result tells whether it could
    // attach to the device.
    mainEvent->Wait();
    return running;
}

void DXL_3D::Destroy() {
    if (renderThread) {
        // Cleared before the event is set, so that the woken thread sees it and leaves its loop.
        // The device goes after the thread, whose last act is to call Detach on it.
        running = false;
        drawEvent->Set();
        renderThread.reset();
    }
    device.reset();
    quads.clear();
    drawList.clear();
    capacity = 0;
}

void DXL_3D::Flip() {
    if (lastFlipMs == 0) lastFlipMs = platform::NowMs();
    // Has to come before the thread is woken; later, it could wipe out the signal of a quick
    // frame, and the wait would not end. Waiting out the whole frame also keeps the two threads
    // off the lists at the same time.
    mainEvent->Reset();
    drawEvent->Set();
    mainEvent->Wait();
    if (lowResolution) PaceLowResolution();
}

void DXL_3D::PaceLowResolution() {
    const uint64_t period = kLowResolutionPeriodsMs[pacePhase];
    const uint64_t elapsed = platform::NowMs() - lastFlipMs;
    // 5 ms into a period of 16, it sleeps 11. A late frame is not made up, since the next period
    // starts from the time read after the sleep.
    if (elapsed < period) platform::Sleep(static_cast<int>(period - elapsed));
    lastFlipMs = platform::NowMs();
    pacePhase = (pacePhase + 1) % kLowResolutionPeriodsMs.size();
}

void DXL_3D::RenderThread() {
    running = device->Attach();
    mainEvent->Set();
    while (running) {
        drawEvent->Wait();
        if (!running) break;
        drawing = true;
        RenderFrame();
        // Has to come before mainEvent is set; otherwise the main thread could already have asked
        // for the next frame, and this would swallow the request.
        drawEvent->Reset();
        drawing = false;
        mainEvent->Set();
    }
    device->Detach();
}

void DXL_3D::RenderFrame() {
    frameVertices.clear();
    frameCommands.clear();
    auto nextQuad = quads.begin();
    // A null entry stands for the next quad in order, so objects and quads mix in the order of the
    // list. It holds plain pointers, so an object must live until Flip returns.
    for (const CObject3DInfo* object : drawList) {
        object != nullptr ? DrawObject(*object) : DrawQuad(*nextQuad++);
    }
    quads.clear();
    drawList.clear();

    device->Draw({frameVertices, frameCommands, transform});
    device->Present();
}

platform::DrawState DXL_3D::SetQuadStates(const Texture* texture, QuadFlags flags, BlendKind blend,
                                          StencilKind stencil) {
    return {.texture = texture,
            .blend = blend,
            .stencil = stencil,
            .vertexColorOnly = flags.Test(QuadFlag::VertexColorOnly),
            .linearFilter = flags.Test(QuadFlag::LinearFilter),
            .clampEdges = flags.Test(QuadFlag::ClampEdges)};
}

void DXL_3D::DrawQuad(const QuadSlot& quad) {
    if (quad.flags.Test(QuadFlag::Skip)) return;

    // Neighbours of equal state go out as one draw call.
    const platform::DrawState state = SetQuadStates(quad.texture, quad.flags, quad.blend, quad.stencil);
    const platform::DrawCommand* last = frameCommands.empty() ? nullptr : &frameCommands.back();
    // A new command also starts after an object, whose quadCount is 0, and after a quad that
    // clears the stencil, because the clear has to come before the next quad. Three quads of equal
    // state in a row otherwise make one command with quadCount 3.
    if (last == nullptr || last->quadCount == 0 || last->clearStencilAfter || last->state != state) {
        frameCommands.push_back({.state = state, .firstQuad = static_cast<int>(frameVertices.size() / kQuadCorners)});
    }
    ++frameCommands.back().quadCount;
    frameCommands.back().clearStencilAfter = quad.flags.Test(QuadFlag::ClearStencil);

    for (QuadVertex vertex : quad.vertices) {
        if (lowResolution) vertex.y /= 2;
        frameVertices.push_back(vertex);
    }
}

void DXL_3D::DrawObject(const CObject3DInfo& object) {
    // quadCount stays 0, which keeps a following quad from joining this command.
    frameCommands.push_back({.state = SetQuadStates(object.texture, object.flags, object.blend, StencilKind::Off),
                             .strip = object.Vertices()});
}
