/*
 * Hands the requested action over to the current one: Request notes the next action, Commit moves
 * it into place without touching `pending`, and Cancel drops both request and mark.
 */
#include "fighter/action_request.h"

#include "fighter/states/action_states.h"

void ActionRequest::Init() {
    *this = {};
}

void ActionRequest::Request(Action action) {
    requested = action;
    if (action.IsAttack() || action.IsReaction()) pending = true;
}

bool ActionRequest::IsPending() const {
    return requested.IsValid() && requested != current;
}

void ActionRequest::Commit(std::uint16_t flags) {
    if (!requested.IsValid()) return;
    current = requested;
    attributeFlags = flags;
    requested = {};
}

void ActionRequest::Cancel() {
    pending = false;
    requested = {};
}

bool ActionRequest::IsCurrent(Action action) const {
    if (!action.IsAttack()) return current == action;
    // A current attack that is not a common one does not match any attack here.
    return current.IsCommonAttack() && action.id == MoveIndexToAttackId(current.id);
}
