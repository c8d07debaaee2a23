// The numbers of the music and effect cues, with names for those that the code plays by itself.
#pragma once

// A music cue, 0 to kBgmCount - 1, and an effect or voice cue, 0 to kSeCount - 1.
using BgmId = int;
using SeId = int;

inline constexpr int kBgmCount = 36;
inline constexpr int kSeCount = 1943;
inline constexpr SeId kNoSe = -1;

namespace bgm {
inline constexpr int kMovie = 0;
inline constexpr int kSelect = 1;
inline constexpr int kRivalScene = 2;
inline constexpr int kGateScene = 3;
inline constexpr int kHiddenScene = 4;
inline constexpr int kBossScene = 5;
inline constexpr int kAftermath = 6;  // The scene after a duel.
inline constexpr int kOpening = 7;
inline constexpr int kEnding = 8;  // Plays on through the staff roll.
inline constexpr int kLoading = 9;
inline constexpr int kWinner = 10;
inline constexpr int kChallenger = 11;
inline constexpr int kContinue = 12;
inline constexpr int kGameOver = 13;
inline constexpr int kFirstBattleTheme = 14;  // One for each of the 14 base fighters.
inline constexpr int kHiddenTheme = 28;
inline constexpr int kBossTheme = 29;
inline constexpr int kSpecialTheme = 30;
inline constexpr int kSorrow = 32;
}  // namespace bgm

namespace se {
inline constexpr int kJump = 1692;
inline constexpr int kHighJump = 1693;
inline constexpr int kDash = 1694;
inline constexpr int kLanding = 1696;
inline constexpr int kShatter = 1701;
inline constexpr int kPunishByBody = 1703;
inline constexpr int kPunish = 1704;
inline constexpr int kGaugeAttack = 1706;
inline constexpr int kReflect = 1708;
inline constexpr int kAbsorb = 1712;
inline constexpr int kOverheatEnd = 1716;
inline constexpr int kPowerLevelUp = 1717;
inline constexpr int kStockGained = 1718;
inline constexpr int kClockTick = 1732;
inline constexpr int kClockZero = 1733;
inline constexpr int kPowerRelease = 1735;

// The announcer.
inline constexpr int kCallRoundOne = 1741;  // Rounds two to nine follow.
inline constexpr int kCallFinalRound = 1750;
inline constexpr int kCallFight = 1751;
inline constexpr int kCallKnockOut = 1753;
inline constexpr int kCallFinish = 1754;
inline constexpr int kCallTimeOver = 1758;
inline constexpr int kCallDraw = 1759;
inline constexpr int kCallPerfect = 1760;

inline constexpr int kTitle = 1933;
inline constexpr int kCursor = 1934;
inline constexpr int kConfirm = 1935;
inline constexpr int kCoin = 1936;
}  // namespace se

// What a fighter says outside a battle.
enum class CharaVoice { SelectIdle = 0, SelectDecide = 3, ContinueOffer = 5, Continued = 6, GameOver = 7 };

// The noises of a fighter's movement.
enum class CharaSe { Run, BackStep, Jump, HighJump, Landing, AirJump, AirDash, AirBackDash };
