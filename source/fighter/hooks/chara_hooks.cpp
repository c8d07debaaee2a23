/*
 * Keeps one record of hooks per character and supplies the shared ones that start moves and paired
 * sequences. At compile time a record holds only its init function; InitCharaHookRecords must run
 * before GetCharaHooks can hand out the rest. Init sets the shared hooks first and then lets the
 * character's own function add to them. WarpToOwnProjectile stands apart from the records and acts
 * directly on a fighter and its projectiles.
 */
#include "fighter/hooks/chara_hooks.h"

#include <array>
#include <utility>

#include "act/tcb_pool.h"
#include "battle/camera/camera.h"
#include "fighter/fighter.h"
#include "fighter/hooks/own_hooks.h"
#include "fighter/move_tables.h"
#include "fighter/sequence/sequence.h"
#include "fighter/states/action_states.h"

namespace {

constexpr int kHandled = -1;
constexpr int kNoRecord = -1;
constexpr int kNoInitFunction = -2;

void AddOwnHooks(CharaHookRecord& hooks, CharaId chara) {
    switch (chara) {
        case Chara::kVermil: return AddVermilHooks(hooks);
        case Chara::kTollan: return AddTollanHooks(hooks);
        case Chara::kOrrelle: return AddOrrelleHooks(hooks);
        case Chara::kFusewick: return AddFusewickHooks(hooks);
        case Chara::kSpindle: return AddSpindleHooks(hooks);
        case Chara::kTrivane: return AddTrivaneHooks(hooks);
        case Chara::kSkitter: return AddSkitterHooks(hooks);
        case Chara::kMothlin: return AddMothlinHooks(hooks);
        case Chara::kTinkrum: return AddTinkrumHooks(hooks);
        case Chara::kVesperine: return AddVesperineHooks(hooks);
        case Chara::kCharrow: return AddCharrowHooks(hooks);
        default: return;
    }
}

// The character is a template argument, so the lambdas need no capture. The hooks they install
// drop the result codes, which only direct callers see. AddOwnHooks comes last so that a character
// can replace either one.
template <CharaId chara>
void InitHooks(CharaHookRecord& hooks) {
    hooks.startMove = [](const SpawnContext& ctx) { HookResolveMoveSeq(ctx, chara); };
    hooks.startPairSeq = [](const SpawnContext& ctx) { HookStartPairSeq(ctx, chara); };
    AddOwnHooks(hooks, chara);
}

template <CharaId... charas>
constexpr std::array<CharaHookRecord, kCharaCount> MakeRecords(std::integer_sequence<CharaId, charas...> /*all*/) {
    // The sequence counts from 0, so the record at index n gets InitHooks<n>, which lets
    // GetCharaHooks index by character.
    return {CharaHookRecord{.init = InitHooks<charas>}...};
}

constinit std::array<CharaHookRecord, kCharaCount> records =
    MakeRecords(std::make_integer_sequence<CharaId, kCharaCount>());

}  // namespace

const CharaHookRecord& GetCharaHooks(int chara) {
    // Other ids share this empty record, so callers always get a valid reference but must test a
    // hook before calling it.
    static constexpr CharaHookRecord kNoHooks;
    return IsFighterChara(chara) ? records[chara] : kNoHooks;
}

int InitCharaHookRecord(CharaHookRecord* record) {
    if (!record) return kNoRecord;
    if (!record->init) return kNoInitFunction;
    *record = {.init = record->init};
    // The record was just reduced to its init function, so a repeated call leaves no hook from an
    // earlier setup.
    record->init(*record);
    return 0;
}

void InitCharaHookRecords() {
    for (CharaHookRecord& record : records)
        InitCharaHookRecord(&record);
}

// A fighter's programs are always its own character's.
int HookResolveMoveSeq(const SpawnContext& ctx, int /*chara*/) {
    CFighter& fighter = ctx.fighter;
    const int program = SeqProgramFromMoveId(ctx.argument);
    fighter.stateSlot.proc = nullptr;
    // The move id goes back unchanged when it has no program; the state's proc has been cleared by
    // then in both cases.
    if (program == kNoSeqProgram) return ctx.argument;
    StartSeqProgram(ctx, program, GetAttackStrength(fighter));
    return kHandled;
}

int HookStartPairSeq(const SpawnContext& ctx, int chara) {
    ctx.fighter.stateSlot.proc = nullptr;
    // Tested first: a hold without a program would bind both fighters for good.
    const int program = HasPairSeqProgram(chara, ctx.argument);
    if (program == kNoSeqProgram) {
        StartForcedReaction(ctx.fighter);
        return ctx.argument;
    }
    // The strength comes from the opponent, not from the fighter in the context. kHandled is
    // returned even when CanStartPairSeq refuses and nothing starts.
    if (CanStartPairSeq(ctx)) StartPairSeqProgram(ctx, chara, program, GetAttackStrength(ctx.opponent));
    return kHandled;
}

void WarpToOwnProjectile(const SpawnContext& ctx, int group) {
    CFighter& fighter = ctx.fighter;
    const ViewRect& view = GetCamera().savedBounds;
    // There is no early exit: all matching projectiles are asked to cancel, and the last one
    // within the view decides where the fighter lands.
    for (const CTcb& object : BattleTcbs()) {
        if (object.kind != TcbKind::Projectile || !object.IsInGroup(TcbGroup::OwnedBy(fighter.side))) continue;
        const BulletData* data = GetBulletDataOf(object);
        if (!data || data->group != group) continue;

        if (CBullet* slot = GetOwningSlot(object)) slot->slotFlags.Set(SlotFlag::RequestCancelled);
        // The cancel request comes first, so a projectile outside the saved bounds is still
        // cancelled but does not move the fighter.
        if (object.x < view.left || object.x > view.right) continue;
        fighter.body->x = object.x;
        fighter.TurnToOpponent(true);
    }
    // Applies even when no projectile matched: the fighter then keeps its x and is only put at
    // height 0.
    fighter.body->y = 0;
}
