/*
 * Plans whom a player meets and where, for the story and for the random course. PlanStory takes
 * the fixed stages from the character's route, then fills the other five with random opponents,
 * each at one of that opponent's home backgrounds. ShuffleOrders instead draws all nine course
 * stages from the character pool and the random stages. Both mark what they have used as they go,
 * so the order of their steps matters. The results go into the player's record.
 */
#include "status/story_plan.h"

#include <algorithm>
#include <vector>

#include "base/random.h"
#include "status/game_status.h"
#include "status/status_needs.h"

namespace {

constexpr int kBackgroundCount = 15;
constexpr int kCandidateCount = 3;
using Candidates = std::array<int, kCandidateCount>;

constexpr std::array<StoryRoute, kCharaCount> kRoutes = [] {
    std::array<StoryRoute, kCharaCount> routes = {{
        {6, 7, 15, 0},
        {0, 10, 15, 0},
        {11, 13, 15, 1},
        {5, 4, 15, 3},
        {11, 0, 15, 9},
        {8, 6, 15, 3},
        {13, 11, 15, 6},
        {13, 0, 15, 4},
        {7, 6, 15, 3},
        {2, 12, 15, 1},
        {4, 6, 15, 3},
        {6, 2, 15, 6},
        {13, 0, 15, 4},
        {5, 7, 15, 3},
    }};
    routes[kFirstHiddenChara] = {7, 0, 22, 13};
    routes[kSecondHiddenChara] = {6, 7, 15, 4};
    return routes;
}();

// Where each character may be met on a random stage.
constexpr std::array<Candidates, kCharaCount> kHomeBackgrounds = [] {
    std::array<Candidates, kCharaCount> homes = {{
        {0, 2, 5},
        {0, 3, 6},
        {5, 7, 13},
        {1, 10, 13},
        {2, 7, 10},
        {0, 1, 7},
        {2, 4, 13},
        {4, 9, 14},
        {3, 4, 8},
        {8, 9, 10},
        {1, 6, 9},
        {1, 6, 14},
        {3, 8, 14},
        {3, 5, 9},
    }};
    homes[kSecondHiddenChara] = {3, 8, 9};
    return homes;
}();

// All six orders of three candidates: the first index picks which one leads, the second how the
// other two follow. Draws of 1 and 1 give {1, 2, 0}, so homes {0, 2, 5} are tried as 2, 5, 0.
constexpr std::array<std::array<Candidates, 2>, kCandidateCount> kCandidateOrders = {{
    {{{0, 1, 2}, {0, 2, 1}}},
    {{{1, 0, 2}, {1, 2, 0}}},
    {{{2, 0, 1}, {2, 1, 0}}},
}};

constexpr std::array kRandomStoryStages = {0, 1, 2, 4, 5};

std::vector<int> RandomOpponentsOf(int chara) {
    std::vector<int> pool;
    for (int base = 0; base < kBaseCharaCount; ++base)
        pool.push_back(base);
    if (CGameStatus::IsUnveiled(kSecondHiddenChara)) pool.push_back(kSecondHiddenChara);
    const StoryRoute& route = GetStoryRoute(chara);
    // Taking these out keeps the player from meeting himself or a route opponent on a random
    // stage. PlanStory draws five times without putting back, so at least five must remain.
    for (const int taken : {chara, route.rival, route.gateOpponent, route.hiddenOpponent})
        std::erase(pool, taken);
    return pool;
}

// One of the opponent's places; if possible, one that the story has not visited.
int PickBackground(int opponent, const std::array<bool, kBackgroundCount>& used) {
    const int first = RandBelow(kCandidateCount);
    const Candidates& order = kCandidateOrders[first][RandBelow(2)];
    const Candidates& homes = kHomeBackgrounds[opponent];
    for (const int index : order) {
        if (!used[homes[index]]) return homes[index];
    }
    // All three homes have been visited, so one of them comes up again.
    return homes[order[RandBelow(kCandidateCount)]];
}

void PlanStory(PlayerStatus& player) {
    const StoryRoute& route = GetStoryRoute(player.chara);
    std::array<bool, kBackgroundCount> used{};
    const auto plan = [&](int stage, int opponent, int background) {
        player.enemy[stage] = opponent;
        player.background[stage] = background;
        used[background] = true;
    };
    // The fixed stages go first so that their backgrounds are already marked when PickBackground
    // looks for unvisited ones.
    plan(story_stage::kRival, route.rival, route.rivalBackground);
    plan(story_stage::kGate, route.gateOpponent, kGateBackground);
    plan(story_stage::kHidden, route.hiddenOpponent, kGateBackground);
    plan(story_stage::kFinal, kBossChara, kFinalBackground);

    std::vector<int> pool = RandomOpponentsOf(player.chara);
    for (const int stage : kRandomStoryStages) {
        const int opponent = pool[RandBelow(static_cast<int>(pool.size()))];
        std::erase(pool, opponent);
        plan(stage, opponent, PickBackground(opponent, used));
    }
    // A new plan also forgets lost rounds, on which the hidden stage depends; SetStoryMode with
    // keepPlan leaves them standing.
    player.lostRounds = 0;
}

// Walks on from `start`, passes over a random number of free ids, and takes the next.
int TakeFreeId(std::span<bool> used, int start, int stage) {
    int skip = RandBelow(kStoryStages - 1 - stage);
    // Used ids are passed over without spending a skip, and the walk wraps at the end. With four
    // ids, id 1 used, start 1 and skip 1, it passes 1, skips 2 and takes 3. Only a free id ends
    // the loop, so one must be left at every call.
    for (size_t id = start;; id = (id + 1) % used.size()) {
        if (used[id] || skip-- > 0) continue;
        used[id] = true;
        return static_cast<int>(id);
    }
}

}  // namespace

const StoryRoute& GetStoryRoute(int chara) {
    return kRoutes[chara];
}

void CGameStatus::SetStoryMode(int side, int chara, bool keepPlan) {
    PlayerStatus& player = GetPlayer(side);
    player.chara = chara;
    if (!keepPlan) PlanStory(player);
}

void CGameStatus::SetupCourse(int side, int chara, int stage) {
    PlayerStatus& player = GetPlayer(side);
    player.chara = chara;
    player.stage = stage;
    // The character must be set by now, because the shuffle leaves it out of the opponents.
    ShuffleOrders(side);
    ClearScore(side);
}

void CGameStatus::ShuffleOrders(int side) {
    PlayerStatus& player = GetPlayer(side);
    std::array<bool, kCharaCount> usedCharas;
    // Everyone starts as taken, and only characters in the pool are opened up, so those outside it
    // can never be drawn.
    usedCharas.fill(true);
    for (const int chara : GetCharaPool().Charas())
        usedCharas[chara] = chara == player.chara;
    std::array<bool, kBackgroundCount> usedBackgrounds;
    for (int id = 0; id < kBackgroundCount; ++id)
        usedBackgrounds[id] = !status_needs::IsRandomStage(id);

    for (int stage = 0; stage < kStoryStages; ++stage) {
        // The random pick is only where the walk starts; the used marks are what prevent repeats
        // within the course.
        player.courseEnemy[stage] = TakeFreeId(usedCharas, GetCharaPool().PickRandom(), stage);
        player.courseBg[stage] = TakeFreeId(usedBackgrounds, status_needs::RandomStage(), stage);
    }
}
