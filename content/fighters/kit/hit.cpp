/*
 * Translates a Hit into the records that the engine reads, and builds the tables of hit levels and
 * blows that those records index. The impact picks a row of kImpacts, which names a level, two
 * blows, a loudness and a damage rate; the essence decides the status and has a say in the sound
 * and spark. AttributesOf gives the part that is stored per box type, while AttackBox gives the
 * part that travels with each attack. The enums, kImpacts and MakeCommonHitData depend on one
 * another's numbering and must be changed together.
 */
#include "content/fighters/kit/hit.h"

#include <algorithm>

#include "act/hit_content.h"
#include "content/fighters/sounds.h"
#include "effect/hit_spark.h"

namespace content {
namespace {

// The common hit-level rows. The first five, and the two that the common box types name, have fixed places.
enum Level : std::uint8_t {
    kLightLevel,
    kMediumLevel,
    kHeavyLevel,
    kCrushLevel,
    kFinishLevel,
    kFlurryLevel,
    kStaggerLevel,
    kShotLevel,
    // No impact names this row or the next; they are filled as copies of the light and crush rows.
    kFixedLevel = 20,
    kUnbreakableLevel = 21,
};

// Positions in the blow table. A position without a name here holds the plain arc.
enum Blow : std::uint8_t {
    kPlainBlow,
    kMediumBlow,
    kHeavyBlow,
    kLightBlow,
    kHoverBlow,
    kTripBlow,
    kLaunchBlow,
    kLiftBlow,
    kPopBlow,
    kBlastBlow,
    kWallBlow,
    kFloorBlow,
    kFinishBlow,
    kSkywardBlow,
    kRecoverableWallBlow,
    // Rows that a character's pinned attack row names.
    kHighLaunchBlow = 24,
    kCounterLaunchBlow = 33,
};

// Rows of the damage-rate table: how much a hit weakens the rest of its combo.
enum Rate : std::uint8_t { kGentleRate = 1, kFairRate = 2, kSteepRate = 3, kOpenerRate = 8 };

// The counter blow differs from the normal one only for Light, Medium, Heavy and Blast.
struct ImpactRow {
    BoxKind kind;
    Level level;
    Blow blow;
    Blow counterBlow;
    int loudness;  // 0 to 3
    Rate rate;
};

// Indexed by the value of Impact, so the rows must keep the order of that enum. The first seven
// have a standing kind, and the rest are of kind Launch.
constexpr ImpactRow kImpacts[kImpactCount] = {
    {BoxKind::Light, kLightLevel, kLightBlow, kMediumBlow, 0, kOpenerRate},
    {BoxKind::Medium, kMediumLevel, kMediumBlow, kPopBlow, 1, kFairRate},
    {BoxKind::Heavy, kHeavyLevel, kHeavyBlow, kPopBlow, 2, kFairRate},
    {BoxKind::Medium, kFlurryLevel, kHoverBlow, kHoverBlow, 1, kGentleRate},
    {BoxKind::Heavy, kStaggerLevel, kPopBlow, kPopBlow, 2, kFairRate},
    {BoxKind::Medium, kShotLevel, kHeavyBlow, kHeavyBlow, 2, kSteepRate},
    {BoxKind::Heavy, kHeavyLevel, kFloorBlow, kFloorBlow, 2, kFairRate},
    {BoxKind::Launch, kMediumLevel, kTripBlow, kTripBlow, 1, kSteepRate},
    {BoxKind::Launch, kHeavyLevel, kLaunchBlow, kLaunchBlow, 2, kSteepRate},
    {BoxKind::Launch, kFlurryLevel, kLiftBlow, kLiftBlow, 1, kGentleRate},
    {BoxKind::Launch, kMediumLevel, kPopBlow, kPopBlow, 2, kFairRate},
    {BoxKind::Launch, kCrushLevel, kBlastBlow, kRecoverableWallBlow, 3, kSteepRate},
    {BoxKind::Launch, kCrushLevel, kWallBlow, kWallBlow, 3, kSteepRate},
    {BoxKind::Launch, kCrushLevel, kFloorBlow, kFloorBlow, 3, kSteepRate},
    {BoxKind::Launch, kFinishLevel, kFinishBlow, kFinishBlow, 3, kSteepRate},
    {BoxKind::Launch, kHeavyLevel, kSkywardBlow, kSkywardBlow, 3, kSteepRate},
};

const ImpactRow& RowOf(const Hit& hit) {
    return kImpacts[static_cast<int>(hit.impact)];
}

HitSound SoundOf(const Hit& hit) {
    const auto graded = [&](HitSound first) {
        // Relies on the blade sounds, and likewise the blunt ones, being four consecutive values:
        // a heavy blade hit has loudness 2 and gives BladeLight + 2. An essence still set to
        // Weapon counts as blunt.
        return static_cast<HitSound>(static_cast<int>(first) + RowOf(hit).loudness);
    };
    switch (hit.essence) {
        case Essence::Blade: return graded(HitSound::BladeLight);
        case Essence::Energy:
        case Essence::Poison: return HitSound::Energy;
        case Essence::Fire: return HitSound::Fire;
        case Essence::Shock: return HitSound::Shock;
        case Essence::Frost: return HitSound::Frost;
        default: return graded(HitSound::BluntLight);
    }
}

std::uint8_t StatusKindOf(Essence essence) {
    enum : std::uint8_t { kNone, kOwn, kBurning, kChilled, kPoisoned };
    switch (essence) {
        case Essence::Fire: return kBurning;
        case Essence::Frost: return kChilled;
        case Essence::Poison: return kPoisoned;
        case Essence::Shock: return kOwn;
        default: return kNone;
    }
}

int SparkOf(const Hit& hit) {
    constexpr int kDegreesPerSpark = 15;
    // Division drops the remainder towards zero, so 40 gives 2, -40 gives -2 and the limits give 6
    // and -6. Spark kinds must therefore run six places to either side of each level one.
    const int slope = std::clamp(hit.slope, -90, 90) / kDegreesPerSpark;
    if (hit.essence == Essence::Blade) return SparkKind::kSlashLevel + slope;
    // Below loudness 2 the slope is ignored, as the blunt spark has no direction. Blades use
    // theirs at every loudness.
    return RowOf(hit).loudness >= 2 ? SparkKind::kThrustLevel + slope : SparkKind::kBlunt;
}

CommonHitData MakeCommonHitData() {
    CommonHitData data;
    // Guarded: stop, stun, push, its fading and time, three holds. Hit: stop, stun, push, its fading and time, hold.
    data.levels[kLightLevel] = {5, 1, -8, 0.4F, 9, 10, 10, 10, 5, 2, -6.5F, 0.45F, 9, 0};
    data.levels[kMediumLevel] = {8, 2, -10, 0.5F, 12, 14, 14, 14, 8, 2, -8, 0.55F, 12, 0};
    data.levels[kHeavyLevel] = {10, 3, -12, 0.6F, 14, 19, 19, 17, 10, 2, -10, 0.6F, 14, 0};
    data.levels[kCrushLevel] = {12, 4, -12, 0.6F, 16, 21, 21, 18, 12, 2, -11, 0.6F, 16, 0};
    data.levels[kFinishLevel] = {16, 5, -12, 0.6F, 18, 23, 23, 20, 16, 2, -12, 0.6F, 18, 0};
    // A push of -2 on hit, against -6.5 for a light blow, keeps the opponent within reach of the
    // rest of the series.
    data.levels[kFlurryLevel] = {4, 1, -4, 0.4F, 8, 14, 14, 14, 4, 1, -2, 0.3F, 6, 0};
    // The length of this reaction comes from the final hold of 8; the stun before it is 2, the
    // same as for a light hit.
    data.levels[kStaggerLevel] = {9, 3, -9, 0.6F, 12, 16, 16, 16, 11, 2, -4, 0.4F, 10, 8};
    data.levels[kShotLevel] = {7, 2, -9, 0.5F, 12, 16, 16, 14, 8, 2, -9, 0.55F, 12, 5};
    // Copies, so they must come after the rows they are taken from.
    data.levels[kFixedLevel] = data.levels[kLightLevel];
    data.levels[kUnbreakableLevel] = data.levels[kCrushLevel];

    using namespace BlowFlag;
    // Bars recovery at three moments; the trip blow bars only the one on landing.
    constexpr std::uint16_t kHardFall = kNoImpactRecovery | kNoLandingRecovery | kNoBounceRecovery;
    const auto arc = [](std::int16_t frames, float vx, float vy, std::uint16_t flags = 0) {
        return BlowParam{BlowType::Arc, frames, vx, vy, 0.4F, -0.4F, 0, 4, 10, flags};
    };
    // Fills the whole table first, so the named rows must be set after it. Negative x sends the
    // victim away and positive y sends it up.
    data.blows.fill(arc(20, -6, 12));
    data.blows[kMediumBlow] = arc(24, -3.5F, 13);
    data.blows[kHeavyBlow] = arc(28, -7, 12);
    data.blows[kLightBlow] = arc(18, -3.5F, 10);
    data.blows[kHoverBlow] = arc(30, -1.5F, 7);
    data.blows[kTripBlow] = arc(60, -3, 8, kNoLandingRecovery);
    data.blows[kLaunchBlow] = arc(44, -2.5F, 27);  // a little higher than a jump, so that air attacks meet it
    data.blows[kLiftBlow] = arc(40, -3, 19);
    data.blows[kPopBlow] = arc(36, -2.5F, 16);
    // A launch to follow in the air, and the longer one of a counter hit.
    data.blows[kHighLaunchBlow] = data.blows[kLaunchBlow];
    // Eight frames longer and slightly faster upwards than the plain launch, 29 against 27.
    data.blows[kCounterLaunchBlow] = arc(52, -2, 29);
    data.blows[kBlastBlow] = arc(50, -11, 14);
    // The wall slam of a combo holds the opponent for the next hit; the one a counter hit sends to the wall can be
    // broken with the recovery input, and a climber then clings there.
    data.blows[kWallBlow] = {BlowType::ToWall, 34, -28, 2.5F, 0.4F, -0.2F, 0, 15, 10, kNoWallRecovery};
    // Both slams share speed and timing. The flags are cleared on the copy alone, so the combo
    // slam still refuses wall recovery.
    data.blows[kRecoverableWallBlow] = data.blows[kWallBlow];
    data.blows[kRecoverableWallBlow].flags = 0;
    data.blows[kFloorBlow] = {BlowType::ToGround, 30, -7, -28, 0.4F, 0.45F, 0, 2, 10, kNoImpactRecovery};
    data.blows[kFinishBlow] = arc(120, -12, 20, kHardFall);
    data.blows[kSkywardBlow] = arc(70, -6, 21);
    return data;
}

}  // namespace

// Works on a copy, so one Hit can serve as the pattern for several and calls can be chained.
Hit Hit::Dealing(int newDamage) const {
    Hit hit = *this;
    hit.damage = newDamage;
    return hit;
}

Hit Hit::As(Impact newImpact) const {
    Hit hit = *this;
    hit.impact = newImpact;
    return hit;
}

BoxAttr AttributesOf(const Hit& hit) {
    const ImpactRow& row = RowOf(hit);
    // Damage, guard and slope are left out, so hits that differ only in those can share a row.
    return {row.kind, row.level, row.blow, row.counterBlow, static_cast<std::uint8_t>(SoundOf(hit))};
}

BoxType NormalBoxType(const Hit& hit) {
    // Blade rows follow the other 16, so a Medium blade hit is at offset 16 + 1 = 17. A Fire
    // normal lands among the blunt rows and takes their sound, though AttackBox still gives it the
    // burning status.
    return BoxType::FirstCharaAttack +
           (static_cast<int>(hit.impact) + (hit.essence == Essence::Blade ? kImpactCount : 0));
}

// The type is passed in because normals and specials find their rows differently. Damage is
// narrowed to one byte, so it has to be at most 255 after scaling.
ActJdg AttackBox(const Hit& hit, BoxType type) {
    return {.active = true,
            .boxType = type,
            .damage = static_cast<std::uint8_t>(hit.damage),
            .sparkKind = static_cast<std::uint8_t>(SparkOf(hit)),
            .statusKind = StatusKindOf(hit.essence),
            .rateRow = RowOf(hit).rate};
}

KeyFlags GuardFlags(Guard guard) {
    // Guard says how the blow must be met, while the flags name what fails. Low bars only the
    // standing guard and High only the crouching one, so both leave air guard open; Any bars
    // nothing.
    switch (guard) {
        case Guard::Low: return {KeyFlag::NoStandGuard};
        case Guard::High: return {KeyFlag::NoCrouchGuard};
        case Guard::GroundOnly: return {KeyFlag::NoAirGuard};
        case Guard::None: return {KeyFlag::NoStandGuard, KeyFlag::NoCrouchGuard, KeyFlag::NoAirGuard};
        default: return {};
    }
}

}  // namespace content

const CommonHitData& GetCommonHitData() {
    static const CommonHitData data = content::MakeCommonHitData();
    return data;
}

// The fighters share the common rows; a character's own are filler.
const CharaHitData& GetCharaHitData(CharaId) {
    // The id is ignored, so all characters get the same object. Going through GetCommonHitData
    // makes sure that the common rows are built first, whichever function is called first.
    static const CharaHitData data = [] {
        CharaHitData filler;
        filler.levels.fill(GetCommonHitData().levels[content::kLightLevel]);
        filler.blows.fill(GetCommonHitData().blows[content::kPlainBlow]);
        return filler;
    }();
    return data;
}
