// The order in which the passes visit objects: the battle list, then the particle list, each newest first.
#pragma once

#include "act/tcb_pool.h"

template <typename Visitor>
void ForEachTcb(Visitor visit) {
    for (CTcb& object : BattleTcbs()) {
        visit(object);
    }
    for (CTcb& particle : ParticleTcbs()) {
        visit(particle);
    }
}
