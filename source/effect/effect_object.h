// Making and placing the loose objects of the effect bank.
#pragma once

#include <cstdint>

class CFighter;
class CTcb;

// An object from the particle list that plays `act` once at (x, y), `dx` ahead of it. Never fails.
CTcb& SpawnEffectObject(int act, float x, float y, float dx, bool facingLeft);

inline constexpr int kNoOwnerPoint = -1;

// Puts the object at one of the fighter's reference points (or its feet) plus an offset, facing as the fighter.
void PlaceObjectAtOwnerPoint(CTcb& object, const CFighter& fighter, int point, float dx, float dy);
// Puts the object `dx` ahead of and `dy` above another.
void PlaceObjectBesideObject(CTcb& object, const CTcb& other, float dx, float dy);
// Gives the object the position and facing of another, and (dx, dy) as its draw offset.
void CopyObjectPlacement(CTcb& object, const CTcb& other, float dx, float dy);

// One of the three ARGB colours of a character's effects.
std::uint32_t GetCharaEffectColor(int chara, int slot);
// The angle in degrees of a character's swing in direction 0 to 7.
int GetRingOffset(int chara, int index);
