// The CPU takes to the air with the specials that a fighter can only do there.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/fighters/cast.h"
#include "content/fighters/roster.h"
#include "fighter/fighter.h"
#include "tools/rig/rig.h"

namespace {

using namespace content;

struct AirFighter {
    int chara;
    std::vector<std::string> moves;
    bool hovers = false;  // and strikes from the hover
};

// Skitter's air specials follow his wall moves, so they are not for starting at will.
const AirFighter kAirFighters[] = {
    {kKestrex, {"Hawk Stoop"}},
    {kAurelis, {"Falling Star"}},
    {kOrrelle, {"Falling Star"}},
    {kMothlin, {"Pin Dive", "Dust Fall"}, true},
};

// Opponents of different styles and sizes.
constexpr int kOpponents[] = {kTollan, kGrumbold, kVermil, kHalcyre};

// The actions of all the moves' versions, with the moves' names.
using ActionNames = std::vector<std::pair<Action, std::string>>;

ActionNames ActionsOf(const AirFighter& fighter) {
    const Design& design = *FindDesign(fighter.chara);
    ActionNames actions;
    for (const std::string& name : fighter.moves) {
        const auto move = std::ranges::find(design.moves, name, [](const Move& m) { return m.info.name; });
        EXPECT_NE(move, design.moves.end()) << name;
        if (move == design.moves.end()) continue;
        for (int version = 0; version < std::ssize(move->versions); ++version)
            actions.emplace_back(Action::Special(move->firstCommand + version), name);
    }
    return actions;
}

constexpr const char* kHover = "hover";
constexpr const char* kFromHover = "a special from the hover";

// How often the first side starts each move in a whole match, and the hover.
void CountStarts(rig::Rig& rig, const ActionNames& actions, std::map<std::string, int>& starts) {
    Action previous;
    const bool finished = rig.Until([&] {
        const Action action = GetFighter(0).CurrentAction();
        const auto found = std::ranges::find(actions, action, &ActionNames::value_type::first);
        if (action == previous) return rig.Get("phase") == "done";
        if (found != actions.end()) ++starts[found->second];
        if (found != actions.end() && previous == Action(BasicAction::Hover)) ++starts[kFromHover];
        if (action == Action(BasicAction::Hover)) ++starts[kHover];
        previous = action;
        return rig.Get("phase") == "done";
    });
    EXPECT_TRUE(finished);
}

TEST(CpuAir, EveryAirSpecialThatCanBeStartedAtWillIsUsed) {
    rig::Rig rig;
    rig.Boot();
    for (const AirFighter& fighter : kAirFighters) {
        SCOPED_TRACE(FindCastMember(fighter.chara)->name);
        const ActionNames actions = ActionsOf(fighter);
        std::map<std::string, int> starts;
        for (const int opponent : kOpponents) {
            rig.Duel(fighter.chara, opponent, 0);
            CountStarts(rig, actions, starts);
        }
        for (const std::string& move : fighter.moves)
            EXPECT_GE(starts[move], 2) << move;
        if (fighter.hovers) {
            EXPECT_GE(starts[kHover], 2);
            EXPECT_GE(starts[kFromHover], 2);
        }
    }
}

}  // namespace
