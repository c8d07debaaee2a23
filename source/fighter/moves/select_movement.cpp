// Choosing a movement: by command, by the stick, or as a jump out of an attack.
#include <array>

#include "fighter/moves/move_choice.h"
#include "fighter/moves/selection_tables.h"

namespace {

using Column = BasicTransitions::To BasicTransitions::*;

// The column is a member pointer, so one entry serves whichever action the fighter is in:
// TalisDash reads DashPrepare from the Stand row and AirDashPrepare from the Airborne row.
struct BasicCommand {
    CommonCommand command;
    Column column;
};

// Order matters in Direct mode, where the first usable entry is taken. In Scan mode a later entry
// can still replace an earlier one by outranking it.
constexpr std::array<BasicCommand, 6> kBasicCommands{{
    {CommonCommand::TalisDash, &BasicTransitions::talisDash},
    {CommonCommand::AirTalisDash, &BasicTransitions::talisDash},
    {CommonCommand::DashRight, &BasicTransitions::dashRight},
    {CommonCommand::DashLeft, &BasicTransitions::dashLeft},
    {CommonCommand::AirJump, &BasicTransitions::doubleJump},
    {CommonCommand::SuperJump, &BasicTransitions::highJump},
}};

// Unlike BasicCommand, the action is fixed, because the fighter is in an attack and has no
// transition row. The variant is needed because SuperJump and JumpCancel both start JumpPrepare.
struct JumpCancel {
    CommonCommand command;
    BasicAction action;
    MoveVariant variant;
};

constexpr std::array<JumpCancel, 3> kJumpCancels{{
    {CommonCommand::AirJumpCancel, BasicAction::TakeOff, MoveVariant::DoubleJump},
    {CommonCommand::SuperJump, BasicAction::JumpPrepare, MoveVariant::HighJump},
    {CommonCommand::JumpCancel, BasicAction::JumpPrepare, MoveVariant::Jump},
}};

// By check code, from CheckCode::Neutral.
constexpr std::array<Column, kStickPositionCount> kStickColumns{
    &BasicTransitions::neutral, &BasicTransitions::forward, &BasicTransitions::down,
    &BasicTransitions::down,    &BasicTransitions::down,    &BasicTransitions::back,
    &BasicTransitions::up,      &BasicTransitions::up,      &BasicTransitions::up};

// Returns any other action unchanged. MirrorBasicIdResetPad relies on that to recognise a dash: an
// action that differs from its opposite is one. DashPrepare and TalisDash do not count.
BasicAction OppositeDash(BasicAction action) {
    switch (action) {
        case BasicAction::Run: return BasicAction::BackStep;
        case BasicAction::BackStep: return BasicAction::Run;
        case BasicAction::AirDashForward: return BasicAction::AirDashBack;
        case BasicAction::AirDashBack: return BasicAction::AirDashForward;
        default: return action;
    }
}

// An overheated fighter has no BG gauge to spend on a TALIS dash, and an air dash holds off the air jump a while.
bool IsMovementBarred(const CFighter& fighter, const BasicCommand& basic) {
    // Compares the column instead of the command, so the ground and air entries are both covered.
    if (basic.column == &BasicTransitions::talisDash) return fighter.IsOverheated();
    return basic.command == CommonCommand::AirJump && fighter.timers.IsRunning(FighterTimer::DoubleJumpLock);
}

void FaceForBasicMove(CFighter& fighter) {
    // Must come before the turn, or the side from which the stick was entered would be lost.
    fighter.inputFacingLeft = fighter.body->IsFacingLeft();
    fighter.TurnToOpponent(false);
}

void ReadyBasicCommand(CFighter& fighter, CommonCommand command) {
    FaceForBasicMove(fighter);
    // The action will be JumpPrepare, the same as for a plain jump, so the height has to travel in
    // moveVariant.
    if (command == CommonCommand::SuperJump) fighter.moveVariant = MoveVariant::HighJump;
    if (command == CommonCommand::AirJump) {
        fighter.moveVariant = MoveVariant::DoubleJump;
        TurnForNewMove(fighter);
    }
}

// The Direct mode counterpart of PrepareChosenMove and SpendInput: it aims and consumes, and
// leaves the request to the caller.
void TakeAtOnce(CFighter& fighter, const MoveChoice& choice) {
    AimIfJump(fighter, *choice.action);
    GetCommandPad(fighter.side).Consume(choice.match);
}

// Relies on the stick's check codes being consecutive from Neutral, in the order of kStickColumns.
// If the code at Neutral + 3 is the first one held, entry 3 gives the down column. With none held,
// the stick counts as neutral.
Column GetStickColumn(const CFighter& fighter) {
    for (int position = 0; position < kStickPositionCount; ++position) {
        if (fighter.commands.Holds(CheckCode::Neutral + position)) return kStickColumns[position];
    }
    return &BasicTransitions::neutral;
}

bool TurnsByItself(CFighter& fighter) {
    const bool barred = fighter.stateFlags.TestAny(StateFlag::NoTurn, StateFlag::KeepInputs) ||
                        fighter.body->options.Test(RequestOption::StopMove) ||
                        (IsAirBasicId(fighter.GetActionId()) && !fighter.TestFlag(StateFlag::JumpAction));
    // The turn is itself part of the test and stands last, so a barred fighter, or one not facing
    // away, is not turned by asking.
    return fighter.control.Test(ControlFlag::FacingAway) && !barred && fighter.TurnToOpponent(true);
}

// Null unless the fighter is threatened and holds back.
Column GetGuardColumn(const CFighter& fighter) {
    if (!IsOpponentThreat(fighter) || fighter.TestFlag(StateFlag::SuperArmor)) return nullptr;
    const CommandState& input = fighter.commands;
    // In the air, any hold that counts as BackHeld will do, while on the ground Back and DownBack
    // are told apart to pick the standing or crouching guard.
    if (fighter.IsAirborne()) return input.Holds(CheckCode::BackHeld) ? &BasicTransitions::airGuard : nullptr;
    if (input.Holds(CheckCode::Back)) return &BasicTransitions::guard;
    return input.Holds(CheckCode::DownBack) ? &BasicTransitions::crouchGuard : nullptr;
}

// Movement by the stick alone has no command to spend, so it is requested right here.
void FollowStick(CFighter& fighter) {
    Column column = TurnsByItself(fighter) ? &BasicTransitions::turn : GetStickColumn(fighter);
    // Guarding overrides both the turn and the stick, so it has to be looked up last.
    if (const Column guard = GetGuardColumn(fighter)) column = guard;
    const BasicTransitions::To next = GetBasicTransitions(fighter.GetActionId()).*column;
    // Empty means carry on as before. A fighter in WalkForward who keeps holding forward ends
    // here, and the walk is not requested anew.
    if (!next) return;

    FaceForBasicMove(fighter);
    if (next == BasicAction::JumpPrepare) {
        // Set explicitly because JumpPrepare also serves the high jump, and a variant left from an
        // earlier move would otherwise carry over.
        fighter.moveVariant = MoveVariant::Jump;
        AimIfJump(fighter, *next);
    }
    fighter.Request(*next);
    GetCommandPad(fighter.side).StampSecondSlot();
}

JumpDirection ToJumpDirection(bool forward, bool back) {
    if (forward) return JumpDirection::Forward;
    return back ? JumpDirection::Back : JumpDirection::Vertical;
}

}  // namespace

