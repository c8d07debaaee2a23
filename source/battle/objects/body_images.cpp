// The objects that copy a fighter's body: stance auras, the glow of invincibility and the trail of a power-up.
#include <array>
#include <cstdint>
#include <span>

#include "act/tcb_pool.h"
#include "base/math.h"
#include "battle/objects/battle_objects.h"
#include "control/chara_param.h"
#include "fighter/fighter.h"

namespace {

using Images = std::span<CTcb* const, SlotObject::kImageCount>;

// Motion is stored as whole hundredths: 12.5 is kept as 1250 and comes back as 12.5.
constexpr float kMotionScale = 100.0F;
constexpr float kStandingSpread = 2.0F;  // a still body's trail would be hidden behind it

// Each colour lasts five frames, so the cycle repeats after 25.
constexpr std::array<std::uint32_t, 5> kInvincibleColors{0x0A0D1A3D, 0xA0FFB74C, 0xA0008000, 0xA0009AD6, 0xA0A757A8};
constexpr int kFramesPerInvincibleColor = 5;

struct TrailColors {
    std::uint32_t glow;
    std::uint32_t trail;
};

constexpr TrailColors kCrimsonTrail{0xFFB00000, 0xFFB03030};
constexpr TrailColors kGoldTrail{0xFFAFAF00, 0xFFAFAF00};
constexpr int kCrimsonGroup = 1;

// The values that CTcb::storedMotion keeps.
constexpr std::array kMotionFields{&CTcb::x, &CTcb::y, &CTcb::vx, &CTcb::vy, &CTcb::ax, &CTcb::ay};

// A flat, silent shape that takes no part in the fight and never ends by itself.
void ShowPose(CTcb& image, const CTcb& model, int frame) {
    // Set ahead of the request, so the act is already silent when it starts at once.
    image.flags.Set(TcbFlag::Silent);
    image.RequestAct(model.act, ActStart::Now);
    image.SetFrame(frame);
    image.FaceSameAs(model);
    image.flags.Set(TcbFlag::Silhouette, TcbFlag::Silent, TcbFlag::NotJudged);
    // Otherwise UpdateTcbLifetime would finish the image at the end of its act, and the slot would
    // lose its object.
    image.flags.Clear(TcbFlag::FinishWithAct);
}

void MirrorBody(CTcb& aura, const CTcb& body) {
    ShowPose(aura, body, body.frame);
    aura.SetPos(body.x, body.y);
    // The place comes from the body on every pass, so any speed of its own would pull the aura
    // away from it.
    aura.vx = aura.vy = aura.ax = aura.ay = aura.pushVx = aura.pushAx = 0;
    aura.flags.Set(TcbFlag::FollowOwner);
    // Higher keys are drawn first, so one less than the body's puts the aura in front of it.
    aura.SetSortKeyLocked(body.sortKey - 1);
}

bool IsStanceAura(const CTcb& object) {
    const BulletData* data = GetBulletData(object.attackSource);
    return data != nullptr && data->createType == BulletType::StanceEffect &&
           data->variant == BulletVariant::StanceAura && object.ownerProjectile != nullptr;
}

// Idle images are emptied and made inactive but not deleted, and wait at the body until needed
// again.
void ParkAll(std::span<CTcb* const> images, const CTcb& body) {
    for (CTcb* image : images) {
        image->RequestAct(BodyAct::kEmpty, ActStart::Now);
        image->FaceSameAs(body);
        image->SetPos(body.x, body.y);
        image->flags.Set(TcbFlag::Silhouette, TcbFlag::Silent, TcbFlag::NotJudged, TcbFlag::Inactive);
    }
}

void LineUpBehind(Images images, const CTcb& body) {
    for (CTcb* image : images) {
        // The images replay the body's act and frame numbers, which name the same pictures only in
        // the same bank.
        image->SetBank(body.GetBank());
        image->SetSortKeyLocked(body.sortKey + 1);
        image->flags.Set(TcbFlag::NoShadow);
    }
}

void GlowOverBody(CTcb& image, const CTcb& body, std::uint32_t color) {
    ShowPose(image, body, body.frame);
    image.scale = 1;
    // Kept for the next image, which reads this frame and the stored motion one pass later through
    // Lag.
    image.storedFrame = body.frame;
    for (std::size_t i = 0; i < kMotionFields.size(); ++i) {
        image.*kMotionFields[i] = body.*kMotionFields[i];
        image.storedMotion[i] = ToInt(body.*kMotionFields[i] * kMotionScale);
    }
    image.flags.Clear(TcbFlag::Inactive);
    image.SetColor(color);
    // Overrides the key from LineUpBehind: this one image belongs in front of the body, not behind
    // it.
    image.SetSortKeyLocked(body.sortKey - 1);
}

// The image becomes what the one before it was a frame ago.
void Lag(CTcb& image, const CTcb& leader) {
    // Takes the stored frame, not the current one, because the leader has been animated and moved
    // since the last pass.
    ShowPose(image, leader, leader.storedFrame);
    image.storedFrame = leader.storedFrame;
    image.storedMotion = leader.storedMotion;
    for (std::size_t i = 0; i < kMotionFields.size(); ++i) {
        image.*kMotionFields[i] = static_cast<float>(leader.storedMotion[i]) / kMotionScale;
    }
}

void ShowInvincibility(const CFighter& fighter, Images images) {
    const int frames = fighter.timers[FighterTimer::Invincible] / kTicksPerFrame;
    ParkAll(images, *fighter.body);
    LineUpBehind(images, *fighter.body);
    // At 37 frames on the timer, 37 / 5 = 7 and 7 % 5 = 2, so the third colour is used.
    // GlowOverBody also undoes the parking for this image.
    GlowOverBody(*images[0], *fighter.body,
                 kInvincibleColors[frames / kFramesPerInvincibleColor % kInvincibleColors.size()]);
}

// Every second image is shown; those between only pass the pose on.
void ShowPowerUpTrail(const CFighter& fighter, Images images) {
    const TrailColors& colors = GetCharaGroup(fighter.character) == kCrimsonGroup ? kCrimsonTrail : kGoldTrail;
    LineUpBehind(images, *fighter.body);
    // Runs from the last image to the first, so each leader still holds the previous pass. In the
    // other order one pose would run through the whole trail at once.
    for (std::size_t i = images.size() - 1; i > 0; --i) {
        Lag(*images[i], *images[i - 1]);
        images[i]->flags.Assign(TcbFlag::Inactive, i % 2 != 0);
        images[i]->SetColor(colors.trail);
    }
    // Image 0 has not been refreshed yet, so this tests the speed it carries from the previous
    // pass.
    if (images[0]->vx == 0 && images[0]->vy == 0) {
        // Only x is shifted, not the stored motion, so the spread does not grow as poses move down
        // the trail.
        images[2]->x += kStandingSpread;
        images[4]->x -= kStandingSpread;
    }
    GlowOverBody(*images[0], *fighter.body, colors.glow);
    // This character shows the glow alone. Parking leaves the stored poses as they are.
    if (fighter.character == Chara::kTinkrum) ParkAll(images.subspan(1), *fighter.body);
}

void UpdateImages(const CFighter& fighter) {
    const Images images = std::span(fighter.slotObjects).subspan<SlotObject::kFirstImage, SlotObject::kImageCount>();
    // Invincibility is tested first, so it hides the trail of a power-up that runs at the same
    // time.
    if (fighter.timers.IsRunning(FighterTimer::Invincible)) {
        ShowInvincibility(fighter, images);
    } else if (fighter.IsPoweredUp()) {
        ShowPowerUpTrail(fighter, images);
    } else {
        ParkAll(images, *fighter.body);
    }
}

}  // namespace

void UpdateBulletLinks() {
    for (CTcb& object : BattleTcbs()) {
        // Auras copy the body after the movement pass, so they take its position for this frame.
        if (IsStanceAura(object)) MirrorBody(object, *GetFighter(object.ownerSide).body);
    }
    for (int side = 0; side < kSideCount; ++side) {
        UpdateImages(GetFighter(side));
    }
}
