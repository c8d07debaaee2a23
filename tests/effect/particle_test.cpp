/*
 * Writes one emitter record, starts emitters from it and checks frame by frame how many emitters
 * are live and how many pieces they have thrown out. These are two separate counts:
 * CountLiveParticles covers the emitters, and the ParticleTcbs list holds the pieces, which go on
 * after their emitter has ended. The record lives in a table shared by the whole test program, so
 * a test fills it through Emitter before it calls Spawn. Frames are driven by Run from the
 * fixture's base class, which also supplies the acts that the pieces play.
 */
#include "battle/interface/interface.h"
#include "battle/presentation/freeze.h"
#include "effect/particle/particle_object.h"
#include "tests/effect/range.h"

namespace {

constexpr int kEmitter = 1;

class Particles : public Range {
protected:
    static ParticleData& Emitter(ParticleKind kind = ParticleKind::Spray) {
        // The assignment replaces the whole record, so fields not named here fall back to their
        // defaults, and it returns the table's entry, which a test can go on changing.
        return ParticleRecord(kEmitter) = {
                   .kind = kind, .acts = {{{kHovering}}}, .lifetime = 8, .interval = 2, .motionFrames = kActFrames};
    }

    static void Spawn(CTcb& owner, bool common = false) {
        SpawnParticle(kEmitter, ToInt(owner.x), 200, true, owner.ownerSide, common, owner);
    }

