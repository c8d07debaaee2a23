#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ranges>
#include <unordered_map>
#include <vector>

#include "act/tcb_pool.h"
#include "base/game_limits.h"
#include "battle/objects/battle_objects.h"
#include "bench/cabinet.h"
#include "fighter/fighter.h"
#include "gfx/renderer.h"
#include "tests/app/allocation_count.h"

namespace {

constexpr int kFrames = 20'000;
constexpr int kRenderedFrames = 3'000;

template <typename Work>
double SecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every free record becomes a visible copy of a fighter.
void FillPools() {
    const auto show = [](CTcb* object, const CTcb& body) {
        if (object != nullptr) object->RequestAct(body.act);
        return object != nullptr;
    };
    CTcb& body = *GetFighter(0).body;
    while (show(CreateTcb(&body, 0, TcbKind::ActObject, nullptr, /*particle=*/false), body)) {
    }
    int live = 0;
    for ([[maybe_unused]] const CTcb& particle : ParticleTcbs())
        ++live;
    for (; live < kParticleTcbCount; ++live)
        show(CreateTcb(&body, 0, TcbKind::ActObject, nullptr, /*particle=*/true), body);
}

// A whole pass of the main loop, with the simulated board and the hand-offs between threads.
void BattleFrame(benchmark::State& state, bool fullPools) {
    size_t allocations = 0;
    for ([[maybe_unused]] auto pass : state) {
        EnsureFight();
        if (fullPools) FillPools();
        const size_t before = AllocationCount();
        const double seconds = SecondsOf([] { Cabinet().Wait(); });
        allocations += AllocationCount() - before;
        state.SetIterationTime(seconds);
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK_CAPTURE(BattleFrame, CpuMatch, false)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BattleFrame, FullPools, true)
    ->UseManualTime()
    ->Iterations(kRenderedFrames)
    ->Unit(benchmark::kMicrosecond);

// How many times over the quads of a frame cover the screen, clipped to it.
double Overdraw(const platform::Frame& frame) {
    constexpr auto kWidth = static_cast<float>(kScreenWidth);
    constexpr auto kHeight = static_cast<float>(kScreenHeight);
    double area = 0;
    for (size_t corner = 0; corner + kQuadCorners <= frame.quadVertices.size(); corner += kQuadCorners) {
        const auto quad = frame.quadVertices.subspan(corner, kQuadCorners);
        const auto [left, right] = std::ranges::minmax(quad | std::views::transform(&platform::ScreenVertex::x));
        const auto [top, bottom] = std::ranges::minmax(quad | std::views::transform(&platform::ScreenVertex::y));
        area += std::max(0.0f, std::min(right, kWidth) - std::max(left, 0.0f)) *
                std::max(0.0f, std::min(bottom, kHeight) - std::max(top, 0.0f));
    }
    return area / (kWidth * kHeight);
}

// What a frame asks of the device besides filling: commands, textures changed since they were last drawn, and
// changes of blending or stencil between neighbouring commands.
struct FrameWork {
    int commands = 0;
    int uploads = 0;
    int stateChanges = 0;
};

FrameWork WorkOf(const platform::Frame& frame, std::unordered_map<uint32_t, uint32_t>& revisions) {
    FrameWork work{.commands = static_cast<int>(frame.commands.size())};
    const platform::DrawState* previous = nullptr;
    for (const platform::DrawCommand& command : frame.commands) {
        if (const platform::Texture* texture = command.state.texture) {
            const auto [place, isNew] = revisions.try_emplace(texture->Id(), texture->Revision());
            work.uploads += isNew || place->second != texture->Revision() ? 1 : 0;
            place->second = texture->Revision();
        }
        if (previous != nullptr &&
            (previous->blend != command.state.blend || previous->stencil != command.state.stencil))
            ++work.stateChanges;
        previous = &command.state;
    }
    return work;
}

// With QV1_FRAME_LOG set, every rendered frame is also written to standard error.
void LogFrame(double seconds, const platform::Frame& frame, const FrameWork& work) {
    constexpr double kMsPerSecond = 1000;
    if (std::getenv("QV1_FRAME_LOG") == nullptr) return;
    std::fprintf(stderr, "frame ms %.3f quads %zu overdraw %.2f commands %d uploads %d state_changes %d\n",
                 seconds * kMsPerSecond, frame.quadVertices.size() / kQuadCorners, Overdraw(frame), work.commands,
                 work.uploads, work.stateChanges);
}

void RenderedBattleFrame(benchmark::State& state) {
    std::vector<double> times;
    std::unordered_map<uint32_t, uint32_t> revisions;  // By texture id, as the device last saw them.
    double quads = 0;
    double overdraw = 0;
    double uploads = 0;
    // The same match whatever ran before, so that no copies left by another benchmark are drawn; and the device is
    // made on the first render, which is no battle frame.
    constexpr int kPairing = 1;
    StartFight(kPairing);
    Cabinet().Host().window.RenderLastFrame();
    for ([[maybe_unused]] auto pass : state) {
        EnsureFight();
        Cabinet().Wait();
        const platform::Frame frame = Cabinet().Host().window.LastFrame();
        const FrameWork work = WorkOf(frame, revisions);
        times.push_back(SecondsOf([] { Cabinet().Host().window.RenderLastFrame(); }));
        state.SetIterationTime(times.back());
        LogFrame(times.back(), frame, work);
        quads += static_cast<double>(frame.quadVertices.size() / kQuadCorners);
        overdraw += Overdraw(frame);
        uploads += work.uploads;
    }
    std::ranges::sort(times);
    const auto percentile = [&times](size_t per100) { return times[times.size() * per100 / 100] * 1000; };
    state.counters["p50_ms"] = percentile(50);
    state.counters["p99_ms"] = percentile(99);
    state.counters["quads"] = benchmark::Counter(quads, benchmark::Counter::kAvgIterations);
    state.counters["overdraw"] = benchmark::Counter(overdraw, benchmark::Counter::kAvgIterations);
    state.counters["uploads"] = benchmark::Counter(uploads, benchmark::Counter::kAvgIterations);
}
BENCHMARK(RenderedBattleFrame)->UseManualTime()->Iterations(kRenderedFrames)->Unit(benchmark::kMillisecond);

// Random play through every screen, loading included.
void WholeCabinet(benchmark::State& state) {
    constexpr int kSeconds = 60;
    for ([[maybe_unused]] auto pass : state)
        Cabinet().PlayAtRandom(kSeconds * kFramesPerSecond);
    state.counters["times_real_time"] = benchmark::Counter(kSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(WholeCabinet)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
