// Walks every tale and every script, so that no scene can be miscast, overrun its window or hang.
#include <set>

#include "content/story/tale.h"
#include "content/story/typesetting.h"
#include "gfx/banks.h"
#include "gfx/pattern.h"
#include "mode/ending/staff_roll_layout.h"
#include "mode/message/dialogue.h"
#include "status/story_plan.h"
#include "tests/story/scene_rig.h"

namespace {

using namespace content;

// Checks the story's content as data first and then by playing it. The typesetting and quote tests
// read the texts directly, and ScriptWalker steps through a script without running it, collecting
// the banks it loads, the characters it stages and those who speak. The last test runs each scene
// in the real mode under a frame limit. Scene kinds are numbered from 0 up to this count and cast
// to StoryScene.
constexpr int kSceneKinds = 10;

std::vector<int> Heroes() {
    std::vector<int> heroes;
    for (const CastMember& member : Cast()) {
        if (member.id != kVortan) heroes.push_back(member.id);
    }
    return heroes;
}

TEST(Typesetting, WrapsAtSpacesAndRefusesWhatTheFontLacks) {
    // "ab cd" fills the width of 5 exactly. A word longer than the width is not split, so "efghij"
    // overruns and keeps the k beside it, and only the newline sends l to a line of its own.
    EXPECT_EQ(WrapWords("ab cd efghij k\nl", 5), (std::vector<std::string_view>{"ab cd", "efghij k", "l"}));
    EXPECT_EQ(ToFullWidth("Z z9"), "\x82\x79\x81\x40\x82\x9A\x82\x58");
    EXPECT_THROW(ToFullWidth("café"), std::invalid_argument);
}

// Setting the dialogue in type throws on a page that does not fit.
TEST(Tales, EveryHeroHasQuotesOfItsOwnAndAWordForEachOpponent) {
    // Shared by all heroes, so a quote may not be repeated by another character either.
    std::set<std::string> quotes;
    for (const int hero : Heroes()) {
        for (int list = 0; list < kWinnerLists; ++list) {
            const int beaten = list - kFirstOpponentWinnerList;
            // From kFirstOpponentWinnerList on, a list belongs to the opponent whose id is its
            // distance from there. The hero itself and ids without a cast member are skipped
            // before their message is fetched; earlier lists give a negative number and are always
            // checked.
            if (beaten >= 0 && (beaten == hero || FindCastMember(beaten) == nullptr)) continue;
            const MessageRow& row = *GetStoryMessage(hero, list);
            std::string quote;
            for (const char* line : row.lines) {
                quote += line != nullptr ? line : "";
            }
            EXPECT_EQ(row.speaker, hero);
            EXPECT_TRUE(quotes.insert(quote).second) << "character " << hero << ", list " << list;
        }
    }
}

// What a script has loaded and staged so far.
class ScriptWalker {
public:
    ScriptWalker(StoryScene kind, int hero) : dialogue(GetSceneMessage(kind, hero)) {
        DemoScript script = GetDemoScript(kind, hero);
        EXPECT_EQ(script.back(), DC_EXIT);
        while (!script.empty()) {
            // A command is followed by its arguments in the same run of words, so a wrong count
            // here would make the walk read an argument as the next command.
            const int arguments = GetDemoCommandInfo(script[0]).arguments;
            Check(script[0], script.subspan(1, arguments));
            script = script.subspan(1 + arguments);
        }
    }

    std::set<int> staged;
    std::set<int> speakers;

private:
    // Banks are only ever added, so a load counts for the rest of the script but must come before
    // the first command that shows something from it.
    void Check(int command, DemoScript args) {
        if (command == DC_LOAD_CHARA) banks.insert(FindCharaBank(kBankChr0, args[0]));
        if (command == DC_LOAD_BG_SET) banks.insert(GetBackgroundBank(args[0]).value());
        if (command == DC_SET_BG) ExpectLoaded(GetBackgroundRun(args[0])[0].pattern);
        if (command == DC_SET_SPRITE) ExpectLoaded(args[0]);
        // The remainder reduces a portrait number to its character, since one character can have
        // several portraits.
        if (command == DC_SET_B_UP) Stage(args[1] % kCharaCount);
        if (command == DC_SET_MESS_OFFSET) offset = args[0];
        if (command == DC_SET_MESS) Read(offset + args[0], offset + args[1]);
    }

    void ExpectLoaded(int pattern) {
        EXPECT_TRUE(banks.contains(FindTextureEntry(GetPattern(pattern).texture).value().bank));
    }

    void Stage(int chara) {
        EXPECT_TRUE(banks.contains(FindCharaBank(kBankChr0, chara)));
        staged.insert(chara);
    }

    // Both ends are included, so equal numbers read one page. The range is asserted first because
    // subspan has no defined result outside the dialogue; a failure leaves only this method, and
    // the walk goes on.
    void Read(int first, int last) {
        ASSERT_TRUE(first <= last && last < std::ssize(dialogue));
        for (const MessageRow& row : dialogue.subspan(first, last - first + 1)) {
            EXPECT_NE(row.lines[0], nullptr);
            speakers.insert(row.speaker);
        }
    }

    std::span<const MessageRow> dialogue;
    std::set<int> banks;
    int offset = 0;
};

TEST(Tales, EveryScriptLoadsWhatItShowsAndThoseWhoSpeakAreThoseWhoFight) {
    for (const int hero : Heroes()) {
        const StoryRoute& route = GetStoryRoute(hero);
        const int opponents[] = {route.rival, route.gateOpponent, route.hiddenOpponent, kVortan};
        for (int kind = 0; kind < kSceneKinds; ++kind) {
            SCOPED_TRACE(testing::Message() << "character " << hero << ", scene " << kind);
            const ScriptWalker walker(static_cast<StoryScene>(kind), hero);
            // The first and last kinds have no fixed pair to compare, but building the walker has
            // already checked their loading and pages.
            if (kind == 0 || kind == kSceneKinds - 1) continue;
            // Two scenes in a row share an opponent: kinds 1 and 2 the rival, 3 and 4 the gate
            // opponent, 5 and 6 the hidden one, 7 and 8 kVortan.
            EXPECT_EQ(walker.staged, (std::set{hero, opponents[(kind - 1) / 2]}));
            EXPECT_EQ(walker.speakers, walker.staged);
        }
    }
}

TEST(Tales, TheCreditsAreAsTallAsTheRollsClockExpects) {
    int height = 0;
    for (const LayoutElement& credit : kCreditsRun.Elements()) {
        height += GetPattern(credit.pattern).Height();
    }
    EXPECT_EQ(kCreditsRun.Elements().size(), 26u);
    // A credit added, removed or resized changes this sum, and kCreditsHeight must then change
    // with it.
    EXPECT_EQ(height, kCreditsHeight);
}

using Scenes = SceneRig;

TEST_F(Scenes, AllEndWithoutInput) {
    constexpr int kLongestScene = 2400;
    for (int chara = 0; chara < kCharaCount; ++chara) {
        for (int kind = 0; kind < kSceneKinds; ++kind) {
            CMainLoop& scene = Enter(ModeId::CutScene, chara, static_cast<StoryScene>(kind));
            int frames = 0;
            // Calls the mode directly with no switch pressed, so a script that waits for a button
            // without a time limit fails at the limit instead of hanging the test.
            while (scene.Run() == ModeResult::Running) {
                ASSERT_LT(++frames, kLongestScene) << "character " << chara << ", scene " << kind;
            }
        }
    }
    EXPECT_EQ(rig.Get("asserts"), "0");
}

}  // namespace
