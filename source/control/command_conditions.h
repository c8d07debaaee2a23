// The tests that decide whether a recognised command may become a move. The fighter's command filter calls them.
#pragma once

#include "control/command_record.h"

class CFighter;
class CTcb;
struct ProjectileLimit;

struct CondContext {
    void Init(CFighter& owner);

    CFighter* fighter = nullptr;
    CTcb* body = nullptr;
};

// False while the fighter is knocked out or both fighters are in hit stop.
bool CommandsEnabled(const CondContext& context);
bool EvalInputCondition(const CondContext& context, InputCondition type);
// The test for a super also notes in the round record what would pay.
bool EvalResourceCondition(const CondContext& context, ResourceCondition condition);
// OpponentDown and WallKick change the fighters' state when they hold.
bool CheckCommandCondition(const CondContext& context, CommandCondition condition);

// Whether the command may cancel the current action.
bool IsCommandStateAllowed(const CondContext& context, const CommandRecord& record);
// Whether the fighter's live projectiles satisfy its projectile limit 0 or 1.
bool CanFireBullet(const CondContext& context, int limitGroup);
// False while one of the fighter's projectiles forbids new actions.
bool NoBlockingBullet(const CFighter& fighter);
const ProjectileLimit* FindProjectileLimit(int chara, int limitGroup);
