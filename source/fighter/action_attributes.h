// The attributes of an action in one form, whichever of the three categories' tables they come from.
#pragma once

#include <cstdint>

#include "act/chara_id.h"
#include "fighter/actions.h"
#include "fighter/input_flags.h"

class CFighter;

struct ActionAttributes {
    std::uint16_t flags = 0;
    Stance stance = Stance::Unchanged;
    InputKind inputKind = InputKind::Other;
    int actionParameter = 0;
    int pushPercent = 0;
    int pushDecelerationPercent = 0;
    Footing footing = Footing::ByHeight;
    int moveValue = 0;
};

// A reaction's record is looked for among those of the character that caused it.
ActionAttributes GetActionAttributes(const CFighter& fighter, Action action, CharaId reactionCharacter);
// With the reaction character of the fighter's damage record.
ActionAttributes GetActionAttributes(const CFighter& fighter, Action action);
