// Derives a fighter's CPU tables from a few traits: how it likes to fight, how far it reaches, and what each of its
// specials is good for.
#pragma once

#include <cstdint>
#include <vector>

#include "control/ai_content.h"

namespace content {

enum class CpuStyle : std::uint8_t {
    AllRounder,
    Rushdown,
    Zoner,
    Grappler,
    Sovereign,  // the final boss, which neither jumps nor crouches
};

enum class CpuMoveRole : std::uint8_t {
    Strike,   // hits on the spot; ends combos
    Rush,     // travels forward; ends combos and closes distance
    AntiAir,  // also the reversal
    Projectile,
    Grab,
    Counter,  // waits for an attack
    Utility,  // set-ups and stance changes, done at a safe distance
};

struct CpuSpecial {
    int command = 0;  // the move's first command row, 0-63
    CpuMoveRole role = CpuMoveRole::Strike;
    bool isSuper = false;
    bool inAir = false;
    int reach = 0;            // of a Strike; 0 = as far as the heavy normal
    bool isFollowUp = false;  // needs a condition that the CPU cannot bring about by asking for the move
};

// A reach is the greatest distance between the two fighters' feet at which the move connects.
struct CpuProfile {
    CpuStyle style = CpuStyle::AllRounder;
    int lightReach = 150;
    int mediumReach = 200;
    int heavyReach = 250;
    std::vector<CpuSpecial> specials;  // where one move is needed for a role, the first is taken
};

// Uses only the plain standing, crouching and jumping normals, which every fighter has.
AiCharaTables BuildCpuTables(const CpuProfile& profile);

}  // namespace content
