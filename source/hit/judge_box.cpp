/*
 * Decodes the raw collision boxes of an object's current key and says, through constant tables,
 * what two of them do to each other. DecodeHitBox takes a box's attributes either from the move in
 * progress or from its type; the kind found there then selects the cell of HitKindMatrix in
 * GetHitKind and the fallback colour for the debug display. The tables are built at compile time
 * and indexed by enum value, so the order of BoxType and BoxKind is part of their layout.
 */
#include "hit/judge_box.h"

#include "base/math.h"
#include "fighter/fighter.h"
#include "fighter/move_tables.h"
#include "fighter/states/action_states.h"
#include "hit/box_content.h"
#include "hit/hit_objects.h"

namespace {

using Kind = BoxKind;

// Types below FirstCharaAttack mean the same for every character; GetBoxAttrRow looks up the later
// ones per character.
constexpr int kCommonBoxTypeCount = ToIndex(BoxType::FirstCharaAttack);

// The types that are not named here are no box.
constexpr auto BoxAttrCommon = [] {
    std::array<BoxAttr, kCommonBoxTypeCount> rows{};
    const auto row = [&rows](BoxType type) -> BoxAttr& { return rows[ToIndex(type)]; };
    row(BoxType::Push) = {Kind::Push};
    // Relies on the hurt types standing next to each other in the enum: a type inserted between
    // these two ends becomes a hurt box as well.
    for (BoxType type = BoxType::Hurt; type <= BoxType::HurtLowNormalImmune; type = type + 1) {
        row(type) = {Kind::Hurt};
    }
    row(BoxType::HurtDown) = {Kind::HurtDown};
    row(BoxType::FixedAttack) = {.kind = Kind::Light, .hitLevel = 20, .blow = 0};
    // For the first two, DecodeHitBox uses the move's attributes instead of this row. A probe is
    // Light so that the matrix makes it a strike; the strike code then picks it out by type.
    row(BoxType::NormalAttack) = row(BoxType::SpecialAttack) = row(BoxType::Probe) = {Kind::Light};
    row(BoxType::LightAttack) = {.kind = Kind::Light, .hitLevel = 0, .blow = 0, .hitSound = 1};
    row(BoxType::MediumAttack) = {.kind = Kind::Medium, .hitLevel = 1, .blow = 1, .hitSound = 2};
    row(BoxType::HeavyAttack) = {.kind = Kind::Heavy, .hitLevel = 2, .blow = 2, .hitSound = 3};
    row(BoxType::ProjectileBody) = {Kind::ProjectileBody};
    row(BoxType::LaunchAttack) = {.kind = Kind::Launch, .hitLevel = 21, .blow = 40, .hitSound = 3};
    row(BoxType::ViewBound) = row(BoxType::StageBound) = {Kind::Bound};
    row(BoxType::Absorb) = {Kind::Absorb};
    row(BoxType::CatchReflectable) = {Kind::CatchReflectable};
    row(BoxType::CatchProjectile) = {Kind::CatchProjectile};
    row(BoxType::CatchAny) = {Kind::CatchAny};
    return rows;
}();

// The first index is A's kind and the second B's, and the matrix is not symmetric: Absorb against
// ProjectileBody is an absorption, while ProjectileBody against Absorb is None.
constexpr auto HitKindMatrix = [] {
    std::array<std::array<HitKind, kBoxKindCount>, kBoxKindCount> matrix{};
    for (auto& row : matrix) {
        row.fill(HitKind::None);
    }
    const auto cell = [&matrix](Kind a, Kind b) -> HitKind& { return matrix[ToIndex(a)][ToIndex(b)]; };
    for (const Kind attack : {Kind::Light, Kind::Medium, Kind::Heavy, Kind::Launch, Kind::Bind, Kind::BindDown}) {
        // The two binding kinds divide the targets: Bind takes only Hurt boxes, BindDown only
        // HurtDown ones. The four other attacks strike both.
        if (attack != Kind::BindDown) cell(attack, Kind::Hurt) = HitKind::Strike;
        if (attack != Kind::Bind) cell(attack, Kind::HurtDown) = HitKind::Strike;
        for (const Kind catcher : {Kind::CatchReflectable, Kind::CatchProjectile, Kind::CatchAny}) {
            // Which projectiles a catching box really takes is decided later, in CatchProjectile,
            // by its type.
            cell(attack, catcher) = HitKind::Catch;
        }
    }
    cell(Kind::Push, Kind::Push) = HitKind::Push;
    cell(Kind::Absorb, Kind::ProjectileBody) = HitKind::Absorb;
    cell(Kind::ProjectileBody, Kind::ProjectileBody) = HitKind::Clash;
    cell(Kind::Pickup, Kind::Hurt) = cell(Kind::Pickup, Kind::HurtDown) = HitKind::Pickup;
    return matrix;
}();

// The rows after these, up to kDamageRateRowCount, repeat the first.
// clang-format off
constexpr auto DamageRateTable = std::to_array<DamageRateRow>({
    {100, 100, 100}, {95, 95, 98}, {91, 91, 96}, {87, 87, 94}, {83, 83, 92}, {70, 70, 90}, {60, 60, 90}, {50, 50, 90},
    {80, 95, 98}, {80, 91, 96}, {80, 87, 92},
    {70, 95, 98}, {70, 91, 96}, {70, 87, 94}, {70, 83, 92},
    {60, 95, 98}, {60, 91, 96}, {60, 87, 94}, {60, 83, 92},
    {50, 50, 50},
});
// clang-format on

// Each half runs standing, crouching, airborne, down.
constexpr HitTypeRow MakeHitTypeRow(ReactionAction high, ReactionAction low, ReactionAction crouching) {
    const auto id = [](ReactionAction reaction) { return static_cast<std::uint8_t>(reaction); };
    const std::uint8_t airborne = id(ReactionAction::BlowAway);
    const std::uint8_t down = id(ReactionAction::Crumple);
    // Only the standing entry differs between the halves. A low box on a standing fighter reads 4
    // + 0 and gets `low`; a crouching one gets the same id from entry 1 or 5.
    return {id(high), id(crouching), airborne, down, id(low), id(crouching), airborne, down};
}

constexpr std::array<HitTypeRow, kHitTypeRowCount> HitTypeTable{
    MakeHitTypeRow(ReactionAction::HitHighLight, ReactionAction::HitLowLight, ReactionAction::HitCrouchingLight),
    MakeHitTypeRow(ReactionAction::HitHighMedium, ReactionAction::HitLowMedium, ReactionAction::HitCrouchingMedium),
    MakeHitTypeRow(ReactionAction::HitHighHeavy, ReactionAction::HitLowHeavy, ReactionAction::HitCrouchingHeavy),
    MakeHitTypeRow(ReactionAction::BlowAway, ReactionAction::BlowAway, ReactionAction::BlowAway),
};

// One colour for each BoxKind, in enum order.
constexpr std::array<std::uint32_t, kBoxKindCount> kKindColors{
    0xFF00FF00, 0xFFFFFFFF, 0xFF9090FF, 0xFF6060FF, 0xFF3030FF, 0xFF0000FF, 0xFF000080, 0xFF800000,
    0xFF804000, 0xFF808080, 0xFF006666, 0xFF009999, 0xFF00CCCC, 0xFFFFFFFF, 0xFF000080, 0xFFFFD700};

struct TypeColor {
    BoxType type;
    std::uint32_t color;
    std::uint32_t punishableColor;
};

// A type listed here takes its own colour ahead of the colour of its kind.
constexpr auto kTypeColors = std::to_array<TypeColor>({
    {BoxType::FixedAttack, 0xFF80FFFF, 0xFF80FFFF},
    {BoxType::NormalAttack, 0xFFC0C0FF, 0xFFC0C0FF},
    {BoxType::SpecialAttack, 0xFFA0A0FF, 0xFFA0A0FF},
    {BoxType::HurtSpecialImmune, 0xFF800040, 0xFFD00060},
    {BoxType::HurtLowSpecialImmune, 0xFF800040, 0xFFD00060},
    {BoxType::HurtNormalImmune, 0xFF804040, 0xFFA06060},
    {BoxType::HurtLowNormalImmune, 0xFF804040, 0xFFA06060},
});

constexpr std::uint32_t kPunishableHurtColor = 0xFFFF0000;
constexpr std::uint32_t kNoBoxColor = 0xFF000000;

// What a box of the types that follow the move does.
BoxAttr GetMoveAttr(const CTcb& object) {
    // A projectile definition comes first, so an object that has one never reads a fighter's move
    // record.
    if (const BulletData* data = GetBulletData(object.attackSource)) {
        const auto [kind, hitLevel, blow, punishBlow, hitSound] = data->attackBytes;
        return {static_cast<Kind>(kind), hitLevel, blow, punishBlow, hitSound};
    }
    const CFighter* fighter = object.GetBodyFighter();
    // The order of the tests matters: a negative index or a character that is no fighter stops
    // here before MapMoveIndex is asked.
    const bool hasMove = IsFighterChara(object.character) && object.attackIndex >= 0 &&
                         MapMoveIndex(object.attackIndex, fighter) != kNoMoveIndex;
    return hasMove ? GetMoveRecord(object.character, object.attackIndex, fighter).attack : BoxAttr{};
}

}  // namespace

