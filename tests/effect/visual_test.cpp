// Sparks, presets, behaviours, the fighters' own effects and the super move's bands.
#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <vector>

#include "content/effects/record_acts.h"
#include "effect/behaviour.h"
#include "effect/effect_content.h"
#include "effect/effect_object.h"
#include "effect/hit_spark.h"
#include "effect/preset.h"
#include "effect/screen_effects.h"
#include "tests/effect/range.h"

namespace {

class Visuals : public Range {
protected:
    static CTcb& Loose(bool facingLeft = false) { return SpawnEffectObject(kHovering, 1000, 200, 0, facingLeft); }

    // The spark before is swept away first, so the result holds this one's pieces alone. The
    // requested act is read because no frame has run yet to commit it. A multiset keeps equal acts
    // apart, so the pieces of a layer can be counted.
    std::multiset<int> SparkActs(int kind, bool burst, int strength, FlagSet<SparkFlag> flags = {}) {
        Sweep();
        SpawnHitSpark(*left.body, 1000, 200, kind, burst, strength, false, flags);
        std::multiset<int> acts;
        for (const CTcb& object : ParticleTcbs()) {
            acts.insert(object.requestedAct);
        }
        return acts;
    }

    // A behaviour runs once for each act time after the first.
    void ReachActTime(const CTcb& object, int time) {
        // The bound ends the loop for an object whose act does not advance, and the check below
        // then fails. It also fails if the act is past the wanted time already.
        for (int frame = 0; frame < kActFrames && object.GetActTime() < time; ++frame) {
            Run();
        }
        ASSERT_EQ(object.GetActTime(), time);
    }

    CBullet* EffectAt(CFighter& fighter, int id) { return fighter.bullets.CreateEffectAt(id, *fighter.body, 0, 150); }
};

TEST_F(Visuals, ASparkIsMadeOfTheLayersOfItsKindAndStrength) {
    using namespace EffectAct;
    EXPECT_EQ(SparkActs(SparkKind::kBlunt, false, 0).count(kSparkPiece), 4u);
    EXPECT_EQ(SparkActs(SparkKind::kThrustLevel, false, 2).count(kSparkPiece), 6u);
    EXPECT_EQ(SparkActs(SparkKind::kBlunt, false, 0, SparkFlag::Strong).count(kStrongSparkPiece), 10u);
    // The whole set is compared, so a slash without flags must have these two layers and nothing
    // else.
    EXPECT_EQ(SparkActs(SparkKind::kSlashLevel, false, 1), (std::multiset{kSlashCore, kSlashGlow}));
    EXPECT_EQ(SparkActs(SparkKind::kSlashLevel, false, 1, SparkFlag::ExtraSlash).count(kBlowStreak), 1u);
    // The same flag that adds a streak to the slash above has no effect on a blunt spark.
    EXPECT_EQ(SparkActs(SparkKind::kBlunt, false, 1, SparkFlag::ExtraSlash).count(kBlowStreak), 0u);
    EXPECT_EQ(SparkActs(SparkKind::kNone, true, 1).size(), 6u);
    // The silent kind suppresses the burst as well, which the line above shows to be worth 6
    // pieces. Only the flash for a punish gets through.
    EXPECT_EQ(SparkActs(SparkKind::kSilent, true, 1, SparkFlag::Punish), (std::multiset{kPunishFlash}));
}

TEST_F(Visuals, ARandomSlashNeverRepeatsItsDirection) {
    int previous = -1;
    Repeat(100, [&] {
        SparkActs(SparkKind::kRandomSlash, false, 0);
        const int preset = (*ParticleTcbs().begin()).effect.presetKind;
        // The exchange yields the previous preset and stores the current one for the next turn.
        // Without a rule against repeats, a hundred random choices would almost surely hold two
        // equal neighbours.
        EXPECT_NE(std::exchange(previous, preset), preset);
    });
}

TEST_F(Visuals, ADirectionalSparkSurvivesAFullPool) {
    SparkActs(SparkKind::kDirectionalFirst + 2, false, 1);
    // This spark occupies a slot in the fighter's list, unlike the layers that SparkActs reads
    // from the particle list.
    EXPECT_EQ(left.bullets.activeHead->tcb->rotation.value, 60);
    FillBattlePool();
    SpawnHitSpark(*left.body, 0, 0, SparkKind::kDirectionalFirst, false, 1, false, {});
    EXPECT_EQ(left.bullets.CountActive(), 1);
}

TEST_F(Visuals, EverySparkPlaysOutWhateverItsStrengthFlagsAndPools) {
    const FlagSet<SparkFlag> allFlags{SparkFlag::Strong, SparkFlag::ExtraSlash, SparkFlag::Enlarged,
                                      SparkFlag::Punish, SparkFlag::Signature,  SparkFlag::Spin150,
                                      SparkFlag::Spin45, SparkFlag::Spin120,    SparkFlag::SecondSide};
    for (const bool fullPools : {false, true}) {
        // The range goes one step past the known kinds at both ends, and the strengths below run
        // past theirs in the same way, so that out-of-range values are shown to do no harm.
        for (int kind = -1; kind <= SparkKind::kCount; ++kind) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << (fullPools ? " with full pools" : ""));
            for (int strength = -1; strength <= 3; ++strength) {
                for (const FlagSet<SparkFlag> flags : {FlagSet<SparkFlag>{}, allFlags}) {
                    if (fullPools) {
                        FillBattlePool();
                        FillParticlePool();
                    }
                    // The strength also picks the two switches: 0 and 2 are bursts, and 1 turns on
                    // the other one. This tries both without two more loops.
                    SpawnHitSpark(*left.body, 1000, 200, kind, strength % 2 == 0, strength, strength == 1, flags);
                    Run(2);
                    ASSERT_TRUE(AllObjectsAreFinite()) << strength;
                    Run(60);
                    ASSERT_EQ(left.bullets.CountActive() + right.bullets.CountActive(), 0) << strength;
                    // With full pools the fillers are still in the list, so it can only be
                    // expected to be empty without them.
                    if (!fullPools) {
                        ASSERT_EQ(Count(ParticleTcbs()), 0) << strength;
                    }
                    Sweep();
                }
            }
        }
    }
}

