/*
 * Shows the effects that go with air dashes, reflected attacks, charging, wall hits and landings.
 * They come in three ways: new objects placed beside the fighter, sleeping slot objects that are
 * woken and reused, and effects made through the fighter's bullets. New objects are turned first
 * and then moved along their facing, so the order of those steps matters. The reflect flash and
 * the charge glow share the guard flash slot, so whichever is asked for later takes over its fade.
 */
#include "fighter/states/state_effects.h"

#include <cstdint>

#include "act/frame_events.h"
#include "base/math.h"
#include "base/random.h"
#include "effect/effect_ids.h"
#include "effect/effect_object.h"
#include "fighter/chara_tables.h"
#include "fighter/fighter.h"
#include "fighter/states/action_states.h"

namespace {

constexpr std::uint32_t kClearDeepBlue = 0x000101FF;
constexpr std::uint32_t kClearPaleBlue = 0x008080FF;
constexpr float kFadeAcceleration = 0.01f;

// Starts at speed 0 and gathers pace, so the object stays near full white at first and vanishes
// quickly at the end.
void FadeOutTo(CTcb& object, std::uint32_t colour) {
    object.StartColorFade(kOpaqueWhite, colour, 0, kFadeAcceleration);
}

void StartGrowing(CTcb& object, const TcbTween& growth) {
    object.StartScaleX(growth.value, growth.speed, growth.acceleration);
    object.StartScaleY(growth.value, growth.speed, growth.acceleration);
}

}  // namespace

void SpawnAirDashFlash(const CTcb& body, bool forward) {
    constexpr float kHeight = 120;
    constexpr float kForwardOffset = 100;
    constexpr float kBackOffset = 60;
    constexpr float kBraking = -0.8f;
    // The growth slows by 0.02 from 0.24 and so stops after 12 steps.
    constexpr TcbTween kGrowth{0, 0.24f, -0.02f};

    CTcb& flash = SpawnEffectObject(EffectAct::kAirDashFlash, body.x, body.y + kHeight, 0, body.IsFacingLeft());
    flash.StartRotation(0, 0, 0);
    StartGrowing(flash, kGrowth);
    flash.ax = kBraking;
    FadeOutTo(flash, kClearDeepBlue);
    // Turning comes before the offset, which follows the new facing. For a fighter at x 500 facing
    // right, a forward dash puts the flash at 600 and a backward one at 440.
    if (!forward) flash.TurnAround();
    flash.x += flash.Forward(forward ? kForwardOffset : kBackOffset);
}

void SpawnAirDashTrail(const SpawnContext& ctx, bool forward) {
    constexpr float kForwardOffset = -85;
    constexpr float kBackOffset = 110;
    constexpr int kScatter = 50;
    constexpr float kLead = 100;
    constexpr float kSpeed = 20;

    CTcb* trail = SpawnActObject(ctx, EffectAct::kAirDashTrail, ChildBank::Effects);
    if (!trail) return;
    const CTcb& body = *ctx.fighter.body;
    // The + 1 takes in both ends, giving a height from -50 to 50.
    const auto height = static_cast<float>(RandBelow(2 * kScatter + 1) - kScatter);
    PlaceObjectAtOwnerPoint(*trail, ctx.fighter, ToIndex(CharaPoint::Centre), forward ? kForwardOffset : kBackOffset,
                            height);
    // Faces the way the fighter moves: speed counts along its facing, so a fighter facing right
    // with a negative vx gets a trail facing left. A speed of 0 counts as forward.
    trail->SetFacingLeft(body.IsFacingLeft() == (body.vx >= 0));
    trail->x += trail->Forward(kLead);
    trail->vx = kSpeed;
}

void ShowReflectFlash(CFighter& fighter) {
    constexpr TcbTween kGrowth{0.1f, 0.18f, -0.005f};

    CTcb& flash = *fighter.GetSlotObject(SlotObject::kGuardFlash);
    flash.flags.Clear(TcbFlag::Inactive);
    flash.flags.Set(TcbFlag::RetireWithAct, TcbFlag::FollowOwnerRaw);
    flash.RequestAct(EffectAct::kReflectFlash, ActStart::AtCommit, ActRestart::Forced);
    // The slot is reused, so a callback from its last use must not go on running.
    flash.callback = nullptr;
    StartGrowing(flash, kGrowth);
    FadeOutTo(flash, kClearPaleBlue);
    flash.FaceSameAs(*fighter.body);
}

void FadeChargeGlow(CFighter& fighter) {
    for (const int slot : {SlotObject::kGuardFlash, SlotObject::kGuardRipple}) {
        CTcb& glow = *fighter.GetSlotObject(slot);
        FadeOutTo(glow, kClearDeepBlue);
        glow.keptReaction = 0;
    }
}

void SpawnWallImpact(CFighter& fighter) {
    CTcb& body = *fighter.body;
    const CBullet* impact = fighter.bullets.CreateEffectAt(EffectId::kWallImpact, body, body.x, body.y);
    // Moves the effect from the body's origin to the character's centre, if an object was really
    // made for it.
    if (impact && impact->tcb) PlaceObjectAtOwnerPoint(*impact->tcb, fighter, ToIndex(CharaPoint::Centre), 0, 0);
}

void SpawnLandingDust(CFighter& fighter) {
    CTcb& body = *fighter.body;
    const bool straightFlight = body.GetBlowType() == BlowType::ToGround || body.GetBlowType() == BlowType::ToWall;
    fighter.bullets.CreateEffectAt(straightFlight ? EffectId::kLandingDust : EffectId::kKnockdownDust, body, body.x,
                                   body.y);
    // Comes after the effect is created, so the dust appears at the height the body had on impact.
    if (straightFlight) body.y = 0;
}
