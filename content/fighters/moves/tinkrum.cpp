// Tinkrum: a pedlar who throws his wares about.
#include <array>

#include "act/act_ids.h"
#include "content/fighters/kit/common_clips.h"
#include "content/fighters/moves/moves.h"
#include "fighter/hooks/hook_content.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 0.72F,
              .torso = 1.2F,
              .arms = 1.05F,
              .girth = 1.7F,
              .armGirth = 1.15F,
              .legGirth = 1,
              .head = 1.12F,
              .weaponLength = 132},
    .style = Style::Greatweapon,
    .bladed = false,
    .gait = Gait::Floating,
    .legs = {{0, 176}, {-34, 44, -40}, {36, 56, -20}},
    .trunk = {-2, 0, 0, {-128, 0.7F}, -32, {-14, 0.8F}, 0, 0},
    .salute = {legs::kFloating, trunk::kExult},
    .victory = {legs::kFloating, trunk::kTriumph},
    .walkSpeed = 3.8F,
    .jumpHeight = 270,
    .power = 112,
    .slowness = 2,
};

// ---- The pack: wares that a rummage draws by weight, so that no throw is quite like the last ----

enum class Ware { Cup, Cutlery, Kettle, Spring, Cracker, Suds, Boomerang, Dud, Count };
constexpr int kFirstWare = 2211;
constexpr int WareId(Ware ware) {
    return kFirstWare + static_cast<int>(ware);
}

Shot WareShot(Ware ware) {
    using enum Ware;
    switch (ware) {
        case Cup:
            return {.look = {Glyph::Orb, {0.55F, 0.55F}},
                    .hit = {12, Impact::Shot, Guard::Any, Essence::Blunt},
                    .size = {44, 44},
                    .velocity = {7, 9},
                    .acceleration = {0, -0.55F}};
        case Cutlery:
            return {.look = {Glyph::Shard, {0.8F, 0.5F}},
                    .hit = {10, Impact::Shot, Guard::Any, Essence::Blade},
                    .size = {70, 30},
                    .velocity = {13, 0}};
        case Kettle:
            return {.look = {Glyph::Comet, {1.2F, 1.2F}},
                    .hit = {18, Impact::Blast, Guard::Any, Essence::Blunt},
                    .size = {84, 84},
                    .velocity = {5.5F, 0}};
        case Spring:
            return {.look = {Glyph::Ring, {0.8F, 0.8F}},
                    .hit = {14, Impact::Blast, Guard::Any, Essence::Blunt},
                    .size = {60, 60},
                    .velocity = {4.5F, 13},
                    .acceleration = {0, -0.6F}};
        case Cracker:
            return {.look = {Glyph::Bolt, {0.9F, 0.45F}},
                    .hit = {12, Impact::Shot, Guard::Low, Essence::Fire},
                    .size = {70, 30},
                    .velocity = {10, -1.5F}};
        case Suds:
            return {.look = {Glyph::Cloud, {1.3F, 1.3F}, {}, 0, 0.8F},
                    .hit = {15, Impact::Flurry, Guard::Any, Essence::Energy},
                    .size = {100, 100},
                    .velocity = {2.5F, 0},
                    .hits = 3,
                    .lifetime = 90,
                    .lingers = true};
        case Boomerang:
            return {.look = {Glyph::Crescent},
                    .hit = {14, Impact::Shot, Guard::Any, Essence::Blade},
                    .velocity = {12, 0},
                    .acceleration = {-0.32F, 0},
                    .lifetime = 72,
                    .spin = 30};
        case Dud:
        case Count: break;
    }
    return {.look = {Glyph::Seal, {0.5F, 0.5F}},
            .hit = {5, Impact::Light, Guard::Any, Essence::Blunt},
            .size = {40, 40},
            .velocity = {3, 5},
            .acceleration = {0, -0.6F}};
}

// Which part of the pack each version reaches into: A and B the small things, C by power level the heavy ones, the
// super everything but the duds.
enum BagKey { kQuickBag = 1, kDeepBag, kFirstHeavyBag, kSaleBag = 6 };
constexpr int kOneAtATime = 1;
constexpr int kSaleThrows = 5;