TEST_F(Visuals, PresetsTurnWithTheFacing) {
    const struct {
        int kind;
        bool facingLeft;
        float angle;
    } cases[] = {{7, false, 90}, {7, true, 270}, {32, false, 270}, {74, true, 315}, {74, false, 45}};
    // A turned object gets the mirrored angle, 360 minus the one it has facing right: 90 becomes
    // 270, and 45 becomes 315.
    for (const auto& [kind, facingLeft, angle] : cases) {
        CTcb& object = Loose(facingLeft);
        SetupEffectPreset(object, kind, 1);
        EXPECT_EQ(object.rotation.value, angle) << kind;
    }
}

TEST_F(Visuals, EveryPresetPlaysOut) {
    // The acts that count as a preset's own. Each is defined as a single key of 30 frames, so that
    // an object playing it comes to an end. The carriers made by Loose play kHovering and are
    // therefore counted too.
    const std::set<int> acts{kHovering, EffectAct::kTiltedRing, EffectAct::kSprayCarrier, EffectAct::kMote};
    for (const int act : acts) {
        Define(act, {{.duration = kActFrames}});
    }
    // What is left once they have played out: nothing, or the pool's fillers.
    const auto showingPresets = [&acts] {
        int showing = 0;
        for (const CTcb& object : ParticleTcbs()) {
            // Both acts are looked at, since an object made in the latest frame may only have
            // requested its act so far.
            showing += acts.contains(object.act) || acts.contains(object.requestedAct) ? 1 : 0;
        }
        return showing;
    };
    for (const bool fullPools : {false, true}) {
        for (int kind = -1; kind <= kEffectPresetCount; ++kind) {
            if (fullPools) {
                FillBattlePool();
                FillParticlePool();
            }
            // Each kind is set up twice, once for each facing, and the second time with 0, a value
            // that a division or a scale might not bear.
            SetupEffectPreset(Loose(false), kind, 0.5f);
            SetupEffectPreset(Loose(true), kind, 0);
            Run(10);
            ASSERT_TRUE(AllObjectsAreFinite()) << kind;
            Run(100);
            ASSERT_EQ(showingPresets(), 0) << kind;
            if (!fullPools) {
                ASSERT_EQ(Count(ParticleTcbs()), 0) << kind;
            }
            Sweep();
        }
    }
}

