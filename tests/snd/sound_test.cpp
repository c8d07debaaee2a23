// The sound manager and its wrappers, on the whole cabinet with the built sound project.
#include <gtest/gtest.h>

#include "base/game_limits.h"
#include "snd/cue_names.h"
#include "snd/sound.h"
#include "snd/sound_mgr.h"
#include "tools/rig/rig.h"

namespace {

constexpr int kHitCue = 1680;
constexpr float kGlobalShare = 0.75f;  // the factory's master volume

// Each test gets a rig of its own and the number of the last voice it has looked at, so it can ask
// which cues its latest calls started.
class Sound : public testing::Test {
protected:
    Sound() { rig.Host().echoLog = false; }

    host::SimAudio& Audio() { return rig.Host().audio; }

    // The cues started since the last call.
    std::vector<host::CueEvent> Started() {
        std::vector<host::CueEvent> cues = Audio().RecentCues();
        // Voice numbers must rise with every start. With 7 seen and voices 6, 7 and 8 in the list,
        // only 8 is returned and becomes the new mark. An empty result leaves the mark where it
        // was.
        std::erase_if(cues, [this](const host::CueEvent& cue) { return cue.voice <= seen; });
        if (!cues.empty()) seen = cues.back().voice;
        return cues;
    }

    bool IsPlaying(const host::CueEvent& cue) { return Audio().IsPlaying(cue.voice); }
    int Asserts() { return std::stoi(rig.Get("asserts")); }

    // A quiet cabinet: booted, with nothing playing and nothing left to report.
    void BootQuietly() {
        rig.Boot();
        // With a query that answers true most sounds are held back, so none is left set here.
        SetSilenceQuery(nullptr);
        SoundMgr::StopAllGlobal();
        // The result is dropped on purpose: it moves the mark past the cues of the boot, so that
        // the tests count only their own.
        Started();
    }

    rig::Rig rig;
    platform::Voice seen = 0;
};

// The lists of names are indexed by the same ids as the play calls, so a cue out of order shows up
// as a wrong name.
TEST_F(Sound, EveryMusicAndEffectCueHasASoundOfItsOwnName) {
    BootQuietly();
    const std::vector<std::string> music = ListBgmNames();
    for (int id = 0; id < kBgmCount; ++id) {
        PlayBgm(id);
        ASSERT_NE(Audio().Music(), nullptr) << music[id];
        EXPECT_EQ(Audio().Music()->cue, music[id]);
    }
    // Music counts as a started cue as well; this clears it away before the effects are counted
    // one at a time.
    Started();
    const std::vector<std::string> effects = ListSeNames();
    for (int id = 0; id < kSeCount; ++id) {
        // Even ids play for the first player and odd ones for the second, so both sides are used.
        PlaySE(id, id % 2);
        const std::vector<host::CueEvent> started = Started();
        ASSERT_EQ(started.size(), 1u) << effects[id];
        EXPECT_EQ(started[0].cue, effects[id]);
        EXPECT_TRUE(IsPlaying(started[0])) << effects[id] << " is silent";
        // Stopped after each id, so that no effect is still sounding when the next one is checked.
        SoundMgr::StopAllDefault();
    }
    EXPECT_EQ(Asserts(), 0);
}

// Starts 0 to 2 belong to the first player and 3 and 4 to the second. The third start cuts number
// 0 alone, though four other voices go on.
TEST_F(Sound, AThirdStartOfACueCutsTheOldestAndEachPlayerKeepsHisOwnTwo) {
    BootQuietly();
    for (const int player : {0, 0, 0, 1, 1}) {
        PlaySE(kHitCue, player);
    }
    const std::vector<host::CueEvent> started = Started();
    ASSERT_EQ(started.size(), 5u);
    EXPECT_FALSE(IsPlaying(started[0]));
    for (size_t cue = 1; cue < started.size(); ++cue) {
        EXPECT_TRUE(IsPlaying(started[cue])) << cue;
    }
    // Stops the cue for one player only: number 2 ends while number 4, the same cue of the other
    // player, plays on.
    StopSE(kHitCue, 0);
    EXPECT_FALSE(IsPlaying(started[2]));
    EXPECT_TRUE(IsPlaying(started[4]));
}

TEST_F(Sound, AQuietAttractCycleStillChimesForACoin) {
    BootQuietly();
    // Stands for a cabinet that wants silence. Of the four calls below only the coin gets through.
    SetSilenceQuery([] { return true; });
    PlayBgm(bgm::kSelect);
    PlaySE(kHitCue, 0);
    PlayCharaVoice(0, CharaVoice::SelectIdle, 0);
    PlaySE(se::kCoin, 0);
    const std::vector<host::CueEvent> started = Started();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].cue, "sys_202");
}

