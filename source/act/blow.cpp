/*
 * Simulates the flight of a launched fighter as speeds and a gained height, with y pointing up and
 * gravity therefore negative in an ordinary arc. BlowStart fills the state and works out the apex,
 * BlowUpdate advances it step by step, and the two contact functions change speed and type at a
 * wall or the ground. A flight runs for as long as the state holds a record, and the queries build
 * on that test.
 */
#include "act/blow.h"

#include <algorithm>

#include "act/act_ids.h"
#include "act/direction.h"
#include "act/units.h"
#include "base/math.h"
#include "battle/battle.h"
#include "fighter/chara_tables.h"

namespace {

constexpr BlowParam kEmptyBlow;

// Shares of the apex height above which time slows.
constexpr float kSlowAboveRising = 0.5f;
constexpr float kSlowAboveFalling = 0.75f;

// Stands in for a speed of exactly 0, so that a resting flight reads as rising.
constexpr float kNudge = 0.01f;

bool FliesStraight(const BlowState& blow) {
    return blow.type == BlowType::ToGround || blow.type == BlowType::ToWall;
}

bool FliesInArc(const BlowState& blow) {
    return blow.type == BlowType::Bouncing || blow.type == BlowType::Arc;
}

void Damp(BlowState& blow, float factor) {
    blow.vx *= factor;
    blow.ax *= factor;
    blow.vy *= factor;
}

}  // namespace

// Ids below kCommonBlowCount pick a common record; from there up they count the character's own.
// An id that fits neither range, or an own id of a character that is no fighter, falls back to
// common record 0.
const BlowParam& GetBlowParam(CharaId character, int id) {
    if (id == kNoBlow) return kEmptyBlow;
    const int own = id - kCommonBlowCount;
    if (own >= 0 && own < kCharaBlowCount && IsFighterChara(character)) return GetCharaHitData(character).blows[own];
    return GetCommonHitData().blows[id >= 0 && id < kCommonBlowCount ? id : 0];
}

// Takes its two arguments in the opposite order to GetBlowParam, and as both are plain ints the
// compiler lets a swap pass. kNoBlow is read as id 0 here, not as the empty record.
BlowType GetBlowParamType(int id, CharaId character) {
    return GetBlowParam(character, id == kNoBlow ? 0 : id).type;
}

void BlowStart(BlowState& blow, const BlowParam& record, CharaId character, int durationPercent) {
    blow = {.record = record,
            .type = record.type,
            .time = PercentCeil(FramesToTicks(record.frames), durationPercent),
            .vx = record.vx,
            .vy = record.vy,
            .gravity = GetCharaParamF(character, CharaFloat::LaunchGravity)};

    const int framesToTop = ToInt(-blow.vy / blow.gravity);
    // Straight flights and those that do not rise keep apexHeight and slowDownPercent at 0, which
    // leaves the slow-down off even after a rebound turns them into an arc.
    if (FliesStraight(blow) || framesToTop <= 0) return;

    const float frames = static_cast<float>(framesToTop) + 1;
    // A vy of 10 and a gravity of -1 give 11 frames and an apex of 110 - 60.5 = 49.5. Time then
    // slows above 24.75 on the way up and above 37.125 on the way down.
    blow.apexHeight = frames * blow.vy + frames * frames * blow.gravity / 2;
    blow.slowDownPercent = blow.record->slowDownPercent;
}

int BlowSlowFactor(const BlowState& blow, int step) {
    const float threshold = blow.apexHeight * (blow.vy < 0 ? kSlowAboveFalling : kSlowAboveRising);
    if (blow.slowDownPercent == 0 || blow.heightGained <= threshold) return step;

    // The slow-down grows evenly to its full share at the apex: half-way there, 50 percent turns a
    // step of 100 into 75.
    const float nearness = std::clamp((blow.heightGained - threshold) / (blow.apexHeight - threshold), 0.0f, 1.0f);
    return ToInt(static_cast<float>(step) * (100 - static_cast<float>(blow.slowDownPercent) * nearness) / 100);
}

void BlowUpdate(BlowState& blow, int step) {
    if (!BlowIsActive(blow)) return;
    // The timer runs on the unslowed step and stops at 0; only the motion below is slowed.
    if (FliesInArc(blow)) blow.time = std::max(blow.time - step, 0);

    const int slowed = BlowSlowFactor(blow, step);
    blow.heightGained += PerStep(blow.vy + blow.gravity, slowed);
    blow.vx += PerStep(blow.ax, slowed);
    if (!FliesStraight(blow)) blow.vy += PerStep(blow.gravity, slowed);
}

bool BlowRebound(BlowState& blow) {
    if (!blow.record) return false;
    Damp(blow, blow.record->wallRebound);
    blow.vx += blow.record->reboundVx;
    blow.vy += blow.record->reboundVy;
    blow.type = BlowType::Arc;
    return true;
}

bool BlowBounceGround(BlowState& blow) {
    if (!blow.record) return false;
    blow.vy = -blow.vy;
    if (FliesStraight(blow)) return BlowRebound(blow);

    Damp(blow, blow.record->groundBounce);
    // The first landing of an arc makes it Bouncing, the next one AtRest.
    blow.type = blow.type == BlowType::Bouncing ? BlowType::AtRest : BlowType::Bouncing;
    return true;
}

bool BlowIsInactiveOrType01(const BlowState& blow) {
    return !BlowIsActive(blow) || blow.type == BlowType::AtRest || blow.type == BlowType::Bouncing;
}

bool BlowIsExpiredFlying(const BlowState& blow) {
    return BlowIsActive(blow) && blow.time <= 0 && blow.type == BlowType::Arc && IsRoundFight();
}

bool BlowIsMovingInFight(const BlowState& blow) {
    return BlowIsActive(blow) && FliesInArc(blow) && IsRoundFight();
}

bool BlowIsType7InFight(const BlowState& blow) {
    return BlowIsActive(blow) && blow.type == BlowType::ToWall && IsRoundFight();
}

int BlowGetAngle(const BlowState& blow) {
    if (!BlowIsActive(blow)) return kNoAct;
    const int rising = blow.type == BlowType::Bouncing ? BodyAct::kBounceRising : BodyAct::kFlightRising;
    // The sector (0 up, 1 sideways, 2 down) is subtracted, so the acts are numbered downwards from
    // the rising one.
    return rising - GetDirection3(blow.vx == 0 ? -kNudge : blow.vx, blow.vy == 0 ? kNudge : blow.vy);
}
