// qv1_bench: how fast the cabinet is, on the simulation host.
#include <benchmark/benchmark.h>

#include "battle/battle.h"
#include "battle/battle_loader.h"
#include "bench/cabinet.h"
#include "bench/switch_bench.h"
#include "mode/status/chara_pool.h"

namespace {

rig::Rig* cabinet = nullptr;

}  // namespace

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
    RegisterSwitchBenchmark();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
