// What a fighter's CPU controller sees of the opponent: how far off it is, where it stands and what it is doing.
#pragma once

#include "control/ai_content.h"

class CFighter;
class CTcb;

struct OpponentSituation {
    // By the horizontal distance
    int rangeZone = 0;
    int previousRangeZone = 0;
    bool inBand = false;  // well inside that zone
    bool inReach = false;

    // By the straight line
    int distanceZone = 0;
    int previousDistanceZone = 0;
    bool inReachBox = false;

    int area = kAiNoArea;

    // The two actions' parameters
    int ownActionClass = 0;
    int opponentActionClass = 0;
};

void UpdateRangeZone(OpponentSituation& situation, const AiRanges& ranges, int distanceX);
void UpdateDistanceZone(CFighter& fighter, const AiRanges& ranges, int distance);
void UpdateAreaZone(CFighter& fighter, const AiRanges& ranges);
// Whether the target's feet are in the box, placed in front of the body.
bool IsInAreaBox(const CTcb& body, const CTcb& target, const AiAreaBox& box);
