// The common effect and particle records against the acts that the builder writes for them.
#include <gtest/gtest.h>

#include "content/effects/art/effect_act.h"
#include "effect/effect_content.h"
#include "effect/particle_content.h"

namespace {

class EffectBank : public testing::Test {
protected:
    // The lookup is checked: an act number outside the table throws and fails the test instead of
    // reading past the end.
    bool Exists(int act) const { return tables.frameCounts.at(act) > 0; }

    const ActTables tables = content::effects::BuildEffectActs();
};

TEST_F(EffectBank, EveryEffectHasItsActAndAnEnd) {
    for (int id = 0; id < kEffectDataCount; ++id) {
        const EffectData& data = *GetEffectData(id);
        // Relies on the order of the enumeration: every kind from Timed to Status counts as one
        // that ends by itself.
        const bool endsByKind = data.kind >= EffectKind::Timed && data.kind <= EffectKind::Status;
        // An act from the owner's bank is not in these tables, so the flag is tested before the
        // lookup.
        EXPECT_TRUE(data.flags.Test(EffectFlag::OwnerBank) || Exists(data.act)) << id;
        EXPECT_TRUE(data.flags.Test(EffectFlag::EndsWithAct) || endsByKind || data.handler == EffectHandler::Resident)
            << id;
    }
}

TEST_F(EffectBank, EveryCommonParticleHasItsActs) {
    for (int id = 0; id < kCommonParticleCount; ++id) {
        for (const ParticleAct& piece : GetParticleData(id)->acts) {
            // A negative act means that the piece is unused, and must be ruled out before Exists,
            // where it would throw.
            EXPECT_TRUE(piece.act < 0 || Exists(piece.act)) << id;
        }
    }
}

TEST_F(EffectBank, TheFinishFlashesLeaveNothingOnTheScreen) {
    for (const int act : {EffectAct::kWarmFinishFlash, EffectAct::kColdFinishFlash}) {
        // Each act owns kMaxActFrames slots of keyIndex, so its last frame is at the act's first
        // slot plus its count less one. The stored key numbers start at 1, hence the second
        // subtraction.
        const ActKey& last = tables.keys.at(tables.keyIndex.at(act * kMaxActFrames + tables.frameCounts[act] - 1) - 1);
        EXPECT_EQ(last.piles, ActKey{}.piles);
    }
}

}  // namespace
