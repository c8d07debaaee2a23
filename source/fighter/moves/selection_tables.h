// Which basic action or common attack each input starts from each basic action.
#pragma once

#include <optional>

#include "fighter/actions.h"
#include "fighter/moves/cancel_content.h"

struct BasicTransitions {
    using To = std::optional<BasicAction>;

    // By the stick; down and up include their diagonals.
    To neutral{};
    To forward{};
    To down{};
    To back{};
    To up{};
    // In place of the stick, when the situation calls for it.
    To turn{};
    To guard{};
    To crouchGuard{};
    To airGuard{};
    // By command.
    To dashRight{};
    To dashLeft{};
    To highJump{};
    To doubleJump{};
    To talisDash{};
};

// Both take a basic action's id, 0 to 53.
const BasicTransitions& GetBasicTransitions(int id);
const AttackRow& GetCommonAttackRow(int id);
