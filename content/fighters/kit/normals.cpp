/*
 * Turns a fighter's ordinary attacks into clips. StandardNormals supplies the starting figures for
 * each attack from the body's style and slowness, and AddNormalClips later reads the design's own
 * set of them to fill the table with plain, charged and dashing versions. All of these and the
 * guard counter are built by NormalClip, which scales the damage, gives the strike its hit row and
 * adds movement and input windows; the variants adjust its input beforehand or its frames
 * afterwards. Damage is therefore passed around unscaled until it gets there. The act numbers and
 * strength tests lean on the order of the attack enumeration.
 */
#include "content/fighters/kit/normals.h"

#include "act/act_ids.h"
#include "content/fighters/kit/boxes.h"
#include "effect/effect_ids.h"
#include "fighter/states/charge_table.h"

namespace content {
namespace {

using enum AttackAction;

constexpr int kPowerLevels = 3;
// Added before scaling, so the three levels give 0, 2 and 4 more: a heavy blow of 19 becomes 21
// and then 23.
constexpr int kDamagePerLevel = 2;
constexpr int kDashDirections = 5;

// The swings that tell the styles apart.
struct StyleRow {
    // RowOf fills these by position, so reordering or inserting a field silently gives strokes to
    // the wrong attacks unless each of its rows changes too.
    Stroke light, medium, heavy;
    Stroke low, launcher, antiAir, overhead;
    Stroke airLight, airMedium, airHeavy;
};

StyleRow RowOf(Style style) {
    using namespace swing;
    using namespace feet;
    const Stroke jab{kJab, kPlanted};
    const Stroke skim{kSkim, kLowLunge};
    const Stroke airKick{kBalance, kAirKick};
    switch (style) {
        case Style::Sword:
            return {jab,
                    {kSlash, kPlanted},
                    {kChop, feet::kLunge},
                    skim,
                    {kRise, kSpring},
                    {kSkewer, kPlanted},
                    {kSmash, kStep},
                    airKick,
                    {kSlash, kAir},
                    {kSmash, kAir}};
        case Style::Greatweapon:
            return {jab,
                    {kBalance, kFrontKick},
                    {kChop, kStep},
                    {kSkim, kCrouched},
                    {kRise, kSpring},
                    {kSkewer, kPlanted},
                    {kSmash, kStep},
                    airKick,
                    {kSlash, kAir},
                    {kSmash, kAir}};
        case Style::Polearm:
            return {jab,
                    {kPoke, kStep},
                    {kChop, kStep},
                    {kSkim, kCrouched},
                    {kRise, kSpring},
                    {kSkewer, kPlanted},
                    {kSmash, kStep},
                    airKick,
                    {kPlunge, kAir},
                    {kSmash, kAir}};
        case Style::Rapier:
            return {{kPoke, kPlanted}, {kSlash, kStep},     {kThrust, feet::kLunge}, skim,
                    {kRise, kSpring},  {kSkewer, kPlanted}, {kBalance, kAxeKick},    airKick,
                    {kPlunge, kAir},   {kSlash, kAir}};
        case Style::Twin:
            return {jab,
                    {kSlash, kStep},
                    {kScissor, feet::kLunge},
                    skim,
                    {kRise, kSpring},
                    {kBalance, kHighKick},
                    {kBalance, kAxeKick},
                    {kOffSlash, kAir},
                    airKick,
                    {kScissor, kAir}};
        case Style::Fists:
            return {jab,
                    {kCross, kStep},
                    {kHook, feet::kLunge},
                    skim,
                    {kUppercut, kSpring},
                    {kUppercut, kPlanted},
                    {kScissor, kStep},
                    {kJab, kAir},
                    {kPlunge, kAir},
                    {kScissor, kAir}};
        // Every style without a case of its own lands here and gets this set, which leans on
        // kicks.
        default:
            return {jab,
                    {kBalance, kFrontKick},
                    {kBalance, kHighKick},
                    {kBalance, kSweep},
                    {kRise, kSpring},
                    {kSkewer, kPlanted},
                    {kBalance, kAxeKick},
                    {kJab, kAir},
                    airKick,
                    {kSlash, kAir}};
    }
}

// `normal` is a copy, so scaling its damage leaves the design's figures as they were. Callers must
// pass unscaled damage, or it would be scaled twice.
Clip NormalClip(const Design& design, AttackAction attack, Normal normal) {
    normal.hit.damage = design.Scaled(normal.hit.damage);
    Clip clip = Attack(design.body, normal.stroke, normal.timing, normal.hit);
    Frame& strike = clip.StrikeFrame();
    // Asked for once the damage is final, because the row is chosen from the whole hit.
    strike.hit->type = design.NormalRow(*strike.hit);
    // The fighter is set moving on the frame before the strike and halted on the one after, so the
    // strike needs a neighbour on both sides. With no advance, neither frame is touched.
    if (normal.advance != 0) {
        (&strike - 1)->Moving({normal.advance, 0});
        (&strike + 1)->Stopping();
    }
    const auto strikeAt = &strike - clip.frames.data();
    // The window counts frames from the strike itself and is cut off at the end of the clip. With
    // the strike at index 2, a window of 3 marks frames 2, 3 and 4; a window of 0 marks none.
    for (auto at = strikeAt; at < strikeAt + normal.specialWindow && at < std::ssize(clip.frames); ++at)
        clip.frames[static_cast<std::size_t>(at)].With(KeyFlag::SpecialWindow);
    // Counts on the three attack cries standing in a row, lightest first, as strength runs from 0
    // to 2.
    clip.frames.front().Saying(static_cast<Cry>(static_cast<int>(Cry::Light) + StrengthOf(attack)));
    if (StrengthOf(attack) == 2 && !IsAirAttack(attack)) strike.Effect(EffectId::kStepDust, {80, 0});
    // A light attack can be repeated as fast as the button is pressed.
    if (attack == Light || attack == CrouchLight) clip.frames.back().With(KeyFlag::ChainWindow);
    return clip;
}

Normal AtLevel(Normal normal, int level) {
    normal.hit.damage += kDamagePerLevel * level;
    return normal;
}

void AddPlainClips(ClipTable& table, const Design& design) {
    // A run of consecutive attacks and the act at which their clips start.
    struct Family {
        AttackAction first;
        int count;
        int act;
    };
    constexpr Family kFamilies[] = {
        {Light, 4, BodyAct::kLightAttack},
        {AirLight, 1, BodyAct::kAirLightAttack},
        {Medium, 4, BodyAct::kMediumAttack},
        {AirMedium, 1, BodyAct::kAirMediumAttack},
        {Heavy, 4, BodyAct::kHeavyAttack},
        {AirHeavy, 1, BodyAct::kAirHeavyAttack},
        {AirCommand1, 3, BodyAct::kAirCommandAttack},
        {AirHeavyCommand1, 3, BodyAct::kAirHeavyCommandAttack},
    };
    for (const Family& family : kFamilies) {
        // Only heavy attacks come in power levels, so the single heavy air attack fills 3 acts and
        // its three command versions fill 9.
        const int levels = StrengthOf(family.first) == 2 ? kPowerLevels : 1;
        for (int i = 0; i < family.count * levels; ++i) {
            // The levels of one attack sit next to each other. For the heavy family, i = 7 is the
            // third attack (7 / 3 = 2) at level 1 (7 % 3).
            const int attack = static_cast<int>(family.first) + i / levels;
            const Normal normal = AtLevel(design.normals.at(static_cast<std::size_t>(attack)), i % levels);
            table[family.act + i] = NormalClip(design, static_cast<AttackAction>(attack), normal);
        }
    }
}

// The ordinary attack, but waiting at the top of its wind-up for as long as the button is held.
Clip ChargingClip(const Design& design, AttackAction attack, const Normal& normal) {
    Clip clip = NormalClip(design, attack, normal);
    // Finds the last frame before the strike: the first frame if the second already hits,
    // otherwise the second. The clip must have at least two frames.
    const auto top = clip.frames.begin() + (clip.frames[1].hit ? 0 : 1);
    Frame wait(1, *top->pose);
    // The waiting frame takes one tick from the top of the wind-up, so 4 ticks become 3 + 1 and a
    // tapped button loses no time. The top keeps at least 2 ticks, so a shorter one makes the clip
    // slightly longer.
    top->ticks = std::max(top->ticks - 1, 2);
    // The last use of `top`, since inserting may move the frames and invalidate it.
    clip.frames.insert(top + 1, wait.With({KeyFlag::HoldUntilReleased, KeyFlag::CounterHitWindow}));
    return clip;
}

// The blow let go after charging. Its own wind-up is cut to 5 because the charging clip has
// already shown one.
Clip ChargedClip(const Design& design, AttackAction attack, Normal normal) {
    constexpr int kRelease = 5;
    normal.timing.startup = kRelease;
    // Whole-number halving, before scaling: 19 becomes 28. The level's bonus is already in, so it
    // grows by half too.
    normal.hit.damage += normal.hit.damage / 2;
    if (normal.hit.impact == Impact::Heavy)
        normal.hit.impact = IsAirAttack(attack) ? Impact::FloorSlam : Impact::WallSlam;
    // Anything weaker than a heavy impact now staggers, while a heavy one has just become a slam.
    // Impacts ranked beyond heavy, other than those slams, stay as they were set.
    if (normal.hit.impact < Impact::Heavy) normal.hit.impact = Impact::Stagger;
    // A charged blow on the ground strikes on the spot; NormalClip then adds neither the push nor
    // the halt.
    if (!IsAirAttack(attack)) normal.advance = 0;
    Clip clip = NormalClip(design, attack, normal);
    // Solved from the first frame's pose, so that the glint sits on the weapon's tip as the blow
    // is released.
    const Vec tip = Solve(*clip.frames.front().pose, design.body.build).main.tip;
    clip.frames.front().Effect(EffectId::kGlint, tip);
    clip.StrikeFrame().With(KeyFlag::GuardDamage).Showing({Glyph::Halo, {3, 3}, Muzzle(design.body, normal.stroke)});
    return clip;
}

void AddChargeClips(ClipTable& table, const Design& design) {
    for (int position = 0; position < kChargePositions; ++position) {
        const AttackAction attack = GetChargeRow(design.id)[static_cast<std::size_t>(position)].attack;
        // Positions that the fighter does not use hold Nothing, and their acts are left out of the
        // table.
        if (attack == Nothing) continue;
        for (int level = 0; level < (position >= kFirstHeavyCharge ? kPowerLevels : 1); ++level) {
            const Normal normal = AtLevel(design.normals.at(static_cast<std::size_t>(attack)), level);
            // Act numbers count levels from 1, whereas AtLevel counts the damage bonus from 0.
            table[GetChargingAct(position, level + 1)] = ChargingClip(design, attack, normal);
            table[GetChargedAct(position, level + 1)] = ChargedClip(design, attack, normal);
        }
    }
}

// Carries on the way the dash was going, `direction` eighths of a turn from straight up, until the blow is out.
Clip DashClip(const Design& design, AttackAction attack, int direction, int level) {
    constexpr float kSpeed = 9;
    // Half-speed compared with the dash itself, in the same five directions, with a slight lift
    // added to each.
    const Vec velocity = Heading(90 - 45 * static_cast<float>(direction)) * kSpeed + Vec{0, 0.4F};
    Clip clip = NormalClip(design, attack, AtLevel(design.normals.at(static_cast<std::size_t>(attack)), level));
    clip.frames.front().Moving(velocity, velocity * -0.04F);
    // Weight stays off up to and including the frame after the strike. The next one keeps 40 parts
    // in 100 of the sideways speed and none of the vertical, so at least two frames must follow
    // the strike.
    for (Frame* frame = clip.frames.data(); frame <= &clip.StrikeFrame() + 1; ++frame)
        frame->Weightless();
    (&clip.StrikeFrame() + 2)->Moving({velocity.x * 0.4F, 0});
    return clip;
}

void AddDashClips(ClipTable& table, const Design& design) {
    for (int direction = 0; direction < kDashDirections; ++direction) {
        table[BodyAct::kDashLightAttack + direction] = DashClip(design, DashLight, direction, 0);
        table[BodyAct::kDashMediumAttack + direction] = DashClip(design, DashMedium, direction, 0);
        for (int level = 0; level < kPowerLevels; ++level) {
            // Three levels to each direction: direction 2 at level 1 is the eighth act, at offset
            // 7, and the last one is at offset 14.
            table[BodyAct::kDashHeavyAttack + direction * kPowerLevels + level] =
                DashClip(design, DashHeavy, direction, level);
        }
    }
}

Clip GuardCounterClip(const Design& design) {
    const Normal shove{{swing::kShove, feet::kLunge},
                       {10, 4, 24},
                       {.damage = 6, .impact = Impact::Blast, .area = Area{0, 0, 210, 280}}};
    // Built as a heavy attack, which brings the heavy cry and the step dust, but with its own
    // stroke, timing and small damage.
    Clip clip = NormalClip(design, Heavy, shove);
    clip.frames.front().Effect(EffectId::kGuardCounter, {0, 160});
    // Protection runs through the strike and ends with it, leaving the recovery open.
    for (Frame* frame = clip.frames.data(); frame <= &clip.StrikeFrame(); ++frame)
        frame->Invincible().With(KeyFlag::NonLethal);
    clip.StrikeFrame().Showing({Glyph::Ring, {1.4F, 2.2F}, {160, 150}});
    return clip;
}

// Unseen, inside the flash of a power release: it throws the attacker off without hurting it.
Clip PowerReleaseBlastClip() {
    constexpr int kRadius = 240;
    // A frame without a pose, so no figure is drawn. The box is a square of 480 centred on the
    // origin, reaching equally far in front and behind.
    Frame blast(4);
    blast.Boxed(BoxType::LaunchAttack, {-kRadius, -kRadius, 2 * kRadius, 2 * kRadius})
        .With({KeyFlag::OneHitPerAct, KeyFlag::NotCatchable, KeyFlag::NonLethal})
        .Particles(CommonParticle::kBurstLines);
    return {blast};
}

}  // namespace

std::array<Normal, kNormalCount> StandardNormals(const Body& body) {
    using namespace swing;
    using namespace feet;
    const StyleRow style = RowOf(body.style);
    // Lengthens the first timing figure, in full for heavy blows on the ground and by a
    // whole-number half for medium ones and the heavy air attack. A slowness of 3 turns 12 into 15
    // but 7 into 8.
    const int slow = body.slowness;
    const Stroke sweep{kBalance, kSweep};
    std::array<Normal, kNormalCount> normals;
    const auto set = [&](AttackAction attack, const Normal& normal) {
        // Stored by the attack's number, so the order of the calls below is free. A number beyond
        // the array throws instead of writing past it.
        normals.at(static_cast<std::size_t>(attack)) = normal;
    };
    set(Light, {style.light, {4, 3, 8}, {6, Impact::Light}});
    set(LightCommand1, {style.antiAir, {7, 4, 16}, {10, Impact::Medium, Guard::GroundOnly}});
    set(CrouchLight, {{kBalance, kToeKick}, {5, 3, 8}, {5, Impact::Light, Guard::Low}});
    set(LightCommand2, {{kJab, kLowLunge}, {5, 3, 9}, {7, Impact::Light}});
    set(AirLight, {style.airLight, {4, 6, 8}, {6, Impact::Light, Guard::High}});
    set(Medium, {style.medium, {7 + slow / 2, 3, 14}, {12, Impact::Medium}, 4});
    set(MediumCommand1, {style.overhead, {20, 3, 16}, {14, Impact::Heavy, Guard::High}, 7});
    set(CrouchMedium, {style.low, {8 + slow / 2, 3, 16}, {11, Impact::Medium, Guard::Low}});
    set(MediumCommand2, {sweep, {11, 5, 20}, {12, Impact::Trip, Guard::Low}, 9});
    set(AirMedium, {style.airMedium, {7, 5, 12}, {11, Impact::Medium, Guard::High}});
    set(Heavy, {style.heavy, {12 + slow, 4, 22}, {19, Impact::Heavy}, 6});
    set(HeavyCommand1, {{kSmash, feet::kLunge}, {23, 4, 24}, {22, Impact::FloorSlam, Guard::High}, 9});
    set(CrouchHeavy, {style.launcher, {11 + slow, 4, 26}, {16, Impact::Launch, Guard::GroundOnly}, 6});
    set(HeavyCommand2, {sweep, {13, 6, 24}, {18, Impact::Trip, Guard::Low}, 13});
    set(AirHeavy, {style.airHeavy, {10 + slow / 2, 4, 18}, {17, Impact::Heavy, Guard::High}});
    set(AirCommand1, {{kRise, kAir}, {7, 4, 14}, {11, Impact::Medium}});
    set(AirCommand2, {{kBalance, kDiveKick}, {8, 8, 12}, {11, Impact::Medium, Guard::High}});
    set(AirCommand3, {{kWhirl, kAir}, {9, 5, 14}, {11, Impact::Medium, Guard::High}});
    set(AirHeavyCommand1, {{kPlunge, kAir}, {12, 6, 18}, {18, Impact::Spike, Guard::High}});
    set(AirHeavyCommand2, {{kThrust, kAir}, {12, 4, 20}, {18, Impact::Blast}});
    set(AirHeavyCommand3, {{kWhirl, kAir}, {12, 5, 18}, {17, Impact::Heavy, Guard::High}});
    set(DashLight, {{kBalance, kAirKick}, {5, 5, 10}, {7, Impact::Light}});
    set(DashMedium, {{kSlash, kAir}, {8, 4, 14}, {12, Impact::Medium}});
    set(DashHeavy, {{kThrust, kAir}, {12, 5, 20}, {19, Impact::Blast}});
    return normals;
}

// Answers 0 for light, 1 for medium and 2 for heavy. It compares positions in the enumeration, so
// an attack inserted there changes strength with its place; whatever neither test catches, such as
// AirHeavyCommand2, counts as heavy.
int StrengthOf(AttackAction attack) {
    if (attack <= AirLight || attack == DashLight) return 0;
    return attack <= AirMedium || (attack >= AirCommand1 && attack <= AirCommand3) || attack == DashMedium ? 1 : 2;
}

bool IsAirAttack(AttackAction attack) {
    // The run from AirHeavy to DashHeavy takes in the air commands and the dash attacks. AirLight
    // and AirMedium stand before it, each closing its own strength's group, and so are named.
    return attack == AirLight || attack == AirMedium || (attack >= AirHeavy && attack <= DashHeavy);
}

int ReachOf(const Design& design, AttackAction attack) {
    const Normal& normal = design.normals.at(static_cast<std::size_t>(attack));
    // A one-tick strike is built only to measure its hit area; nothing is added to the design.
    const Area area = HitArea(Strike(design.body, normal.stroke, 1, normal.hit), design.body.build);
    // The far edge of the blow plus a body's radius, so the distance is between the two fighters'
    // origins: an area from 40 with a width of 150 and a radius of 30 reach 220.
    return area.x + area.width + BodyRadius({});
}

// The design's normals must be filled in beforehand, as each clip is built from them here and
// later changes would not show in the table.
void AddNormalClips(ClipTable& table, const Design& design) {
    AddPlainClips(table, design);
    AddChargeClips(table, design);
    AddDashClips(table, design);
    table[BodyAct::kGaugeAttack] = GuardCounterClip(design);
    table[BodyAct::kPowerReleaseBlast] = PowerReleaseBlastClip();
}

}  // namespace content