TEST_F(Visuals, ABehaviourRunsOnceForEachFrameOfItsAct) {
    CTcb& object = Loose();
    InstallEffectBehaviour(object, EffectBehaviour::Burst, {.p0 = 100, .p1 = -3, .p2 = 9, .p3 = kHovering});
    Run(4);
    // No frame passes between these calls, so the act time stands still and the five of them must
    // add nothing to the two children.
    Repeat(5, [&] { UpdateEffectById(object); });
    EXPECT_EQ(Count(ParticleTcbs()), 2);
    Run(8);
    EXPECT_EQ(Count(ParticleTcbs()), 3) << "three children, and the emitter has finished";
}

TEST_F(Visuals, EveryBehaviourPlaysOutWithAnOwnerAndWithout) {
    constexpr int kLongAct = 1800;  // also one of the acts of a held fighter
    Define(kLongAct, {{.flags = KeyFlag::Darken, .duration = 200}});
    Play(*left.body, kLongAct);
    left.body->flags.Set(TcbFlag::ThrowEscaped);

    for (const bool owned : {true, false}) {
        for (int id = 62000; id <= 62922; ++id) {
            // In the pass without owners each batch starts with a full pool, so those behaviours
            // also have to bear that their children are refused.
            if (!owned && id % 20 == 0) FillParticlePool();
            CTcb& object = SpawnEffectObject(kLongAct, 1000, 200, 0, owned);
            const EffectParams params{.p0 = 100, .p1 = 2, .p2 = 1, .p3 = kBrief, .p8 = 100};
            // Without an owner the parameters are all left at their defaults, which tries the
            // behaviours with nothing to work from.
            InstallEffectBehaviour(object, static_cast<EffectBehaviour>(id), owned ? params : EffectParams{});
            object.ownerFighter = object.effect.leaderFighter = owned ? &left : nullptr;
            object.effect.link = object.effect.leader = owned ? left.body : nullptr;
            // The objects are collected and run twenty at a time, because running 210 frames for
            // each of the 923 ids would take far longer. The last id ends a batch of only three,
            // so it has to be named here.
            if (id % 20 != 19 && id != 62922) continue;

            // 21 * 10 = 210 frames outlast the act of 200, so an object still in that act below
            // has failed to finish.
            Repeat(21, [&] {
                Run(10);
                ASSERT_TRUE(AllObjectsAreFinite()) << "the twenty up to " << id;
            });
            for (const CTcb& survivor : ParticleTcbs()) {
                EXPECT_NE(survivor.act, kLongAct) << ToIndex(survivor.effect.behaviour);
            }
            Sweep();
        }
    }
}

// How many numbers a step draws from the generator, so that a seeded fight replays the same.
int CountDraws(const std::function<void()>& step) {
    constexpr std::uint32_t kSeed = 1234;
    constexpr int kMostDraws = 64;
    SeedRand(kSeed);
    step();
    // The three numbers that follow the step serve as a fingerprint of the generator's position. A
    // single one could turn up earlier in the stream by chance; three in a row hardly will.
    const std::array after{Rand(), Rand(), Rand()};
    SeedRand(kSeed);
    std::vector<int> stream(kMostDraws + after.size());
    std::ranges::generate(stream, Rand);
    const auto found = std::ranges::search(stream, after);
    // After a step with 6 draws the fingerprint is found at index 6, so the index is the count. A
    // step with more than 64 draws is not found and gives -1, which matches no expected number.
    return found.empty() ? -1 : static_cast<int>(found.begin() - stream.begin());
}

TEST_F(Visuals, EachEmitterDrawsItsRandomNumbersOncePerValue) {
    constexpr int kHeldAct = 1800;  // one of the acts of a held fighter
    Define(kHeldAct, {{.duration = 200}});
    Play(*left.body, kHeldAct);
    // The aura in the table below is tied to this timer, so it has to be running.
    left.timers[FighterTimer::Poison] = 1000;
    const struct {
        EffectBehaviour behaviour;
        EffectParams params;
        int actTime;
        int draws;
    } cases[] = {
        {EffectBehaviour::RisingStreaks, {}, 1, 6},
        {EffectBehaviour::HoldSparks, {.p3 = kBrief}, 1, 3},
        {EffectBehaviour::Aura,
         {.p0 = -1, .p1 = static_cast<int>(FighterTimer::Poison), .p2 = left.side, .p3 = kNoAuraFlag},
         16,
         6},
        {EffectBehaviour::ColdBurst, {}, 1, 12},
    };
    for (const auto& [behaviour, params, actTime, draws] : cases) {
        CTcb& emitter = Loose();
        emitter.ownerFighter = &left;
        // The frames are run before the behaviour is installed. The other way round, Run would
        // already have updated it, and its draws would be missing from the count.
        ReachActTime(emitter, actTime);
        InstallEffectBehaviour(emitter, behaviour, params);
        EXPECT_EQ(CountDraws([&] { UpdateEffectById(emitter); }), draws) << ToIndex(behaviour);
        Sweep();
    }
}

