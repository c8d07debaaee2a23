// The normal attacks that each weapon style starts with, and the acts that all normals share.
#pragma once

#include "content/fighters/kit/design.h"

namespace content {

using ClipTable = std::map<int, Clip>;  // by act

std::array<Normal, kNormalCount> StandardNormals(const Body& body);

// 0 light, 1 medium, 2 heavy.
int StrengthOf(AttackAction attack);
bool IsAirAttack(AttackAction attack);

// The greatest distance between the two fighters' feet at which the attack connects.
int ReachOf(const Design& design, AttackAction attack);

// Every act of the normal, charged and dash attacks, and of the guard counter.
void AddNormalClips(ClipTable& table, const Design& design);

}  // namespace content
