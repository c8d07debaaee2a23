/*
 * Finds a fighter's design by its character number in one static table, whose entries stay in
 * place until the program ends, so the pointers handed out remain valid.
 */
#include "content/fighters/roster.h"

#include "content/fighters/moves/moves.h"

namespace content {

const Design* FindDesign(int chara) {
    // No design function may call FindDesign, as that would re-enter this initialisation.
    static const Design designs[] = {
        VermilDesign(),    TollanDesign(),    OrrelleDesign(), FusewickDesign(), SpindleDesign(),  TrivaneDesign(),
        HalcyreDesign(),   GlacienneDesign(), SkitterDesign(), MothlinDesign(),  GrumboldDesign(), TinkrumDesign(),
        VesperineDesign(), KestrexDesign(),   VortanDesign(),  CharrowDesign(),  AurelisDesign(),
    };
    const Design* found = std::ranges::find(designs, chara, &Design::id);
    return found == std::end(designs) ? nullptr : found;
}

}  // namespace content
