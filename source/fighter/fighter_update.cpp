// A fighter's frame: input, the command filter, move selection, and the act that results.
#include "act/frame_events.h"
#include "base/math.h"
#include "battle/battle.h"
#include "battle/presentation/freeze.h"
#include "control/command_conditions.h"
#include "fighter/chara_tables.h"
#include "fighter/fighter.h"
#include "fighter/hooks/chara_hooks.h"

namespace {

// Runs one frame of a fighter: it reads input from the pad or the computer player, filters the
// recognised commands, selects a move and processes the action. EvaluateCommands narrows the
// recognised entries and marks the specials that the present state allows, and it must run before
// SelectMove. Knocked-out fighters are sent into their fall from two places, before the selection
// and after it. ApplyPendingAct is a separate step outside Update that hands the chosen act to the
// body and spawns its after-images.
constexpr int kKnockOutSettleTicks = FramesToTicks(6);

void CountKnockOutTime(CFighter& fighter) {
    if (!fighter.mode.Test(ModeFlag::KnockedOut)) return;
    if (TimerBlockCountUp(fighter.timers, FighterTimer::KnockOut, TimerPace::Own) > kKnockOutSettleTicks) {
        fighter.SetFlag(StateFlag::KnockOutSettled);
    }
}

void ReadPlayerInput(CFighter& fighter, bool allowActing) {
    const bool bodyFacesLeft = fighter.body->IsFacingLeft();
    const bool opponentOnLeft = fighter.control.Test(ControlFlag::OpponentOnLeft);
    // The two facings differ while the opponent has crossed over and the body has not turned yet.
    // In a reaction the body's facing normally serves for both.
    const bool firstFacing = fighter.CurrentAction().IsReaction() ? bodyFacesLeft : opponentOnLeft;
    // The ids of the TALIS dash and its end read the second facing from the opponent's side in every category.
    const bool byOpponent = fighter.CurrentAction().IdIsBetween(BasicAction::TalisDash, BasicAction::DashEnd);
    const bool secondFacing = byOpponent ? opponentOnLeft : bodyFacesLeft;
    // Commands entered during a hit stop keep until it is over.
    const bool countDown = allowActing && !fighter.mode.Test(ModeFlag::InHitStop);

    fighter.commands.Update(fighter.side, firstFacing, secondFacing, /*reverse=*/false, /*shuffle=*/false, countDown,
                            fighter.TestFlag(StateFlag::InputOff));
    fighter.ApplyChainRoute();
}

void ReadInput(CFighter& fighter, bool allowActing) {
    if (!fighter.isCpu) {
        ReadPlayerInput(fighter, allowActing);
    } else if (!fighter.control.Test(ControlFlag::NoControl)) {
        AiUpdate(fighter.ai);
        AiApplyOutput(fighter.ai, fighter.commands);
    }
}

bool MaySelectMove(const CFighter& fighter, int step) {
    const CFighter& opponent = fighter.Opponent();
    if (fighter.control.Test(ControlFlag::NoControl)) return false;
    if (fighter.mode.Test(ModeFlag::Holding) && !fighter.mode.Test(ModeFlag::MayActWhileHolding)) return false;
    if (IsPlayerStopped(opponent.side)) return false;
    // A body at a standstill may still choose its next move, unless the opponent's time stop is
    // what holds it.
    return step != 0 || !opponent.timers.IsRunning(FighterTimer::TimeStop);
}

void ChooseAction(CFighter& fighter) {
    fighter.EvaluateCommands();
    if (fighter.CheckForcedReaction()) return;

    // Must be read before SelectMove, which may replace the action.
    const bool justGotUp = fighter.IsDoing(BasicAction::AfterGetUp);
    if (fighter.SelectMove() && justGotUp) SetRoundRecordFlag(GetRoundRecord(fighter.side), RoundEvent::Reversal);
}

// The conditions that many commands share, tested once a frame.
struct CommandFilter {
    CondContext context;
    std::array<bool, kInputConditionCount> inputHolds{};
    std::uint16_t resourcesHeld = 0;  // the bits of the resource conditions that hold
};

CommandFilter MakeCommandFilter(CFighter& fighter) {
    CommandFilter filter;
    filter.context.Init(fighter);
    // With commands disabled the filter stays at its defaults. No input condition holds then, so
    // PassesFilter turns down every entry at its first test.
    if (!CommandsEnabled(filter.context)) return filter;

    for (int type = 0; type < kInputConditionCount; ++type)
        filter.inputHolds[type] = EvalInputCondition(filter.context, static_cast<InputCondition>(type));
    for (int type = 0; type < kResourceConditionCount; ++type) {
        const auto condition = static_cast<ResourceCondition>(type);
        if (EvalResourceCondition(filter.context, condition)) filter.resourcesHeld |= ResourceConditionBit(condition);
    }
    return filter;
}

bool AskCancelHook(CFighter& fighter, int commandIndex) {
    // Stored before the hook is called, because the hook is given only the fighter and has no
    // other way to learn the command from this call.
    fighter.lastCommandIndex = commandIndex;
    const auto allowsCancel = GetCharaHooks(fighter.character).allowsCancel;
    // Only a common attack with a hook can be refused; anything else passes.
    return !fighter.CurrentAction().IsCommonAttack() || allowsCancel == nullptr || allowsCancel(fighter);
}

// The order matters: some command conditions change the fighters' state when they hold.
bool PassesFilter(const CommandFilter& filter, const CommandRecord& record, int index) {
    CFighter& fighter = *filter.context.fighter;
    if (!filter.inputHolds[static_cast<std::size_t>(record.inputCondition)]) return false;
    // Every bit the record asks for must be held: a request of 101 fails against 100, and a
    // request of 0 always passes.
    if ((record.flags & filter.resourcesHeld) != record.flags) return false;
    if (record.HasAnyFlag(CommandFlag::kAnyClass) && !AskCancelHook(fighter, index)) return false;
    if (!CheckCommandCondition(filter.context, record.condition)) return false;
    if (record.limitGroup != kNoLimitGroup && !CanFireBullet(filter.context, record.limitGroup)) return false;
    return !record.HasAnyFlag(CommandFlag::kNoBlockingBullet) || NoBlockingBullet(fighter);
}

void EvaluateCommandList(const CommandFilter& filter, std::span<CommandEntry> entries) {
    for (int index = 0; index < std::ssize(entries); ++index) {
        CommandEntry& entry = entries[index];
        // The left side is tested first so that hooks and conditions that change state do not run
        // for commands nobody entered.
        entry.recognised = entry.recognised && PassesFilter(filter, entry.record, index);
    }
}

// A copy of the body that plays a second act in step with it.
CTcb* SpawnBodyCopy(CFighter& fighter, int act) {
    CTcb* copy = SpawnBoundActObject(InitSpawnContext(fighter), act, ChildBank::Own);
    if (copy == nullptr) return nullptr;
    copy->flags.Set(TcbFlag::FollowsCopySource);
    copy->copySource = fighter.body;
    copy->linkValue1 = fighter.pendingAct;
    return copy;
}

void SpawnAfterImageActs(CFighter& fighter) {
    const int act = FindAfterImageAct(fighter.character, fighter.pendingAct);
    const CTcb* copy = act != kNoAct ? SpawnBodyCopy(fighter, act) : nullptr;
    // The glow goes with a first copy and is not made without one, since it takes its sort key
    // from that copy.
    if (copy == nullptr || !fighter.IsPoweredUp()) return;

    if (CTcb* glow = SpawnBodyCopy(fighter, act)) {
        glow->flags.Set(TcbFlag::PowerUpCopy, TcbFlag::Silhouette);
        glow->SetSortKeyLocked(copy->sortKey - 1);
        glow->SetColor(fighter.GetPowerUpColour());
    }
}

}  // namespace

