// Small steps that projectiles, particles and effects all take with their display objects.
#pragma once

#include <cstdint>

#include "act/tcb.h"
#include "effect/effect_math.h"
#include "effect/ramp.h"
#include "gfx/argb.h"

inline constexpr float kFallGravity = -1.0f;

inline Vec2 PositionOf(const CTcb& object) {
    return {object.x, object.y};
}

// A vector given along the object's facing as a vector of the world, and the other way round.
inline Vec2 Mirrored(const CTcb& object, Vec2 vector) {
    return {object.Forward(vector.x), vector.y};
}

inline Vec2 EventOffsetOf(const CTcb& object) {
    return {object.eventOffsetX, object.eventOffsetY};
}

inline Vec2 DrawOffsetOf(const CTcb& object) {
    return {object.drawOffsetX, object.drawOffsetY};
}

inline Vec2 EventPointOf(const CTcb& object) {
    return PositionOf(object) + Mirrored(object, EventOffsetOf(object));
}

inline void Place(CTcb& object, Vec2 position) {
    object.SetPos(position.x, position.y);
}

inline void MoveBy(CTcb& object, Vec2 step) {
    Place(object, PositionOf(object) + step);
}

inline void SetDrawOffset(CTcb& object, Vec2 offset) {
    object.SetDrawOffsetX(offset.x);
    object.SetDrawOffsetY(offset.y);
}

inline void SetVelocity(CTcb& object, Vec2 velocity) {
    object.SetVx(velocity.x);
    object.SetVy(velocity.y);
}

inline void SetMotion(CTcb& object, Vec2 velocity, Vec2 acceleration = {}) {
    SetVelocity(object, velocity);
    object.SetAx(acceleration.x);
    object.SetAy(acceleration.y);
}

// The share of a frame that this frame is for the object.
inline float FrameShareOf(const CTcb& object) {
    return ToFloat(object.GetTimeStep()) / kTicksPerFrame;
}

inline int WholeAngleOf(const CTcb& object) {
    return ToInt(object.rotation.value);
}

inline void StartSpin(CTcb& object, Ramp ramp) {
    object.StartRotation(ramp.value, ramp.speed, ramp.acceleration);
}

inline void StartSizeX(CTcb& object, Ramp ramp) {
    object.StartScaleX(ramp.value, ramp.speed, ramp.acceleration);
}

inline void StartSizeY(CTcb& object, Ramp ramp) {
    object.StartScaleY(ramp.value, ramp.speed, ramp.acceleration);
}

inline void StartSize(CTcb& object, Ramp ramp) {
    StartSizeX(object, ramp);
    StartSizeY(object, ramp);
}

// The rotations of a record, as seen in the object's facing.
void StartRecordRotation(CTcb& object, Ramp rotation, float pivotX, float pivotY);

// A random whole angle, or else the source's angle added to the object's own.
void ChooseStartAngle(CTcb& object, const CTcb& source, bool random, bool addSource);

// From now on the object's position is in pixels, and the camera leaves it alone.
void FixToScreen(CTcb& object);

// Keeps the object on another for as long as that one lives, at its pace with or without its hit stop.
void AttachTo(CTcb& object, CTcb& parent, bool sharesHitStop);

inline void FadeOut(CTcb& object, float rate, float acceleration = 0.0f) {
    object.StartColorFade(kOpaqueWhite, kClearWhite, rate, acceleration);
}

inline void FadeIn(CTcb& object, float rate, float acceleration = 0.0f) {
    object.StartColorFade(kClearWhite, kOpaqueWhite, rate, acceleration);
}

inline void PlayNow(CTcb& object, int act) {
    object.RequestAct(act, ActStart::Now, ActRestart::Forced);
}

// Ends the object's callback and has the object removed.
inline void Finish(CTcb& object) {
    object.callback = nullptr;
    object.flags.Set(TcbFlag::Finished);
}

// The fighter is in the first frames of holding a charge attack.
bool IsStartingCharge(const CFighter& fighter);

// From now on FollowCarryAnchor moves the object as far as the anchor has moved.
void SetCarryAnchor(CTcb& object, CTcb& anchor);
void FollowCarryAnchor(CTcb& object);

// Lets go of everything that is attached to, carried by or emitting from an object that is about to end.
void ReleaseFollowers(const CTcb& object);
