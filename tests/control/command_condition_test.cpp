// The command conditions that look at the opponent's boxes.
#include <gtest/gtest.h>

#include "control/command_conditions.h"
#include "tests/hit/arena.h"

namespace {

using CommandConditions = Arena;

TEST_F(CommandConditions, APursuitNeedsTheDownBoxToBeShownNotJustListed) {
    CondContext context;
    context.Init(left);
    ActJdg listed = Box(BoxType::HurtDown, -40, 80);
    // The range stays in the list and only the active flag is off. The second case puts an
    // ordinary hurt box first, so the condition must find the shown down box behind it.
    listed.active = false;
    Show(*right.body, {listed});
    EXPECT_FALSE(CheckCommandCondition(context, CommandCondition::OpponentDown));

    Show(*right.body, {Box(BoxType::Hurt, -40, 80), Box(BoxType::HurtDown, -40, 80)});
    EXPECT_TRUE(CheckCommandCondition(context, CommandCondition::OpponentDown));
}

}  // namespace
