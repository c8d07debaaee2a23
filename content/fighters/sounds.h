// The sound cues that the fighters' acts play, and what each should sound like.
#pragma once

#include <cstdint>

namespace content {

// Common effect cues, in the gaps between those that the code plays by itself (snd/sound_ids.h).
enum class Sfx : std::int16_t {
    SwingLight = 1719,
    SwingMedium,
    SwingHeavy,
    BladeLight,
    BladeMedium,
    BladeHeavy,
    Guard,
    Step,
    Dash,
    Skid,
    BodyFall,
    WallCrash,
    Grab,
    Slam = 1688,
    Shot,
    BigShot,
    Blast,
    Charge = 1736,
    SuperFlash,
    Chime,
    Zap,
    Vanish,
    Awaken = 1734,
};

// The hit-sound kinds of attack boxes.
enum class HitSound : std::uint8_t {
    BluntLight = 1,
    BluntMedium,
    BluntHeavy,
    BluntCrush,
    BladeLight,
    BladeMedium,
    BladeHeavy,
    BladeCrush,
    Energy,
    Fire,
    Shock,
    Frost,
};

// What a fighter calls out. Cry n is the n-th cue of the fighter's block of voices.
enum class Cry : std::uint8_t {
    Light,
    Medium,
    Heavy,
    Special1,  // the names of its specials, in the order of its move list
    Special2,
    Special3,
    Special4,
    Super,
    Throw,
    Hurt,
    HurtBadly,
    Intro,
    Win,
    Lose,
    PowerUp,
    Recover,
    Wounded,
    NearDeath,
    PowerLevel2,
    PowerLevel3,
    KnockedOut = 21,
    Defeated = 27,
    DefeatedBySuper = 28,
};
inline constexpr int kCryCount = 29;

// The first voice cue of a fighter, or -1 for a reserved character number.
constexpr int FirstVoiceCue(int chara) {
    constexpr int kFirst[] = {0,    101,  212,  321,  417, 533, 623, 720, 818, 913, 1014, 1111,
                              1213, 1311, 1407, 1487, -1,  -1,  -1,  -1,  -1,  -1,  1583};
    return chara >= 0 && chara < static_cast<int>(sizeof kFirst / sizeof *kFirst) ? kFirst[chara] : -1;
}

}  // namespace content
