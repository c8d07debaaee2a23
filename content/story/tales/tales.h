// The tales of the sixteen fighters who can be chosen. Each is written in a file of its own.
#pragma once

#include "content/story/tale.h"

namespace content {

Tale VermilTale();
Tale TollanTale();
Tale OrrelleTale();
Tale FusewickTale();
Tale SpindleTale();
Tale TrivaneTale();
Tale HalcyreTale();
Tale GlacienneTale();
Tale SkitterTale();
Tale MothlinTale();
Tale GrumboldTale();
Tale TinkrumTale();
Tale VesperineTale();
Tale KestrexTale();
Tale CharrowTale();
Tale AurelisTale();

}  // namespace content
