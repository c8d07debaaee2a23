// The pose library. An attack is a swing of the upper body on top of some footwork, so every swing can be done
// standing, lunging, crouching or in the air.
//
// A Trunk reads {lean, nod, twist, main arm, weapon, off arm, off weapon, both hands}; Legs read {hips, back, front}.
#pragma once

#include "content/fighters/kit/clip.h"

namespace content {

// Arm and weapon angles are absolute, in degrees, with 0 forward and 90 up; Solve passes the
// weapon's angle to Wield as it stands. They are not brought within half a turn, because Blend
// mixes them linearly and so the value picks the way round. kSkim's weapon goes from -200 to -14
// through -107, below the hand; 160 names the same start but would carry it over the top.
struct Swing {
    Trunk ready, strike, follow;
    Limb limb = Limb::Main;
    Trail trail = Trail::Arc;
    int slope = 0;             // which way the blow travels, in degrees above level
    // With this set, as in kJab, kToss and kGrab, the main arm's {} and the weapon's 0 in the
    // three trunks only fill their places and are not angles to aim at.
    bool keepsWeapon = false;  // the main arm stays as it is in the fighter's stance
};

// Two leg poses stand against a swing's three trunks. The fields are filled by position, so a
// footwork that needs a spin, such as kFlipKick, has to spell out the kick and the trail before
// it.
struct Footwork {
    Legs ready, strike;
    // The kicks use a negative value, which tips the body back from the raised leg: with -14, a
    // strike that leans 26 comes out at 12.
    float lean = 0;            // added to the swing's
    std::optional<Limb> kick;  // the foot that strikes, in place of the swing's limb
    Trail trail = Trail::Arc;  // of the kick
    // Any value but 0 makes IsPlanted false, and Wield then lets the weapon's tip go below the
    // floor.
    float spin = 0;            // at the strike
};

// clang-format off
namespace legs {
// The standard leg is 136 long and its ankle sits 14 above the floor. Hips at 126 put the front
// ankle about 120 from its socket, so the knee stays bent.
inline constexpr Legs kStance  {{0, 126},   {-62, 0},        {54, 0}};
inline constexpr Legs kWide    {{0, 112},   {-78, 0},        {70, 0}};
inline constexpr Legs kNarrow  {{0, 138},   {-38, 0},        {34, 0}};
// Hips at 146 leave about 133 between each socket and its ankle, close to the full 136, so the
// legs are almost straight.
inline constexpr Legs kUpright {{0, 146},   {-24, 0},        {24, 0}};
inline constexpr Legs kCoiled  {{-14, 120}, {-62, 0},        {54, 0}};
// The back foot's tilt of -25 makes SolveLeg raise its ankle from 14 to about 26, which keeps the
// toes from sinking into the floor.
inline constexpr Legs kLunge   {{36, 102},  {-70, 0, -25},   {102, 0}};
inline constexpr Legs kDipped  {{0, 96},    {-56, 0},        {52, 0}};
inline constexpr Legs kCrouch  {{-6, 58},   {-36, 0, -40},   {48, 0}};
inline constexpr Legs kKneel   {{-8, 74},   {-74, 0, -70},   {50, 0}};
// The lower foot is at 4. IsPlanted asks for a foot below 1, so this pose counts as airborne,
// however close to the floor it looks.
inline constexpr Legs kRising  {{0, 146},   {-22, 4, -55},   {16, 44, -40}};
inline constexpr Legs kTucked  {{0, 146},   {-20, 72, -50},  {30, 88, -25}};
inline constexpr Legs kFalling {{0, 146},   {-34, 22, -45},  {30, 30, -20}};
inline constexpr Legs kAirborne{{0, 146},   {-58, 52, -70},  {28, 70, -30}};
// Both feet are behind the hips, at -108 and -26, so that the legs trail a body that flies
// forward.
inline constexpr Legs kFlying  {{0, 140},   {-108, 62, -100},{-26, 56, -70}};
inline constexpr Legs kFloating{{0, 160},   {-26, 26, -50},  {14, 44, -45}};
inline constexpr Legs kDiving  {{0, 146},   {-6, 96, -50},   {84, 16, -30}};
}  // namespace legs

namespace feet {
// The back foot keeps its x of -62 from ready to strike while the hips move 16 forward, so the
// weight shifts without that foot sliding.
inline constexpr Footwork kPlanted{{{-4, 124}, {-62, 0}, {54, 0}}, {{12, 120}, {-62, 0}, {62, 0}}};
inline constexpr Footwork kStep{{{-8, 124}, {-62, 0}, {50, 8, -10}}, {{24, 112}, {-62, 0, -15}, {84, 0}}};
inline constexpr Footwork kLunge{legs::kCoiled, legs::kLunge};
inline constexpr Footwork kRooted{legs::kCoiled, {{8, 104}, {-80, 0}, {74, 0}}};
inline constexpr Footwork kCrouched{legs::kCrouch, {{6, 56}, {-48, 0, -35}, {56, 0}}, 12};
inline constexpr Footwork kLowLunge{legs::kCrouch, {{30, 54}, {-78, 0, -55}, {92, 0}}, 10};
inline constexpr Footwork kSpring{legs::kCrouch, {{18, 132}, {-48, 0, -35}, {56, 0}}};
// The start is planted and the strike is not, so a long weapon's tip is held above the floor in
// the crouch and is free of that limit at the strike.
inline constexpr Footwork kLeap{legs::kCrouch, legs::kRising};
inline constexpr Footwork kAir{legs::kTucked, legs::kAirborne, 6};
inline constexpr Footwork kFlight{legs::kTucked, legs::kFlying, 20};
inline constexpr Footwork kFrontKick{{{-8, 134}, {-30, 0}, {36, 66, -30}}, {{18, 136}, {-26, 0}, {168, 128, 50}},
                                     -14, Limb::FrontFoot, Trail::Streak};
// The foot's target is about 149 from its socket, beyond the leg's 136, so Reach stops short on
// the same line and the leg comes out straight. The front foot stays at 0, which keeps the fighter
// planted.
inline constexpr Footwork kHighKick{{{8, 128}, {-50, 30, -50}, {36, 0}}, {{38, 142}, {160, 196, 40}, {30, 0}},
                                    -30, Limb::BackFoot};
inline constexpr Footwork kAxeKick{{{0, 142}, {-12, 0}, {56, 262, 130}}, {{26, 126}, {-22, 0}, {160, 66, 30}},
                                   -6, Limb::FrontFoot};
inline constexpr Footwork kKnee{legs::kCoiled, {{30, 144}, {52, 92, -60}, {22, 0, -20}}, -6, Limb::BackFoot,
                                Trail::None};
inline constexpr Footwork kToeKick{{{-8, 58}, {-44, 0, -35}, {36, 8}}, {{10, 52}, {-30, 0, -35}, {150, 4, 20}},
                                   -4, Limb::FrontFoot, Trail::Streak};
// The striking foot travels from 100 behind to 176 ahead at a height of 2 to 4, just clear of the
// floor, while the front foot stays down.
inline constexpr Footwork kSweep{{{0, 54}, {-100, 2, -40}, {34, 0}}, {{44, 44}, {176, 4, 35}, {30, 0, -30}},
                                 -16, Limb::BackFoot, Trail::Streak};
inline constexpr Footwork kAirKick{legs::kTucked, {{0, 146}, {-10, 92, -50}, {128, 76, 0}}, -16, Limb::FrontFoot,
                                   Trail::Streak};
inline constexpr Footwork kDiveKick{legs::kTucked, legs::kDiving, -18, Limb::FrontFoot, Trail::Streak};
// The dive's legs with the weapon leading, so that the blade and not the foot is what strikes.
inline constexpr Footwork kDive{legs::kTucked, legs::kDiving, -18};
// The front foot's height of 210 is measured on the upright body. Solve applies the spin last and
// tips the whole figure back by 30 degrees about its hips.
inline constexpr Footwork kFlipKick{legs::kCrouch, {{0, 146}, {-20, 50, -50}, {120, 210, 50}}, -20, Limb::FrontFoot,
                                    Trail::Arc, 30};
}  // namespace feet

namespace swing {
// With the main hand's weapon.
inline constexpr Swing kChop{{-10, -6, 0.2F, {100, 0.75F}, 155, {70, 0.6F}, 120, 1},
                             {26, 0, 0.9F, {-12, 0.95F}, -8, {-130, 0.7F}, -150, 1},
                             {34, 6, 1, {-48, 0.92F}, -40, {-150, 0.8F}, -160, 1}, Limb::Main, Trail::Arc, -60};
// The weapon starts at 195 and not at -165, so that it comes down to -22 over the head, passing 90
// on the way.
inline constexpr Swing kSmash{{-18, -8, 0, {118, 0.8F}, 195, {90, 0.7F}, 170, 1},
                              {40, 0, 1, {-34, 0.98F}, -22, {-50, 0.9F}, -30, 1},
                              {48, 4, 1, {-52, 0.95F}, -36, {-66, 0.9F}, -45, 1}, Limb::Main, Trail::Arc, -75};
inline constexpr Swing kSlash{{-4, 0, -0.1F, {128, 0.62F}, 140, {-25, 0.75F}, 30, 0},
                              {20, 0, 1, {-10, 1}, -8, {-150, 0.75F}, -170, 0},
                              {26, 4, 1.1F, {-48, 0.95F}, -55, {-172, 0.85F}, -195, 0}, Limb::Main, Trail::Arc, -30};
inline constexpr Swing kRise{{24, 0, 0, {-120, 0.92F}, -75, {-30, 0.6F}, 20, 0},
                             {0, -12, 0.9F, {42, 1}, 62, {-130, 0.8F}, -150, 0},
                             {-12, -16, 0.7F, {88, 0.95F}, 122, {-120, 0.9F}, -140, 0}, Limb::Main, Trail::Arc, 60};
// bothHands drops to 0 by the strike, so on a build with an offGrip the off hand lets go and is
// thrown back to -168 while the main arm extends in full. kPoke keeps it at 1 and reaches only
// 0.85.
inline constexpr Swing kThrust{{-4, 0, -0.1F, {-135, 0.55F}, 4, {-20, 0.8F}, 20, 1},
                               {24, -4, 1.1F, {-8, 1}, 0, {-168, 0.9F}, -180, 0},
                               {20, -2, 1, {-14, 0.85F}, -4, {-160, 0.8F}, -170, 0}, Limb::Main, Trail::Streak};
inline constexpr Swing kPoke{{6, 0, 0.2F, {-100, 0.6F}, 10, {-40, 0.7F}, 20, 1},
                             {16, 0, 0.8F, {-34, 0.85F}, 2, {-30, 0.9F}, 10, 1},
                             {14, 0, 0.7F, {-46, 0.78F}, 4, {-34, 0.8F}, 10, 1}, Limb::Main, Trail::Streak};
inline constexpr Swing kSkewer{{14, 0, 0, {-125, 0.7F}, 34, {-20, 0.7F}, 30, 1},
                               {-2, -14, 1, {36, 1}, 42, {-140, 0.9F}, -150, 0},
                               {0, -12, 0.9F, {30, 0.88F}, 44, {-135, 0.8F}, -145, 0}, Limb::Main, Trail::Streak, 45};
inline constexpr Swing kSkim{{14, 0, 0, {-165, 0.7F}, -200, {-30, 0.6F}, 20, 0},
                             {34, -10, 1.1F, {-36, 1}, -14, {-170, 0.8F}, -190, 0},
                             {36, -8, 1.1F, {-24, 0.95F}, 8, {-175, 0.85F}, -200, 0}, Limb::Main, Trail::Streak};
// The weapon points down from the first trunk on, between -50 and -62, so the blow comes from the
// arm, which drops from 70 to -56. On a planted fighter Wield may still turn a long weapon up to
// rest on the floor.
inline constexpr Swing kPlunge{{-6, 10, 0.4F, {70, 0.6F}, -50, {50, 0.6F}, -40, 1},
                               {30, 14, 1, {-56, 1}, -58, {-190, 0.8F}, -200, 0},
                               {26, 12, 0.9F, {-60, 0.9F}, -62, {-180, 0.8F}, -190, 0}, Limb::Main, Trail::Streak, -60};
inline constexpr Swing kWhirl{{10, 0, -0.3F, {-170, 0.9F}, -178, {-10, 0.7F}, 10, 0},
                              {10, 0, 1.2F, {-8, 1}, -2, {-176, 1}, -180, 0},
                              {14, 4, 1.2F, {-30, 0.85F}, -30, {-190, 0.9F}, -200, 0}, Limb::Main, Trail::Whirl};
// With fists, or the off hand.
inline constexpr Swing kJab{{8, 0, 0.4F, {}, 0, {-45, 0.45F}, 50, 0},
                            {16, 0, -0.2F, {}, 0, {-8, 1}, -4, 0},
                            {13, 0, -0.1F, {}, 0, {-16, 0.8F}, 8, 0}, Limb::Off, Trail::Streak, 0, true};
// The main shoulder sits at -25 plus 38 times the twist, so going from -0.2 to 1.2 carries it from
// about -33 to 21. More than 50 of the blow's travel comes from the body, before the arm
// straightens.
inline constexpr Swing kCross{{0, 0, -0.2F, {-140, 0.42F}, 20, {-12, 0.7F}, 40, 0},
                              {26, -4, 1.2F, {-6, 1}, 0, {-100, 0.4F}, 60, 0},
                              {28, -2, 1.2F, {-14, 0.88F}, -6, {-110, 0.45F}, 60, 0}, Limb::Main, Trail::Streak};
inline constexpr Swing kHook{{-8, 0, -0.3F, {150, 0.6F}, 150, {-15, 0.7F}, 40, 0},
                             {30, 2, 1.2F, {-10, 0.98F}, -10, {-130, 0.55F}, -120, 0},
                             {38, 8, 1.25F, {-52, 0.85F}, -60, {-160, 0.7F}, -160, 0}, Limb::Main, Trail::Arc, -30};
inline constexpr Swing kUppercut{{28, 4, -0.1F, {-125, 0.65F}, -30, {-20, 0.5F}, 50, 0},
                                 {0, -14, 1.1F, {48, 0.92F}, 70, {-120, 0.55F}, -100, 0},
                                 {-10, -18, 1, {80, 1}, 95, {-115, 0.7F}, -110, 0}, Limb::Main, Trail::Arc, 75};
// The twist falls here, where kSlash's rises, because the off shoulder moves against it by 0.8 of
// the swing: from 0.8 to -0.2 it goes from about -3 to 27.
inline constexpr Swing kOffSlash{{-2, 0, 0.8F, {-100, 0.6F}, -20, {110, 0.6F}, 140, 0},
                                 {22, 0, -0.2F, {-160, 0.8F}, -175, {-10, 1}, -10, 0},
                                 {26, 4, -0.2F, {-175, 0.85F}, -195, {-50, 0.92F}, -60, 0}, Limb::Off, Trail::Arc, -30};
// bothHands has to stay 0 although both hands strike. At 1, a build with an offGrip would have its
// off hand pulled onto the main weapon.
inline constexpr Swing kScissor{{-10, -6, 0.3F, {135, 0.8F}, 160, {100, 0.8F}, 125, 0},
                                {30, 0, 0.8F, {-22, 1}, -24, {2, 1}, 6, 0},
                                {36, 6, 0.9F, {-66, 0.95F}, -80, {-40, 0.95F}, -50, 0}, Limb::BothHands, Trail::Arc, -45};
// Both weapons stay close to upright, at 66 to 100 degrees, so that the hands lead.
inline constexpr Swing kShove{{-10, 0, 0, {-140, 0.5F}, 100, {-130, 0.5F}, 100, 0},
                              {24, -4, 0.8F, {-16, 1}, 70, {4, 1}, 80, 0},
                              {20, -2, 0.8F, {-20, 0.9F}, 66, {0, 0.9F}, 76, 0}, Limb::BothHands, Trail::None};
inline constexpr Swing kPalm{{-10, 0, 0.7F, {-110, 0.8F}, -150, {-135, 0.45F}, 60, 0},
                             {20, -4, -0.2F, {-158, 0.85F}, -168, {0, 1}, 80, 0},
                             {16, -2, -0.1F, {-150, 0.82F}, -162, {-4, 0.9F}, 76, 0}, Limb::Off, Trail::None};
// The 0 after the trail is the slope, written out only to get to keepsWeapon.
inline constexpr Swing kToss{{-12, -4, 0.9F, {}, 0, {150, 0.7F}, 150, 0},
                             {18, -2, -0.2F, {}, 0, {14, 1}, 20, 0},
                             {24, 2, -0.2F, {}, 0, {-36, 0.9F}, -30, 0}, Limb::Off, Trail::None, 0, true};
inline constexpr Swing kGrab{{6, 0, 0.5F, {}, 0, {-30, 0.5F}, 50, 0},
                             {24, 0, -0.2F, {}, 0, {-4, 0.95F}, 40, 0},
                             {20, 4, -0.1F, {}, 0, {-20, 0.7F}, 40, 0}, Limb::Off, Trail::None, 0, true};
// With the whole body, or with nothing: for charges, summonings and kicks.
inline constexpr Swing kBarge{{-6, 0, -0.2F, {-150, 0.6F}, -170, {-30, 0.6F}, 30, 0},
                              {42, -10, 1.3F, {-150, 0.6F}, -175, {-170, 0.8F}, -185, 0},
                              {30, -4, 1.1F, {-130, 0.6F}, -165, {-160, 0.7F}, -175, 0}, Limb::Body, Trail::Streak};
inline constexpr Swing kRaise{{22, 14, 0.4F, {-70, 0.6F}, 20, {-70, 0.5F}, 20, 0},
                              {-10, -20, 0.4F, {96, 1}, 92, {-25, 0.9F}, 20, 0},
                              {-6, -14, 0.4F, {94, 0.92F}, 90, {-35, 0.85F}, 10, 0}, Limb::Main, Trail::None, 90};
inline constexpr Swing kBalance{{10, 0, 0.3F, {-110, 0.6F}, 150, {-30, 0.5F}, 60, 0},
                                {-6, 6, 0, {-150, 0.85F}, 190, {-50, 0.5F}, 50, 0},
                                {-2, 4, 0.1F, {-140, 0.8F}, 180, {-45, 0.5F}, 50, 0}, Limb::Body, Trail::None};
}  // namespace swing

namespace trunk {
inline constexpr Trunk kGuard   {-2, 14, 0.7F, {-24, 0.6F},  96,   {20, 0.5F},   100,  0};
// The negative nod undoes the lean for the head, which takes on 0.3 of it: -10.8 plus 16 leaves
// the head about 5 degrees above level.
inline constexpr Trunk kRun     {36, -16, 0,   {-158, 0.85F}, -186, {-150, 0.7F}, -175, 0};
inline constexpr Trunk kSoar    {-4, -12, 0.2F, {-118, 0.9F}, -140, {-40, 0.6F},  -20,  0};
inline constexpr Trunk kCurled  {34, 18, 0.5F, {-70, 0.55F},  -150, {-60, 0.5F},  -130, 0};
inline constexpr Trunk kReeling {-32, -30, 0,  {-128, 0.9F},  -60,  {4, 0.85F},   30,   0};
inline constexpr Trunk kWinded  {52, 22, 0.5F, {-84, 0.85F},  -50,  {-100, 0.55F}, -60, 0};
// Flung uses this with spins from -8 to 112, so the angles are those of the upright body and turn
// with it.
inline constexpr Trunk kFlung   {-26, -28, 0.2F, {-52, 0.95F}, -60, {-10, 0.9F},  -10,  0};
// Meant for the 90 degrees of spin in Lying: the weapon's -92 becomes -2 and the off weapon's -84
// becomes 6, so both lie nearly flat along the floor.
inline constexpr Trunk kSprawled{-2, -6, 0.1F, {-100, 0.95F}, -92,  {-78, 0.85F}, -84,  0};
inline constexpr Trunk kSlumped {30, 34, 0.4F, {-86, 0.95F},  -40,  {-84, 0.92F}, -60,  0};
inline constexpr Trunk kGather  {16, 20, 0.6F, {-40, 0.45F},  100,  {-110, 0.4F}, 80,   0};
inline constexpr Trunk kExult   {-14, -22, 0,  {-140, 0.95F}, -150, {-36, 0.95F}, -25,  0};
inline constexpr Trunk kSalute  {0, 4, 0.6F,   {-30, 0.55F},  90,   {-100, 0.85F}, -80, 0};
inline constexpr Trunk kTriumph {-6, -10, 0.1F, {112, 0.98F}, 78,   {-75, 0.6F},  -50,  0};
}  // namespace trunk
// clang-format on

}  // namespace content
