/*
 * Sorts the opponent's position into the zones, bands and boxes of an AiRanges and stores the
 * answers in the fighter's situation. Horizontal distance, straight-line distance and area have
 * separate update functions, none of which needs another to run first. The two distance updates
 * move the current zone into the previous one before replacing it, so a repeated call with the
 * same distance loses the record of a change.
 */
#include "control/opponent_situation.h"

#include <algorithm>

#include "base/math.h"
#include "fighter/fighter.h"

namespace {

constexpr int kFarthestAim = 640;
constexpr float kLowFlightHeight = 32.0F;
constexpr float kHighFlightHeight = 80.0F;

// These values are added to a ring's first area number, so their order is part of the meaning of
// OpponentSituation::area.
enum GroundHeight : std::uint8_t { kStanding, kAbove, kCrouching };

// The limits must ascend, and each belongs to the zone it closes. With limits starting 100, 200, a
// distance of 100 is in zone 0 and 101 in zone 1; beyond the last limit the result is kAiZoneCount
// - 1.
int ZoneOf(const std::array<std::int16_t, kAiZoneCount - 1>& limits, int distance) {
    const auto limit = std::ranges::find_if(limits, [distance](int value) { return distance <= value; });
    return static_cast<int>(limit - limits.begin());
}

int TwoFifthsFrom(int from, int towards) {
    return (3 * from + 2 * towards) / 5;
}

// A middle zone's band is its central fifth: between 100 and 200 it runs from 140 to 160. The end
// zones lack one limit, so reach and kFarthestAim stand in for it.
bool IsInBand(const AiRanges& ranges, int zone, int distance) {
    const auto& limits = ranges.rangeLimits;
    if (zone == 0) return distance <= TwoFifthsFrom(limits.front(), ranges.reach);
    if (zone == kAiZoneCount - 1) return distance >= TwoFifthsFrom(limits.back(), kFarthestAim);
    const int inner = limits[zone - 1];
    const int outer = limits[zone];
    return IsBetween(distance, TwoFifthsFrom(inner, outer), TwoFifthsFrom(outer, inner));
}

// Only the nearest ring tells the heights of a launched opponent apart.
GroundHeight LevelHeight(const CFighter& opponent, int ring) {
    const CTcb& body = *opponent.body;
    if (ring > 0 || !BlowIsActive(body.blow)) return opponent.IsCrouching() ? kCrouching : kStanding;
    if (body.y < kLowFlightHeight) return kCrouching;
    return body.y > kHighFlightHeight ? kAbove : kStanding;
}

// Rings are tried from 0 upwards, so where boxes overlap the lower ring wins.
int FindArea(const CFighter& fighter, const AiRanges& ranges) {
    const CFighter& opponent = fighter.Opponent();
    const auto holds = [&](const AiAreaBox& box) { return IsInAreaBox(*fighter.body, *opponent.body, box); };
    for (int ring = 0; ring < kAiAreaRingCount; ++ring) {
        const int first = ring * kAiAreaHeightCount;
        if (fighter.IsAirborne()) {
            for (int height = 0; height < kAiAreaHeightCount; ++height) {
                if (holds(ranges.air[height][ring])) return first + height;
            }
        } else if (holds(ranges.groundAbove[ring])) {
            return first + kAbove;
        } else if (holds(ranges.groundLevel[ring])) {
            return first + LevelHeight(opponent, ring);
        }
    }
    return kAiNoArea;
}

}  // namespace

void UpdateRangeZone(OpponentSituation& situation, const AiRanges& ranges, int distanceX) {
    situation.previousRangeZone = situation.rangeZone;
    situation.rangeZone = ZoneOf(ranges.rangeLimits, distanceX);
    situation.inBand = IsInBand(ranges, situation.rangeZone, distanceX);
    situation.inReach = distanceX <= ranges.reach;
}

void UpdateDistanceZone(CFighter& fighter, const AiRanges& ranges, int distance) {
    OpponentSituation& situation = fighter.situation;
    situation.previousDistanceZone = situation.distanceZone;
    situation.distanceZone = ZoneOf(ranges.distanceLimits, distance);
    situation.inReachBox = IsInAreaBox(*fighter.body, *fighter.Opponent().body, ranges.reachBox);
}

void UpdateAreaZone(CFighter& fighter, const AiRanges& ranges) {
    fighter.situation.area = FindArea(fighter, ranges);
}

bool IsInAreaBox(const CTcb& body, const CTcb& target, const AiAreaBox& box) {
    const int across = ToInt(target.x) - ToInt(body.x);
    // Mirrors the offset so that positive means in front: facing left at 300, a target at 250 is
    // 50 ahead.
    const int ahead = body.IsFacingLeft() ? -across : across;
    const int above = ToInt(target.y) - ToInt(body.y);
    return IsBetween<int>(ahead, box.x, box.x + box.width) && IsBetween<int>(above, box.y, box.y + box.height);
}
