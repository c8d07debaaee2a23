// What the pieces of some emitter kinds go on doing once they have been thrown.
#pragma once

#include "effect/object_tools.h"
#include "effect/particle_content.h"

// Swells and fades in, then shrinks and fades out, over `frames`.
void StartPulse(CTcb& piece, const ParticleData& data, int frames);
// Bounces twice on the ground and fades.
void StartBounce(CTcb& piece);
// Circles where it is now: on an ellipse that lies in the floor's plane, or on an upright circle.
void StartEllipticOrbit(CTcb& piece, const ParticleData& data);
void StartCircularOrbit(CTcb& piece, const ParticleData& data, bool mirrored);
// Falls by its act to a floor of its own, where it splashes.
void StartDrop(CTcb& piece, const ParticleData& data);
// Reaches its fighter after `frames`.
void StartFlightToOwner(CTcb& piece, int frames);