TEST_F(Visuals, AColdBurstsMoteDrawsItsAngleBeforeItsSpin) {
    // With one draw each for the angle and the spin, this makes the 12 that the test above expects
    // of a cold burst.
    constexpr int kDrawsBeforeTheAngle = 10;
    CTcb& emitter = Loose();
    ReachActTime(emitter, 1);
    InstallEffectBehaviour(emitter, EffectBehaviour::ColdBurst);
    SeedRand(7);
    UpdateEffectById(emitter);
    const CTcb& mote = *ParticleTcbs().begin();
    // From the same seed, the ten earlier draws are thrown away and the next two values are made
    // with the same calls as the mote's. If the angle and the spin changed places, the total would
    // stay the same, and only this comparison would notice.
    SeedRand(7);
    Repeat(kDrawsBeforeTheAngle, Rand);
    EXPECT_EQ(mote.rotation.value, ToFloat(RandAngle()));
    EXPECT_EQ(mote.rotation.speed, ToFloat(10 - RandBelow(20)));
}

TEST_F(Visuals, PiecesOfAFightersBankAreCopiesOfTheirEmitter) {
    constexpr int kSlowStep = kTicksPerFrame / 2;
    for (const EffectBehaviour behaviour :
         {EffectBehaviour::DebrisSpray, EffectBehaviour::Shatter, EffectBehaviour::SwingSpray}) {
        for (const bool ofTheFightersBank : {true, false}) {
            CTcb& emitter = ofTheFightersBank ? MakeObject() : Loose();
            Play(emitter, kHovering);
            ReachActTime(emitter, 1);
            // Set once the act time has been reached, as the emitter would otherwise advance at
            // half speed. The halved step then differs from the body's and shows which of the two
            // a piece has taken over.
            emitter.frameStep = kSlowStep;
            emitter.ownerFighter = emitter.effect.leaderFighter = &left;
            InstallEffectBehaviour(emitter, behaviour, {.p0 = 100, .p3 = kBrief, .p8 = 100});
            UpdateEffectById(emitter);
            int pieces = 0;
            for (const CTcb& piece : ParticleTcbs()) {
                // The emitter itself is in the list too, and so may be pieces drawn from another
                // bank, to which the rule does not apply.
                if (&piece == &emitter || piece.bank != left.side) continue;
                ++pieces;
                // Pieces of an emitter in the fighter's bank are copies and carry its halved step.
                // Those of a loose emitter take the step of the fighter's body.
                EXPECT_EQ(piece.frameStep, ofTheFightersBank ? kSlowStep : left.body->frameStep) << ToIndex(behaviour);
            }
            // Without this the loop above would also pass if it found no piece at all.
            EXPECT_GT(pieces, 0) << ToIndex(behaviour);
            Sweep();
        }
    }
}

TEST_F(Visuals, ADebrisPieceDrawsItsSizeBeforeItsFallAndItsSpinLast) {
    constexpr std::uint32_t kSeed = 99;
    constexpr int kPieces = 3;
    CTcb& emitter = MakeObject();
    Play(emitter, kHovering);
    ReachActTime(emitter, 1);
    emitter.ownerFighter = &left;
    InstallEffectBehaviour(emitter, EffectBehaviour::DebrisSpray, {.p0 = 100, .p1 = 360, .p3 = kBrief, .p8 = 100});
    SeedRand(kSeed);
    UpdateEffectById(emitter);

    SeedRand(kSeed);
    for (int piece = 0; piece < kPieces; ++piece) {
        Repeat(2, Rand);  // its scatter
        // Each draw has a statement of its own, because the order within one expression would be
        // left to the language. The sizes lie between 2 and 3, and the falls between -0.3 and 0.
        const float size = RandFraction() + 2.0f;
        const float fall = -0.3f * RandFraction(kFineSteps);
        const auto angle = ToFloat(RandAngle());
        int matching = 0;
        for (const CTcb& object : ParticleTcbs()) {
            // Exact comparison works because both sides come from the same draws and the same
            // arithmetic. A changed order of drawing would give a piece other values, and no
            // object would match.
            const bool matches = object.scaleX.value == size && object.ay == fall && object.rotation.value == angle;
            if (&object != &emitter && matches) ++matching;
        }
        EXPECT_EQ(matching, 1) << "piece " << piece;
    }
}