using enum Ware;
constexpr auto kPack = std::to_array<WeightedProjectile>({
    {kQuickBag, WareId(Cup), kOneAtATime, 60},
    {kQuickBag, WareId(Cutlery), kOneAtATime, 70},
    {kQuickBag, WareId(Cracker), kOneAtATime, 60},
    {kQuickBag, WareId(Boomerang), kOneAtATime, 40},
    {kQuickBag, WareId(Dud), kOneAtATime, 30},
    {kDeepBag, WareId(Cup), kOneAtATime, 40},
    {kDeepBag, WareId(Kettle), kOneAtATime, 60},
    {kDeepBag, WareId(Spring), kOneAtATime, 60},
    {kDeepBag, WareId(Suds), kOneAtATime, 40},
    {kDeepBag, WareId(Boomerang), kOneAtATime, 40},
    {kDeepBag, WareId(Dud), kOneAtATime, 20},
    {kFirstHeavyBag, WareId(Kettle), kOneAtATime, 80},
    {kFirstHeavyBag, WareId(Spring), kOneAtATime, 60},
    {kFirstHeavyBag, WareId(Suds), kOneAtATime, 60},
    {kFirstHeavyBag, WareId(Cutlery), kOneAtATime, 60},
    {kFirstHeavyBag + 1, WareId(Kettle), kOneAtATime, 90},
    {kFirstHeavyBag + 1, WareId(Suds), kOneAtATime, 90},
    {kFirstHeavyBag + 1, WareId(Spring), kOneAtATime, 80},
    {kFirstHeavyBag + 2, WareId(Kettle), kOneAtATime, 100},
    {kFirstHeavyBag + 2, WareId(Suds), kOneAtATime, 100},
    {kFirstHeavyBag + 2, WareId(Boomerang), kOneAtATime, 60},
    {kSaleBag, WareId(Cup), kSaleThrows, 40},
    {kSaleBag, WareId(Cutlery), kSaleThrows, 40},
    {kSaleBag, WareId(Kettle), kSaleThrows, 40},
    {kSaleBag, WareId(Spring), kSaleThrows, 40},
    {kSaleBag, WareId(Cracker), kSaleThrows, 40},
    {kSaleBag, WareId(Suds), kSaleThrows, 30},
    {kSaleBag, WareId(Boomerang), kSaleThrows, 30},
});

// All wares count as his limited shots, so that only one rummage is out at a time.
void AddWares(Design& design) {
    for (int ware = 0; ware < static_cast<int>(Ware::Count); ++ware) {
        Shot shot = WareShot(static_cast<Ware>(ware));
        shot.hit.damage = design.Scaled(shot.hit.damage);
        shot.limited = true;
        AddShot(design, shot, WareId(static_cast<Ware>(ware)));
    }
}

int KeyOf(Grade grade) {
    if (grade.isSuper) return kSaleBag;
    return grade.IsCharged() ? kFirstHeavyBag + grade.level : kQuickBag + grade.strength;
}

constexpr Stroke kToss{swing::kToss, feet::kRooted};

// Reaches into the pack and throws what comes to hand; the super empties it at the buyer.
Technique Rummaging() {
    const auto build = [](Design& design, Grade grade) -> Script {
        const Body& body = design.body;
        BulletData bag;
        bag.createType = BulletType::WeightedChoice;
        bag.param1 = KeyOf(grade);
        const int pick = design.AddBullet(bag);
        const Vec hand = Muzzle(body, kToss) + Vec{30, 0};
        const int throws = grade.isSuper ? kSaleThrows : 1;

        Clip clip = WindUp(body, kToss, grade.Startup(grade.Pick(12, 10, 14)));
        for (int throwNo = 0; throwNo < throws; ++throwNo) {
            if (throwNo > 0) clip.Append(WindUp(body, kToss, 5));
            clip.Add(Strike(body, kToss, 4)).Firing(pick, hand).Playing(grade.IsCharged() ? Sfx::BigShot : Sfx::Shot);
        }
        if (grade.isSuper) {
            for (Frame& frame : clip.frames)
                frame.Invincible();
        }
        clip.Append(Recover(body, kToss, grade.Pick(21, 19, 24)));
        return {design.Step(clip)};
    };
    return {CpuMoveRole::Projectile, build};
}

// ---- The tongs: a grabber on a pole that reaches for the buyer within a box of each version ----

constexpr auto kTongBoxes = std::to_array<ReachBox>({
    {60, 150, 230, 340},  // A: up and close, against a jump
    {120, 40, 380, 200},  // B: straight ahead
    {60, 40, 440, 380},   // C: anywhere in front
});
constexpr ReachPoint kChest{0, 110};
const ReachTable kReach{.boxes = kTongBoxes, .targetOffset = kChest};

Technique Reaching() {
    Volley tongs{.stroke = {swing::kThrust, feet::kRooted},
                 .shot = {.look = {Glyph::Arrow, {1.1F, 0.7F}},
                          .hit = {15, Impact::Blast, Guard::Any, Essence::Blunt},
                          .size = {80, 50},
                          .velocity = {17, 0}},
                 .startup = 8,
                 .recovery = 24,
                 .role = CpuMoveRole::AntiAir};
    tongs.shot.record.createType = BulletType::ReachOpponent;
    return {tongs.role, [=](Design& design, Grade grade) {
                Volley graded = tongs;
                graded.shot.record.param1 = grade.strength;
                return Firing(graded).build(design, grade);
            }};
}

// ---- The grip: the tongs close on the buyer and swing him about, a faint image of them trailing behind ----

// The engine's throw checks and after-image list name these acts: the grip's and then its swing's by version, and each
// one's trail.
enum GripAct { kGripA = 720, kGripB = 721, kGripC = 736 };
enum SwingAct { kSlamA = 722, kFlingB = 723, kCrushC = 737 };
enum TrailAct {
    kGripTrailA = 724,
    kGripTrailB = 725,
    kSlamTrailA = 726,
    kFlingTrailB = 727,
    kGripTrailC = 738,
    kCrushTrailC = 739,
    kAirThrowTrail = 308
};
constexpr float kTrailOpacity = 0.4F;

