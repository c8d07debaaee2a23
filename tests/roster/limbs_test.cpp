// Where each fighter's blows land on its own figure.
#include <gtest/gtest.h>

#include "content/fighters/kit/common_clips.h"
#include "content/fighters/roster.h"
#include "tests/roster/every_fighter.h"

namespace {

using namespace content;

class FighterBlows : public testing::TestWithParam<int> {};

bool IsFoot(Limb limb) {
    return limb == Limb::FrontFoot || limb == Limb::BackFoot;
}

// A cut is struck with the blade: the blow's box lies on the limb that strikes, so a cut given to a kick lands
// where no blade is seen.
TEST_P(FighterBlows, CutWithTheBladeRatherThanAFoot) {
    const Design& design = *FindDesign(GetParam());
    for (const auto& [act, clip] : AllClips(design)) {
        for (const Frame& frame : clip.frames) {
            if (!frame.hit || !frame.pose || frame.hit->area) continue;
            EXPECT_FALSE(frame.hit->essence == Essence::Blade && IsFoot(frame.smear.limb))
                << "act " << act << " cuts with a foot";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Roster, FighterBlows, EveryFighterId(), FighterName);

}  // namespace
