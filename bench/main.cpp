// qv1_bench: how fast the cabinet is, on the simulation host.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "battle/battle.h"
#include "battle/battle_loader.h"
#include "bench/cabinet.h"
#include "mode/status/chara_pool.h"

namespace {

std::atomic<size_t> allocations = 0;
rig::Rig* cabinet = nullptr;

}  // namespace

void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* memory = std::malloc(size);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

size_t AllocationCount() {
    return allocations;
}

rig::Rig& Cabinet() {
    return *cabinet;
}

void EnsureFight() {
    static int duels = 0;
    if (IsBattleLoaded() && IsRoundFight()) return;
    ++duels;
    Cabinet().Duel(duels % kBaseCharaCount, duels * 5 % (kBaseCharaCount + 1), duels % kBaseCharaCount);
    Cabinet().Until(IsRoundFight);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    rig::Rig rig;
    cabinet = &rig;
    rig.Boot();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