constexpr HoldBlow kShake{{swing::kThrust, feet::kRooted}, 8, Held::Clutched, 10};

// A brings the buyer over the top and down at once, and leaves him lying close by; B swings him round and off; C shakes
// and shoves him before he is crushed under a lunge and sent off.
std::vector<HoldBlow> SwingOf(Grade grade) {
    switch (grade.strength) {
        case 0: return {kShake, {{swing::kSmash, feet::kPlanted}, 15, Held::Dashed, 10, kSlamA}};
        case 1: return {kShake, {{swing::kWhirl, feet::kLunge}, 18, Held::Dashed, 12, kFlingB}};
        default:
            return {{kShake.stroke, 6, Held::Clutched, 8},
                    {{swing::kShove, feet::kRooted}, 6, Held::Struck, 8},
                    {{swing::kSmash, feet::kLunge}, 18, Held::Dashed, 14, kCrushC}};
    }
}

// A keeper-away never walks in to grab, so his CPU is told that the grip is a blow on the spot: it reaches as far as
// one.
Technique Gripping() {
    const Grapple grip{.range = 150, .startup = 8, .act = kGripA, .heavyAct = kGripC};
    return {CpuMoveRole::Strike, [=](Design& design, Grade grade) {
                Grapple graded = grip;
                graded.blows = SwingOf(grade);
                if (grade.strength == 0) graded.release = PairFollowUp::Drop;
                return Grappling(graded).build(design, grade);
            }};
}

void AddTrails(Design& design) {
    const auto trails = std::to_array<std::pair<int, int>>({{kGripA, kGripTrailA},
                                                            {kGripB, kGripTrailB},
                                                            {kGripC, kGripTrailC},
                                                            {kSlamA, kSlamTrailA},
                                                            {kFlingB, kFlingTrailB},
                                                            {kCrushC, kCrushTrailC}});
    for (const auto& [act, trail] : trails)
        design.AddClip(AfterImageOf(design.clips.at(act), kTrailOpacity), trail);
    ClipTable throws;
    AddThrowClips(throws, design);
    design.AddClip(AfterImageOf(throws.at(BodyAct::kAirThrowFinish), kTrailOpacity), kAirThrowTrail);
}

// ---- The scoop: picks a fallen buyer up off the floor for more ----

constexpr BoxType kPickUpBox = BoxType::FirstCharaExtra + 5;

Script Scoop(Design& design, Grade grade) {
    const Hit hit{grade.Damage(12), Impact::Launch, Guard::Low, Essence::Blunt, Area{20, 0, 270, 150}, kPickUpBox};
    design.ExtraBox(kPickUpBox) = AttributesOf(hit.As(Impact::Pop));
    Clip clip =
        Attack(design.body, {swing::kRise, feet::kCrouched}, {grade.Startup(11), 4, grade.Pick(26, 26, 18)}, hit);
    clip.frames.front().Moving({grade.Pick(6.0F, 12.0F, 12.0F), 0});
    clip.StrikeFrame().Stopping().Showing({Glyph::Cloud, {1.1F, 0.6F}, {170, 10}, 0, 0.7F});
    return {design.Step(clip)};
}

}  // namespace

Design TinkrumDesign() {
    Design design(kTinkrum, kBody, CpuStyle::Zoner);
    design.trait =
        "Nobody knows what he will throw next, himself included. He keeps the buyer at the end of his tongs, and "
        "a buyer who falls is scooped up for more.";
    AddWares(design);
    design.Special({.name = "Grab Bag",
                    .motion = QuarterForward,
                    .note = "Throws whatever comes out of the pack: cups, cutlery, a kettle, a spring, suds or a dud. "
                            "C reaches for the heavy things.",
                    .limitGroup = 0},
                   Rummaging());
    design.Special({"Long Tongs", ZigzagForward,
                    "Shoots out tongs that snap at the buyer: A upwards against a jump, B straight ahead, C "
                    "wherever the buyer is."},
                   Reaching());
    design.Special({"Hard Sell", QuarterBack, "Bustles in behind the pack and knocks the buyer over."},
                   Rushing({.stroke = {swing::kBarge, feet::kLunge}, .hit = {17, Impact::Blast}, .distance = 170}));
    design.Special({"Second Hand", DownDown, "A low scoop that lifts even a fallen buyer back into the air."},
                   {CpuMoveRole::Strike, Scoop});
    design.Special({"Tong Grip", HalfForward,
                    "Closes the tongs on a buyer well out of arm's reach, past any guard, and works him over: A "
                    "slams him down close by, B swings him round and away, C shakes him about first."},
                   Gripping());
    design.Super(
        {"Clearance Sale", DoubleQuarterForward, "Empties the pack at the buyer: five wares, one after another."},
        Rummaging());
    AddTrails(design);
    return design;
}

}  // namespace content

std::span<const WeightedProjectile> GetWeightedProjectiles() {
    return content::kPack;
}

const ReachTable& GetReachTable() {
    return content::kReach;
}
