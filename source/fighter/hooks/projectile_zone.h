// Auras around certain projectiles, which heal or charge the fighter standing in them.
#pragma once

class CFighter;
class CTcb;

struct ProjectileZone {
    enum class SideRule { Owner, Opponent, OpponentRefunded };
    enum class Condition { BasicAction, NotInReaction, Always };
    static constexpr int kNoEffect = 0xFFFF;

    SideRule sideRule = SideRule::Owner;
    Condition condition = Condition::NotInReaction;
    int offsetX = 0;
    int offsetY = 0;
    int radius = 0;  // negative: the box is used instead
    int width = -1;
    int height = -1;
    bool useCharaOffset = true;
    int heal = 0;  // these three per frame
    int gauge = 0;
    int power = 0;
    int effect = kNoEffect;
    bool spawnOnBody = true;
};

const ProjectileZone* GetProjectileZone(int index);
bool IsInProjectileZone(const ProjectileZone& zone, const CTcb& object, const CFighter& fighter);
bool ApplyProjectileZone(int index, CTcb& object, CFighter& fighter);

// Once per frame from the life update; true when any zone applied.
bool CheckProjectileZones(CFighter& fighter);