TEST_F(Sound, AFadeLowersTheMusicEachFrameThenStopsItAndRestoresTheVolume) {
    BootQuietly();
    SoundMgr::SetMusicVolume(75);
    PlayBgm(bgm::kFirstBattleTheme);
    SoundMgr::FadeOutBGM(1);
    // The first update still plays at the full 75, so the levels 75 to 1 take 75 updates and the
    // one after them stops the music. At level 75 the volume is 0.75 * 0.75 = 0.5625.
    for (int level = 75; level >= 1; --level) {
        SoundMgr::Update();
        ASSERT_NE(Audio().Music(), nullptr) << level;
        EXPECT_FLOAT_EQ(Audio().Music()->volume, level / 100.0f * kGlobalShare);
    }
    SoundMgr::Update();
    EXPECT_EQ(Audio().Music(), nullptr);
    // The fade works on the music that is playing; the volume set for music is unchanged, and the
    // next theme starts with it.
    EXPECT_EQ(SoundMgr::GetMusicVolume(), 75);
    PlayBgm(bgm::kFirstBattleTheme);
    EXPECT_FLOAT_EQ(Audio().Music()->volume, 0.75f * kGlobalShare);
}

TEST_F(Sound, AFadeStepPastTheVolumesEvenByAFractionIsReportedAndFadesOneLevelAFrame) {
    BootQuietly();
    SoundMgr::SetMusicVolume(75);
    int reported = 0;
    for (const float step : {100.5f, -0.5f}) {
        PlayBgm(bgm::kFirstBattleTheme);
        SoundMgr::FadeOutBGM(step);
        // The count of asserts runs on over both steps, so it must read 1 and then 2.
        EXPECT_EQ(Asserts(), ++reported) << step;
        SoundMgr::Update();
        SoundMgr::Update();
        ASSERT_NE(Audio().Music(), nullptr) << step;
        // Two updates give 75 and then 74, the same as a step of 1.
        EXPECT_FLOAT_EQ(Audio().Music()->volume, 74 / 100.0f * kGlobalShare) << step;
    }
}

TEST_F(Sound, NumbersOutOfRangeAreReportedAndPlayNothing) {
    BootQuietly();
    PlayBgm(bgm::kFirstBattleTheme);
    PlayBgm(kBgmCount);
    EXPECT_EQ(Audio().Music(), nullptr) << "the old music stops all the same";
    PlaySE(kSeCount, 0);
    PlayHitSE(32, true);
    PlayCharaVoice(kCharaCount, CharaVoice::SelectIdle, 0);
    // One report for each of the four calls that are out of range: music, effect, hit sound and
    // voice.
    EXPECT_EQ(Asserts(), 4);
    // The first theme did start a cue, which must not be counted below.
    Started();

    // Neither of these two calls plays a cue, whereas number 5 with true does.
    PlayHitSE(5, false);
    PlayHitSE(0, true);
    EXPECT_TRUE(Started().empty());
    PlayHitSE(5, true);
    const std::vector<host::CueEvent> started = Started();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].cue, "common_001");
}

TEST_F(Sound, AtMasterVolumeZeroEverythingIsSilent) {
    BootQuietly();
    SoundMgr::SetGlobalVolume(0);
    PlayBgm(bgm::kFirstBattleTheme);
    PlaySE(kHitCue, 0);
    // The music is there, only at volume 0: cues still start, and the last one started is the hit.
    EXPECT_EQ(Audio().Music()->volume, 0);
    EXPECT_EQ(Started().back().volume, 0);
}

// Each file of the sound project, missing or damaged.
struct BadFile {
    const char* file;
    bool damaged;
    bool musicPlays;
    bool effectsPlay;
};

// Joins the fixture with the table of files at the end; every row runs as a test of its own.
class BadSoundFile : public Sound, public testing::WithParamInterface<BadFile> {};

TEST_P(BadSoundFile, IsNamedInOneLineAndTheRestPlaysOn) {
    const BadFile& bad = GetParam();
    const std::string path = std::string("FlashRom/snd/") + bad.file;
    // Must come before the boot, so that the cabinet starts with the file already missing or
    // replaced.
    bad.damaged ? rig.Host().files.Replace(path, std::vector<uint8_t>(40, 0x51)) : rig.Host().files.Hide(path);
    BootQuietly();
    EXPECT_EQ(rig.Host().log.size(), 1u);
    EXPECT_EQ(rig.Host().CountLogLines(path), 1);

    PlayBgm(bgm::kFirstBattleTheme);
    PlaySE(kHitCue, 0);
    EXPECT_EQ(Audio().Music() != nullptr, bad.musicPlays);
    // The two flags add up as 0 or 1 each, giving the number of cues that should have started.
    EXPECT_EQ(Started().size(), bad.musicPlays + bad.effectsPlay);
    rig.Wait(60);
    // Playing on for 60 frames must not repeat the complaint.
    EXPECT_EQ(rig.Host().log.size(), 1u);
}

// Without either of the first two files nothing sounds, while a missing wave bank silences only
// its own half.
INSTANTIATE_TEST_SUITE_P(Files, BadSoundFile,
                         testing::Values(BadFile{"qv.xgs", false, false, false}, BadFile{"qv.xsb", true, false, false},
                                         BadFile{"bgm.xwb", true, false, true}, BadFile{"se.xwb", false, true, false}));

}  // namespace
