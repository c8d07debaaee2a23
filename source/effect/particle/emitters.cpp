// The ten kinds of emitter: where each places its pieces and how it sets them moving.
#include <array>
#include <cmath>

#include "battle/objects/battle_objects.h"
#include "effect/particle/particle_object.h"
#include "effect/particle/piece_callbacks.h"
#include "fighter/fighter.h"

namespace {

constexpr float kSpraySpin = 4.8f;
constexpr float kSpraySpinDrag = -0.12f;

// One piece, while its emitter is setting it up.
struct Emission {
    // These references hold for the one EmitPiece call that builds the record, so a callback that
    // runs later has to keep what it needs in the piece's own work.
    CParticleObject& emitter;
    const ParticleData& data;
    CTcb& piece;
    Vec2 offset;  // the random offset at which it was placed
    int frames;   // the length of its motion

    Vec2 Origin() const { return {ToFloat(emitter.x), ToFloat(emitter.y)}; }
    float Duration() const { return ToFloat(frames); }
    int LargerSpread() const { return std::max(data.spreadX, data.spreadY); }
    // The added one makes angleMax itself a possible result: 30 and 32 give 30, 31 or 32, and
    // equal limits give that one angle.
    int DrawAngle() const { return data.angleMin + RandBelow(data.angleMax - data.angleMin + 1); }
    Vec2 VelocityAlong(int angle) const { return Heading(angle) * (ToFloat(data.speed) / 10.0f); }

    // The owner may have been cleared since the spawn, which counts as no turn. The answer isn't
    // signed by facing, so callers do that.
    int OwnerTurn() const {
        const bool turns = emitter.Has(ParticleFlag::TurnsWithOwner) && emitter.owner != nullptr;
        return turns ? WholeAngleOf(*emitter.owner) : 0;
    }

    void FaceWithEmitter() const { piece.SetFacingLeft(!emitter.facingRight); }
    // The velocity is used up just as the motion ends: 6 over 12 frames loses 0.5 a frame.
    // EmitPiece keeps the duration at one or more, so the division holds.
    void SlowToStop(Vec2 velocity) const { SetMotion(piece, velocity, -velocity / Duration()); }
    void Spin(int angle) const { StartSpin(piece, {ToFloat(WrapDeg(angle)), kSpraySpin, kSpraySpinDrag}); }

    // Somewhere along the ray at `angle`, within the box of the spreads.
    void PlaceOnRay(int angle) const {
        const Vec2 ray = Heading(angle);
        // The reach is cut back to the nearer side of the box. Spreads of 40 and 20 at 45 degrees
        // allow 40, 56.6 and 28.3, so 28.3 is taken. A zero part of the ray meets no side and is
        // skipped.
        float reach = ToFloat(LargerSpread());
        if (ray.x != 0.0f) reach = std::min(reach, ToFloat(data.spreadX) / std::abs(ray.x));
        if (ray.y != 0.0f) reach = std::min(reach, ToFloat(data.spreadY) / std::abs(ray.y));
        Place(piece, Origin() + ray * (reach * ToFloat(RandBelow(101)) / kCenti));
    }

    void Fade() const {
        if (!emitter.Has(ParticleFlag::StaysOpaque)) FadeOut(piece, 1.0f / Duration());
    }

    // Table sizes are hundredths, and both axes leave from the one start size. From 50 to 150 in
    // 20 frames is a step of 0.05.
    void Scale() const {
        const float start = ToFloat(data.startScale) / kCenti;
        StartSizeX(piece, {start, (ToFloat(data.endScaleX) / kCenti - start) / Duration()});
        StartSizeY(piece, {start, (ToFloat(data.endScaleY) / kCenti - start) / Duration()});
    }

    void FadeAndScale() const {
        Fade();
        Scale();
    }

