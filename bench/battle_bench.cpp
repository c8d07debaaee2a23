#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ranges>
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

void RenderedBattleFrame(benchmark::State& state) {
    std::vector<double> times;
    double quads = 0;
    double overdraw = 0;
    for ([[maybe_unused]] auto pass : state) {
        EnsureFight();
        Cabinet().Wait();
        times.push_back(SecondsOf([] { Cabinet().Host().window.RenderLastFrame(); }));
        state.SetIterationTime(times.back());
        const platform::Frame frame = Cabinet().Host().window.LastFrame();
        quads += static_cast<double>(frame.quadVertices.size() / kQuadCorners);
        overdraw += Overdraw(frame);
    }
    std::ranges::sort(times);
    const auto percentile = [&times](size_t per100) { return times[times.size() * per100 / 100] * 1000; };
    state.counters["p50_ms"] = percentile(50);
    state.counters["p99_ms"] = percentile(99);
    state.counters["quads"] = benchmark::Counter(quads, benchmark::Counter::kAvgIterations);
    state.counters["overdraw"] = benchmark::Counter(overdraw, benchmark::Counter::kAvgIterations);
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
