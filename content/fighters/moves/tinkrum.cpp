// Tinkrum: a pedlar who throws his wares about.
#include <array>
#include <string_view>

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

// Every ware is one of a few kinds of thing, thrown harder or softer, higher or lower, bigger or smaller.
enum class Kind { Cup, Cutlery, Kettle, Spring, Cracker, Suds, Boomerang, Dud };

Shot ShotOf(Kind kind) {
    using enum Kind;
    switch (kind) {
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
        case Dud: break;
    }
    return {.look = {Glyph::Seal, {0.5F, 0.5F}},
            .hit = {5, Impact::Light, Guard::Any, Essence::Blunt},
            .size = {40, 40},
            .velocity = {3, 5},
            .acceleration = {0, -0.6F}};
}

// Which part of the pack each version reaches into: A and B the small things, C by power level the heavy ones, the
// super a bit of everything.
enum BagKey { kNoBag = -1, kQuickBag = 1, kDeepBag, kFirstHeavyBag, kSaleBag = 6 };
constexpr int kOneAtATime = 1;
constexpr int kSaleThrows = 5;

struct Ware {
    std::string_view name;
    Kind kind;
    int bag;
    int weight;
    int damage;
    float speed = 1;  // times its kind's
    float rise = 0;   // added to its kind's upward speed
    float size = 1;
};

