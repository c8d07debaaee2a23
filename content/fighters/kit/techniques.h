// Templates for special and super moves. Each gives the figures of the A version; the B and C versions, the power
// levels and the supers' invincibility follow from the grade. Damage is the total of all hits.
#pragma once

#include <array>

#include "content/fighters/kit/holds.h"
#include "content/fighters/kit/shots.h"

namespace content {

// Throws or summons shots. B is faster; C is larger and hits once more.
struct Volley {
    Stroke stroke{swing::kPalm, feet::kRooted};
    Shot shot;
    int startup = 13;
    int recovery = 27;
    std::vector<Vec> places;  // one shot at each, from the feet; by default one from the hand
    int interval = 6;         // frames between them
    float reachPerGrade = 0;  // moves the places forward for B, and twice as far for C
    CpuMoveRole role = CpuMoveRole::Projectile;
};
Technique Firing(const Volley& volley);

// Leaps up behind an invincible blow, and is helpless until it lands.
struct Rise {
    Swing swing = swing::kRise;
    Footwork feet = feet::kLeap;
    int damage = 18;
    Essence essence = Essence::Weapon;
    int hits = 1;  // B and C add one each
    float height = 130;
    float drift = 4;
    std::optional<Sprite> aura;
};
Technique Rising(const Rise& rise);

// Runs in as far as it must, up to `distance`, and strikes.
struct Rush {
    Stroke stroke{swing::kThrust, feet::kLunge};
    Hit hit{17, Impact::Blast};
    int distance = 190;
    int startup = 7;
    int recovery = 26;
    bool throughShots = false;  // the C version always is
    std::optional<Sprite> aura;
};
Technique Rushing(const Rush& rush);

// A series of blows on the spot, of which the last has the given impact.
struct Flurry {
    std::vector<Stroke> strokes;  // taken in turn
    Stroke finisher;
    Hit hit{20, Impact::Heavy};
    int hits = 3;  // B and C add one each
    int startup = 10;
    int pace = 6;  // frames from one blow to the next
    int recovery = 22;
    float advance = 3;
    std::optional<Sprite> aura;
};
Technique Flurrying(const Flurry& flurry);

// A rush that goes on into the flurry only if it lands.
Technique Onslaught(const Rush& opener, const Flurry& flurry);

// Hops forward and comes down with an overhead; or, as an air move, dives from where it is.
struct Drop {
    Stroke stroke{swing::kSmash, feet::kAir};
    Hit hit{19, Impact::FloorSlam, Guard::High};
    std::optional<Vec> hop = Vec{6, 19};  // none for an air move
    Vec dive{6, -18};
    int recovery = 20;
    std::optional<Shot> shock;  // left where it lands
    std::optional<Sprite> aura;
};
Technique Dropping(const Drop& drop);

// An unguardable grab.
struct Grapple {
    std::vector<HoldBlow> blows;
    int range = 90;  // beyond the body
    int startup = 6;
    int distance = 0;  // run in first
    bool antiAir = false;
    std::optional<int> act;       // pins the grab's act, for a character whose throw checks name it
    bool actByStrength = true;    // the pinned act is followed by the B and C versions' own
    std::optional<int> heavyAct;  // pins the C versions' act apart from the others'
    PairFollowUp release = PairFollowUp::ForcedLaunch;  // how the victim leaves the hold
};
Technique Grappling(const Grapple& grapple);

// Vanishes, and appears `distance` past the opponent (A, and C more quickly) or short of it (B).
Technique Vanishing(int distance = 170);

// A short pose on which something happens: a change of stance, an aura.
struct Gesture {
    Stroke stroke{swing::kRaise, feet::kPlanted};
    SeqAction action = SeqAction::None;
    int parameter = 0;
    int startup = 12;
    int recovery = 16;
    std::optional<Sprite> aura;
};
Technique Gesturing(const Gesture& gesture);

// Sets one of the fighter's objects down on the floor ahead: a wind-up, the placing and a recovery, further with B and
// C.
struct Lay {
    Stroke stroke;
    std::array<int, 3> windUp;      // by strength: A, B, C
    std::array<float, 3> distance;  // ahead of the body, by strength
    int recovery = 15;
};
Technique Laying(int shot, const Lay& lay);

// Waits for a blow and answers it with the hold. Only for the two characters whose hook catches.
Technique Countering(const std::vector<HoldBlow>& blows);

}  // namespace content