    // The list starts with the newest object. It must not be empty, or there is nothing to refer
    // to.
    static CTcb& NewestPiece() { return *ParticleTcbs().begin(); }
};

TEST_F(Particles, AnEmitterEmitsAtItsIntervalUntilItsLifetimeIsUp) {
    Emitter();
    Spawn(*left.body);
    Run(7);
    EXPECT_EQ(CountLiveParticles(), 1);
    Run();
    EXPECT_EQ(CountLiveParticles(), 0);
    // One piece every 2 frames over a lifetime of 8 makes 4. The emitter is still live after frame
    // 7 and gone after frame 8.
    EXPECT_EQ(Count(ParticleTcbs()), 4);
    Run(kActFrames);
    EXPECT_EQ(Count(ParticleTcbs()), 0);
}

TEST_F(Particles, UnknownIdsSeparatorsAndAFullPoolAreIgnored) {
    for (const int id : {-1, kEmitter, kParticleDataCount}) {
        SpawnParticle(id, 0, 0, true, 0, true, *left.body);
    }
    EXPECT_EQ(CountLiveParticles(), 0);

    Emitter();
    // The last call is one more than the pool can hold; it has to be dropped without displacing a
    // running emitter.
    Repeat(kParticlePoolSize + 1, [&] { Spawn(*left.body); });
    EXPECT_EQ(CountLiveParticles(), kParticlePoolSize);
}

TEST_F(Particles, AKeyThrowsOutParticlesOnlyFromAnObjectOfASide) {
    constexpr int kEventAct = kFalling + 1;
    Emitter();
    // A character's own particles lie in a block of the same table, found by the character's
    // number plus one. The record is copied there so that both kinds of event lead to a working
    // emitter.
    ParticleRecord(GetCharaParticleBase(left.character + 1) + kEmitter) = Emitter();
    // This object belongs to left's body but sits in the effects group, while the next has no
    // owner but sits in left's side. The cases below show that the side decides, not the owner.
    CTcb& ownEffect = *CreateTcb(left.body, TcbGroup::kEffects, TcbKind::Effect, nullptr, false);
    CTcb& sideObject = *CreateTcb(nullptr, left.side, TcbKind::ActObject, nullptr, false);
    for (const auto& [object, kind, emits] : {std::tuple{left.body, FrameEventKind::CommonParticle, true},
                                              {&sideObject, FrameEventKind::CommonParticle, true},
                                              {&sideObject, FrameEventKind::CharaParticle, true},
                                              {&ownEffect, FrameEventKind::CommonParticle, false},
                                              {&ownEffect, FrameEventKind::CharaParticle, false}}) {
        SCOPED_TRACE(testing::Message() << object->ownerSide << " " << static_cast<int>(kind));
        Define(kEventAct, {{.duration = kActFrames, .frameEvent = MakeFrameEvent(kind, kEmitter)}});
        Play(*object, kEventAct);
        ProcessTcbFrameEvents();
        EXPECT_EQ(CountLiveParticles(), emits ? 1 : 0);
        // The event counts as handled even when nothing is emitted, so it cannot fire again in a
        // later frame.
        EXPECT_FALSE(object->flags.Test(TcbFlag::EventPending));
        ResetParticles();
    }
}

TEST_F(Particles, ANewRoundOrScreenDiscardsTheRunningEmitters) {
    Emitter();
    Spawn(*left.body);
    Spawn(*right.body, true);
    ResetInterface();
    EXPECT_EQ(CountLiveParticles(), 0);
    // One more frame shows that no discarded emitter still gets to throw out a piece.
    Run();
    EXPECT_EQ(Count(ParticleTcbs()), 0);
}

TEST_F(Particles, OneThatNeedsAHitWaitsForItAndEndsWithTheAction) {
    Emitter().flags = ParticleFlag::NeedsLandedHit;
    Spawn(*left.body);
    // Twenty frames are more than the lifetime of 8, so the piece that follows the hit also proves
    // that waiting uses up no lifetime.
    Run(20);
    EXPECT_EQ(Count(ParticleTcbs()), 0);
    left.body->flags.Set(TcbFlag::AttackLanded);
    Run();
    EXPECT_EQ(Count(ParticleTcbs()), 1);

    Begin(left, BasicAction::Crouch);
    Run();
    EXPECT_EQ(CountLiveParticles(), 0);
}

TEST_F(Particles, OneOnItsOwnersTimeRestsDuringAFreeze) {
    Emitter().flags = ParticleFlag::UsesOwnerTime;
    Spawn(*left.body);
    SetFreezeTimer(left.side, 1);
    // The emitter would have ended after 8 frames of its own time, so finding it after 20 shows
    // that its clock stood still.
    Run(20);
    EXPECT_EQ(CountLiveParticles(), 1);
    EXPECT_EQ(Count(ParticleTcbs()), 0);
}

TEST_F(Particles, GatheredPiecesArriveAtTheEmitter) {
    ParticleData& data = Emitter(ParticleKind::Gather);
    data.spreadX = data.spreadY = 100;
    data.lifetime = 1;
    SpawnParticle(kEmitter, 500, 200, false, right.side, false, *right.body);
    Run(16);
    EXPECT_NEAR(NewestPiece().x, 500, 0.01f);
    EXPECT_NEAR(NewestPiece().y, 200, 0.01f);
}

TEST_F(Particles, AnOrbitPassesBeforeAndBehindTheFighters) {
    ParticleData& data = Emitter(ParticleKind::EllipticOrbit);
    data.lifetime = 1;
    data.param1 = 1000;
    data.param3 = 10000;
    Spawn(*left.body);
    Run(9);
    // A param1 of 1000 shows as a radius of 100. After nine frames the piece is at the far left of
    // its orbit, and one frame later it has changed sides, with the sort key going from 10 to 30.
    EXPECT_NEAR(NewestPiece().x, left.body->x - 100, 0.01f);
    EXPECT_EQ(NewestPiece().sortKey, 10);
    Run();
    EXPECT_EQ(NewestPiece().sortKey, 30);
}

TEST_F(Particles, EveryKindPlaysOutWithAnyOwnerAndAnyDataAlsoWithAFullPool) {
    // The run number is taken apart into two flags, 9 modes, 10 kinds and the state of the pool.
    // Run 367, for example, has a full pool, working data and an owner, with mode 367 / 4 % 9 = 1
    // and kind 367 / 36 % 10 = 0.
    for (int run = 0; run < 10 * 9 * 4 * 2; ++run) {
        const bool fullPool = run >= 10 * 9 * 4;
        const bool degenerate = run % 2 == 0;
        const bool orphaned = run / 2 % 2 == 0;
        if (fullPool && orphaned) continue;  // an orphan always meets a full pool
        ParticleData& data = Emitter(static_cast<ParticleKind>(run / 36 % 10));
        data.mode = static_cast<ParticleMode>(run / 4 % 9);
        data.acts[1] = {kFalling};
        data.flags = {ParticleFlag::FollowsOwner,   ParticleFlag::TurnsWithOwner,     ParticleFlag::PiecesFollowOwner,
                      ParticleFlag::TracksOpponent, ParticleFlag::EndsWhenOwnerIsHit, ParticleFlag::UsesOwnerTime};
        data.spreadX = data.speed = data.param1 = data.motionFrames = degenerate ? 0 : 40;
        data.spreadY = 40;
        data.interval = degenerate ? 0 : 2;
        data.param2 = kBrief;
        SCOPED_TRACE(run);

        CTcb& owner = orphaned ? *CreateTcb(nullptr, TcbGroup::kEffects, TcbKind::Effect, nullptr, false) : *left.body;
        Spawn(owner, false);
        Spawn(owner, true);
        // The owner is detached only after both emitters have been started, so they lose it while
        // they are running.
        if (orphaned) DetachParticleOwner(owner);
        if (orphaned || fullPool) FillParticlePool();
        Run(12);
        ASSERT_TRUE(AllObjectsAreFinite());
        // Twelve frames outlast the emitters' lifetime of 8. The next 34 do the same for pieces
        // that play one act of 30 and one of 4.
        EXPECT_EQ(CountLiveParticles(), 0);
        Run(kActFrames + kBriefFrames);
        for (const CTcb& survivor : ParticleTcbs()) {
            // With a full pool the fillers are still there, so the list need not be empty, but
            // nothing in it may refer to an emitter that has ended.
            EXPECT_EQ(survivor.effect.emitter, nullptr);
        }
        Sweep();
    }
}

}  // namespace