    // A callback of the piece's own follows the anchor too.
    void FollowOwner() const {
        if (emitter.owner == nullptr || emitter.owner->IsFree()) return;
        SetCarryAnchor(piece, *emitter.owner);
        // Kinds that set no callback get the plain follower. UpdatePulse and UpdateBounce must
        // stay in place, or the pulse and the bounce would stop; they call FollowCarryAnchor
        // themselves.
        if (piece.callback == nullptr) piece.callback = FollowCarryAnchor;
    }
};

void EmitPulsing(const Emission& e) {
    const Vec2 heading = e.VelocityAlong(e.DrawAngle());
    SetMotion(e.piece, {heading.x, 1.5f * heading.y}, Vec2{-heading.x, 0.3f * heading.x} / e.Duration());
    e.Spin(RandAngle());
    StartPulse(e.piece, e.data, e.frames);
    // This mode ties its pieces to the owner even without the PiecesFollowOwner flag that
    // EmitPiece tests.
    e.FollowOwner();
}

void EmitSprayFromRing(const Emission& e) {
    const int angle = e.DrawAngle() + e.emitter.Forward(e.OwnerTurn());
    e.PlaceOnRay(angle);
    e.SlowToStop(Mirrored(e.piece, e.VelocityAlong(angle)));
    e.Spin(e.piece.IsFacingLeft() ? -angle : angle);
}

// The angle range laid out from the left end of the spread to the right one.
int GetAngleByOffset(const Emission& e) {
    if (e.data.spreadX == 0) return e.data.angleMin;
    // With a spread of 20, an offset of -10 lies a quarter of the way across, so a range of 0 to
    // 180 gives 45.
    const float share = (e.offset.x + ToFloat(e.data.spreadX)) / ToFloat(2 * e.data.spreadX);
    return e.data.angleMin + ToInt(share * ToFloat(e.data.angleMax - e.data.angleMin));
}

void EmitSpray(const Emission& e) {
    // A pulse runs its own size and fade from its callback, so it must miss the FadeAndScale at
    // the end, which would start both at once.
    if (e.data.mode == ParticleMode::SprayPulsing) return EmitPulsing(e);
    if (e.data.mode == ParticleMode::SprayFromRing) {
        EmitSprayFromRing(e);
    } else if (e.data.mode == ParticleMode::SprayUpright) {
        e.SlowToStop(e.VelocityAlong(e.DrawAngle()));
        e.FaceWithEmitter();
    } else {
        e.SlowToStop(e.VelocityAlong(e.data.mode == ParticleMode::SprayByOffset ? GetAngleByOffset(e) : e.DrawAngle()));
        e.Spin(RandAngle());
    }
    e.FadeAndScale();
}

void EmitFlake(const Emission& e) {
    e.FaceWithEmitter();
    e.piece.flags.Set(TcbFlag::NoShadow);
    e.piece.effect.presetTicksLeft = FramesToTicks(RandRange(72, 104));

    // One draw sets fade, first angle, spin drag and rise together. At 0.5 the flake starts at 90
    // degrees and rises at 2, which the pull of 0.08 turns into a fall after 25 frames.
    const float weight = RandFraction();
    if (!e.emitter.Has(ParticleFlag::StaysOpaque)) FadeOut(e.piece, weight * 0.01f + 0.01f);
    StartSpin(e.piece, {weight * kHalfTurn, RandFraction() * 0.8f, weight * -0.02f});
    const Vec2 heading = Heading(e.DrawAngle());
    SetMotion(e.piece, {2.0f * heading.x, 4.0f * weight}, {-0.01f * heading.y, -0.08f});
    e.Scale();
}

void EmitRadial(const Emission& e) {
    const int drawn = e.DrawAngle();
    if (e.data.mode == ParticleMode::RadialFromRing) {
        // For a left-facing emitter the range is reflected about the vertical: 20 to 50 becomes
        // 130 to 160, since the start is 180 - 50.
        const int start = e.emitter.facingRight ? e.data.angleMin : kHalfTurn - e.data.angleMax;
        const int angle = WrapDeg(start + drawn - e.data.angleMin - e.OwnerTurn());
        // The angle already includes the facing, so the piece must face right or its motion would
        // be reflected a second time.
        e.piece.FaceRight();
        e.PlaceOnRay(angle);
        e.SlowToStop(e.VelocityAlong(angle));
        StartSpin(e.piece, {ToFloat(angle)});
    } else {
        const int angle = drawn + e.emitter.Forward(e.OwnerTurn());
        e.FaceWithEmitter();
        e.SlowToStop(e.VelocityAlong(angle));
        StartSpin(e.piece, {ToFloat(WrapDeg(e.emitter.Forward(angle)))});
    }
    e.FadeAndScale();
}

void EmitBouncing(const Emission& e) {
    EmitRadial(e);
    if (e.data.mode == ParticleMode::RadialFromRing) return;
    // EmitRadial has just set a vertical slowing-down; this overwrites it with a steady pull, so
    // it has to come afterwards.
    e.piece.ay = -0.05f;
    StartBounce(e.piece);
}

void EmitGathering(const Emission& e) {
    constexpr float kFixedGatherFrames = 16.0f;
    const Vec2 gap = e.Origin() - PositionOf(e.piece);
    e.FaceWithEmitter();
    // The speed is constant. With motionFrames set, the gap is crossed in 16 frames whatever that
    // number is, so 32 units take 2 a frame; otherwise it lasts as long as the act.
    SetMotion(e.piece, Mirrored(e.piece, gap) / (e.data.motionFrames > 0 ? kFixedGatherFrames : e.Duration()));
    e.FadeAndScale();
}

void EmitOnEllipse(const Emission& e) {
    e.FaceWithEmitter();
    StartEllipticOrbit(e.piece, e.data);
    e.FadeAndScale();
}

void EmitOnCircle(const Emission& e) {
    const bool mirrored = e.emitter.owner != nullptr && e.emitter.owner->IsFacingLeft();
    e.piece.SetFacingLeft(mirrored || !e.emitter.facingRight);
    StartCircularOrbit(e.piece, e.data, mirrored);
    e.FadeAndScale();
}

// An angle in the vector's quadrant.
int GetStreakAngle(Vec2 vector) {
    const int quadrant = vector.y >= 0.0f ? (vector.x >= 0.0f ? 0 : 1) : (vector.x < 0.0f ? 2 : 3);
    return Atan2Deg(std::abs(vector.x), std::abs(vector.y)) % kQuarterTurn + quadrant * kQuarterTurn;
}

void EmitStreak(const Emission& e) {
    const ParticleMode mode = e.data.mode;
    const bool bySpread = mode == ParticleMode::StreakOutBySpread || mode == ParticleMode::StreakInBySpread;
    const bool outward = mode == ParticleMode::StreakOutBySpread || mode == ParticleMode::StreakOutByAngle;
    const int angle = bySpread ? GetStreakAngle(e.offset) : e.DrawAngle();
    const float length =
        bySpread ? e.offset.Length() : ToFloat(RandRange(10, 100)) / kCenti * ToFloat(e.LargerSpread());

    // An inward streak starts half its length out and travels to the origin, while an outward one
    // stays there.
    const Vec2 lead = outward ? Vec2{} : Heading(angle) * (length / 2);
    // A length of 100 with a param1 of 50 gives a scale of 2 outward and 1 inward. AtLeastOne
    // keeps a zero param1 from dividing.
    const float scale = (outward ? length : length / 2) / AtLeastOne(e.data.param1);
    e.piece.StartAct();
    e.piece.FaceRight();
    Place(e.piece, e.Origin() + lead);
    if (!outward) SetMotion(e.piece, -lead / e.Duration());
    StartSpin(e.piece, {ToFloat(WrapDeg(angle))});
    StartSizeX(e.piece, {scale, -scale / e.Duration()});
    e.Fade();
}

void EmitDrop(const Emission& e) {
    StartDrop(e.piece, e.data);
    e.Fade();
}

void EmitFlyingToOwner(const Emission& e) {
    e.FaceWithEmitter();
    // A piece without an owner fighter gets no flight callback and just fades and scales where it
    // was placed.
    StartFlightToOwner(e.piece, e.frames);
    e.FadeAndScale();
}

struct EmitterKind {
    void (*emit)(const Emission&);
    bool mayFollowOwner;
    bool addsOwnerOffset;  // to the pieces of a common emitter, on top of the emitter's own place
};

// Rows are looked up by ParticleKind, so their order must be that of the enum. SpawnParticle turns
// away kinds outside Spray to FlyToOwner, which keeps the index within the table.
constexpr auto kEmitterKinds = std::to_array<EmitterKind>({
    {EmitSpray, true, false},
    {EmitFlake, true, false},
    {EmitRadial, true, true},
    {EmitBouncing, true, true},
    {EmitGathering, true, true},
    {EmitOnEllipse, false, false},
    {EmitOnCircle, false, false},
    {EmitStreak, true, false},
    {EmitDrop, false, false},
    {EmitFlyingToOwner, false, false},
});

CTcb& CreatePiece(CParticleObject& emitter, int act) {
    const ParticleData& data = emitter.Data();
    const bool ownBank = !emitter.common && IsFighterSide(emitter.ownerGroup);
    CTcb& piece = ownBank ? *CreateTcb(nullptr, emitter.ownerGroup, TcbKind::ActObject, nullptr, true)
                          : *CreateTcb(nullptr, TcbGroup::kEffects, TcbKind::Effect, nullptr, true);
    piece.RequestAct(act, ActStart::AtCommit, ActRestart::Forced);
    piece.flags.Set(TcbFlag::FinishWithAct, TcbFlag::PassesGround);
    piece.drawFlags.Clear(data.kind == ParticleKind::Drops ? DrawFlag::ParticleTurn : DrawFlag::RotateAboutAnchor);
    piece.effect.emitter = &emitter;
    if (emitter.Has(ParticleFlag::UsesOwnerTime)) piece.flags.Clear(TcbFlag::FixedStep);
    if (emitter.Has(ParticleFlag::EndsWhenOwnerIsHit)) piece.flags.Set(TcbFlag::FinishWhenOwnerHit);
    if (data.sortKey >= 1.0f) piece.SetSortKeyLocked(data.sortKey);
    return piece;
}

void EmitPiece(CParticleObject& emitter, int act) {
    const ParticleData& data = emitter.Data();
    const EmitterKind& kind = kEmitterKinds[ToIndex(data.kind)];
    const Vec2 offset{ToFloat(RandRange(-data.spreadX, data.spreadX + 1)),
                      ToFloat(RandRange(-data.spreadY, data.spreadY + 1))};
    CTcb& piece = CreatePiece(emitter, act);
    // The act is measured in the bank that the piece really got. The result can be 0 when there is
    // no spare object, hence the minimum of one below, which guards the divisions by Duration.
    const int frames = data.motionFrames > 0 ? data.motionFrames : MeasureActLength(act, piece.GetBank());
    const Emission emission{emitter, data, piece, offset, std::max(frames, 1)};

    // Placing comes before emit because gathering and both orbits read the piece's position.
    Place(piece, emission.Origin() + offset);
    if (emitter.common && kind.addsOwnerOffset) {
        MoveBy(piece, {ToFloat(emitter.Forward(emitter.offsetX)), ToFloat(emitter.offsetY)});
    }
    kind.emit(emission);
    if (kind.mayFollowOwner && emitter.Has(ParticleFlag::PiecesFollowOwner)) emission.FollowOwner();
}

// The sprays that make up an aura rest while their fighter is being hit.
bool IsHeldBack(const CParticleObject& emitter) {
    const ParticleData& data = emitter.Data();
    if (data.kind == ParticleKind::FlyToOwner) return emitter.common;
    const bool aura = data.kind == ParticleKind::Spray &&
                      (data.mode == ParticleMode::SprayPulsing || data.mode == ParticleMode::SprayByOffset);
    const CTcb* owner = emitter.owner;
    return aura && owner != nullptr && IsFighterSide(owner->ownerSide) && GetFighter(owner->ownerSide).IsInReaction();
}

void Emit(CParticleObject& emitter) {
    const ParticleData& data = emitter.Data();
    emitter.lastEmissionAge = emitter.age;
    if (const CFighter* fighter = emitter.Fighter(); fighter != nullptr && data.kind == ParticleKind::FlyToOwner) {
        emitter.x = ToInt(fighter->Opponent().body->x);
        emitter.y = ToInt(fighter->Opponent().body->y);
    }
    for (const ParticleAct& entry : data.acts) {
        for (int i = 0; entry.act != kNoAct && i < data.count; ++i) {
            if (RandBelow(100) <= entry.chance) EmitPiece(emitter, entry.act);
        }
    }
}

}  // namespace

void RunEmitter(CParticleObject& emitter) {
    if (!ParticleGate(emitter)) return;
    // An interval of 5 emits at ages 0, 5 and 10, and one of zero is taken as 1. Emission comes
    // before ageing, so an emitter can emit at age 0.
    if (emitter.age % std::max(emitter.Data().interval, 1) == 0 && !IsHeldBack(emitter)) Emit(emitter);
    TickParticle(emitter);
}
