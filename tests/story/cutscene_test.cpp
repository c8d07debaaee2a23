// The cut-scene player, on small scripts of the tests' own, and the staff roll's clock.
#include "gfx/brightness.h"
#include "mode/ending/staff_roll_mode.h"
#include "tests/story/scene_rig.h"

namespace {

// Runs the cut-scene player on short scripts, checking after chosen numbers of frames what it
// shows and whether it has left for the battle. Play enters the mode and then loads the test's
// words, the rig's waits and presses run the frames, and Scene gives a view of the player's state
// in between. The staff roll tests at the end need no script: one works out the closing picture's
// alpha from a frame number, the other times the roll from entry to title.
class CutScene : public SceneRig {
protected:
    void Play(std::vector<int16_t> script) {
        words = std::move(script);
        // The long wait holds a finished script in its scene, so an early change to battle can
        // only come from a skip or from the script's own DC_EXIT.
        words.insert(words.end(), {DC_EXE_WAIT_F, 9999, DC_EXIT});
        demo = &static_cast<CMLDemo&>(Enter(ModeId::CutScene, 0, StoryScene::BeforeRival));
        demo->Load(StoryScene::BeforeRival, 0, 0, words);
    }

    const CMLDemo::Scene& Scene() const { return demo->GetScene(); }

    std::vector<int16_t> words;
    CMLDemo* demo = nullptr;
};

TEST_F(CutScene, StartSkipsFromTheSixteenthFrameUnlessTheScriptForbidsIt) {
    const struct {
        int frame;
        int16_t command;
        const char* mode;
    } cases[] = {{15, DC_NONE, "cutscene"}, {16, DC_SET_DISABLE_EXIT, "cutscene"}, {16, DC_NONE, "battle"}};
    for (const auto& [frame, command, mode] : cases) {
        Play({command});
        rig.Wait(frame - 2);
        rig.Press("1p.start");
        EXPECT_EQ(rig.Get("mode"), mode) << frame;
    }
}

TEST_F(CutScene, AButtonCutsOnlyTheWaitThatAllowsItAndStrayWordsCostNoFrame) {
    Play({DC_EXE_WAIT, 60, -2, 59, DC_SET_BG, 3, DC_EXE_WAIT_F, 20, DC_SET_BG, kPartnerBackground});
    rig.Hold("1p.a");
    rig.Wait();
    // One frame is enough to cut the wait of 60, pass over -2 and 59, and set the background.
    EXPECT_EQ(Scene().background, 3);
    rig.Press("1p.b");
    rig.Wait(15);
    EXPECT_EQ(Scene().background, 3);
    rig.Wait();
    EXPECT_EQ(Scene().background, 13);
}

TEST_F(CutScene, EachKindOfFadeMovesItsOwnOverlayAndTheBrightness) {
    const struct {
        int16_t init, command;
        int brightness;
        float back, wipe, white;
    } cases[] = {
        {DC_INIT, DC_SET_FADE_IN_F, 64, 0, 0, 0},
        {DC_INIT, DC_SET_WIPE_IN_F, 64, 0, 0.75f, 0},
        {DC_INIT, DC_SET_FADE_W_OUT_F, 64, 0, 0, 0.25f},
        {DC_INIT_W, DC_SET_FADE_OUT_F, 192, 0, 0, 1},
        {DC_INIT_W, DC_SET_FADE_BACK_OUT_F, 256, 0.25f, 0, 1},
    };
    for (const auto& c : cases) {
        Play({c.init, c.command, 16});
        // By now a quarter of the 16 steps is done: brightness has moved by 64 of 256, and each
        // overlay that moves by 0.25.
        rig.Wait(3);
        const SceneFade& fade = Scene().fade;
        EXPECT_EQ(std::tuple(ScreenBrightness(), fade.back, fade.wipe, fade.white),
                  std::tuple(c.brightness, c.back, c.wipe, c.white));
    }
}

TEST_F(CutScene, ExitWaitsForTheFade) {
    Play({DC_SET_FADE_OUT_F, 32, DC_EXIT});
    rig.Wait(31);
    EXPECT_EQ(rig.Get("mode"), "cutscene");
    EXPECT_TRUE(rig.Until("mode", "battle", 2));
}

TEST_F(CutScene, AStillScrollHoldsItsStartUntilItIsRun) {
    Play({DC_SET_BG_XSCROLL_OFS, -384, 0, DC_SET_BG_XSCROLL_STILL, 1, DC_EXE_WAIT_F, 10, DC_SET_BG_XSCROLL, 100});
    rig.Wait(9);
    EXPECT_EQ(Scene().scrollX.current, -384);
    rig.Wait(50);
    // Fifty of the scroll's 100 steps cover half of 384. The 60 frames that follow are ten more
    // than it needs, so they also show that it stops at 0.
    EXPECT_EQ(Scene().scrollX.current, -192);
    rig.Wait(60);
    EXPECT_EQ(Scene().scrollX.current, 0);
}

TEST_F(CutScene, OnlyTheFirstPortraitOfTheSpeakerStaysLit) {
    constexpr int16_t kHerosPage = 5;
    Play({DC_SET_B_UP, 0, 6, DC_SET_B_UP, kScenePartner, kSceneHero, DC_SET_B_UP, 2, kFirstLeftwardPortrait,
          DC_SET_MESS, kHerosPage, kHerosPage});
    rig.Wait(20);
    EXPECT_EQ(std::tuple(Scene().slots[0].dim, Scene().slots[1].dim, Scene().slots[2].dim), std::tuple(16, 0, 16));
    EXPECT_FALSE(IsSpeakerSlot(kFirstThirdPortrait, 6, false));
}

TEST_F(CutScene, APageOutsideTheDialogueShowsNothingAndIsPassed) {
    Play({DC_SET_MESS_OFFSET, 46, DC_SET_MESS, 0, 0, DC_EXE_WAIT_MESS, DC_EXIT});
    EXPECT_EQ(Scene().row, nullptr);
    EXPECT_TRUE(rig.Until("mode", "battle", 500));
}

using StaffRoll = SceneRig;

// Frame 6279 is the 31st step in, 31 * 8 = 248, and the next is capped at 255. On the way out,
// frame 6490 is the 30th step, 255 - 240 = 15, and the 32nd is held at 0.
TEST(StaffRollPicture, FadesInAndOutByEightAFrameAndIsGoneAtTheLastFrame) {
    const struct {
        int frame, alpha;
    } steps[] = {{6248, 0},   {6249, 8},  {6279, 248}, {6280, 255}, {6460, 255},
                 {6461, 247}, {6490, 15}, {6491, 7},   {6492, 0}};
    for (const auto& [frame, alpha] : steps)
        EXPECT_EQ(ClosingPictureAlpha(frame), alpha) << "at frame " << frame;
}

TEST_F(StaffRoll, HoldingStartHurriesTheCreditsButNotTheFarewell) {
    // Start cuts 5685 frames to 711, about an eighth, and leaves the last 493 alone. The first row
    // holds another button to show that it hurries nothing.
    for (const auto& [switches, frames] : {std::pair{"1p.a", 5685 + 493}, {"1p.start", 711 + 493}}) {
        Enter(ModeId::StaffRoll);
        rig.Hold(switches);
        const int start = rig.Frame();
        ASSERT_TRUE(rig.Until("mode", "title"));
        EXPECT_NEAR(rig.Frame() - start, frames, 2);
    }
}

}  // namespace
