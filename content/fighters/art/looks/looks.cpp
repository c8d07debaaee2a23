/*
 * Finds a character's look by its place in the cast. The seventeen looks are built once, on the
 * first call, and then shared.
 */
#include "content/fighters/art/looks/looks.h"

#include "content/fighters/cast.h"

namespace content {

const Look* FindLook(int chara) {
    // In the order of the cast.
    static const Look looks[] = {
        VermilLook(),    TollanLook(),    OrrelleLook(), FusewickLook(), SpindleLook(),  TrivaneLook(),
        HalcyreLook(),   GlacienneLook(), SkitterLook(), MothlinLook(),  GrumboldLook(), TinkrumLook(),
        VesperineLook(), KestrexLook(),   VortanLook(),  CharrowLook(),  AurelisLook(),
    };
    const CastMember* member = FindCastMember(chara);
    // The pointer difference is the member's index, so table and cast must match in order and
    // length. An unknown character gives null.
    return member == nullptr ? nullptr : &looks[member - Cast().data()];
}

}  // namespace content
