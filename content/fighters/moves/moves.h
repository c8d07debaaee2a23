// Every fighter's body and moves, each in the file of its name, and all that such a file needs.
#pragma once

#include "content/fighters/cast.h"
#include "content/fighters/kit/techniques.h"
#include "effect/effect_ids.h"

namespace content {

Design VermilDesign();
Design TollanDesign();
Design OrrelleDesign();
Design FusewickDesign();
Design SpindleDesign();
Design TrivaneDesign();
Design HalcyreDesign();
Design GlacienneDesign();
Design SkitterDesign();
Design MothlinDesign();
Design GrumboldDesign();
Design TinkrumDesign();
Design VesperineDesign();
Design KestrexDesign();
Design VortanDesign();
Design CharrowDesign();
Design AurelisDesign();

}  // namespace content