BoxAttr GetBoxAttrRow(BoxType type, int chara) {
    // The range tests must precede the lookups, because each table is indexed by the distance from
    // its first type: FirstCharaExtra + 1 reads high[1].
    if (type < BoxType::FirstCharaAttack) return BoxAttrCommon[ToIndex(type)];
    if (type > BoxType::LastCharaExtra || !IsFighterChara(chara)) return {};
    const CharaBoxAttrs& attrs = GetCharaBoxAttrs(chara);
    return type < BoxType::FirstCharaExtra ? attrs.low[type - BoxType::FirstCharaAttack]
                                           : attrs.high[type - BoxType::FirstCharaExtra];
}

// The object must have a current key, which is read without a test. The attack source is narrowed
// to 16 bits, so -1 becomes 0xFFFF, the value of kNoProjectile.
JudgeBox DecodeHitBox(const ActJdg& box, const CTcb& object) {
    const BoxType type = box.boxType;
    const bool followsMove = type == BoxType::NormalAttack || type == BoxType::SpecialAttack;
    return {.type = type,
            .chara = static_cast<std::uint8_t>(object.character),
            .projectileId = static_cast<std::uint16_t>(object.attackSource),
            .keyFlags = object.key->flags,
            .damage = box.damage,
            .sparkKind = box.sparkKind,
            .hitAttribute = box.statusKind,
            .rates = GetDamageRateRow(box.rateRow),
            .attr = followsMove ? GetMoveAttr(object) : GetBoxAttrRow(type, object.character)};
}

