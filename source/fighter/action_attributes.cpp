/*
 * Looks up an action in the table of its category and hands the result back as one
 * ActionAttributes. The category is tested in GetActionAttributes, which sends basic actions and
 * attacks to their own readers and treats reactions itself; the shared fields go through
 * TakeCommonFields. An action of no category yields the defaults.
 */
#include "fighter/action_attributes.h"

#include "control/chara_param.h"
#include "fighter/fighter.h"
#include "fighter/move_tables.h"
#include "fighter/states/action_states.h"

namespace {

// A template, so that it can read each record type by field name; the flags come separately
// because attack records name them differently. The push percentages and moveValue stay 0 unless
// the caller fills them in.
ActionAttributes TakeCommonFields(std::uint16_t flags, const auto& record) {
    return {.flags = flags,
            .stance = record.stance,
            .inputKind = record.inputKind,
            .actionParameter = record.actionParameter,
            .footing = record.footing};
}

ActionAttributes GetBasicAttributes(const CFighter& fighter, Action action) {
    const BasicActionAttr& record = GetBasicActionAttr(action.id);
    ActionAttributes attributes = TakeCommonFields(record.flags, record);
    if (action.IsJumpStart()) {
        // A jump's push depends on the character, while the basic record is looked up by action
        // alone.
        attributes.pushPercent = GetCharaParam(fighter.character, CharaParam::JumpPush);
        attributes.pushDecelerationPercent = GetCharaParam(fighter.character, CharaParam::JumpPushSecond);
    } else {
        attributes.pushPercent = record.pushPercent;
        attributes.pushDecelerationPercent = record.pushDecelerationPercent;
    }
    return attributes;
}

ActionAttributes GetAttackAttributes(const CFighter& fighter, Action action) {
    const MoveRecord& record = GetMoveRecord(fighter.character, action.id, &fighter);
    ActionAttributes attributes = TakeCommonFields(record.attributeFlags, record);
    attributes.pushPercent = record.pushPercent;
    attributes.pushDecelerationPercent = record.pushDecelerationPercent;
    attributes.moveValue = record.moveValue;
    return attributes;
}

}  // namespace

ActionAttributes GetActionAttributes(const CFighter& fighter, Action action, CharaId reactionCharacter) {
    if (action.IsBasic()) return GetBasicAttributes(fighter, action);
    if (action.IsAttack()) return GetAttackAttributes(fighter, action);
    if (!action.IsReaction()) return {};

    const ReactionAttr& record = GetCharaMoveInfo(reactionCharacter, action.id);
    return TakeCommonFields(record.flags, record);
}

ActionAttributes GetActionAttributes(const CFighter& fighter, Action action) {
    return GetActionAttributes(fighter, action, fighter.damage.reactionCharacter);
}

std::uint16_t GetActionAttributeFlags(const CFighter& fighter, Action action) {
    return GetActionAttributes(fighter, action).flags;
}
