// The hooks that give a character a way of moving, a stance or an aura of its own.
#include <algorithm>
#include <array>

#include "base/math.h"
#include "battle/objects/battle_objects.h"
#include "effect/particles.h"
#include "fighter/chara_tables.h"
#include "fighter/fighter.h"
#include "fighter/hooks/own_hooks.h"
#include "fighter/move_tables.h"
#include "fighter/sequence/sequence.h"
#include "gfx/argb.h"
#include "hit/hit_record.h"

namespace {

// ---- Spindle: a wound-up aura that its next blow spends ----

constexpr int kSpindleDriftPercent = 25;
constexpr int kSpindleAuraProjectile = 953;
constexpr int kSpindleBurstProjectile = 954;  // and two more, by power level

// One step per call. From Idle, the first call moves to Start, the second stores the level and the
// third makes the first aura projectile. Running then repeats until the mode is changed from
// outside.
void RunSpindleAura(CFighter& fighter) {
    const CharaOffset centre = GetCharaOffset(fighter.character, CharaPoint::Centre);
    switch (fighter.hookMode) {
        case HookMode::Start:
            fighter.hookMode = HookMode::Running;
            // Stored from zero and kept until the blow, so the burst matches the level at which
            // the aura was wound up. Level 3 stores 2 and later gives projectile 956.
            fighter.stateData.auraLevel = fighter.GetPowerLevel() - 1;
            break;
        case HookMode::Running:
            fighter.bullets.CreateAt(kSpindleAuraProjectile, *fighter.body, centre.x, centre.y);
            break;
        case HookMode::Struck:
            fighter.bullets.CreateAt(kSpindleBurstProjectile + fighter.stateData.auraLevel, *fighter.body, 0, 0);
            fighter.hookMode = HookMode::Idle;
            break;
        case HookMode::Idle: fighter.hookMode = HookMode::Start; break;
    }
}

// ---- Trivane: the same command gives a different move in each of three stances ----

constexpr int kStanceCount = 3;

// Both arrays are indexed by the stance, so a program and its cost record must stand at the same
// place.
struct StanceMove {
    std::array<int, kStanceCount> programs;  // the move record names the first
    std::array<std::size_t, kStanceCount> costRecords;
    bool simpleCommandsOnly = false;
};

constexpr std::array<StanceMove, 5> kStanceMoves{{
    {{80, 84, 88}, {12, 16, 20}},
    {{81, 85, 89}, {13, 17, 21}},
    {{82, 86, 90}, {14, 18, 22}},
    {{83, 87, 91}, {15, 19, 23}},
    {{32, 33, 34}, {24, 27, 30}, true},
}};

// The record has one cost for each power level, counted from zero, while the level itself starts
// at 1.
void ChargeCostRecord(CFighter& fighter, std::size_t index) {
    const std::vector<MoveCostRecord>& costs = GetCharaMoveData(fighter.character).costs;
    // A missing record makes the move free; it does not stop it.
    if (index >= costs.size()) return;
    fighter.DamageBgGauge(fighter.ScaleBgCost(costs[index].bgCost[fighter.GetPowerLevel() - 1]), BgCost::Move);
    fighter.AddPowerGauge(costs[index].powerGain);
}

// Swaps the commanded program for the stance's own. Program 81 in stance 2 becomes 89 and is
// charged by record 21. A program that heads no row starts unchanged and is not charged here.
void StartStanceMove(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    int program = SeqProgramFromMoveId(ctx.argument);
    const auto move = std::ranges::find_if(kStanceMoves, [&](const StanceMove& row) {
        // The last row is skipped outside simple mode, so program 32 then stays 32 in every
        // stance.
        return row.programs.front() == program && (!row.simpleCommandsOnly || fighter.chainRoute.simpleMode);
    });
    if (move != kStanceMoves.end()) {
        program = move->programs[fighter.hookStance];
        ChargeCostRecord(fighter, move->costRecords[fighter.hookStance]);
    }
    // Cleared before the start, so that this line cannot wipe out what the new program may put in
    // the slot. It is cleared even if there is no program to start.
    fighter.stateSlot.proc = nullptr;
    if (program != kNoSeqProgram) StartSeqProgram(ctx, program, GetAttackStrength(fighter));
}

void ChangeStance(const SpawnContext& ctx) {
    CFighter& fighter = ctx.fighter;
    const int request = fighter.stateData.stanceRequest;
    // A negative request means the next stance: from 2 it gives 3 % 3 = 0. The remainder also
    // keeps a large request inside the three-entry arrays of StanceMove.
    fighter.hookStance = (request < 0 ? fighter.hookStance + 1 : request) % kStanceCount;
}

// ---- Skitter: clings to walls, and feels what its catching boxes take ----

// By ClingQuery: seven acts, then four programs.
constexpr std::array kClingAnswers{656, 657, 658, 659, 660, BodyAct::kWallRecoveryJump, BodyAct::kWallRecoveryDive,
                                   41,  38,  39,  40};

// Only adds damage to the catching fighter. Default then leaves the record to the common
// resolution.
HookVerdict TakeCaughtDamage(HitRecord& record) {
    CFighter& fighter = GetFighter(record.b.object->ownerSide);
    // Null for anything but a body, so a projectile's damage is worked out without an attacking
    // fighter.
    const CFighter* attacker = record.a.object->IsBody() ? &fighter.Opponent() : nullptr;
    fighter.AddPendingDamage(fighter.CalcDamage(attacker, record.damage, record.b.box, record.a.box, false, false),
                             false, true);
    return HookVerdict::Default;
}

// ---- Mothlin: hovers ----

// By HoverQuery.
constexpr std::array kHoverAnswers{22, 49, 49, 49, 1500, 6000, 20, 3000, 5000, 500, 100, 1400, 500};

// ---- Vesperine: a veil that turns special moves aside ----

constexpr std::array kVeilFrames{160, 180, 200};  // by power level
constexpr int kVeilParticle = 683;                // and two more, likewise
constexpr int kVeilProjectile = 2627;
constexpr int kVeilCastAct = 640;
constexpr int kVeilParticleInterval = 10;
constexpr int kVeilFaintest = 98;
constexpr int kVeilStrongest = 209;
// Must be even, and the two limits must differ in parity, because the parity of alpha holds the
// direction. Only the clamp at a limit may flip it.
constexpr int kVeilPulseStep = 2;
constexpr std::uint32_t kVeilGrey = 0x606060;

struct Veil {
    int particle = 0;
    int framesToParticle = 0;
    int alpha = kVeilFaintest + 1;  // odd while it falls, even while it rises
};

// Starting at 99, which is odd, alpha falls to 97 and is clamped to 98; being even it now rises to
// 208, then 210 is clamped to 209, and it falls again.
void PulseVeil(Veil& veil, CTcb& body) {
    const bool falling = veil.alpha % 2 != 0;
    veil.alpha = std::clamp(veil.alpha + (falling ? -kVeilPulseStep : kVeilPulseStep), kVeilFaintest, kVeilStrongest);
    body.SetColor(WithAlpha(kVeilGrey, veil.alpha));
}

void RunVeil(CTcb& object) {
    if (!object.ownerFighter) return;
    CFighter& fighter = *object.ownerFighter;
    // The mode flag alone keeps the veil alive. Once it is off, the object drops its callback and
    // is marked finished before anything more is drawn.
    if (!fighter.mode.Test(ModeFlag::AuraActive)) {
        object.callback = nullptr;
        object.flags.Set(TcbFlag::Finished);
        return;
    }

    CTcb& body = *fighter.body;
    Veil& veil = object.effect.work.As<Veil>();
    // The count starts at 0, so the first run spawns a particle at once and later ones follow
    // every ten runs.
    if (--veil.framesToParticle <= 0) {
        veil.framesToParticle = kVeilParticleInterval;
        const int y = ToInt(body.y) + GetCharaOffsetY(fighter.character, CharaPoint::Centre);
        SpawnParticle(veil.particle, ToInt(body.x), y, body.IsFacingRight(), fighter.side, false, body);
    }
    PulseVeil(veil, body);
    // Made anew on every run from the present power level, whereas the particle number was fixed
    // at the cast.
    fighter.bullets.CreateAt(kVeilProjectile + fighter.GetPowerLevel() - 1, object, 0, 0);
}

// Takes over the aura step only; false lets other steps run their usual action. At power level 2
// the timer gets 180 frames.
bool CastVeil(const SpawnContext& ctx, const SeqStep& step) {
    if (step.action != SeqAction::Aura) return false;
    CFighter& fighter = ctx.fighter;
    const int level = fighter.GetPowerLevel() - 1;
    TimerBlockSet(fighter.timers, FighterTimer::Aura, kVeilFrames[level]);
    fighter.mode.Set(ModeFlag::AuraActive);

    // The object only carries the display and the veil projectiles. If none can be created, the
    // timer and the mode are set all the same and the step still counts as handled.
    if (CTcb* object = CreateTcb(fighter.body, fighter.side, TcbKind::ActObject, RunVeil, false)) {
        object->RequestAct(BodyAct::kEmpty, ActStart::Now);
        object->flags.Set(TcbFlag::FollowOwnerRaw);
        object->effect.work.Start(Veil{.particle = kVeilParticle + level});
    }
    return true;
}

void EndVeilWhenBroken(CFighter& fighter) {
    const Action action = fighter.CurrentAction();
    const int act = fighter.body->act;
    // A guard reaction does not break the veil.
    const bool struck = action.IsReaction() && !action.IsGuardReaction();
    // The casting acts, one per power level from 640, are exempt; otherwise the cast would end its
    // own veil.
    const bool otherSpecial = action.IsSpecial() && !IsBetween(act, kVeilCastAct, kVeilCastAct + kMaxPowerLevel - 1);
    if (struck || otherSpecial || act >= BodyAct::kIntro) TimerBlockClear(fighter.timers, FighterTimer::Aura);
}

}  // namespace

void AddSpindleHooks(CharaHookRecord& hooks) {
    hooks.airDriftPercent = [] { return kSpindleDriftPercent; };
    hooks.aura = RunSpindleAura;
}

void AddTrivaneHooks(CharaHookRecord& hooks) {
    hooks.startMove = StartStanceMove;
    hooks.changeStance = ChangeStance;
}

void AddSkitterHooks(CharaHookRecord& hooks) {
    hooks.onCatch = TakeCaughtDamage;
    // The selector is used as a plain index, so it must be a ClingQuery value: WallProgram is 8
    // and gives 38.
    hooks.wallCling = [](const SpawnContext& ctx) { return kClingAnswers[ctx.fighter.hookSelector]; };
}

void AddMothlinHooks(CharaHookRecord& hooks) {
    // HoverQuery skips 1 and 3, yet the table has entries there, which keeps the later ones in
    // place: MaxVx is 5 and gives 6000, or 6 units.
    hooks.hover = [](CFighter& fighter) { return kHoverAnswers[fighter.hookSelector]; };
}

void AddVesperineHooks(CharaHookRecord& hooks) {
    hooks.sequenceStep = CastVeil;
    hooks.upkeep = EndVeilWhenBroken;
}