// A player's dashes are entered in screen terms, the CPU's relative to its facing.
BasicAction CFighter::MirrorBasicId(BasicAction action) const {
    // The table gives Run for DashRight. For a player facing left, a dash to the right leads away
    // from where the fighter looks, so Run becomes BackStep. For the CPU, Run stays Run.
    return !isCpu && body->IsFacingLeft() ? OppositeDash(action) : action;
}

// The taps of a dash must not count towards another command.
BasicAction CFighter::MirrorBasicIdResetPad(BasicAction action) const {
    if (OppositeDash(action) != action) ResetCommandPad(side);
    return MirrorBasicId(action);
}

// Reads the row of the current action, so a command whose column is empty there is ignored; in
// Guard, for example, TalisDash does nothing. Scan fills the choice for the caller to spend, while
// Direct consumes the first usable command at once.
void CFighter::SelectBasicMove(MoveChoice& choice, SelectMode selectMode) {
    const BasicTransitions& transitions = GetBasicTransitions(GetActionId());
    for (const BasicCommand& basic : kBasicCommands) {
        CommandEntry& command = commands.Common(basic.command);
        const BasicTransitions::To next = transitions.*basic.column;
        if (!next || IsMovementBarred(*this, basic) || !Outranks(*this, command, choice)) continue;

        ReadyBasicCommand(*this, basic.command);
        choice = {MirrorBasicIdResetPad(*next), &command.match};
        if (selectMode == SelectMode::Direct) return TakeAtOnce(*this, choice);
    }
    // Also skipped when the caller brought a choice along, so the stick does not override an
    // attack picked earlier.
    if (!choice.action) FollowStick(*this);
}

