// The two tables that character 11's hooks hand to the projectile code. The rows come from content/.
#pragma once

#include <span>

// A projectile that a weighted-choice projectile of this group may turn into.
struct WeightedProjectile {
    int group = 0;  // 1-6
    int projectile = 0;
    int liveLimit = 0;
    int weight = 0;
};

struct ReachPoint {
    int x = 0;
    int y = 0;
};

struct ReachBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

// Where reaching projectiles aim, with x mirrored by the facing.
struct ReachTable {
    std::span<const ReachBox> boxes{};     // around the owner, by the projectile's first parameter
    ReachPoint targetOffset{};             // from the opponent
    std::span<const ReachPoint> points{};  // from the owner, two for each value of that parameter
};

// An end mark is not needed.
std::span<const WeightedProjectile> GetWeightedProjectiles();
const ReachTable& GetReachTable();
