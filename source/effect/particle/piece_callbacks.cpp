/*
 * Steers pieces frame by frame through pulses, bounces, orbits, drops and flights to their owner.
 * The Start functions put a record into the piece's effect.work and install the callback that
 * reads it on later frames. A callback must ask for the record type that its Start function
 * stored, as the piece has one work area for all of them. A piece may change callbacks on the way,
 * as a drop does when it lands.
 */
#include "effect/particle/piece_callbacks.h"

#include "battle/objects/battle_objects.h"
#include "fighter/fighter.h"

namespace {

// ---- Pulse ----

constexpr int kPulseStartFrame = 9;

struct PulseWork {
    const ParticleData* data;
    int hold;
    int frame = 0;
};

Ramp RampBetween(float from, float to, int frames) {
    return {from, (to - from) / ToFloat(frames)};
}

// With a motion of 30 frames hold is 10: the piece grows and fades in from frame 9, then shrinks
// and fades out from frame 19, the fade at half the pace of the size.
void UpdatePulse(CTcb& piece) {
    PulseWork& work = piece.effect.work.As<PulseWork>();
    const float startScale = ToFloat(work.data->startScale) / kCenti;
    if (work.frame == kPulseStartFrame) {
        StartSizeX(piece, RampBetween(startScale, ToFloat(work.data->endScaleX) / kCenti, work.hold));
        StartSizeY(piece, RampBetween(startScale, ToFloat(work.data->endScaleY) / kCenti, work.hold));
        FadeIn(piece, 1.0f / ToFloat(work.hold));
    } else if (work.frame == kPulseStartFrame + work.hold) {
        StartSizeX(piece, RampBetween(piece.scaleX.value, startScale, work.hold));
        StartSizeY(piece, RampBetween(piece.scaleY.value, startScale, work.hold));
        FadeOut(piece, 1.0f / ToFloat(2 * work.hold));
    }
    ++work.frame;
    FollowCarryAnchor(piece);
}

// ---- Bounce ----

struct BounceWork {
    int landings = 0;
};

void Rebound(CTcb& piece, bool first) {
    // Lifted clear of the ground and thrown upward, the piece can't count the same landing again
    // in the next frame.
    piece.y = 1.0f;
    piece.ay = -1.0f;
    // The first throw is between 2 and 17.3, later ones between 2 and 3.3.
    piece.vy = ToFloat(RandBelow(first ? 24 : 3)) * 4.0f / 6.0f + 2.0f;
    const int angle = RandAngle();
    const float spin = ToFloat(RandBelow(12)) * 4.0f / 12.0f;
    StartSpin(piece, {ToFloat(angle), RandBelow(2) == 0 ? spin : -spin});
}

void UpdateBounce(CTcb& piece) {
    constexpr int kLastLanding = 2;
    int& landings = piece.effect.work.As<BounceWork>().landings;
    FollowCarryAnchor(piece);
    if (piece.y < 0.0f && piece.vy <= 0.0f) {
        Rebound(piece, ++landings == 1);
        if (landings == kLastLanding) {
            FadeOut(piece, 0.1f);
            piece.flags.Clear(TcbFlag::PassesGround);
        }
    }
    // The landings are tested too, since the fade that EmitRadial started may be complete before
    // the second one.
    if (landings >= kLastLanding && piece.fade.ratio >= 1.0f) Finish(piece);
}

// ---- Orbits ----

constexpr float kEllipseFlattening = 5.0f;
constexpr float kSortKeyBeforeFighters = 10.0f;
constexpr float kSortKeyBehindFighters = 30.0f;

// A whole number of hundredths, with its speed and acceleration.
struct Drift {
    int value = 0;
    int speed = 0;
    int acceleration = 0;

    void Advance(float share) {
        speed += ToInt(ToFloat(acceleration) * share);
        value += ToInt(ToFloat(speed) * share);
    }
    float InUnits() const { return ToFloat(value) / kCenti; }
};

struct PieceOrbitWork {
    Drift angle;
    Drift radius;
    Drift centreY;
    float centreX;

