// qv1_bench: how fast the cabinet is, on the simulation host.
#include <benchmark/benchmark.h>

#include "battle/battle.h"
#include "battle/battle_loader.h"
#include "bench/cabinet.h"
#include "bench/switch_bench.h"
#include "status/chara_pool.h"

namespace {

rig::Rig* cabinet = nullptr;

}  // namespace

rig::Rig& Cabinet() {
    return *cabinet;
}

void StartFight(int pairing) {
    Cabinet().Duel(pairing % kBaseCharaCount, pairing * 5 % (kBaseCharaCount + 1), pairing % kBaseCharaCount);
    Cabinet().Until(IsRoundFight);
}

void EnsureFight() {
    static int duels = 0;
    // The order matters: the round is asked about only once a battle is loaded.
    if (IsBattleLoaded() && IsRoundFight()) return;
    StartFight(++duels);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    rig::Rig rig;
    // Cabinet() dereferences this pointer, so it is set before anything that calls it, the
    // benchmarks included.
    cabinet = &rig;
    rig.Boot();
    // The BENCHMARK macros register before main starts, which puts this one behind them.
    RegisterSwitchBenchmark();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
