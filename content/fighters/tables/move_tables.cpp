// Move records, costs, throw boxes and programs, from the designs.
#include "act/act_ids.h"
#include "base/math.h"
#include "content/fighters/cast.h"
#include "content/fighters/kit/boxes.h"
#include "content/fighters/kit/normals.h"
#include "content/fighters/tables/per_chara.h"
#include "fighter/states/action_states.h"
#include "fighter/states/reaction_content.h"

namespace content {
namespace {

using enum AttackAction;

constexpr std::uint8_t kRunSlidePercent = 55;  // of its speed that a fighter carries into a ground attack
constexpr std::uint8_t kRunSlideFading = 9;
constexpr int kThrowRange = 42;  // beyond the body
constexpr std::uint8_t kHeldActionParameter = 8;

// Works only while the enumerators run light, medium, heavy without a gap: two steps from
// InputKind::StandLight must be the heavy standing input. Nothing checks the range.
template <typename Enum>
Enum Offset(Enum first, int steps) {
    return static_cast<Enum>(static_cast<int>(first) + steps);
}

// Strength is 0, 1 or 2 for light, medium and heavy, and the shift turns it into one of three
// neighbouring bits from kLight upwards.
MoveRecord Record(int strength, Stance stance, InputKind kind, AiAttackClass looksLike, Footing footing) {
    return {.attributeFlags = static_cast<std::uint8_t>(AttackTrait::kLight << strength),
            .stance = stance,
            .inputKind = kind,
            .actionParameter = static_cast<std::uint8_t>(looksLike),
            .footing = footing};
}

MoveRecord NormalRecord(const Design& design, AttackAction attack) {
    const Normal& normal = design.normals.at(static_cast<std::size_t>(attack));
    const int strength = StrengthOf(attack);
    // Air normals return from here without the push values set below. Dash attacks that come this
    // way count their input kind from DashLight, and medium and heavy share the class AirHeavy.
    if (IsAirAttack(attack)) {
        return Record(strength, Stance::AirAttack,
                      Offset(attack >= DashLight ? InputKind::DashLight : InputKind::AirLight, strength),
                      strength == 0 ? AiAttackClass::AirLight : AiAttackClass::AirHeavy, Footing::Air);
    }
    // The stance follows from the pose in which the stroke comes to rest, not from the attack's
    // id. The poses must be equal, so a stroke that ends only near the crouch counts as standing.
    const bool crouches = RestAfter(design.body, normal.stroke) == design.body.Crouch();
    const AiAttackClass level =
        Offset(normal.hit.guard == Guard::Low ? AiAttackClass::LowLight : AiAttackClass::Light, strength);
    // An attack that must be guarded high is an Overhead at any strength, while the others keep
    // their strength in the class. A crouching low heavy, for example, becomes CrouchLight + 2 as
    // input and LowLight + 2 as class.
    MoveRecord record = Record(strength, crouches ? Stance::CrouchAttack : Stance::StandAttack,
                               Offset(crouches ? InputKind::CrouchLight : InputKind::StandLight, strength),
                               normal.hit.guard == Guard::High ? AiAttackClass::Overhead : level, Footing::Ground);
    record.pushPercent = kRunSlidePercent;
    record.pushDecelerationPercent = kRunSlideFading;
    return record;
}

MoveRecord CommonRecord(const Design& design, AttackAction attack) {
    using enum AiAttackClass;
    // The ids below Throw index design.normals, so no later id may reach NormalRecord.
    if (attack < AttackAction::Throw) return NormalRecord(design, attack);
    switch (attack) {
        // The name is written in full because AiAttackClass has a Throw too, which the using
        // declaration above brings into this scope.
        case AttackAction::Throw:
            return Record(0, Stance::StandAttack, InputKind::DirectedThrow, AiAttackClass::Throw, Footing::Ground);
        case AirThrow:
            return Record(0, Stance::AirAttack, InputKind::DirectedAirThrow, AiAttackClass::Throw, Footing::Air);
        case ThrowCatch: return Record(2, Stance::StandAttack, InputKind::Throw, AiAttackClass::Throw, Footing::Ground);
        case AirThrowCatch:
            return Record(2, Stance::AirAttack, InputKind::AirThrow, AiAttackClass::Throw, Footing::Air);
        case Reflect: return Record(0, Stance::Unchanged, InputKind::Reflect, Harmless, Footing::Ground);
        case AirReflect: return Record(0, Stance::Unchanged, InputKind::AirReflect, Harmless, Footing::Air);
        case GaugeAttack:
        case AirGaugeAttack:
            return Record(2, Stance::StandAttack, InputKind::GaugeAttack, AiAttackClass::Heavy, Footing::Ground);
        // Any attack id without a case of its own is recorded as a power-up, so a new one needs
        // its case above.
        default: return Record(0, Stance::StandSpecial, InputKind::Other, AiAttackClass::PowerUp, Footing::Ground);
    }
}

// The order of the tests decides. A grab stays a command throw even as a super or in the air, and
// a super hides its role: Vortan's Midnight is a Super, while his Decree, with the same role, is a
// Projectile.
AiAttackClass ClassOf(const Move& move) {
    if (move.role == CpuMoveRole::Grab) return AiAttackClass::CommandThrow;
    if (move.isSuper) return AiAttackClass::Super;
    if (move.info.inAir) return AiAttackClass::AirSpecial;
    switch (move.role) {
        case CpuMoveRole::Rush: return AiAttackClass::Rush;
        case CpuMoveRole::AntiAir: return AiAttackClass::AntiAir;
        case CpuMoveRole::Projectile: return AiAttackClass::Projectile;
        case CpuMoveRole::Counter: return AiAttackClass::Counter;
        case CpuMoveRole::Utility: return AiAttackClass::Harmless;
        default: return AiAttackClass::Heavy;
    }
}

// Heavy normals, the reflect and the C versions of specials burn BG gauge.
void AddCommonCosts(std::vector<MoveCostRecord>& costs) {
    const auto add = [&](CommonCommand command, AttackAction attack, std::array<std::int16_t, 3> cost,
                         std::int16_t gain, std::int16_t penalty) {
        // The -1 stands where a special's id would go, since these records belong to common
        // attacks.
        costs.push_back({static_cast<int>(command), static_cast<std::int16_t>(attack), -1, cost, gain, penalty});
    };
    // The loop stops short of the dash attacks because the heavy one has a higher price of its own
    // below. Heavy air attacks are included.
    for (int attack = 0; attack < static_cast<int>(DashLight); ++attack) {
        const auto action = static_cast<AttackAction>(attack);
        if (StrengthOf(action) == 2) add(CommonCommand::C, action, {1000, 900, 800}, 10, 0);
    }
    add(CommonCommand::C, DashHeavy, {2000, 1800, 1600}, 50, 30);
    for (const AttackAction attack : {Reflect, AirReflect})
        add(CommonCommand::TalisReflect, attack, {2500, 2500, 2500}, 0, 0);
}

MoveCostRecord SpecialCost(int command, Grade grade) {
    const auto special = static_cast<std::int16_t>(kFirstSpecialId + command);
    // A version that is not charged sets no gauge cost, but it still needs a record for the power
    // it gains.
    if (!grade.IsCharged()) return {.specialId = special, .powerGain = 20};
    return {.specialId = special, .bgCost = {3000, 2800, 2500}, .powerGain = 50, .penaltyFrames = 60};
}

CharaMoveData MoveDataOf(const Design& design) {
    CharaMoveData data;
    for (int index = 0; index < kNormalMoveCount; ++index) {
        data.normals.at(static_cast<std::size_t>(index)) =
            CommonRecord(design, static_cast<AttackAction>(MoveIndexToAttackId(index)));
    }
    // This assignment replaces the whole list, so it must come before the costs that are appended.
    data.costs = design.hookCosts;
    AddCommonCosts(data.costs);
    for (const Move& move : design.moves) {
        // A move's versions take consecutive commands: three versions from firstCommand 6 fill
        // records 6, 7 and 8. The numbers must agree with the order in which CommandsOf lists the
        // same versions.
        int command = move.firstCommand;
        for (const MoveVersion& version : move.versions) {
            MoveRecord& record = data.specials.at(static_cast<std::size_t>(command));
            // The record is written whole here, so the flag and the program argument have to be
            // set afterwards.
            record = Record(version.grade.strength, move.info.inAir ? Stance::AirSpecial : Stance::StandSpecial,
                            InputKind::Special, ClassOf(move), Footing::ByHeight);
            record.attributeFlags |= AttackTrait::kNoPush;
            record.hookArgument = static_cast<std::uint8_t>(kFirstProgramArgument + version.program);
            // Supers get no cost record from this loop.
            if (!move.isSuper) data.costs.push_back(SpecialCost(command, version.grade));
            ++command;
        }
    }
    // The reach grows with the build, so a wider body throws from further away. The air throw gets
    // 10 more, which makes 52 beyond the body.
    const auto reach = static_cast<std::int16_t>(BodyRadius(design.body.build) + kThrowRange);
    data.throwChecks = {{BodyAct::kThrowForward, 0, 0, reach, 260},
                        {BodyAct::kThrowBack, 0, 0, reach, 260},
                        {BodyAct::kAirThrow, 0, 10, static_cast<std::int16_t>(reach + 10), 240, true}};
    data.throwChecks.insert(data.throwChecks.end(), design.commandThrows.begin(), design.commandThrows.end());
    return data;
}

// How a fighter's throws hold their victims, for the fighters whose throws differ from the common ones: the CPU sees a
// victim thrown in the air as launched, and some carry theirs past the walls.
struct ThrowVictimRecords {
    int chara = 0;
    std::uint8_t flags = 0;  // of the back throw and the air throw
    bool groundLaunched = false;
    bool hasAirThrow = true;
};

constexpr std::uint8_t kPastTheWalls = ReactionTrait::kIgnoresWalls | ReactionTrait::kWallsAtEnd;

// A row of defaults is not the same as no row. Vermil's yields three records, while a fighter who
// is not listed, such as Vortan, gets none.
constexpr auto kThrowVictims = std::to_array<ThrowVictimRecords>({
    {kVermil},
    {kTollan},
    {kOrrelle},
    {kSpindle},
    {kTrivane, 0, true, false},
    {kHalcyre},
    {kGlacienne},
    {kSkitter},
    {kTinkrum, kPastTheWalls},
    {kVesperine},
    {kCharrow},
    {kAurelis},
});

void AddThrowVictimRecords(int chara, std::vector<ReactionAttr>& records) {
    const auto own = std::ranges::find(kThrowVictims, chara, &ThrowVictimRecords::chara);
    if (own == kThrowVictims.end()) return;
    const auto id = [](ReactionAction action) { return static_cast<std::uint16_t>(ToIndex(action)); };
    const ReactionAttr ground = own->groundLaunched
                                    ? ReactionAttr{0, 0, Stance::AirHit, InputKind::Launched, kHeldActionParameter}
                                    : ReactionAttr{0, 0, Stance::StandHit, InputKind::Stand, 0};
    // Each push copies ground, and the id and flags are then set on the copy. The forward throw
    // therefore keeps flags of 0: for Tinkrum only the back throw and the air throw carry
    // kPastTheWalls.
    records.push_back(ground);
    records.back().id = id(ReactionAction::ThrownForward);
    records.push_back(ground);
    records.back().id = id(ReactionAction::ThrownBack);
    records.back().flags = own->flags;
    // Trivane stops here with two records, both read as launches.
    if (!own->hasAirThrow) return;
    records.push_back({id(ReactionAction::ThrownInAir), own->flags, Stance::AirHit, InputKind::ByJumpDirection,
                       kHeldActionParameter});
}

// Trivane's list opens with records for the guards, read as a launch like his throws. A guard never starts with his
// records in force (the action that leads into it has already dropped the thrower), so only his opponent's footing
// upkeep reads them, and that leaves a guard on the ground or in the air as the common records do.
void AddGuardRecords(int chara, std::vector<ReactionAttr>& records) {
    if (chara != kTrivane) return;
    using enum ReactionAction;
    for (const ReactionAction guard : {Guard, CrouchGuard, AirGuard}) {
        records.push_back({static_cast<std::uint16_t>(ToIndex(guard)), 0,
                           guard == AirGuard ? Stance::StandHit : Stance::AirHit, InputKind::Launched,
                           kHeldActionParameter});
    }
}

std::vector<ReactionAttr> ReactionsOf(const Design& design) {
    std::vector<ReactionAttr> records;
    AddGuardRecords(design.id, records);
    AddThrowVictimRecords(design.id, records);
    for (const PairSeqStep& step : design.pairSteps) {
        const auto id = static_cast<std::uint16_t>(kFirstPairReactionId + step.program);
        // Steps of one program share a record, but only the last record is compared, so a
        // program's steps must stand together. Programs 0, 0, 1 give two records, while 0, 1, 0
        // would give three. The empty test protects back().
        if (records.empty() || records.back().id != id) {
            records.push_back({id, 0, Stance::AirHit, InputKind::Launched, kHeldActionParameter});
        }
    }
    return records;
}

// Returns a copy, so that PerChara can take it as a builder like the others.
CharaBoxAttrs BoxAttrsOf(const Design& design) {
    return design.boxAttrs;
}

}  // namespace
}  // namespace content

const CharaMoveData& GetCharaMoveData(CharaId chara) {
    return content::PerChara<content::MoveDataOf>(chara);
}

std::span<const ReactionAttr> GetCharaReactionRecords(int chara) {
    return content::PerChara<content::ReactionsOf>(chara);
}

const CharaBoxAttrs& GetCharaBoxAttrs(int chara) {
    return content::PerChara<content::BoxAttrsOf>(chara);
}

// The span points into the design itself, which FindDesign keeps for good. A reserved number gives
// an empty span, so callers can loop over it without a test.
std::span<const SeqStep> GetSeqSteps(int chara) {
    const content::Design* design = content::FindDesign(chara);
    return design == nullptr ? std::span<const SeqStep>() : design->steps;
}

std::span<const PairSeqStep> GetPairSeqSteps(int chara) {
    const content::Design* design = content::FindDesign(chara);
    return design == nullptr ? std::span<const PairSeqStep>() : design->pairSteps;
}
