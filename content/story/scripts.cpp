// The cut-scene scripts. All tales are staged alike; each brings its own cast, places and pages.
#include <array>
#include <vector>

#include "base/math.h"
#include "content/fighters/sounds.h"
#include "content/story/staging.h"
#include "content/story/tale.h"
#include "gfx/renderer.h"
#include "mode/cutscene/cutscene_layout.h"
#include "mode/cutscene/script_commands.h"
#include "mode/cutscene/script_content.h"
#include "mode/message/dialogue_content.h"
#include "snd/sound_ids.h"
#include "status/story_plan.h"

namespace content {
namespace {

// Relies on Ending being the last scene; one added after it would get no script.
constexpr int kSceneKinds = ToIndex(StoryScene::Ending) + 1;
constexpr int kLeft = 0;
constexpr int kRight = 1;

// In frames.
constexpr int kBeat = 20;
constexpr int kQuickFade = 32;
constexpr int kSlowFade = 64;
constexpr int kCaptionFrames = 200;

// Builds a script as one flat list of words, each command followed directly by its arguments.
// Every step returns the script itself, so that steps read as a chain in the order in which they
// run.
class Script {
public:
    template <typename... Arguments>
    Script& Do(DemoCommand command, Arguments... arguments) {
        // Arguments are narrowed to 16 bits, so larger numbers would lose their upper part.
        words.insert(words.end(), {command, static_cast<int16_t>(arguments)...});
        return *this;
    }

    // Loads before it initialises and shows. The message offset set here lets the rest of the
    // scene count its pages from 0.
    Script& Begin(int background, PageRange pages, DemoCommand init = DC_INIT) {
        Do(DC_LOAD_DEMO_SET).Do(DC_LOAD_BG_SET, background).Do(init);
        return Do(DC_SET_BG, background).Do(DC_SET_MESS_OFFSET, pages.offset);
    }
    Script& Cast(int slot, int chara) {
        Do(DC_LOAD_CHARA, chara);
        // The right slot takes its picture from the leftward portraits, so that the two face each
        // other.
        return Do(DC_SET_B_UP, slot, slot == kLeft ? chara : kFirstLeftwardPortrait + chara);
    }
    // Only starts the move. A scene that wants to see it finished has to add a wait.
    Script& Enter(int slot) { return Do(DC_SET_B_UP_MOVE, slot, kSpotHome); }
    Script& Wait(int frames) { return Do(DC_EXE_WAIT_F, frames); }
    // Holds the script until the fade is over, so the next step is not hidden by it.
    Script& Fade(DemoCommand fade, int frames) { return Do(fade, frames).Do(DC_EXE_WAIT_FADE); }
    Script& Say(int first, int last) { return Do(DC_SET_MESS, first, last).Do(DC_EXE_WAIT_MESS); }
    // Whoever speaks comes to the front, so that the other's weapon does not cross its face.
    Script& Converse(int hero, PageRange pages) {
        for (int page = 0; page < pages.count; ++page) {
            // The table is read by absolute row, but Say counts from the scene's offset: with an
            // offset of 10, page 2 looks at row 12 and still says page 2.
            const bool heroSpeaks = GetCharaDialogue(hero).scenes.at(pages.offset + page).speaker == hero;
            // Only the left portrait changes depth, to 2 or 0, which is in front of or behind the
            // right one at 1.
            Do(DC_SET_B_UP_Z, kLeft, heroSpeaks ? kRight + 1 : kRight - 1).Say(page, page);
        }
        return *this;
    }
    Script& Quake(int amplitude, Sfx sound) { return Do(DC_EXE_SE, sound).Do(DC_SET_BURU_V, amplitude, 2 * kBeat); }
    // Music and picture fade over the same time, and the music is stopped only once that fade has
    // been waited for.
    Script& End(DemoCommand fade, int frames) { return Do(DC_FADE_BGM, frames).Fade(fade, frames).Do(DC_STOP_BGM); }