void CFighter::SelectCancelJump(const CancelRow& cancels, MoveChoice& choice, SelectMode selectMode) {
    // The check on UpHeld runs again for each entry. Once a jump has been chosen with the stick
    // up, the loop ends there and later entries are not compared.
    for (const JumpCancel& jump : kJumpCancels) {
        // An attack entered with the stick up is not meant as a jump.
        if (choice.action && commands.Holds(CheckCode::UpHeld)) return;
        CommandEntry& command = commands.Common(jump.command);
        if (!IsCancelAllowed(cancels, jump.command) || !Outranks(*this, command, choice)) continue;

        moveVariant = jump.variant;
        choice = {jump.action, &command.match};
        if (selectMode == SelectMode::Direct) return TakeAtOnce(*this, choice);
    }
}

// Picks a jump without going through a command choice. It returns just an action and no match, so
// it stamps the direction slot itself where a command was used.
std::optional<Action> CFighter::SelectKeyJump() {
    if (!TestFlag(StateFlag::JumpWindow)) return std::nullopt;
    CCommandPad& pad = GetCommandPad(side);

    if (commands.IsRecognised(CommonCommand::AirJump)) {
        if (TestFlag(StateFlag::JumpAction)) TurnToOpponent(true);
        const bool right = commands.Holds(CheckCode::UpRight);
        const bool left = commands.Holds(CheckCode::UpLeft);
        moveVariant = MoveVariant::DoubleJump;
        // UpRight and UpLeft are screen directions, so the arguments swap with the facing. Facing
        // left with UpLeft held, left is passed as forward and the result is Forward.
        jumpDirection = body->IsFacingLeft() ? ToJumpDirection(left, right) : ToJumpDirection(right, left);
        pad.StampSlot(kDirectionSlot);
        return BasicAction::TakeOff;
    }

    const bool high = commands.IsRecognised(CommonCommand::SuperJump);
    // From here on the jump starts from the ground. Either the SuperJump command or simply holding
    // up is enough, and the command decides the height.
    if (IsAirborne() || (!high && !commands.Holds(CheckCode::UpHeld))) return std::nullopt;
    moveVariant = high ? MoveVariant::CancelHighJump : MoveVariant::CancelJump;
    // These codes are already relative to the facing, so no swap is needed, unlike for the air
    // jump above.
    jumpDirection = ToJumpDirection(commands.Holds(CheckCode::ForwardHeld), commands.Holds(CheckCode::BackHeld));
    if (high) pad.StampSlot(kDirectionSlot);
    return BasicAction::JumpPrepare;
}

bool CFighter::TryJumpCancel() {
    MoveChoice choice{SelectKeyJump()};
    const CancelRow* cancels = GetOpenCancels();
    // Direct mode, because nothing after this point would consume the command.
    if (!choice.action && cancels) SelectCancelJump(*cancels, choice, SelectMode::Direct);
    if (!choice.action) return false;
    TurnToOpponent(false);
    Request(*choice.action);
    return true;
}
