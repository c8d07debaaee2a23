#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "act/tcb_pool.h"
#include "base/game_limits.h"
#include "battle/objects/battle_objects.h"
#include "bench/cabinet.h"
#include "fighter/fighter.h"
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

void RenderedBattleFrame(benchmark::State& state) {
    std::vector<double> times;
    for ([[maybe_unused]] auto pass : state) {
        EnsureFight();
        Cabinet().Wait();
        times.push_back(SecondsOf([] { Cabinet().Host().window.RenderLastFrame(); }));
        state.SetIterationTime(times.back());
    }
    std::ranges::sort(times);
    state.counters["p99_ms"] = times[times.size() * 99 / 100] * 1000;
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
