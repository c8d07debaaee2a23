/*
 * Drives the battle's fixed effect objects for a super move's scrolling backdrop and for a tint
 * over the screen. StartSuperBackdrop lays the bands out in a row, ScrollSuperBackdrop and
 * FadeSuperBackdrop then advance them by one step per call, and the tint functions hand their
 * object a colour fade. An object that is not there is passed over.
 */
#include "effect/screen_effects.h"

#include "battle/battle.h"
#include "effect/effect_ids.h"
#include "effect/object_tools.h"
#include "fighter/fighter.h"

namespace {

// The battle's fixed effect objects: three bands, then the tint.
constexpr int kBandCount = 3;
constexpr int kTintObject = 3;

constexpr float kFirstBandX = 394.0f;
constexpr float kBandPitch = 510.0f;
constexpr float kBandY = 240.0f;
constexpr float kBandSpeed = 30.0f;
constexpr float kBandWrapX = 896.0f;
constexpr std::uint32_t kBandFadeStep = 0x10000000;

void LayOutBand(CTcb& band, int index) {
    PlayNow(band, EffectAct::kBackdropBand);
    band.flags.Clear(TcbFlag::Inactive, TcbFlag::ClampToStage, TcbFlag::FollowOwner, TcbFlag::FollowOwnerRaw);
    band.drawFlags.Set(DrawFlag::NotMirrored);
    FixToScreen(band);
    band.ResetColorFade();
    band.SetColor(kOpaqueWhite);
    band.SetSortKey(0.0f);  // unlocked, so that the act's own priority puts it behind the fighters
    band.ResetRotation();
    band.ResetScale();
    SetMotion(band, {});
    // Puts the bands at 394, -116 and -626, so that each follows the one before at one pitch.
    band.SetPos(kFirstBandX - kBandPitch * ToFloat(index), kBandY);
}

// The fade takes several calls: the first makes an opaque band slightly translucent, later ones
// take 0x10 off the top byte. A colour such as 0x0EFFFFFF goes to 0 instead of wrapping round, and
// the call after that retires the band.
void FadeBand(CTcb& band) {
    if (AlphaOf(band.color) == 0) {
        band.flags.Set(TcbFlag::Finished, TcbFlag::Inactive);
    } else if (AlphaOf(band.color) == kOpaqueAlpha) {
        band.SetColor(WithAlpha(kOpaqueWhite, kOpaqueAlpha - 1));
    } else {
        band.SetColor(band.color <= kBandFadeStep ? 0 : band.color - kBandFadeStep);
    }
}

void FadeTint(CTcb& tint, std::uint32_t from, std::uint32_t to, int frames) {
    // Guards the division; with no frames to spend, the target colour is used at both ends.
    if (frames > 0) {
        tint.StartColorFade(from, to, 1.0f / ToFloat(frames), 0.0f);
    } else {
        tint.StartColorFade(to, to, 0.0f, 0.0f);
    }
}

}  // namespace

void StartSuperBackdrop(CFighter& fighter) {
    fighter.body->flags.Clear(TcbFlag::SpawnPending);
    for (int i = 0; i < kBandCount; ++i) {
        if (CTcb* band = GetFixedEffectTcb(i)) LayOutBand(*band, i);
    }
}

void ScrollSuperBackdrop() {
    for (int i = 0; i < kBandCount; ++i) {
        CTcb* band = GetFixedEffectTcb(i);
        const CTcb* ahead = GetFixedEffectTcb((i + kBandCount - 1) % kBandCount);
        if (band == nullptr || ahead == nullptr) continue;
        band->x += kBandSpeed;
        // The first band follows the last one, which has yet to move.
        if (band->x >= kBandWrapX) band->SetPos(ahead->x - kBandPitch + (i == 0 ? kBandSpeed : 0.0f), kBandY);
    }
}

void FadeSuperBackdrop() {
    for (int i = 0; i < kBandCount; ++i) {
        CTcb* band = GetFixedEffectTcb(i);
        if (band != nullptr && !band->flags.Test(TcbFlag::Inactive)) FadeBand(*band);
    }
}

void FadeScreenTintIn(int frames, std::uint32_t colour) {
    if (CTcb* tint = GetFixedEffectTcb(kTintObject)) FadeTint(*tint, WithAlpha(colour, 0), colour, frames);
}

void FadeScreenTintOut(int frames) {
    // Starts from the present colour, so cutting a fade-in short causes no jump.
    if (CTcb* tint = GetFixedEffectTcb(kTintObject)) FadeTint(*tint, tint->color, WithAlpha(tint->color, 0), frames);
}