HitKind GetHitKind(const JudgeBox& a, const JudgeBox& b) {
    // Kinds that are not judged must leave before they are used as matrix indices.
    if (!IsJudgedKind(a.attr.kind) || !IsJudgedKind(b.attr.kind)) return HitKind::None;
    return HitKindMatrix[ToIndex(a.attr.kind)][ToIndex(b.attr.kind)];
}

bool IsLowBoxType(const JudgeBox& box) {
    return box.type == BoxType::HurtLow || box.type == BoxType::HurtLowSpecialImmune ||
           box.type == BoxType::HurtLowNormalImmune;
}

std::uint32_t GetHitBoxColor(const JudgeBox& box) {
    const bool isPunishable = box.keyFlags.Test(KeyFlag::CounterHitWindow);
    for (const TypeColor& entry : kTypeColors) {
        // The same key flag that makes a hit a punish in IsPunishHit selects the second colour.
        if (entry.type == box.type) return isPunishable ? entry.punishableColor : entry.color;
    }
    if (!IsJudgedKind(box.attr.kind)) return kNoBoxColor;
    return box.attr.kind == Kind::Hurt && isPunishable ? kPunishableHurtColor : kKindColors[ToIndex(box.attr.kind)];
}

const DamageRateRow& GetDamageRateRow(int row) {
    // Row 19 gives {50, 50, 50}. Row 25 lies below kDamageRateRowCount but past the 20 stored
    // rows, so it gives row 0, {100, 100, 100}.
    return DamageRateTable[row >= 0 && row < std::ssize(DamageRateTable) ? row : 0];
}

const HitTypeRow& GetHitTypeRow(int row) {
    // Unlike the damage rates, this row is not checked: the caller must pass 0 to 3.
    return HitTypeTable[row];
}