// In the order of their numbers, from the first of his block.
using enum Kind;
constexpr auto kWares = std::to_array<Ware>({
    {"cup", Cup, kQuickBag, 30, 12},
    {"cutlery", Cutlery, kQuickBag, 30, 10},
    {"kettle", Kettle, kDeepBag, 30, 18},
    {"spring", Spring, kDeepBag, 30, 14},
    {"cracker", Cracker, kQuickBag, 25, 12},
    {"suds", Suds, kDeepBag, 25, 15},
    {"boomerang", Boomerang, kQuickBag, 20, 14},
    {"dud", Dud, kQuickBag, 25, 5},
    {"saucer", Cup, kQuickBag, 25, 10, 1.3F, -3, 0.8F},
    {"fork", Cutlery, kQuickBag, 25, 9, 1.2F, 0, 0.8F},
    {"spoon", Cutlery, kQuickBag, 25, 8, 0.9F, 2, 0.7F},
    {"squib", Cracker, kQuickBag, 25, 9, 1.3F, 0, 0.7F},
    {"thimble", Dud, kQuickBag, 30, 6, 1.4F, 0, 0.6F},
    {"teapot", Kettle, kDeepBag, 25, 16, 1.1F, 0, 0.9F},
    {"mug", Cup, kDeepBag, 25, 13, 0.9F, 2, 0.9F},
    {"ladle", Boomerang, kDeepBag, 25, 13, 0.9F, 0, 1.1F},
    {"coil", Spring, kDeepBag, 25, 12, 1.3F, -3, 0.7F},
    {"bubbles", Suds, kDeepBag, 25, 12, 1.5F, 0, 0.7F},
    {"skewer", Cutlery, kDeepBag, 35, 12, 1.1F, 1.5F},
    {"copper kettle", Kettle, kFirstHeavyBag, 30, 18, 0.9F, 0, 1.15F},
    {"bedspring", Spring, kFirstHeavyBag, 25, 15, 1.1F, 1, 1.1F},
    {"bucket of suds", Suds, kFirstHeavyBag, 25, 16, 1, 0, 1.1F},
    {"carving set", Cutlery, kFirstHeavyBag, 25, 13, 1.2F, 0, 1.2F},
    {"warming pan", Kettle, kFirstHeavyBag, 25, 17, 0.8F, 4, 1.1F},
    {"tin tray", Boomerang, kFirstHeavyBag, 25, 15, 1.1F, 0, 1.2F},
    {"rocket cracker", Cracker, kFirstHeavyBag, 25, 14, 1.4F, 1.5F},
    {"flat iron", Cup, kFirstHeavyBag, 25, 17, 0.8F, -2, 1.1F},
    {"stew pot", Kettle, kFirstHeavyBag, 25, 19, 0.7F, 0, 1.3F},
    {"jack spring", Spring, kFirstHeavyBag, 25, 13, 0.8F, 3, 0.9F},
    {"brass kettle", Kettle, kFirstHeavyBag + 1, 30, 20, 1.1F, 0, 1.1F},
    {"boiler", Kettle, kFirstHeavyBag + 1, 30, 22, 0.8F, 0, 1.4F},
    {"mattress spring", Spring, kFirstHeavyBag + 1, 30, 17, 1, 0, 1.3F},
    {"wash tub", Suds, kFirstHeavyBag + 1, 30, 18, 1, 0, 1.3F},
    {"cleaver", Cutlery, kFirstHeavyBag + 1, 30, 16, 1.3F, 0, 1.3F},
    {"barrel hoop", Boomerang, kFirstHeavyBag + 1, 30, 17, 1.2F, 0, 1.3F},
    {"firework", Cracker, kFirstHeavyBag + 1, 25, 17, 1.5F, 0, 1.2F},
    {"coal scuttle", Cup, kFirstHeavyBag + 1, 25, 19, 1, 1, 1.3F},
    {"dinner gong", Spring, kFirstHeavyBag + 1, 30, 16, 1.4F, -3},
    {"kitchen range", Kettle, kFirstHeavyBag + 2, 30, 23, 1.2F, 0, 1.2F},
    {"copper boiler", Kettle, kFirstHeavyBag + 2, 30, 25, 0.9F, 0, 1.5F},
    {"sofa spring", Spring, kFirstHeavyBag + 2, 30, 19, 1.1F, 0, 1.4F},
    {"bath of suds", Suds, kFirstHeavyBag + 2, 30, 20, 0.8F, 0, 1.5F},
    {"sabre", Cutlery, kFirstHeavyBag + 2, 30, 18, 1.5F, 0, 1.4F},
    {"cartwheel", Boomerang, kFirstHeavyBag + 2, 30, 19, 1.3F, 0, 1.5F},
    {"skyrocket", Cracker, kFirstHeavyBag + 2, 25, 19, 1.6F, 1.5F, 1.4F},
    {"anvil", Cup, kFirstHeavyBag + 2, 25, 24, 0.7F, -1, 1.4F},
    {"tea urn", Kettle, kFirstHeavyBag + 2, 30, 21, 1, 2, 1.3F},
    {"gilt cup", Cup, kSaleBag, 30, 14, 1.1F},
    {"silver service", Cutlery, kSaleBag, 30, 12, 1.4F},
    {"whistling kettle", Kettle, kSaleBag, 30, 18, 1.2F},
    {"job lot of springs", Spring, kSaleBag, 30, 15, 1.1F},
    {"banger", Cracker, kSaleBag, 30, 14, 1.2F},
    {"foam", Suds, kSaleBag, 25, 14, 1.4F, 0, 1.1F},
    {"boomerang set", Boomerang, kSaleBag, 30, 15, 1.2F},
    {"chamber pot", Cup, kSaleBag, 25, 16, 0.9F, 2, 1.2F},
    {"horseshoe", Cutlery, kSaleBag, 30, 13, 1, 2},
});
constexpr int kFirstWare = 2211;

constexpr int WareNamed(std::string_view name) {
    for (std::size_t ware = 0; ware < kWares.size(); ++ware) {
        if (kWares.at(ware).name == name) return static_cast<int>(ware);
    }
    return -1;
}

// A dud may turn up in the deep bag too.
constexpr int kDud = WareNamed("dud");
constexpr int kDudInDeepBagWeight = 15;

constexpr WeightedProjectile RowOf(int ware) {
    const Ware& it = kWares.at(static_cast<std::size_t>(ware));
    return {it.bag, kFirstWare + ware, it.bag == kSaleBag ? kSaleThrows : kOneAtATime, it.weight};
}

// Each ware once, the dud again, and the end.
constexpr auto kPack = [] {
    std::array<WeightedProjectile, kWares.size() + 2> rows{};
    for (std::size_t ware = 0; ware < kWares.size(); ++ware)
        rows.at(ware) = RowOf(static_cast<int>(ware));
    rows.at(kWares.size()) = {kDeepBag, kFirstWare + kDud, kOneAtATime, kDudInDeepBagWeight};
    rows.back() = {kNoBag, 0, 0, 0};
    return rows;
}();

