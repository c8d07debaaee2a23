// Small steps that projectiles, particles and effects all take with their display objects.
#pragma once

#include <algorithm>
#include <cstdint>

#include "act/tcb.h"
#include "base/math.h"
#include "base/random.h"
#include "effect/ramp.h"
#include "gfx/argb.h"

inline constexpr float kMilli = 1000.0f;
inline constexpr float kCenti = 100.0f;
inline constexpr int kCentiTurn = kFullTurn * 100;
inline constexpr float kFallGravity = -1.0f;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const;
};

constexpr float ToFloat(int value) {
    return static_cast<float>(value);
}

// A count from the data as a divisor.
constexpr float AtLeastOne(int count) {
    return ToFloat(std::max(count, 1));
}

// The unit vector of a whole angle, anticlockwise from the x axis.
inline Vec2 Heading(int degrees) {
    return {CosDeg(degrees), SinDeg(degrees)};
}

Vec2 Turned(Vec2 vector, int degrees);

// The exact direction of a vector in degrees, -180 to 180.
float DirectionOf(Vec2 vector);

// A cheap arctangent of b / a in whole degrees. It is right only modulo 180, and to within five degrees.
int Atan2Deg(float a, float b);

// A cheap length, within four percent.
float FastDist(float a, float b);

inline int RandAngle() {
    return RandBelow(kFullTurn);
}

// From 0 to just under 1, in so many steps.
inline float RandFraction(int steps = 100) {
    return ToFloat(RandBelow(steps)) / ToFloat(steps);
}

// From -spread to just under +spread; 0 draws nothing.
inline int RandSpread(int spread) {
    return spread != 0 ? RandBelow(2 * spread) - spread : 0;
}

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