void CFighter::Update(bool allowActing) {
    const int step = body->GetTimeStep();
    CountKnockOutTime(*this);
    ReadInput(*this, allowActing);
    const auto aura = GetCharaHooks(character).aura;
    // The aura goes on even while the fighter may not act, which is why it comes before the
    // return.
    if (hookMode == HookMode::Running && aura != nullptr) aura(*this);
    if (!allowActing) return;

    if (MaySelectMove(*this, step)) ChooseAction(*this);
    // Coming after the selection, this replaces a move that was chosen in the same frame.
    CheckKnockedOutReaction();

    // Only a round fight freezes a body whose time step is 0. Reactions are processed all the
    // same, so a struck fighter's action still gets its turn during a stop.
    const bool frozen = step == 0 && IsRoundFight() && !CurrentAction().IsReaction();
    if (!frozen) {
        UpdateThrowPath();
        ProcessAction();
        RecordHistory();
    }
    if (BlowIsExpiredFlying(body->blow)) ClearFlag(StateFlag::HitBySuper);
}

bool CFighter::CheckForcedReaction() {
    // A busy fighter is passed over here, but CheckKnockedOutReaction ignores Busy and catches
    // basic actions and attacks during the round.
    if (!mode.Test(ModeFlag::KnockedOut) || TestFlag(StateFlag::Busy)) return false;
    Request(ReactionAction::KnockOutFall);
    return true;
}

void CFighter::CheckKnockedOutReaction() {
    const bool acting = CurrentAction().IsBasic() || CurrentAction().IsAttack();
    if (acting && mode.Test(ModeFlag::KnockedOut) && IsRoundFight()) Request(ReactionAction::KnockOutFall);
}

void CFighter::EvaluateCommands() {
    const CommandFilter filter = MakeCommandFilter(*this);
    const std::span<CommandEntry> specials = commands.CharaCommands();
    // Both lists share one filter, so conditions tested in advance reflect the state before any
    // command changed it.
    EvaluateCommandList(filter, commands.common);
    EvaluateCommandList(filter, specials);

    for (int index = 0; index < std::ssize(specials); ++index) {
        CommandEntry& entry = specials[index];
        // Filtering may have left the index of another entry, even one from the common list. It is
        // set again here so that it matches the entry whose state is tested next. After the loop
        // it names the last special recognised, if there was one.
        if (entry.recognised) lastCommandIndex = index;
        entry.allowed = entry.recognised && IsCommandStateAllowed(filter.context, entry.record);
    }
}

int CFighter::GetInputDirection(bool mirror) const {
    constexpr int kLeft = CheckCode::Left - CheckCode::Right;
    for (int direction = 0; direction < kScreenDirectionCount; ++direction) {
        if (!commands.Holds(CheckCode::Right + direction)) continue;
        // Mirroring swaps right and left: direction 0 becomes kLeft, and kLeft becomes 0. Adding
        // the count first keeps the sum from going negative before the remainder is taken.
        return mirror && inputFacingLeft ? (kScreenDirectionCount + kLeft - direction) % kScreenDirectionCount
                                         : direction;
    }
    // No direction is held.
    return -1;
}

void CFighter::ApplyPendingAct() {
    if (pendingAct == kNoAct) return;
    // Asking for the act that is already playing restarts it only when RestartAct is set.
    body->RequestAct(pendingAct, ActStart::AtCommit,
                     TestFlag(StateFlag::RestartAct) ? ActRestart::Forced : ActRestart::IfDifferent);
    // Must come before the pending act is cleared, as the copies look up their act by it and store
    // it.
    SpawnAfterImageActs(*this);
    pendingAct = kNoAct;
    ClearFlag(StateFlag::RestartAct);
}
