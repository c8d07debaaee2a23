// The act numbers that the code names. They are plain integers because families of acts are reached by adding a
// strength, a power level or a direction to the family's first act.
#pragma once

#include "base/math.h"

inline constexpr int kNoAct = -1;

// Acts of a character's own bank.
namespace BodyAct {
inline constexpr int kStand = 0;
inline constexpr int kTurnStanding = 1;
inline constexpr int kTurnCrouching = 2;
inline constexpr int kCrouch = 3;
inline constexpr int kCrouchDown = 4;
inline constexpr int kStandUp = 5;
inline constexpr int kWalkForward = 6;
inline constexpr int kWalkBack = 7;
inline constexpr int kLanding = 8;
inline constexpr int kRunStart = 15;
inline constexpr int kRun = 16;
inline constexpr int kRunStop = 17;
inline constexpr int kBackStep = 18;
inline constexpr int kQuickRecoveryForward = 19;
inline constexpr int kQuickRecoveryInPlace = 20;
inline constexpr int kQuickRecoveryBack = 21;
inline constexpr int kWallRecovery = 22;
inline constexpr int kWallRecoveryJump = 23;
inline constexpr int kWallRecoveryDive = 24;
inline constexpr int kWallDiveLanding = 25;
inline constexpr int kAirRecovery = 26;
inline constexpr int kAirRecoveryForward = 27;
inline constexpr int kAirRecoveryBack = 28;
inline constexpr int kLandingSkid = 29;

// Jumps: where a family has three acts they are vertical, forward and backward.
inline constexpr int kJumpPrepare = 32;
inline constexpr int kJump = 33;  // 33-35
inline constexpr int kFall = 36;  // 36-38
inline constexpr int kHighJumpPrepare = 39;
inline constexpr int kHighJump = 40;    // 40-42
inline constexpr int kDoubleJump = 43;  // 43-45
inline constexpr int kJumpApex = 46;    // 46-48
inline constexpr int kAirDashForward = 49;
inline constexpr int kAirDashBack = 50;
inline constexpr int kAirTurn = 51;
inline constexpr int kCancelJumpPrepare = 53;
inline constexpr int kCancelHighJumpPrepare = 54;
inline constexpr int kWallKick = 56;
inline constexpr int kWallJump = 57;
inline constexpr int kWallDive = 58;

// The TALIS dash, clockwise from straight up.
inline constexpr int kDashPrepare = 62;
inline constexpr int kAirDashPrepare = 63;
inline constexpr int kDashUp = 64;
inline constexpr int kDashUpForward = 65;
inline constexpr int kDashForward = 66;
inline constexpr int kDashDownForward = 67;
inline constexpr int kDashDown = 68;
inline constexpr int kDashDownBack = 69;
inline constexpr int kDashBack = 70;
inline constexpr int kDashUpBack = 71;
inline constexpr int kDashEnd = 80;  // 80-84, from up to down
inline constexpr int kDashSlide = 88;

inline constexpr int kGuardStart = 96;
inline constexpr int kGuardEnd = 97;
inline constexpr int kGuard = 98;
inline constexpr int kGuardHit = 99;
inline constexpr int kCrouchGuardStart = 100;
inline constexpr int kCrouchGuardEnd = 101;
inline constexpr int kCrouchGuard = 102;
inline constexpr int kCrouchGuardHit = 103;
inline constexpr int kAirGuard = 104;
inline constexpr int kAirGuardEnd = 105;

inline constexpr int kDown = 112;
inline constexpr int kDownLong = 113;
inline constexpr int kGetUp = 114;
inline constexpr int kGetUpCrumpled = 115;
inline constexpr int kCrumple = 116;
inline constexpr int kHitHigh = 128;       // 128-130: light, medium, heavy
inline constexpr int kHitLow = 131;        // 131-133
inline constexpr int kHitCrouching = 134;  // 134-136
inline constexpr int kHitStagger = 141;
inline constexpr int kLaunchLight = 144;   // 144-145: two variants that alternate
inline constexpr int kLaunchMedium = 146;  // 146-147
inline constexpr int kLaunchHeavy = 148;   // 148-149
inline constexpr int kFlightFalling = 163;
inline constexpr int kFlightLevel = 164;
inline constexpr int kFlightRising = 165;
inline constexpr int kBounceFalling = 169;
inline constexpr int kBounceLevel = 170;
inline constexpr int kBounceRising = 171;
inline constexpr int kBlownDown = 175;
inline constexpr int kBlownDiagonallyDown = 176;
inline constexpr int kBlownSideways = 177;
inline constexpr int kBlownDiagonallyUp = 178;
inline constexpr int kGroundBounce = 181;
inline constexpr int kGroundSlide = 182;
inline constexpr int kWallImpact = 186;
inline constexpr int kGroundImpact = 187;

inline constexpr int kPowerUp = 192;
inline constexpr int kPowerUpEnd = 193;
inline constexpr int kPowerReleaseBlast = 200;  // played by an effect, not by the body
inline constexpr int kGaugeAttack = 208;
inline constexpr int kLightAttack = 256;   // 256-259: standing, crouching and two with a direction
inline constexpr int kMediumAttack = 260;  // 260-263
inline constexpr int kAirLightAttack = 272;
inline constexpr int kAirMediumAttack = 273;
inline constexpr int kAirCommandAttack = 274;  // 274-276
inline constexpr int kThrowForward = 288;
inline constexpr int kThrowBack = 289;
inline constexpr int kThrowForwardCatch = 290;
inline constexpr int kThrowBackCatch = 291;
inline constexpr int kThrowForwardFinish = 292;
inline constexpr int kThrowBackFinish = 293;
inline constexpr int kThrowEscape = 294;
inline constexpr int kAirThrow = 304;
inline constexpr int kAirThrowCatch = 305;
inline constexpr int kAirThrowFinish = 306;
inline constexpr int kAirThrowEscape = 307;
inline constexpr int kChargeAttack = 320;           // 320-331: six pairs of charging and charged act
inline constexpr int kDashLightAttack = 352;        // 352-356, from up to down
inline constexpr int kDashMediumAttack = 368;       // 368-372
inline constexpr int kHeavyAttack = 384;            // 384-395: four attacks of three power levels
inline constexpr int kAirHeavyAttack = 400;         // 400-402
inline constexpr int kAirHeavyCommandAttack = 403;  // 403-411: three attacks of three power levels
inline constexpr int kDashHeavyAttack = 416;        // 416-430: five directions of three power levels
inline constexpr int kHeavyChargeAttack = 448;      // 448-471: four times three charging and three charged acts

inline constexpr int kJumpCutShort = 912;  // an action begun from this act no longer counts as a jump
inline constexpr int kEmpty = 1534;        // shows nothing; objects are parked on it
inline constexpr int kHitWatcher = 1535;
inline constexpr int kThrownFirst = 1536;  // eight acts for each thrower, then the acts of special holds
inline constexpr int kThrownLast = 2303;

inline constexpr int kIntro = 2304;
inline constexpr int kStoryIntro = 2312;
inline constexpr int kStandBy = 2320;  // also the winner's pose
inline constexpr int kStandByTurn = 2321;
inline constexpr int kKnockOutFall = 2328;
inline constexpr int kRiseAfterLossA = 2336;
inline constexpr int kRiseAfterLossB = 2344;
inline constexpr int kRoundLossPose = 2352;  // these two after a time-over
inline constexpr int kMatchLossPose = 2360;
inline constexpr int kDrawPose = 2368;
inline constexpr int kLostByDrawPose = 2375;
}  // namespace BodyAct

constexpr bool IsTalisDashAct(int act) {
    return IsBetween(act, BodyAct::kDashUp, BodyAct::kDashUpBack);
}
