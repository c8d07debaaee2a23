/*
 * Lets forms of A stand in for other common commands along the rows of a chain table.
 * ApplyChainRoute picks a row for the current step, keeps it in next and marks the row's target
 * command as recognised. When the attack scan accepts a command, AdvanceChainRoute commits that
 * row and moves one step on. The row must therefore be proposed before the scan, and without
 * simple commands both methods do nothing.
 */
#include "fighter/moves/chain_route.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/math.h"
#include "fighter/moves/move_choice.h"

namespace {

// By chain command: plain A, then A with a direction held, then A with an exact direction.
constexpr std::array kChainPriorities{0, 10, 10, 10, 10, 20, 20, 20, 20, 20};

// The dash is tested before the airborne state, so dash actions never count as Air or Ground.
// Reactions give None, which stops the search for a row.
ChainStance GetChainStance(const CFighter& fighter) {
    const Action action = fighter.CurrentAction();
    if (action.IsReaction()) return ChainStance::None;
    if (action.IsBetween(BasicAction::DashPrepare, BasicAction::TalisDash) ||
        action.IsBetween(AttackAction::DashLight, AttackAction::DashHeavy)) {
        return ChainStance::Dash;
    }
    return fighter.IsAirborne() ? ChainStance::Air : ChainStance::Ground;
}

bool IsOpenRow(const ChainRouteRow& row) {
    return row.firstStep == kAnyChainStep && row.lastStep == kAnyChainStep;
}

int GetFirstStep(const ChainRouteRow& row) {
    return row.firstStep == kAnyChainStep ? 0 : row.firstStep;
}

// An open row can be joined at any step, any other only at its first. At step 0 any key will do;
// later the key must equal that of the current row, so a row with key 5 and first step 2 is joined
// at step 2 from a row with key 5.
bool CanEnter(const ChainRouteRow& row, const ChainRoute& route, ChainStance stance) {
    return row.stance == stance && (IsOpenRow(row) || GetFirstStep(row) == route.step) &&
           (route.step == 0 || row.key == route.GetKey());
}

// The priority of the row's source command at this step, or -1 unless it has been entered.
int GetEnteredPriority(const CommandState& commands, const ChainRouteRow& row, int step) {
    // The source's place among the ten chain commands indexes the priorities; a source outside
    // them yields -1.
    const int chainCommand = row.steps[step].source - ToIndex(CommonCommand::ChainA);
    if (chainCommand < 0 || chainCommand >= std::ssize(kChainPriorities)) return -1;
    return commands.IsRecognised(CommonCommand::ChainA + chainCommand) ? kChainPriorities[chainCommand] : -1;
}

const ChainRouteRow* FindNextRow(const CFighter& fighter) {
    const ChainRoute& route = fighter.chainRoute;
    // Commit sets firstStep together with current, so a window implies that route.current is not
    // null.
    const bool inWindow =
        route.firstStep != kAnyChainStep && IsBetween<int>(route.step, route.firstStep, route.lastStep);
    if (inWindow && GetEnteredPriority(fighter.commands, *route.current, route.step) >= 0) return route.current;

    const ChainStance stance = GetChainStance(fighter);
    if (stance == ChainStance::None) return nullptr;

    // Of equal priorities the lower command wins, and of its rows the last.
    const ChainRouteRow* best = nullptr;
    // Starting at -1 with a strict comparison keeps rows that were not entered from ever being
    // chosen.
    int bestPriority = -1;
    for (const ChainRouteRow& row : GetChainRouteRows(fighter.character)) {
        const int priority = CanEnter(row, route, stance) ? GetEnteredPriority(fighter.commands, row, route.step) : -1;
        const bool winsTie =
            best && priority == bestPriority && row.steps[route.step].source <= best->steps[route.step].source;
        if (priority > bestPriority || winsTie) {
            best = &row;
            bestPriority = priority;
        }
    }
    return best;
}

bool IsGroundHeavyCommand(int command) {
    return command <= ToIndex(CommonCommand::SecondLeverC) && IsBgCommand(static_cast<CommonCommand>(command));
}

}  // namespace

void ChainRoute::Commit() {
    // Only simpleMode survives the end of a route; the step of -1 keeps it inactive until Reset or
    // Restart.
    if (!next || !IsActive()) {
        *this = {.simpleMode = simpleMode, .step = kEnded};
        return;
    }
    current = std::exchange(next, nullptr);
    const bool open = IsOpenRow(*current);
    firstStep = open ? kAnyChainStep : static_cast<uint8_t>(GetFirstStep(*current));
    // A missing last step, 255, is clamped to 7, the last valid index. A row with first step 2 and
    // no last step is kept from step 2 to 7.
    lastStep = open ? kAnyChainStep : std::min<uint8_t>(current->lastStep, kChainSteps - 1);
    // Reads the step just played, so the step must not be advanced before this.
    heavyStep = IsGroundHeavyCommand(current->steps[step].target);
}

void CFighter::ApplyChainRoute() {
    if (!chainRoute.simpleMode || !chainRoute.IsActive()) return;
    chainRoute.next = FindNextRow(*this);
    if (!chainRoute.next) return;

    const ChainLink link = chainRoute.next->steps[chainRoute.step];
    if (link.target >= kCommonCommandCount) return;
    CommandEntry& target = commands.common[link.target];
    target.recognised = true;
    // The target takes over the source's match, so it is ranked by the press of A that was really
    // made.
    target.match = commands.common[link.source].match;
}

void CFighter::AdvanceChainRoute() {
    if (!chainRoute.simpleMode) return;
    chainRoute.Commit();
    if (!chainRoute.current) return;

    ++chainRoute.step;
    const auto goesOn = [this](const ChainRouteRow& row) {
        return row.stance == chainRoute.GetStance() && row.key == chainRoute.GetKey() &&
               row.steps[chainRoute.step].source != kNoMove;
    };
    // IsActive must come first: after the last step the index is 8, past the end of steps.
    if (chainRoute.IsActive() && std::ranges::none_of(GetChainRouteRows(character), goesOn))
        chainRoute.step = ChainRoute::kEnded;
}
