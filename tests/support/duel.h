// A real match on the whole program, played through the switches. It begins at "FIGHT", with player 1 on the left.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "battle/battle.h"
#include "fighter/fighter.h"
#include "tools/rig/rig.h"

inline void PrintTo(const Action& action, std::ostream* out) {
    constexpr const char* kCategories[] = {"none", "basic", "attack", "reaction"};
    *out << kCategories[static_cast<int>(action.category) + 1] << ' ' << action.id;
}

class Duel : public testing::Test {
protected:
    static constexpr int kPatience = 300;
    static constexpr float kPointBlank = 110;

    void Begin(CharaId first = Chara::kVermil, CharaId second = Chara::kVermil) {
        rig.Duel(first, second, 0);
        rig.Set("cpu1", 0);
        rig.Set("cpu2", 0);
        ASSERT_TRUE(rig.Until("phase", "fight"));
        Forget();
    }

    // Waits for both to stand at ease, then puts them that far apart in the middle of the stage.
    void StandApart(float distance) {
        rig.Release(kAllControls);
        ASSERT_TRUE(Until([&] { return p1.IsDoing(BasicAction::Stand) && p2.IsDoing(BasicAction::Stand); }));
        // Fighters are kept inside the view, so they are put back until the camera has followed.
        for (int frame = 0; frame < kSettleFrames; ++frame) {
            p1.body->x = kStageCentreX - distance / 2;
            p2.body->x = kStageCentreX + distance / 2;
            Wait();
        }
        Forget();
    }

    void Wait(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            rig.Wait();
            for (const CFighter* fighter : {&p1, &p2}) {
                std::vector<Action>& done = history[fighter->side];
                if (done.empty() || done.back() != fighter->CurrentAction()) done.push_back(fighter->CurrentAction());
            }
        }
    }

    bool Until(const auto& condition, int within = kPatience) {
        for (int i = 0; i < within && !condition(); ++i)
            Wait();
        return condition();
    }

    bool Reaches(const CFighter& fighter, Action action) {
        return Until([&] { return fighter.IsDoing(action); });
    }

    // Each input is held for two frames and gives way to the next; an empty one is a pause.
    void Enter(std::initializer_list<std::string_view> inputs) {
        for (const std::string_view input : inputs) {
            if (!input.empty()) rig.Hold(input);
            Wait(rig::kPressFrames);
            if (!input.empty()) rig.Release(input);
        }
    }

    // Whether the fighter has gone through these actions in this order, with or without others between them.
    testing::AssertionResult Did(const CFighter& fighter, std::initializer_list<Action> actions) const {
        auto expected = actions.begin();
        for (const Action action : history[fighter.side]) {
            if (expected != actions.end() && action == *expected) ++expected;
        }
        return testing::AssertionResult(expected == actions.end())
               << "it did " << testing::PrintToString(history[fighter.side]);
    }

    void Forget() { history = {}; }

    rig::Rig rig;
    CFighter& p1 = GetFighter(0);
    CFighter& p2 = GetFighter(1);

private:
    static constexpr int kSettleFrames = 60;
    static constexpr std::string_view kAllControls =
        "1p.up 1p.down 1p.left 1p.right 1p.a 1p.b 1p.c 1p.d 2p.up 2p.down 2p.left 2p.right 2p.a 2p.b 2p.c 2p.d";

    std::array<std::vector<Action>, kSideCount> history;
};
