// What the name entry shows while a player spells a name over the running screen.
#include <gtest/gtest.h>

#include <string>

#include "gfx/layout.h"
#include "mode/name_entry/name_entry.h"
#include "mode/name_entry/name_entry_layout.h"
#include "status/game_status.h"
#include "tools/rig/rig.h"

namespace {

using namespace name_entry_layout;

// The shown letters as text, '.' for a hidden slot.
std::string ShownLetters(int player) {
    std::string text;
    for (int slot = 0; slot < 3; ++slot) {
        const LayoutElement& letter = kRuns[player][kFirstLetter + slot];
        text += letter.IsShown() ? ToAscii(static_cast<LetterCode>(letter.subIndex)) : '.';
    }
    return text;
}

TEST(NameEntry, SlotsAheadOfTheCursorShowTheirOwnCodeEvenTheFirstOne) {
    rig::Rig rig;
    rig.Boot();
    ASSERT_TRUE(rig.Until("attract", "intro1"));  // The logo hides everything else.
    CGameStatus::GetPlayer(0).score = 600'000;
    ASSERT_NE(GetNameEntry().Start(0), kNoPlace);
    const struct {
        const char* press;
        const char* shown;
    } steps[] = {{"", "A!!"}, {"1p.down", "B!!"}, {"1p.a", "BB!"}, {"1p.up", "BA!"}, {"1p.b", "BA!"}};
    for (const auto& [press, shown] : steps) {
        if (*press != '\0') rig.Press(press);
        rig.Wait(1);
        EXPECT_EQ(ShownLetters(0), shown) << "after " << press;
    }
    EXPECT_TRUE(kRuns[0][kCaption].IsShown()) << "the plate tells what the letters are for";
}

}  // namespace