// His boxes: his wares set off his cart, his barge knocks it along, and the cart, once rolling, lifts the buyer off
// his feet and spills a tonic that whoever gets to it first may drink.
constexpr BoxType kRamBox = BoxType::FirstCharaExtra + 6;
constexpr BoxType kProofBox = BoxType::FirstCharaExtra + 16;  // that special moves pass: of his barge, and his cart
constexpr BoxType kLatchBox = BoxType::FirstCharaExtra + 17;  // of the standing cart: a ware sets it off
constexpr BoxType kWareBox = BoxType::FirstCharaExtra + 18;
constexpr BoxType kAxleBox = BoxType::FirstCharaExtra + 19;  // of the standing cart: a barge knocks it along
constexpr BoxType kBargeBox = BoxType::FirstCharaExtra + 20;
constexpr BoxType kTonicBox = BoxType::FirstCharaExtra + 21;

void AddGadgetRows(Design& design) {
    for (const BoxType hurt : {kProofBox, kLatchBox, kAxleBox})
        design.ExtraBox(hurt) = {.kind = BoxKind::Hurt};
    for (const BoxType key : {kWareBox, kBargeBox})
        design.ExtraBox(key) = {.kind = BoxKind::Light};
    design.ExtraBox(kTonicBox) = {.kind = BoxKind::Pickup};
}

Shot ShotOf(const Ware& ware) {
    Shot shot = ShotOf(ware.kind);
    shot.hit.damage = ware.damage;
    shot.velocity = {shot.velocity.x * ware.speed, shot.velocity.y + ware.rise};
    shot.size = shot.size * ware.size;
    shot.look.scale = shot.look.scale * ware.size;
    const Vec box = shot.look.glyph == Glyph::Crescent ? Vec{70, 70} * ware.size : shot.size;
    const int width = static_cast<int>(box.x);
    const int height = static_cast<int>(box.y);
    shot.boxes = {{kWareBox, {-width / 2, -height / 2, width, height}}};
    return shot;
}

// All wares count as his limited shots, so that only one rummage is out at a time.
void AddWares(Design& design) {
    for (std::size_t ware = 0; ware < kWares.size(); ++ware) {
        Shot shot = ShotOf(kWares.at(ware));
        shot.hit.damage = design.Scaled(shot.hit.damage);
        shot.limited = true;
        AddShot(design, shot, kFirstWare + static_cast<int>(ware));
    }
}

// ---- The cart: a clockwork toy that he sets down, and that his wares or his barge set rolling ----

constexpr int kCartProp = 6;
constexpr int kTonicProp = 7;
constexpr int kCartGroup = 11;  // a cart of his at a time, standing or rolling
constexpr int kCartFrames = 360;
constexpr int kRollFrames = 80;
constexpr int kTonicFrames = 240;
constexpr int kTonicLife = 800;
constexpr Area kCartBody{-64, 0, 128, 96};
constexpr Area kCasing{-72, 0, 150, 110};  // reaches a little ahead of its ram, so that a blow in time stops it
constexpr Area kLatch{-56, 0, 112, 260};   // with its wind-up key, which a ware thrown from his hand reaches

int AddTonic(Design& design) {
    Shot tonic{.look = {Glyph::Prop, {1.3F, 1.3F}, {0, 34}, 0, 1, kTonicProp},
               .hit = {0},
               .velocity = {},
               .lifetime = kTonicFrames,
               .boxes = {{kTonicBox, {-40, 0, 80, 110}}}};
    tonic.record.variant = BulletVariant::PickUpLife;
    tonic.record.param1 = kTonicLife;
    return AddShot(design, tonic);
}

