// Every fighter's look, each in the file of its name.
#pragma once

#include "content/fighters/art/look.h"

namespace content {

Look VermilLook();
Look TollanLook();
Look OrrelleLook();
Look FusewickLook();
Look SpindleLook();
Look TrivaneLook();
Look HalcyreLook();
Look GlacienneLook();
Look SkitterLook();
Look MothlinLook();
Look GrumboldLook();
Look TinkrumLook();
Look VesperineLook();
Look KestrexLook();
Look VortanLook();
Look CharrowLook();
Look AurelisLook();

}  // namespace content
