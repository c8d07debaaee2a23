// CMLDemo plays the story's cut-scenes: a script moves portraits, a background and a message window.
#pragma once

#include <array>

#include "mode/cutscene/feathers.h"
#include "mode/cutscene/scene_props.h"
#include "mode/cutscene/script_commands.h"
#include "mode/cutscene/script_content.h"
#include "mode/main_loop.h"
#include "mode/message/message_window.h"
#include "mode/message/place_window.h"

// Whom a script means by kScenePartner.
int GetDemoSceneParam(StoryScene kind, int chara);

class CMLDemo : public CMainLoop {
public:
    static constexpr int kSlotCount = 3;  // one on the left, two on the right
    static constexpr int kNoPage = -1;

    struct Scene {
        int chara = 0;
        int side = 0;
        int partner = 0;
        int updateFrames = 0;
        bool exitDisabled = false;

        DemoScript script;  // what is left of it
        DemoCommand lastCommand = DC_NONE;
        int waitCounter = 0;

        std::span<const MessageRow> dialogue;
        int messageOffset = 0;
        int page = kNoPage;  // from the offset, as are the next two
        int shownPage = kNoPage;
        int lastPage = kNoPage;
        const MessageRow* row = nullptr;
        MessageStyle style = MessageStyle::Normal;
        std::optional<int> speakerSlot;
        bool noSpeaker = false;

        int background = 0;
        bool scrolling = true;
        SceneScroll scrollX, scrollY;
        SceneShake shakeX, shakeY;
        std::array<PortraitSlot, kSlotCount> slots = {{{.z = 0}, {.z = 1}, {.z = 2}}};
        SceneSprite sprite;
        SceneFade fade;
        Letterbox letterbox;
    };

    ModeId GetId() const override { return ModeId::CutScene; }

    // Each runs the scene's first frame. The second plays any script with the character's dialogue.
    void Load(StoryScene kind, int chara, int side) { Load(kind, chara, side, GetDemoScript(kind, chara)); }
    void Load(StoryScene kind, int chara, int side, DemoScript script);

    const Scene& GetScene() const { return scene; }

private:
    using Arguments = std::array<int, kMaxCommandArguments>;

    void Init() override;
    ModeResult Update() override;
    void Draw() override;

    bool IsSkipped() const;
    void StepProps();
    void TurnPage();
    std::optional<int> FindSpeakerSlot() const;
    void DrawBackground(int lightLevel) const;
    void DrawPortraits(int lightLevel);

    // True when the scene is over.
    bool ExecScript();
    bool MayGoOn(bool pageRead);
    void ExecNextCommand();

    // Each carries out the commands of one topic, and ignores all others.
    void ExecFlowCommand(DemoCommand command, const Arguments& args);
    void ExecWindowCommand(DemoCommand command, const Arguments& args);
    void ExecLetterboxCommand(DemoCommand command);
    void ExecBackgroundCommand(DemoCommand command, const Arguments& args);
    void ExecFadeCommand(DemoCommand command, int frames);
    void ExecPortraitCommand(DemoCommand command, const Arguments& args);
    void ExecSpriteCommand(DemoCommand command, const Arguments& args);
    void ClearStage();

    Scene scene;
    int drawFrames = 0;
    CWinMess window;
    CWinPlace place;
    clsWingMgr feathers;
};