// The cart once it rolls: it lifts the buyer off his feet, and an ordinary blow may stop it.
int AddRunawayCart(Design& design, int tonic) {
    const Hit ram{16, Impact::Launch, Guard::Low, Essence::Blunt, kCartBody, kRamBox};
    design.ExtraBox(kRamBox) = AttributesOf(ram.As(Impact::Pop));
    Shot cart{.look = {Glyph::Prop, {1.5F, 1.5F}, {0, 40}, 0, 1, kCartProp},
              .hit = ram,
              .size = {128, 96},
              .velocity = {10, 0},
              .lifetime = kRollFrames,
              .boxes = {{kProofBox, kCasing}}};
    cart.record.group = kCartGroup;
    cart.record.nextIds.hit = cart.record.nextIds.blocked = tonic;
    return AddShot(design, cart);
}

int AddCart(Design& design, int runaway) {
    Shot cart{.look = {Glyph::Prop, {1.5F, 1.5F}, {0, 40}, 0, 1, kCartProp},
              .hit = {0},
              .velocity = {},
              .lifetime = kCartFrames,
              .boxes = {{kLatchBox, kLatch}, {kAxleBox, kCartBody}}};
    cart.record.group = kCartGroup;
    cart.record.nextIds.spent = runaway;
    return AddShot(design, cart);
}

constexpr Stroke kSetDown{swing::kPlunge, feet::kRooted};

// His barge knocks his cart along as it knocks the buyer over, and the buyer's special moves glance off the pack
// that he bustles in behind.
Technique Barging() {
    const Technique rush = Rushing(
        {.stroke = {swing::kBarge, feet::kLunge}, .hit = {17, Impact::Blast}, .distance = 170, .throughShots = true});
    constexpr Area kBumper{0, 0, 190, 200};
    return {rush.role, [=](Design& design, Grade grade) {
                Script script = rush.build(design, grade);
                for (const SeqStep& step : script) {
                    if (step.act < 0 || !design.clips.contains(step.act)) continue;
                    for (Frame& frame : design.clips.at(step.act).frames) {
                        if (frame.hit) frame.Boxed(kBargeBox, kBumper);
                        if (frame.exposure == Exposure::ProofAgainstSpecials) frame.proofBox = kProofBox;
                    }
                }
                return script;
            }};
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
        "Nobody knows what he will throw next, himself included. He keeps the buyer at the end of his tongs, sets "
        "a clockwork cart rolling at him, and scoops up a buyer who falls for more.";
    AddWares(design);
    AddGadgetRows(design);
    design.limits[1] = {kCartGroup, 1, ProjectileLimitMode::FewerThan};
    const int cart = AddCart(design, AddRunawayCart(design, AddTonic(design)));
    design.Special({.name = "Grab Bag",
                    .motion = QuarterForward,
                    .note = "Throws whatever comes out of the pack, from a thimble to a kettle, and it sets off his "
                            "cart if it hits it. C reaches for the heavy things, the heavier the more power.",
                    .limitGroup = 0},
                   Rummaging());
    design.Special({"Long Tongs", ZigzagForward,
                    "Shoots out tongs that snap at the buyer: A upwards against a jump, B straight ahead, C "
                    "wherever the buyer is."},
                   Reaching());
    design.Special(
        {"Hard Sell", QuarterBack,
         "Bustles in behind the pack, through the buyer's special moves, and knocks him over, and his cart along."},
        Barging());
    design.Special({"Second Hand", DownDown, "A low scoop that lifts even a fallen buyer back into the air."},
                   {CpuMoveRole::Strike, Scoop});
    design.Special({"Tong Grip", HalfForward,
                    "Closes the tongs on a buyer well out of arm's reach, past any guard, and works him over: A "
                    "slams him down close by, B swings him round and away, C shakes him about first."},
                   Gripping());
    design.Special(
        {.name = "Clockwork Cart",
         .motion = HalfBack,
         .note = "Winds up a toy cart and sets it down ahead, further with B and C. A ware or a barge "
                 "sets it rolling into the buyer, off his feet; it spills a tonic that whoever reaches "
                 "it first may drink.",
         .limitGroup = 1},
        Laying(cart, {.stroke = kSetDown, .windUp = {14, 12, 13}, .distance = {270, 350, 430}, .recovery = 16}));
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
