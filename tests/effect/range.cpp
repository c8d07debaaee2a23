/*
 * Supplies the record tables that the effect code reads and carries the fixture that drives it.
 * Tests write into the tables through BulletRecord and ParticleRecord, and the game's getters hand
 * out the same tables as constants. The constructor defines the acts that the records name and
 * puts the fighters at 800 and 1200. Run then takes the objects through a frame in a fixed order:
 * the slots and emitters decide first, then acts are committed, animated and moved, and followers
 * are placed last. The tables outlast a single test, so a record keeps its values until it is
 * written again.
 */
#include "tests/effect/range.h"

namespace {

BulletTable bullets;
ParticleTable particles;

}  // namespace

const BulletTable& GetBulletTable() {
    return bullets;
}

const ParticleTable& GetParticleTable() {
    return particles;
}

BulletData& BulletRecord(int id) {
    return bullets.at(id);
}

ParticleData& ParticleRecord(int id) {
    return particles.at(id);
}

Range::Range() {
    // Keys hold speeds in hundredths: 10 becomes 1000, which moves an object 10 units in a frame.
    constexpr auto kKeySpeed = static_cast<std::int16_t>(kSpeed * 100);
    constexpr auto kMove = MoveCommand::SetMotion;
    InitParticles();
    ResetTimeScales(kTicksPerFrame);
    Define(kHovering, {{.duration = kActFrames}});
    Define(kFlying, {{.duration = kActFrames, .moveCommand = kMove, .moveX = kKeySpeed}});
    Define(kSteered, {{.duration = kActFrames, .moveCommand = kMove, .moveX = kKeySpeed, .moveY = kKeySpeed}});
    // Flies for 2 frames, stays in the second key until it is released, and then stands still for
    // 30.
    Define(kHeld, {{.duration = 2, .moveCommand = kMove, .moveX = kKeySpeed},
                   {.flags = KeyFlag::HoldUntilReleased, .duration = 2},
                   {.duration = kActFrames, .moveCommand = MoveCommand::Stop}});
    Define(kBrief, {{.duration = kBriefFrames}});
    Define(kFalling, {{.duration = kActFrames, .moveCommand = kMove, .moveY = -kKeySpeed}});
    left.body->SetPos(800, 0);
    right.body->SetPos(1200, 0);
}

void Range::Run(int frames) {
    Repeat(frames, [&] {
        left.bullets.Exec();
        right.bullets.Exec();
        UpdateParticles();
        RunTcbHooks();
        CommitTcbActs();
        AnimateTcbs();
        MoveTcbs();
        // This comes after all movement, so that an object takes over the position its owner has
        // reached in this frame and not the one before.
        for (CTcb& object : GetTcbBlock()) {
            if (object.IsFree()) continue;
            FollowOwnerPosition(object);
            object.UpdatePost();
        }
    });
}

BulletData& Range::Shot(int id, BulletType type) {
    // Replaces the whole record, so nothing set for an earlier shot with this id carries over. The
    // reference leads into the table and can be used to change it further.
    return BulletRecord(id) = {.createType = type, .acts = {.flying = kFlying}, .flagsA = {}};
}

CBullet* Range::Fire(CFighter& fighter, int id) {
    return fighter.bullets.CreateAt(id, *fighter.body, kMuzzle.x, kMuzzle.y);
}

std::vector<CTcb*> Range::Showing(int id) {
    std::vector<CTcb*> objects;
    for (CTcb& object : BattleTcbs()) {
        if (object.attackSource == id && !object.flags.Test(TcbFlag::Finished)) objects.push_back(&object);
    }
    return objects;
}

int Range::Count(TcbList list) {
    int count = 0;
    for ([[maybe_unused]] const CTcb& object : list) {
        ++count;
    }
    return count;
}

void Range::FillBattlePool() {
    while (CreateTcb(nullptr, TcbGroup::kEffects, TcbKind::Effect, nullptr, false) != nullptr) {
    }
}

void Range::FillParticlePool() {
    while (Count(ParticleTcbs()) < kParticleTcbCount) {
        CreateTcb(nullptr, TcbGroup::kEffects, TcbKind::Effect, nullptr, true);
    }
}

bool Range::AllObjectsAreFinite() {
    return std::ranges::all_of(GetTcbBlock(), [](const CTcb& o) {
        // One sum is enough for the test: an infinity or NaN in any field stays in it, and
        // opposite infinities add up to NaN, which is not finite either.
        return std::isfinite(o.x + o.y + o.vx + o.vy + o.ax + o.ay + o.scale + o.scaleX.value + o.scaleY.value +
                             o.scaleX2.value + o.rotation.value + o.fade.ratio + o.fade.rate);
    });
}

void Range::Sweep() {
    left.bullets.KillAll();
    right.bullets.KillAll();
    ResetParticles();
    ReleaseEffectTcbs();
}
