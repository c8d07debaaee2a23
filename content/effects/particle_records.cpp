// The common particle emitters. The radial kinds count a key's offset twice for common emitters, so only what starts
// at the feet uses them.
#include "content/effects/record_acts.h"
#include "effect/effect_ids.h"
#include "effect/particle_content.h"

namespace {

namespace act = content::record_act;
using enum ParticleKind;
using enum ParticleMode;
using enum ParticleFlag;

// Pairs a table index with the emitter stored there. The id is a plain int, so a CommonParticle
// name has to convert to one without a cast, and the order of the records has no effect on where
// they land.
struct CommonRecord {
    // Used directly as the subscript in BuildParticleTable, so it has to be a valid index of
    // ParticleTable and unique within the list; of two records with one id, the later would
    // replace the earlier.
    int id;
    // Written with designated initialisers, which must follow the order in which ParticleData
    // declares its fields. A field that a record leaves out takes its default: kDustCloud names no
    // lifetime or interval, while kEmbers sets them to 30 and 2.
    ParticleData data;
};

// clang-format off
constexpr auto kCommonParticles = std::to_array<CommonRecord>({
    {CommonParticle::kEmbers,
     {.kind = Spray, .acts = {{{act::kEmberPiece}}}, .lifetime = 30, .interval = 2, .count = 2,
      .spreadX = 70, .spreadY = 100, .angleMin = 75, .angleMax = 105, .speed = 70, .endScaleX = 10, .endScaleY = 10,
      .flags = {FollowsOwner, StaysOpaque}}},
    {CommonParticle::kDustCloud,
     {.kind = Spray, .mode = SprayByOffset, .acts = {{{act::kDustPiece}}}, .count = 8,
      .spreadX = 60, .spreadY = 6, .angleMin = 175, .angleMax = 5, .startScale = 70, .speed = 60,
      .endScaleX = 150, .endScaleY = 150}},
    {CommonParticle::kDustTrail,
     {.kind = Spray, .acts = {{{act::kDustPiece}}}, .lifetime = 16, .interval = 2,
      .spreadX = 16, .spreadY = 4, .angleMin = 60, .angleMax = 120, .startScale = 50, .speed = 20,
      .endScaleX = 120, .endScaleY = 120, .flags = {FollowsOwner}}},
    {CommonParticle::kDebris,
     {.kind = Bouncing, .acts = {{{act::kChipPiece}}}, .count = 8,
      .spreadX = 50, .angleMin = 40, .angleMax = 140, .speed = 135, .endScaleX = 70, .endScaleY = 70,
      .flags = {StaysOpaque}}},
    {CommonParticle::kSparkShower,
     {.kind = Spray, .mode = SprayFromRing, .acts = {{{act::kNeedlePiece}}}, .lifetime = 4, .count = 3,
      .spreadX = 12, .spreadY = 12, .speed = 200, .endScaleX = 20, .endScaleY = 20, .flags = {StaysOpaque}}},
    {CommonParticle::kGatherLight,
     {.kind = Spray, .mode = SprayFromRing, .acts = {{{act::kEmberPiece}}}, .lifetime = 20, .count = 2,
      .spreadX = 150, .spreadY = 150, .startScale = 130, .speed = -70, .endScaleX = 0, .endScaleY = 0,
      .flags = {FollowsOwner, StaysOpaque, EndsWhenOwnerIsHit}}},
    {CommonParticle::kFocusLines,
     {.kind = Streaks, .acts = {{{act::kLinePiece}}}, .lifetime = 14, .count = 2,
      .spreadX = 520, .param1 = act::kLineLength}},
    {CommonParticle::kBurstLines,
     {.kind = Streaks, .mode = StreakOutByAngle, .acts = {{{act::kLinePiece}}}, .lifetime = 3, .count = 5,
      .spreadX = 280, .param1 = act::kLineLength}},
    {CommonParticle::kSteam,
     {.kind = Spray, .mode = SprayUpright, .acts = {{{act::kSteamPiece}}}, .lifetime = 12,
      .spreadX = 6, .spreadY = 6, .angleMin = 130, .angleMax = 165, .startScale = 35, .speed = 90,
      .endScaleX = 130, .endScaleY = 130, .flags = {FollowsOwner}}},
    {CommonParticle::kPetals,
     {.kind = Flakes, .acts = {{{act::kPetalPiece}}}, .lifetime = 48, .interval = 3,
      .spreadX = 130, .spreadY = 60}},
    {CommonParticle::kOrbitLights,
     {.kind = EllipticOrbit, .acts = {{{act::kOrbitPiece}}}, .lifetime = 36, .interval = 4,
      .endScaleX = 50, .endScaleY = 50, .param1 = 1100, .param3 = 11000, .param4 = -80, .flags = {FollowsOwner}}},
    {CommonParticle::kFlames,
     {.kind = Spray, .mode = SprayUpright, .acts = {{{act::kFlamePiece}}}, .lifetime = 20,
      .spreadX = 36, .spreadY = 36, .angleMin = 80, .angleMax = 100, .speed = 70, .endScaleX = 30, .endScaleY = 70,
      .flags = {FollowsOwner}}},
    {CommonParticle::kFrost,
     {.kind = Spray, .mode = SprayFromRing, .acts = {{{act::kCrystalPiece}}}, .count = 12,
      .spreadX = 30, .spreadY = 30, .speed = 120, .endScaleX = 30, .endScaleY = 30, .flags = {StaysOpaque}}},
    {CommonParticle::kArcs,
     {.kind = Spray, .acts = {{{act::kArcPiece}}}, .lifetime = 20, .interval = 2,
      .spreadX = 50, .spreadY = 70, .flags = {FollowsOwner, StaysOpaque}}},
    {CommonParticle::kTalismans,
     {.kind = Flakes, .acts = {{{act::kCharmPiece}}}, .lifetime = 24, .interval = 3,
      .spreadX = 90, .spreadY = 50}},
    {CommonParticle::kGears,
     {.kind = Spray, .acts = {{{act::kGearPiece}}}, .count = 7,
      .spreadX = 20, .spreadY = 20, .angleMin = 20, .angleMax = 160, .speed = 110, .flags = {StaysOpaque}}},
});
// clang-format on

ParticleTable BuildParticleTable() {
    // The braces value-initialise the table, so a slot that neither step below writes still holds
    // a defined value.
    ParticleTable table{};
    for (const CommonRecord& record : kCommonParticles) {
        // Copies the whole record, so nothing from the slot's earlier value survives, not even in
        // fields that the record left out.
        table[record.id] = record.data;
    }
    // Runs second on the same table, so where it writes an id that a common record also uses, its
    // entry is the one that stays.
    FillCharaParticles(table);
    return table;
}

}  // namespace

// Hands out one shared, read-only table. The reference stays valid until static objects are
// destroyed at exit, so callers may keep it rather than ask again.
const ParticleTable& GetParticleTable() {
    // Built on the first call and kept from then on. The language guarantees a single
    // initialisation even if several threads arrive together, and building lazily avoids depending
    // on the order in which other files' globals are set up.
    static const ParticleTable table = BuildParticleTable();
    return table;
}
