// Strikes on a fighter: whether it guards, and everything that follows from a hit or a guard.
#pragma once

#include <cstdint>

#include "hit/hit_record.h"

enum class GuardClass : std::uint8_t { None, Standing, Crouching, Air };

// Whether a strike between two fighters' bodies is to be resolved at all.
bool AdmitStrike(const HitRecord& record);
void ResolveStrike(HitRecord& record);
GuardClass DecideGuard(const HitRecord& record);
// Keeps input made before a blow from completing a command after it.
void DiscardInputOnStrike(CFighter& defender);

// `byFighter` is false for a projectile's strike. The defender may soften the attack box that hits it.
void ApplyStrikeHit(HitRecord& record, bool byFighter);
void ApplyStrikeGuard(const HitRecord& record, bool byFighter, GuardClass guard);
bool ApplySpecialReaction(const HitRecord& record, bool byFighter);

void RecordFinishBlow(const HitRecord& record, bool byFighter, bool guarded);
// Notes, once a round, what kind of attack knocked the attacker's opponent out.
void RecordFinishAttack(CFighter& attacker, const CTcb& object, bool byFighter, bool guarded);

void StrikeEffects(const HitRecord& record, bool punishing);
void GuardEffects(const HitRecord& record);

bool IsPunishHit(const JudgeBox& defenderBox);
// The colour family of a character's elemental hits, 0-14.
int GetCharaVariantIndex(int chara);
