// The acts of the effect bank that only the common effect and particle records name.
#pragma once

namespace content::record_act {

enum : int {
    kGlint = 400,
    kDashDust,
    kStepDust,
    kBrakeDust,
    kGroundShock,
    kAirRing,
    kMuzzleFlash,
    kChargeGlow,
    kSpecialFlash,
    kEnergyBurst,
    kExplosion,
    kLightPillar,
    kSmokePuff,
    kSpeedLines,
    kHeavyImpact,
    kGroundCrash,
    kGuardCounter,
    kAwakening,
    kThrowEscape,
    kPowerRelease,
    kKnockdownDust,
    kWallImpact,
    kResidentWarm,
    kResidentCold,
    kAuraWarm,
    kAuraCold,
    kBurning,
    kFrozen,
    kShocked,
    kPoisoned,
    kGroupFlashWarm,
    kGroupFlashCold,
    kJumpDust,
    kJumpDustForward,
    kJumpDustBack,
    kAbsorb,
    kDirectionalSpark,

    // A tinted effect has no white of its own, so it spawns one of these as its heart.
    kWhiteHeart,
    kWhitePillar,
    kWhiteFloorRing,

    // The pieces of the particle emitters.
    kEmberPiece,
    kDustPiece,
    kChipPiece,
    kNeedlePiece,
    kLinePiece,
    kSteamPiece,
    kPetalPiece,
    kOrbitPiece,
    kFlamePiece,
    kCrystalPiece,
    kArcPiece,
    kCharmPiece,
    kGearPiece,
};

// The length of kLinePiece, which streak emitters scale from.
inline constexpr int kLineLength = 100;

}  // namespace content::record_act