TEST_F(Visuals, ABodysRingsRiseWhereTheirEmitterStandsBesideTheBody) {
    constexpr int kAhead = 50;
    constexpr int kAbove = 30;
    CTcb& emitter = Loose();
    ReachActTime(emitter, 2);
    emitter.ownerFighter = &left;
    InstallEffectBehaviour(emitter, EffectBehaviour::BodyRings, {.p0 = kAhead, .p1 = -1, .p2 = kAbove});
    UpdateEffectById(emitter);
    // The rings are compared with the emitter, so it must have left its starting point of 1000.
    // Otherwise rings made before the move would pass as well.
    ASSERT_NE(emitter.x, 1000) << "the emitter has gone to the body";

    int rings = 0;
    for (const CTcb& ring : ParticleTcbs()) {
        // No frame has run since the update, so a new ring is known by the act it has requested.
        if (ring.requestedAct != EffectAct::kTumblingRing) continue;
        ++rings;
        EXPECT_EQ(ring.x, emitter.x);
        EXPECT_EQ(ring.y, emitter.y);
    }
    EXPECT_EQ(rings, 1);
}

// Resident effects stay for the round, and are left out of the count.
TEST_F(Visuals, EveryEffectRecordPlaysOutFromABodyAndFromALooseObjectAlsoWithFullPools) {
    std::set<int> acts;
    for (int id = 0; id < kEffectDataCount; ++id) {
        // Records can share an act; the set leaves each to be defined once.
        acts.insert(GetEffectData(id)->act);
    }
    for (const int act : acts) {
        Define(act, {{.duration = kActFrames}});
    }
    const auto lasting = [this] {
        int count = 0;
        for (const CFighter* fighter : {&left, &right}) {
            for (const CBullet* slot = fighter->bullets.activeHead; slot != nullptr; slot = slot->older) {
                const EffectData* data = GetEffectData(slot->effectId);
                // A slot whose id has no record is counted as well, so that such a leftover fails
                // the test instead of being passed over.
                count += data == nullptr || data->handler != EffectHandler::Resident ? 1 : 0;
            }
        }
        return count;
    };
    int created = 0;
    for (const bool fullPools : {false, true}) {
        for (int id = 0; id < kEffectDataCount; ++id) {
            SCOPED_TRACE(testing::Message() << "effect " << id << (fullPools ? " with full pools" : ""));
            // Made before the pools are filled, so that the second effect has a proper object to
            // start from in either pass.
            CTcb& loose = Loose();
            if (fullPools) {
                FillBattlePool();
                FillParticlePool();
            }
            const bool fromBody = left.bullets.CreateEffect(id, *left.body) != nullptr;
            const bool fromLoose = right.bullets.CreateEffectAt(id, loose, 30, 40) != nullptr;
            // With full pools creation may be refused, so only the pass with room is counted: two
            // effects for each record, one from a body and one from a loose object.
            if (!fullPools) created += (fromBody ? 1 : 0) + (fromLoose ? 1 : 0);
            Run(2);
            ASSERT_TRUE(AllObjectsAreFinite());
            // The change of action ends effects that last as long as their fighter's action. Both
            // fighters are put back to standing after the sweep, so that the next crouch is a
            // change again.
            Begin(left, BasicAction::Crouch);
            Begin(right, BasicAction::Crouch);
            Run(2 * kActFrames);
            ASSERT_EQ(lasting(), 0);
            Sweep();
            Begin(left, BasicAction::Stand);
            Begin(right, BasicAction::Stand);
        }
    }
    EXPECT_EQ(created, 2 * kEffectDataCount) << "each is made when there is room";
}

TEST_F(Visuals, AnAuraFollowsItsFighterReplacesItselfAndEndsWithItsTimer) {
    TimerBlockSet(left.timers, FighterTimer::PowerUp, 60);
    EffectAt(left, EffectId::kPowerUpAuraWarm);
    // The same aura for the second time. One active slot after the frame shows that it has
    // replaced the first instead of joining it.
    const CTcb& aura = *EffectAt(left, EffectId::kPowerUpAuraWarm)->tcb;
    left.body->SetX(900);
    Run();
    EXPECT_EQ(left.bullets.CountActive(), 1);
    EXPECT_EQ(aura.x, 900);

    TimerBlockClear(left.timers, FighterTimer::PowerUp);
    Run();
    EXPECT_EQ(left.bullets.CountActive(), 0);
}