    // Answers the angle in whole degrees.
    int Advance(float share) {
        angle.Advance(share);
        // The second remainder brings a negative angle back into the turn: -100 becomes 35900.
        angle.value = (angle.value % kCentiTurn + kCentiTurn) % kCentiTurn;
        radius.Advance(share);
        centreY.Advance(share);
        return angle.value / 100;
    }
};

void UpdateEllipticOrbit(CTcb& piece) {
    PieceOrbitWork& work = piece.effect.work.As<PieceOrbitWork>();
    // SetPos below decides where the piece is, so its own vertical motion is passed on to the
    // centre; a zero leaves the centre's drift as it was.
    if (piece.vy != 0.0f) work.centreY.speed = ToInt(piece.vy * kCenti);
    if (piece.ay != 0.0f) work.centreY.acceleration = ToInt(piece.ay * kCenti);

    const int angle = work.Advance(FrameShareOf(piece));
    const Vec2 arm = Heading(angle) * work.radius.InUnits();
    // A radius of 50 at 90 degrees puts the piece 10 below the centre. The half of the turn that
    // lies below is sorted as the near one.
    piece.SetPos(work.centreX + arm.x, work.centreY.InUnits() - arm.y / kEllipseFlattening);
    piece.SetSortKeyLocked(angle <= kHalfTurn ? kSortKeyBeforeFighters : kSortKeyBehindFighters);
}

void UpdateCircularOrbit(CTcb& piece) {
    PieceOrbitWork& work = piece.effect.work.As<PieceOrbitWork>();
    const int angle = work.Advance(FrameShareOf(piece));
    const Vec2 arm = Heading(angle) * work.radius.InUnits();
    piece.SetPos(work.centreX + arm.y, work.centreY.InUnits() + arm.x);
}

PieceOrbitWork& StartOrbit(CTcb& piece, const ParticleData& data, int angle, int sign) {
    StartSpin(piece, {ToFloat(RandAngle()), data.spinSpeed, data.spinAcceleration});
    return piece.effect.work.Start(PieceOrbitWork{.angle = {angle * 100, sign * data.param1, sign * data.param2},
                                                  .radius = {sign * data.param3, sign * data.param4},
                                                  .centreY = {ToInt(piece.y * kCenti)},
                                                  .centreX = piece.x});
}

// ---- Drops ----

// A floor that is this high lies behind the fighters' feet.
constexpr int kFarFloor = 6;
constexpr float kSortKeyFarFloor = 40.0f;

struct DropWork {
    const ParticleData* data;
    int floor;
};

void SortByFloor(CTcb& object, int floor) {
    if (floor >= kFarFloor) object.SetSortKeyLocked(kSortKeyFarFloor);
}

void UpdateLandedDrop(CTcb& piece) {
    piece.StopMove();
    if (piece.scaleY.value <= 0.0f) Finish(piece);
}

void UpdateDrop(CTcb& piece) {
    const DropWork work = piece.effect.work.As<DropWork>();
    if (piece.y > ToFloat(work.floor)) return;
    piece.StopMove();
    // The full height has to be restored first, as the shrinking starts at 1; with a param1 of 8
    // it takes 8 frames.
    piece.ResetScale();
    StartSizeY(piece, {1.0f, -1.0f / AtLeastOne(work.data->param1)});
    piece.callback = UpdateLandedDrop;

    const Vec2 place = PositionOf(piece);
    CTcb& splash = *CreateTcb(nullptr, piece.group, TcbKind::ActObject, nullptr, true);
    Place(splash, place);
    splash.flags.Set(TcbFlag::PassesGround, TcbFlag::FinishWithAct);
    PlayNow(splash, work.data->param2);
    SortByFloor(splash, work.floor);
}

// ---- Flight to the owner ----

constexpr float kOwnerPointHeight = 120.0f;

struct FlightWork {
    int framesLeft;
};

void UpdateFlightToOwner(CTcb& piece) {
    int& framesLeft = piece.effect.work.As<FlightWork>().framesLeft;
    const Vec2 goal = PositionOf(*piece.ownerFighter->body) + Vec2{0.0f, kOwnerPointHeight};
    // Worked out afresh each frame, so the piece follows a moving owner: 100 units with 10 frames
    // left is 10 a frame. The count stops at 1, so later frames aim to close the whole gap.
    SetMotion(piece, Mirrored(piece, goal - PositionOf(piece)) / AtLeastOne(framesLeft));
    framesLeft = std::max(framesLeft - 1, 1);
}

}  // namespace

void StartPulse(CTcb& piece, const ParticleData& data, int frames) {
    piece.effect.work.Start(PulseWork{.data = &data, .hold = std::max((frames - kPulseStartFrame - 1) / 2, 1)});
    piece.callback = UpdatePulse;
}

void StartBounce(CTcb& piece) {
    piece.effect.work.Start(BounceWork{});
    piece.callback = UpdateBounce;
}

void StartEllipticOrbit(CTcb& piece, const ParticleData& data) {
    // It starts at the ellipse's nearest point, which is to be where it was thrown.
    StartOrbit(piece, data, kQuarterTurn, 1).centreY.value += ToInt(ToFloat(data.param3) / kEllipseFlattening);
    piece.callback = UpdateEllipticOrbit;
}

void StartCircularOrbit(CTcb& piece, const ParticleData& data, bool mirrored) {
    // Mirroring negates the radius and the angle's speed, so for a positive param3 angle 0 gives
    // the same lowest point as 180 does unmirrored, and the two paths are reflections.
    StartOrbit(piece, data, mirrored ? 0 : kHalfTurn, mirrored ? -1 : 1);
    piece.callback = UpdateCircularOrbit;
}

void StartDrop(CTcb& piece, const ParticleData& data) {
    const int floor = data.param4 + ToInt(RandFraction() * ToFloat(data.param3 - data.param4));
    piece.effect.work.Start(DropWork{&data, floor});
    SortByFloor(piece, floor);
    piece.callback = UpdateDrop;
}

void StartFlightToOwner(CTcb& piece, int frames) {
    if (piece.ownerFighter == nullptr) return;
    piece.effect.work.Start(FlightWork{frames});
    piece.callback = UpdateFlightToOwner;
}