    std::vector<int16_t> words;
};

// Who the hero meets, where, and to which music. A quake must not exceed kShakeMargin, the width
// of picture spare around the screen, or the shaking would show its edge.
struct Meeting {
    int opponent;
    int background;
    int music;
    int quake = 0;  // how hard the opponent's entrance shakes the ground
};

// The prologue travels across the city to the king's clock; then the hero steps in front of it.
Script Opening(int hero, PageRange pages) {
    constexpr int kPanFrames = 720;
    constexpr int kGustFrames = 90;
    // With 4 pages of which 2 are the tale's own, this is 2: pages 0 and 1 play over the pan, and
    // 2 and 3 after the hero has entered.
    const int firstOwnPage = pages.count - static_cast<int>(GetTale(hero).opening.size());
    Script script;
    script.Begin(kOpeningBackground, pages).Cast(kLeft, hero).Do(DC_SET_OPENING_MODE).Do(DC_PLAY_BGM, bgm::kOpening);
    // Crosses 360 pixels in 720 frames, half a pixel a frame.
    script.Do(DC_SET_BG_XSCROLL_OFS, kOpeningPan, 0).Do(DC_SET_BG_XSCROLL, kPanFrames);
    script.Fade(DC_SET_FADE_IN_F, kSlowFade).Do(DC_OPENING_MODE_START).Say(0, firstOwnPage - 1);
    script.Do(DC_EXE_SE, Sfx::Chime).Enter(kLeft).Say(firstOwnPage, pages.count - 1);
    script.Do(DC_SET_MESS_OUT).Do(DC_OPENING_MODE_END).Do(DC_EXE_WAIT, kGustFrames);
    return script.End(DC_SET_FADE_OUT_F, kSlowFade);
}

// The hero comes in first and the opponent after a beat, or after the quake if there is one. The
// conversation ends with a blade and a wipe into the duel.
Script BeforeDuel(int hero, const Meeting& meeting, PageRange pages) {
    Script script;
    script.Begin(meeting.background, pages).Cast(kLeft, hero).Cast(kRight, meeting.opponent);
    script.Do(DC_PLAY_BGM, meeting.music).Fade(DC_SET_WIPE_IN_F, kQuickFade).Enter(kLeft).Wait(kBeat);
    if (meeting.quake > 0) script.Quake(meeting.quake, Sfx::Slam).Wait(kBeat);
    script.Enter(kRight).Converse(hero, pages).Do(DC_SET_MESS_OUT).Do(DC_EXE_SE, Sfx::BladeHeavy);
    return script.End(DC_SET_WIPE_OUT_F, kQuickFade);
}

// The shared start of the scenes after a duel. Both portraits are put in place before the fade, so
// they are simply there when the picture appears. It does not close the scene: the caller has to
// add the fade out and the end of the music.
Script Aftermath(int hero, const Meeting& meeting, PageRange pages, int music) {
    Script script;
    script.Begin(meeting.background, pages).Cast(kLeft, hero).Cast(kRight, meeting.opponent);
    script.Do(DC_SET_B_UP_POS, kLeft, kSpotHome).Do(DC_SET_B_UP_POS, kRight, kSpotHome);
    script.Do(DC_PLAY_BGM, music).Fade(DC_SET_FADE_IN_F, kQuickFade);
    return script.Converse(hero, pages);
}

Script AfterDuel(int hero, const Meeting& meeting, PageRange pages) {
    Script script = Aftermath(hero, meeting, pages, bgm::kAftermath);
    return script.Do(DC_SET_ALL_OUT).Wait(kBeat).End(DC_SET_FADE_OUT_F, kQuickFade);
}

// The talisman rises between the two, and its light leads into the ending.
Script AfterLastDuel(int hero, const Meeting& meeting, PageRange pages) {
    constexpr int kTalismanX = (kScreenWidth - kTalismanWidth) / 2;
    constexpr int kTalismanY = 110;
    Script script = Aftermath(hero, meeting, pages, bgm::kSorrow);
    // Placed at kScreenHeight, just below the visible picture, so that it rises into view.
    script.Do(DC_SET_MESS_OUT).Do(DC_SET_SPRITE, kTalismanPattern).Do(DC_SET_SPRITE_POS, kTalismanX, kScreenHeight);
    // Waits exactly as long as the move takes, so that the quake comes when the talisman has
    // arrived.
    script.Do(DC_SET_SPRITE_MOVE, kTalismanX, kTalismanY, kSlowFade).Wait(kSlowFade);
    // Fades to white, and the ending starts from white, so the two join without a dark gap.
    return script.Quake(kShakeMargin / 2, Sfx::Awaken).End(DC_SET_FADE_W_OUT_F, kSlowFade);
}

// No button reaches an ending, so it sets its own pace. Its music plays on under the staff roll.
Script Ending(int hero, PageRange pages) {
    // Two frames a pixel, the same pace as in the opening.
    constexpr int kPanFrames = 2 * kEndingPan;
    Script script;
    script.Begin(EndingBackground(hero), pages, DC_INIT_W).Do(DC_ENDING_MODE_START).Do(DC_PLAY_BGM, bgm::kEnding);
    script.Do(DC_SET_BG_XSCROLL_OFS, kEndingPan, 0).Do(DC_SET_BG_XSCROLL, kPanFrames);
    script.Fade(DC_SET_FADE_W_IN_F, 2 * kSlowFade);
    // Earlier pages stay for a fixed time, while the last one goes through Say and waits for the
    // message itself. An ending therefore needs at least one page.
    const int lastPage = pages.count - 1;
    for (int page = 0; page < lastPage; ++page) {
        script.Do(DC_SET_MESS, page, page).Wait(kCaptionFrames);
    }
    return script.Say(lastPage, lastPage).Do(DC_SET_MESS_OUT).Do(DC_ENDING_MODE_END).Wait(kSlowFade);
}

// Only the meetings and pages differ from tale to tale; the route supplies the opponents, and the
// king is the same for all.
Script StageScene(int hero, StoryScene scene) {
    const StoryRoute& route = GetStoryRoute(hero);
    const Meeting rival = {route.rival, route.rivalBackground, bgm::kRivalScene};
    const Meeting gate = {route.gateOpponent, kGateBackground, bgm::kGateScene};
    const Meeting hidden = {route.hiddenOpponent, kGateBackground, bgm::kHiddenScene, kShakeMargin / 2};
    const Meeting king = {kVortan, kFinalBackground, bgm::kBossScene, kShakeMargin};
    const PageRange pages = GetScenePages(hero, scene);
    switch (scene) {
        case StoryScene::Opening: return Opening(hero, pages);
        case StoryScene::BeforeRival: return BeforeDuel(hero, rival, pages);
        case StoryScene::AfterRival: return AfterDuel(hero, rival, pages);
        case StoryScene::BeforeGate: return BeforeDuel(hero, gate, pages);
        case StoryScene::AfterGate: return AfterDuel(hero, gate, pages);
        case StoryScene::BeforeHidden: return BeforeDuel(hero, hidden, pages);
        case StoryScene::AfterHidden: return AfterDuel(hero, hidden, pages);
        case StoryScene::BeforeFinal: return BeforeDuel(hero, king, pages);
        case StoryScene::AfterFinal: return AfterLastDuel(hero, king, pages);
        // The ending comes here, being the only scene without a case of its own.
        default: return Ending(hero, pages);
    }
}

using ScriptTable = std::array<std::array<Script, kSceneKinds>, kCharaCount>;

ScriptTable StageAllScenes() {
    ScriptTable table;
    for (int chara = 0; chara < kCharaCount; ++chara) {
        // A character that borrows a tale is not its hero. It gets a short, empty scene instead,
        // so that every entry of the table can be played.
        const bool hasTale = GetTale(chara).hero == chara;
        for (int kind = 0; kind < kSceneKinds; ++kind) {
            Script script =
                hasTale ? StageScene(chara, static_cast<StoryScene>(kind)) : Script().Do(DC_INIT).Wait(kBeat);
            // Added here for all scripts, so no scene has to remember to end itself.
            table[chara][kind] = script.Do(DC_EXIT);
        }
    }
    return table;
}

}  // namespace
}  // namespace content

DemoScript GetDemoScript(StoryScene kind, int chara) {
    // Staged once, at the first call, which also builds the dialogue because Converse looks up who
    // speaks. The table then lives as long as the program.
    static const content::ScriptTable scripts = content::StageAllScenes();
    // Kinds after Ending give an empty script. The character is not checked and must be below
    // kCharaCount.
    return kind <= StoryScene::Ending ? DemoScript(scripts[chara][ToIndex(kind)].words) : DemoScript();
}
