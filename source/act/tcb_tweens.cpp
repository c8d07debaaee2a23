// The colour fade and the scale and rotation tweens of a battle object.
#include <algorithm>

#include "act/tcb.h"
#include "base/math.h"

namespace {

// The value moves by the old speed before the speed changes. With speed 2, acceleration 1 and a
// step of 60 ticks, half a frame, the value gains 1 and the speed becomes 2.5.
void Step(float& value, float& speed, float acceleration, int step) {
    value += PerStep(speed, step);
    speed += PerStep(acceleration, step);
}

void StepAngle(TcbTween& angle, int step) {
    Step(angle.value, angle.speed, angle.acceleration, step);
    // One turn is added or taken per call, which is enough while a step moves the angle by less
    // than a full turn.
    if (angle.value < 0) angle.value += kFullTurn;
    if (angle.value > kFullTurn) angle.value -= kFullTurn;
}

void StepScale(TcbTween& scale, int step) {
    Step(scale.value, scale.speed, scale.acceleration, step);
    // Only the value is held at 0; a negative speed stays and keeps it there until acceleration
    // turns it round.
    scale.value = std::max(scale.value, 0.0f);
}

}  // namespace

void CTcb::UpdateTweens(int step) {
    if (flags.Test(TcbFlag::ColorFading)) {
        Step(fade.ratio, fade.rate, fade.acceleration, step);
        // Reaching either end does not clear ColorFading, so the fade holds its last colour until
        // it is reset.
        fade.ratio = std::clamp(fade.ratio, 0.0f, 1.0f);
    }
    if (flags.Test(TcbFlag::Rotating)) {
        for (TcbTween* angle : {&rotation, &rotationX, &rotationY})
            StepAngle(*angle, step);
    }
    if (flags.Test(TcbFlag::Scaling)) {
        for (TcbTween* size : {&scaleX, &scaleY, &scaleX2, &scaleY2})
            StepScale(*size, step);
    }
}

void CTcb::ResetColorFade() {
    fade = {};
    flags.Clear(TcbFlag::ColorFading);
}

void CTcb::StartColorFade(std::uint32_t from, std::uint32_t to, float rate, float acceleration) {
    // The ratio is not named, so every fade starts from its default and not from where the last
    // one stood.
    fade = {.rate = rate, .acceleration = acceleration, .from = from, .to = to};
    flags.Set(TcbFlag::ColorFading);
}

void CTcb::ResetScale() {
    // The neutral scale is 1, not 0, and the fresh tweens also drop any old speed.
    scaleX = scaleY = scaleX2 = scaleY2 = {.value = 1};
    flags.Clear(TcbFlag::Scaling);
}

// Scaling is shared by the four scale tweens, so starting one also steps the other three, with
// whatever speed they still have.
void CTcb::StartScaleX(float value, float speed, float acceleration) {
    scaleX = {value, speed, acceleration};
    flags.Set(TcbFlag::Scaling);
}

void CTcb::StartScaleY(float value, float speed, float acceleration) {
    scaleY = {value, speed, acceleration};
    flags.Set(TcbFlag::Scaling);
}

void CTcb::StartScaleX2(float value, float speed, float acceleration) {
    scaleX2 = {value, speed, acceleration};
    flags.Set(TcbFlag::Scaling);
}

void CTcb::StartScaleY2(float value, float speed, float acceleration) {
    scaleY2 = {value, speed, acceleration};
    flags.Set(TcbFlag::Scaling);
}

void CTcb::ResetRotation() {
    // All three angles go back together, because the one Rotating flag covers them.
    rotation = rotationX = rotationY = {};
    flags.Clear(TcbFlag::Rotating);
}

// As with the scales, this sets all three angles stepping, not just this one.
void CTcb::StartRotation(float value, float speed, float acceleration) {
    rotation = {value, speed, acceleration};
    flags.Set(TcbFlag::Rotating);
}

void CTcb::StartRotationX(float value, float speed, float acceleration) {
    rotationX = {value, speed, acceleration};
    flags.Set(TcbFlag::Rotating);
}

void CTcb::StartRotationY(float value, float speed, float acceleration) {
    rotationY = {value, speed, acceleration};
    flags.Set(TcbFlag::Rotating);
}