TEST_F(Visuals, TheResidentEffectStaysBehindWhenItsFighterJumps) {
    Define(content::record_act::kResidentWarm, {{.duration = kActFrames}});
    left.SpawnCharacterBullet();
    const CTcb& shown = *left.bullets.activeHead->tcb;
    Run(2);
    EXPECT_FALSE(shown.flags.Test(TcbFlag::Inactive));

    Play(*left.body, BodyAct::kJump);
    Run();
    ASSERT_EQ(left.bullets.CountActive(), 1);
    // The head of the list now leads to a different object, which waits unseen. The one shown
    // before is no longer the slot's, plays out its 30 frames where it was and is then freed.
    const CTcb& waiting = *left.bullets.activeHead->tcb;
    EXPECT_TRUE(waiting.flags.Test(TcbFlag::Inactive));
    Run(kActFrames);
    EXPECT_TRUE(shown.IsFree());

    Play(*left.body, BodyAct::kStand);
    Run();
    // Standing again brings back the object that was waiting.
    EXPECT_FALSE(waiting.flags.Test(TcbFlag::Inactive));
}

TEST_F(Visuals, AnEscapeTakesThePlaceOfTheThrowsMark) {
    EffectAt(left, EffectId::kThrowMark);
    SpawnThrowEscapeEffect(right);
    Run();
    EXPECT_EQ(left.bullets.CountActive(), 0);
    // The escape belongs to right but appears at left's x and at 150, the height given to the
    // mark, so its place comes from the mark and not from its own fighter.
    EXPECT_EQ(right.bullets.activeHead->tcb->x, left.body->x);
    EXPECT_EQ(right.bullets.activeHead->tcb->y, 150);
}

TEST_F(Visuals, ASlotLetsGoOfAnObjectThatThePoolHasRecycled) {
    CBullet& slot = *EffectAt(left, EffectId::kGlint);
    // The object is deleted without telling the slot, which keeps its pointer.
    DeleteBattleTcb(slot.tcb);
    const CTcb& stranger = MakeObject();
    // The test only means something if the pool hands out the same object again, so that the
    // slot's old pointer now leads to a stranger. The slot has to see this and end without freeing
    // it.
    ASSERT_EQ(&stranger, slot.tcb);
    PassOutcome(slot, Outcome::Cancelled);
    Run();
    EXPECT_EQ(left.bullets.CountActive(), 0);
    EXPECT_FALSE(stranger.IsFree());
}

TEST_F(Visuals, TheBandsScrollWithoutAGapAndFadeAway) {
    auto& bands = GetBattleState().fixedEffects;
    for (CTcb*& band : bands) {
        band = CreateTcb(nullptr, TcbGroup::kEffects, TcbKind::Fixture, nullptr, false);
    }
    StartSuperBackdrop(left);
    Repeat(120, [&] {
        ScrollSuperBackdrop();
        // The set sorts the three positions, so its ends are the leftmost and the rightmost band.
        const std::set places{bands[0]->x, bands[1]->x, bands[2]->x};
        // Bands 510 apart span 2 * 510 = 1020. A band that wraps round has to land exactly one
        // step beyond the others, or the span would change.
        ASSERT_EQ(*places.rbegin() - *places.begin(), 2 * 510);
        // Half a band, 255, reaches out from the rightmost centre and must still cover 640.
        ASSERT_GE(*places.rbegin() + 255, 640);
    });

    // The bands are still shown after 17 steps of fading, and the eighteenth hides them.
    Repeat(17, FadeSuperBackdrop);
    EXPECT_FALSE(bands[0]->flags.Test(TcbFlag::Inactive));
    FadeSuperBackdrop();
    EXPECT_TRUE(bands[0]->flags.Test(TcbFlag::Inactive));

    FadeScreenTintIn(0, 0xFF102030);
    // The fourth object carries the tint and shows the colour only after its own update.
    bands[3]->UpdatePost();
    EXPECT_EQ(bands[3]->color, 0xFF102030);
}

}  // namespace
