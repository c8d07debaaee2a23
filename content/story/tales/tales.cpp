/*
 * Gathers the tales into one table and looks them up by fighter.
 */
#include "content/story/tales/tales.h"

#include <algorithm>

namespace content {

const Tale& GetTale(int chara) {
    // Filled once, on the first call, and kept until the program ends, so callers can hold the
    // returned reference. A new tale must be added here to be found.
    static const std::array tales = {VermilTale(),    TollanTale(),  OrrelleTale(),  FusewickTale(),
                                     SpindleTale(),   TrivaneTale(), HalcyreTale(),  GlacienneTale(),
                                     SkitterTale(),   MothlinTale(), GrumboldTale(), TinkrumTale(),
                                     VesperineTale(), KestrexTale(), CharrowTale(),  AurelisTale()};
    const auto found = std::ranges::find(tales, chara, &Tale::hero);
    // A value without a tale, such as kVortan, who is no entry's hero, gets the first entry,
    // Vermil's, so callers always receive a usable reference.
    return found != tales.end() ? *found : tales.front();
}

}  // namespace content
