// How blows feel: the hit-level rows (stop, stun and push) and the blow records (flights). content/ supplies them.
#pragma once

#include <array>
#include <cstdint>

#include "act/chara_id.h"

// Times are in frames. Push speeds are negative (away from the facing) and their decelerations positive.
struct HitLevelRow {
    std::int16_t guardHitStop = 0;
    std::int16_t guardStun = 0;
    float guardPushSpeed = 0;
    float guardPushDeceleration = 0;
    std::int16_t guardPushTime = 0;
    std::int16_t guardHold = 0;
    std::int16_t crouchGuardHold = 0;
    std::int16_t airGuardHold = 0;
    std::int16_t hitStop = 0;
    std::int16_t stun = 0;
    float pushSpeed = 0;
    float pushDeceleration = 0;
    std::int16_t pushTime = 0;
    std::int16_t hold = 0;
};

inline constexpr int kCommonHitLevelCount = 32;  // a character's own rows are numbered from here
inline constexpr int kCharaHitLevelCount = 32;
inline constexpr int kNoHitLevel = 255;

enum class BlowType : std::uint8_t {
    AtRest = 0,
    Bouncing = 1,    // the small arc after a ground bounce
    Arc = 2,         // flies under gravity
    ToGround = 6,    // straight until it meets the ground
    ToWall = 7,      // straight until it meets a wall or the ground
    Inactive = 255,  // only as an answer of CTcb::GetBlowType
};

// Masks of BlowParam::flags.
namespace BlowFlag {
inline constexpr std::uint16_t kNoImpactRecovery = 0x001;   // no recovery from a straight flight's ground impact
inline constexpr std::uint16_t kNoLandingRecovery = 0x002;  // none at the first landing
inline constexpr std::uint16_t kNoBounceRecovery = 0x004;   // none at the landing after the bounce
inline constexpr std::uint16_t kNoWallRecovery = 0x008;
inline constexpr std::uint16_t kInvulnerable = 0x020;
inline constexpr std::uint16_t kKeepVxSign = 0x040;
inline constexpr std::uint16_t kLongKnockDown = 0x080;
inline constexpr std::uint16_t kKeepFacing = 0x100;
}  // namespace BlowFlag

struct BlowParam {
    BlowType type = BlowType::AtRest;
    std::int16_t frames = 0;  // until an air recovery is possible
    float vx = 0;             // negative is away from the facing
    float vy = 0;
    float groundBounce = 0;
    float wallRebound = 0;  // a rebound does not reverse vx: this factor or reboundVx must
    float reboundVx = 0;
    float reboundVy = 0;
    std::uint8_t slowDownPercent = 0;  // how much time slows at the top of the arc
    std::uint16_t flags = 0;
};

inline constexpr int kCommonBlowCount = 99;  // a character's own records are numbered from here
inline constexpr int kCharaBlowCount = 32;
inline constexpr int kNoBlow = 255;

struct CommonHitData {
    std::array<HitLevelRow, kCommonHitLevelCount> levels{};
    std::array<BlowParam, kCommonBlowCount> blows{};
};

struct CharaHitData {
    std::array<HitLevelRow, kCharaHitLevelCount> levels{};
    std::array<BlowParam, kCharaBlowCount> blows{};
};

const CommonHitData& GetCommonHitData();
const CharaHitData& GetCharaHitData(CharaId chara);  // 0 to 28
