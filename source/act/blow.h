// The flight of a launched fighter: its arc, the slow-down near the top, wall rebounds and ground bounces.
#pragma once

#include <optional>

#include "act/hit_content.h"

struct BlowState {
    std::optional<BlowParam> record;  // none while inactive
    BlowType type = BlowType::AtRest;
    int time = 0;  // ticks until an air recovery is possible
    float vx = 0;
    float vy = 0;
    float ax = 0;
    float gravity = 0;
    float heightGained = 0;
    float apexHeight = 0;
    int slowDownPercent = 0;
};

const BlowParam& GetBlowParam(CharaId character, int id);
BlowType GetBlowParamType(int id, CharaId character);

inline bool BlowIsActive(const BlowState& blow) {
    return blow.record.has_value();
}

inline void BlowClear(BlowState& blow) {
    blow = {};
}

// The character gives the gravity.
void BlowStart(BlowState& blow, const BlowParam& record, CharaId character, int durationPercent);
void BlowUpdate(BlowState& blow, int step);
// The step as slowed near the top of the arc.
int BlowSlowFactor(const BlowState& blow, int step);
// Both answer false while no flight runs.
bool BlowRebound(BlowState& blow);
bool BlowBounceGround(BlowState& blow);

// No flight, or one that has already met the ground.
bool BlowIsInactiveOrType01(const BlowState& blow);
// These three hold only during the fight.
bool BlowIsExpiredFlying(const BlowState& blow);
bool BlowIsMovingInFight(const BlowState& blow);
bool BlowIsType7InFight(const BlowState& blow);
// The act that shows the flight's direction, or kNoAct.
int BlowGetAngle(const BlowState& blow);
