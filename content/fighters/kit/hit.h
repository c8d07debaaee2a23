// What a blow does: its damage, the reaction it causes, how it must be guarded, and what it is made of.
#pragma once

#include <optional>

#include "act/act_records.h"
#include "hit/box_types.h"

namespace content {

// The first seven leave a grounded opponent standing; the rest always send it flying.
enum class Impact : std::uint8_t {
    Light,
    Medium,
    Heavy,
    Flurry,   // one of a rapid series: a short stop and hardly any push
    Stagger,  // a long stun with little push
    Shot,     // a projectile's
    Spike,    // heavy, and knocks an airborne opponent straight down
    Trip,
    Launch,     // high, for a jump to follow
    Lift,       // one of a rising series
    Pop,        // a low float that a quick move can catch
    Blast,      // away, for a knock-down
    WallSlam,   // into the wall and back
    FloorSlam,  // into the floor and up
    Finisher,   // far away, with a long stop and no recovery
    Skyward,    // up and away: the end of a rising attack
};
inline constexpr int kImpactCount = 16;

enum class Guard : std::uint8_t { Any, Low, High, GroundOnly, None };

// Weapon is a blade's cut or a blunt blow, according to what strikes.
enum class Essence : std::uint8_t { Weapon, Blunt, Blade, Energy, Fire, Shock, Frost, Poison };

// A rectangle from the fighter's feet or a projectile's centre; y is its lower edge.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Hit {
    int damage = 0;  // hundreds of life, of about 240
    Impact impact = Impact::Light;
    Guard guard = Guard::Any;
    Essence essence = Essence::Weapon;
    std::optional<Area> area;     // by default, where the striking limb is and has just swept
    std::optional<BoxType> type;  // by default, the row that the impact and essence call for
    int slope = 0;                // of the spark, -90 (down) to 90 (up)

    Hit Dealing(int newDamage) const;
    Hit As(Impact newImpact) const;
};

BoxAttr AttributesOf(const Hit& hit);

// The box type of a normal attack: every fighter has the same rows for them.
BoxType NormalBoxType(const Hit& hit);

// An attack box without its rectangle.
ActJdg AttackBox(const Hit& hit, BoxType type);

KeyFlags GuardFlags(Guard guard);

}  // namespace content
