// The numbers of the common effects, the common particles and the acts of the effect bank. They are plain integers
// because act files carry them and families of them are indexed.
#pragma once

// EffectData ids. An act key fires one as frame event id + 1, at the key's event offset from the feet. "Tinted" effects
// take the character's effect colour.
namespace EffectId {
inline constexpr int kSuperFlash = 1;     // starts the super move's banner; put it on the chest or the weapon
inline constexpr int kGlint = 2;          // a four-pointed twinkle, for wind-ups
inline constexpr int kDashDust = 3;       // kicked up behind the feet
inline constexpr int kStepDust = 4;       // a small puff
inline constexpr int kBrakeDust = 5;      // thrown ahead of the feet
inline constexpr int kGroundShock = 6;    // a tinted ring that spreads over the floor
inline constexpr int kAirRing = 7;        // an upright ring, for thrusts and air dashes
inline constexpr int kMuzzleFlash = 8;    // tinted, where a projectile leaves
inline constexpr int kChargeGlow = 9;     // tinted and attached; shrinks to a point over 16 frames
inline constexpr int kSpecialFlash = 10;  // a tinted seal that opens round the body at the start of a special move
inline constexpr int kEnergyBurst = 11;   // a tinted burst, about 200 units wide
inline constexpr int kExplosion = 12;     // fire, about 260 units wide
inline constexpr int kLightPillar = 13;   // tinted, from the floor to 420 units up
inline constexpr int kSmokePuff = 14;     // hides a vanishing body
inline constexpr int kSpeedLines = 15;    // attached, while the action lasts
inline constexpr int kHeavyImpact = 16;   // for the slam of a throw
inline constexpr int kGroundCrash = 17;   // dust and a shock ring, for a body or weapon that hits the floor
inline constexpr int kGuardCounter = 18;  // a pale blue seal, for counters and catches
inline constexpr int kAwakening = 19;     // a tinted seal on the floor, for intros and win poses
inline constexpr int kGroupFlash = 20;    // fills the screen with rays; only for keys of objects that are no body
inline constexpr int kFirstJudged = 37;   // these three stay projectile objects
inline constexpr int kLastJudged = 39;
inline constexpr int kPowerReleaseBlast = kFirstJudged;
inline constexpr int kThrowMark = 40;  // shown while a throw can be escaped
inline constexpr int kThrowEscape = 42;
inline constexpr int kPowerRelease = 78;
inline constexpr int kLandingDust = 91;
inline constexpr int kWallImpact = 93;
inline constexpr int kKnockdownDust = 95;
inline constexpr int kResidentWarm = 96;
inline constexpr int kResidentCold = 97;
inline constexpr int kPowerUpAuraWarm = 104;
inline constexpr int kPowerUpAuraCold = 105;
inline constexpr int kStatusBurning = 106;
inline constexpr int kPoison = 107;
inline constexpr int kDirectionalSpark = 108;  // + strength 0 to 2
inline constexpr int kGroupFlashCold = 116;
inline constexpr int kGroupFlashWarm = 123;
inline constexpr int kStatusFrozen = 125;
inline constexpr int kStatusShocked = 126;
inline constexpr int kJumpDust = 127;  // + 0 to 2 by direction
inline constexpr int kAbsorb = 130;
inline constexpr int kPunishSpark = 133;
}  // namespace EffectId

// Common ParticleData ids. An act key fires one as frame event 10000 + id.
namespace CommonParticle {
inline constexpr int kEmbers = 0;        // sparks that rise round the body for half a second
inline constexpr int kDustCloud = 1;     // rolls out to both sides
inline constexpr int kDustTrail = 2;     // follows a sliding body for 16 frames
inline constexpr int kDebris = 3;        // chips of stone that bounce
inline constexpr int kSparkShower = 4;   // metal on metal
inline constexpr int kGatherLight = 5;   // motes drawn to a point for 20 frames
inline constexpr int kFocusLines = 6;    // streaks that close on a point
inline constexpr int kBurstLines = 7;    // streaks that leave a point
inline constexpr int kSteam = 8;         // vented backwards
inline constexpr int kPetals = 9;        // for intros and win poses
inline constexpr int kOrbitLights = 10;  // circle the body and rise
inline constexpr int kFlames = 11;       // follow the owner for 20 frames
inline constexpr int kFrost = 12;        // a burst of ice shards
inline constexpr int kArcs = 13;         // crackle round the owner for 20 frames
inline constexpr int kTalismans = 14;    // paper charms that flutter down
inline constexpr int kGears = 15;        // small brass parts that fly off, for knock-outs
}  // namespace CommonParticle

// Acts of the effect bank that code plays by number.
namespace EffectAct {
inline constexpr int kBluntCore = 3;
inline constexpr int kBluntRing = 4;
inline constexpr int kSparkPiece = 5;
inline constexpr int kSlashCore = 10;
inline constexpr int kSlashGlow = 11;
inline constexpr int kBlowStreak = 14;
inline constexpr int kPunishFlash = 15;
inline constexpr int kTiltedRing = 22;
inline constexpr int kSprayCarrier = 23;
inline constexpr int kTumblingRing = 24;
inline constexpr int kStatusFollow = 31;
inline constexpr int kGuardShield = 35;
inline constexpr int kGuardRipple = 36;
inline constexpr int kThrowMark = 58;
inline constexpr int kThrowMarkGlow = 59;
inline constexpr int kEscapePuff = 62;
inline constexpr int kAirRecoveryFlash = 63;
inline constexpr int kScreenTint = 64;
inline constexpr int kEscapeRing = 67;
inline constexpr int kEscapeShard = 68;
inline constexpr int kAirDashFlash = 75;
inline constexpr int kAirDashTrail = 77;
inline constexpr int kWarmCrossFlare = 89;
inline constexpr int kColdCrossFlare = 96;
inline constexpr int kRisingStreak = 109;
inline constexpr int kGroundRing = 113;
inline constexpr int kWarmFlare = 133;
inline constexpr int kMote = 134;
inline constexpr int kBurstCore = 135;
inline constexpr int kColdFlare = 137;
inline constexpr int kColdHalo = 139;
inline constexpr int kWarmFinishFlash = 224;
inline constexpr int kColdFinishFlash = 240;
inline constexpr int kThrustCore = 256;
inline constexpr int kThrustRing = 257;
inline constexpr int kThrustGlow = 258;
inline constexpr int kReflectFlash = 259;
inline constexpr int kSwingArc = 260;  // needs a held key, which starts the echo
inline constexpr int kSwingArcEcho = 261;
inline constexpr int kStrongGlow = 263;
inline constexpr int kBluntGlow = 264;
inline constexpr int kStrongSlashPiece = 265;
inline constexpr int kStrongSparkPiece = 266;
inline constexpr int kBurstPiece = 272;
inline constexpr int kSuperFlash = 288;
inline constexpr int kFullSpeedFlash = 307;  // runs through every time stop
inline constexpr int kWideBurstA = 352;      // these two are drawn a little wider than their cells
inline constexpr int kWideBurstB = 368;
inline constexpr int kBackdropBand = 768;
inline constexpr int kEmpty = 1534;  // also in every fighter's bank
}  // namespace EffectAct
