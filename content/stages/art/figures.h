// Onlookers, statues and masks.
#pragma once

#include "content/stages/art/painting.h"

namespace content::scenery {

// A porcelain face, with one of several expressions.
void Mask(Painting& p, Point center, float height, Color glaze, Color paint);
// A robed automaton of the town.
void Onlooker(Painting& p, Point foot, float height, Color robe);
// They stand within the area, about `spacing` apart; those behind are in shadow.
void Crowd(Painting& p, Box area, float height, float spacing, std::span<const Color> robes);
// An armoured sentinel on a plinth, with both hands on its sword.
void Guardian(Painting& p, Point foot, float height, Color material, Color eyes);

}  // namespace content::scenery
