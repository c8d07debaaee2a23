/*
 * Builds, at compile time, one table that is indexed by creation type and holds the creator
 * function, the trail interval and the fan count. Runs of neighbouring types are filled first,
 * then the fan blocks, whose entries follow a fixed pattern of counts. Creators and the common
 * update read it through the two getters, while SpawnWith is the shared way to take a slot and
 * give it a behaviour. Both fills walk the enum by index, so the order of BulletType must match
 * the lists here.
 */
#include "effect/bullet/creation_table.h"

#include <array>

#include "base/math.h"

namespace {

using CreationTable = std::array<BulletCreateEntry, kBulletTypeCount>;
using enum BulletType;

struct TypeRun {
    BulletType first;
    BulletType last;
    BulletCreator* create;
};

constexpr auto kTypeRuns = std::to_array<TypeRun>({
    {Plain, Piercing, CreatePlain},
    {EndsOnAnyOutcome, EndsWithParent, CreatePlain},
    {ShortWave, LongWave, CreateWave},
    {Sine, Sine, CreateSine},
    {UnderOpponent, UnderOpponent, CreateUnderOpponent},
    {Chase, VerticalChase, CreateHoming},
    {AtOpponent, AtOpponent, CreateAtOpponent},
    {Return, Return, CreateHoming},
    {ReAim, ReAim, CreateReAiming},
    {OpponentBound, OpponentBound, CreateOpponentBound},
    {StanceEffect, StanceEffect, CreateStanceEffect},
    {Breakable, Breakable, CreatePlain},
    {Repeat, Repeat, CreateRepeating},
    {Replace, ReplaceAndRepeat, CreateReplacement},
    {ButtonFollowUp, ButtonFollowUp, CreatePlain},
    {Homing8, PointHoming32, CreateSteppedHoming},
    {Ring, Ring, CreateRing},
    {HeldButtonA, HeldButtonC, CreateHeldButton},
    {WeightedChoice, WeightedChoice, CreateWeightedChoice},
    {RandomSpeed, RandomSpeed, CreateRandomSpeed},
    {Selector, Selector, CreateSelector},
    {Scatter, Scatter, CreateScatter},
    {ArcToGroup, ArcToGroup, CreateArc},
    {LineToGroup, CarriedLineToGroup, CreateLine},
    {Companion, Companion, CommandCompanion},
    {ReachOpponent, ReachSecondPoint, CreateReach},
    {Missile, Missile, CreateMissiles},
    {Orb, Orb, CreateOrb},
});

// A block of fan types. One that leaves a trail has a plain type in its second place.
struct FanBlock {
    BulletType first;
    int trailInterval;
};

constexpr auto kFanBlocks = std::to_array<FanBlock>({
    {FanRandom, -1},
    {Trail1FanRandom, 1},
    {Trail3FanRandom, 3},
    {Trail5FanRandom, 5},
    {Trail7FanRandom, 7},
    {AcceleratingFanRandom, -1},
});

constexpr std::array kFanCounts{0, 1, 2, 3, 5, 7};

constexpr CreationTable BuildCreationTable() {
    CreationTable table{};
    for (const TypeRun& run : kTypeRuns) {
        // Both ends of a run are included; a run of one type names it twice.
        for (int type = ToIndex(run.first); type <= ToIndex(run.last); ++type) {
            table[type].create = run.create;
        }
    }
    for (const FanBlock& block : kFanBlocks) {
        int type = ToIndex(block.first);
        for (const int count : kFanCounts) {
            table[type++] = {CreateFan, block.trailInterval, count};
            // Trail3FanRandom starts a block of seven: the random fan, a plain type with the same
            // trail, then fans of 1, 2, 3, 5 and 7. FanRandom has no trail, so its block has six.
            if (count == 0 && block.trailInterval > 0) table[type++] = {CreatePlain, block.trailInterval};
        }
    }
    return table;
}

constexpr CreationTable kCreationTable = BuildCreationTable();

}  // namespace

const BulletCreateEntry* GetBulletCreateEntry(BulletType type) {
    const int index = ToIndex(type);
    return index >= 0 && index < kBulletTypeCount ? &kCreationTable[index] : nullptr;
}

int GetTrailInterval(BulletType type) {
    // Sine is set by a run, which leaves its interval at -1, so its trail is answered here. The
    // lookup has no range check: the type must be a valid one.
    return type == Sine ? 1 : kCreationTable[ToIndex(type)].trailInterval;
}

CBullet* SpawnWith(BulletFunction behaviour, CBulletMgr& manager, int id, CTcb& source) {
    CBullet* slot = manager.Spawn(nullptr, id, source);
    // The manager may have no slot to give, so callers must expect null.
    if (slot != nullptr) slot->behaviour = behaviour;
    return slot;
}

void UpdatePlain(CBullet& slot) {
    slot.UpdateCommon();
}
