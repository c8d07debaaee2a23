// Particle emitters: points that throw out short-lived display objects for a number of frames.
#pragma once

#include "effect/particle_content.h"

class CTcb;

inline constexpr int kNoParticleFighter = -1;

void InitParticles();
void FreeParticles();
// Discards every live emitter.
void ResetParticles();

// Starts the emitter `id` at (x, y). `fighter` is a side, anything else meaning none; the pieces of a `common` emitter
// play acts of the effect bank. An unknown id or a full pool drops the request.
void SpawnParticle(int id, int x, int y, bool facingRight, int fighter, bool common, CTcb& owner);

// Runs every live emitter once and releases those that ended.
void UpdateParticles();

// Makes the emitters of an object that is going away ownerless.
void DetachParticleOwner(const CTcb& object);

int CountLiveParticles();

// The length in frames of an act of a bank.
int MeasureActLength(int act, int bank);
