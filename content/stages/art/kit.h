// All that a scene is composed from.
#pragma once

#include "content/stages/art/air.h"
#include "content/stages/art/buildings.h"
#include "content/stages/art/figures.h"
#include "content/stages/art/ground.h"
#include "content/stages/art/machines.h"
#include "content/stages/art/nature.h"
#include "content/stages/art/props.h"
#include "content/stages/art/scene.h"
#include "content/stages/art/shapes.h"
#include "content/stages/art/sky.h"
