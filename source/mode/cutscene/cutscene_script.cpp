// The interpreter of the cut-scene scripts.
#include <algorithm>

#include "base/math.h"
#include "base/trace.h"
#include "gfx/banks.h"
#include "gfx/brightness.h"
#include "mode/cutscene/cutscene_mode.h"
#include "snd/sound.h"
#include "snd/sound_mgr.h"

namespace {

// A row replaces the whole letterbox, so fields it leaves out go back to their defaults instead of
// keeping what an earlier command set.
struct LetterboxCommand {
    DemoCommand command;
    MessageStyle style;
    Letterbox letterbox;
};
constexpr int kFull = Letterbox::kFull;
constexpr LetterboxCommand kLetterboxCommands[] = {
    {DC_SET_OPENING_MODE, MessageStyle::Narration, {.bars = kFull}},
    {DC_OPENING_MODE_START, MessageStyle::Narration, {.bars = kFull, .bandSpeed = 5}},
    {DC_OPENING_MODE_END, MessageStyle::Narration, {.bars = kFull, .barSpeed = -5, .band = kFull, .bandSpeed = -5}},
    {DC_SET_ENDING_MODE, MessageStyle::Caption, {}},
    {DC_ENDING_MODE_START, MessageStyle::Caption, {.bars = kFull}},
    {DC_ENDING_MODE_END, MessageStyle::Caption, {.bars = kFull, .barSpeed = -2}},
};

struct FadeCommands {
    SceneFade::Kind kind;
    DemoCommand in;
    DemoCommand out;
};
constexpr FadeCommands kFadeCommands[] = {
    {SceneFade::Kind::Wipe, DC_SET_WIPE_IN_F, DC_SET_WIPE_OUT_F},
    {SceneFade::Kind::Plain, DC_SET_FADE_IN_F, DC_SET_FADE_OUT_F},
    {SceneFade::Kind::Back, DC_SET_FADE_BACK_IN_F, DC_SET_FADE_BACK_OUT_F},
    {SceneFade::Kind::White, DC_SET_FADE_W_IN_F, DC_SET_FADE_W_OUT_F},
};

// Relies on the order of the enum: the commands that wait or exit are numbered together, from
// DC_EXIT to DC_EXE_WAIT_F. A new waiting command has to be numbered among them and needs its own
// case in MayGoOn, whose default goes on at once.
bool EndsTheRun(DemoCommand command) {
    return IsBetween<int>(command, DC_EXIT, DC_EXE_WAIT_F);
}

// A script that has run out reads as DC_EXIT.
int16_t TakeWord(DemoScript& script) {
    if (script.empty()) return DC_EXIT;
    const int16_t word = script.front();
    // Moves the caller's view forward by one word; the script data itself is untouched.
    script = script.subspan(1);
    return word;
}

// Any other argument gives 2, so the result is a valid slot whatever the number.
// ExecPortraitCommand needs that, because it looks up the slot before it looks at the command, and
// so does it for commands that have nothing to do with portraits.
int SlotIndex(int argument) {
    if (argument == 0 || argument == kSceneHero) return 0;
    return argument == 1 || argument == kScenePartner ? 1 : 2;
}

int PositionOf(int spot) {
    switch (spot) {
        case kSpotOwnWing: return PortraitSlot::kOwnWing;
        case kSpotFarWing: return PortraitSlot::kFarWing;
        case kSpotCenter: return PortraitSlot::kCenter;
        default: return 0;
    }
}

// Any load command other than the two named here takes its argument as a background number, and a
// number without a bank loads nothing.
void ExecLoadCommand(DemoCommand command, int argument) {
    if (command == DC_LOAD_DEMO_SET) {
        ResetBankSlots("Demo");
        SetSharedActorSprites(false);
    } else if (command == DC_LOAD_CHARA) {
        LoadBankSync(FindCharaBank(kBankChr0, argument));
    } else if (const auto bank = GetBackgroundBank(argument)) {
        LoadBankSync(*bank);
    }
}

void FadeOutMusic(int frames) {
    // A volume of 100 over 40 frames gives 2.5, a fraction that the casts preserve. Zero or
    // negative frames give 1, which also avoids dividing by zero.
    SoundMgr::FadeOutBGM(frames > 0 ? static_cast<float>(SoundMgr::GetMusicVolume()) / static_cast<float>(frames) : 1);
}

void ExecSoundCommand(DemoCommand command, int argument) {
    switch (command) {
        case DC_EXE_SE: return PlaySE(argument, 0);
        case DC_PLAY_BGM: return PlayBgm(argument);
        case DC_STOP_BGM: return StopBgm();
        case DC_FADE_BGM: return FadeOutMusic(argument);
        default: return;
    }
}

}  // namespace

bool CMLDemo::ExecScript() {
    // Both windows are updated even while the script waits, and pageRead is what DC_EXE_WAIT_MESS
    // waits for.
    const bool pageRead = window.Update();
    place.Update();
    // After DC_EXIT no more commands are read, but the scene lasts until a running fade and any
    // remaining wait have finished.
    if (scene.lastCommand == DC_EXIT) return !scene.fade.IsRunning() && scene.waitCounter <= 0;
    if (!MayGoOn(pageRead)) return false;
    do {
        // Everything between two waits happens in a single update. A script without a closing
        // DC_EXIT still leaves this loop, because TakeWord supplies one.
        ExecNextCommand();
    } while (!EndsTheRun(scene.lastCommand));
    return false;
}

bool CMLDemo::MayGoOn(bool pageRead) {
    switch (scene.lastCommand) {
        case DC_EXE_WAIT_MESS:
            // An unread page keeps the script waiting, and a read last page lets it go on.
            // Otherwise the next page is chosen and the wait continues, with TurnPage showing it
            // later in the same update. After DC_SET_MESS with 3 and 5, pages 3, 4 and 5 must all
            // be read.
            if (!pageRead || scene.page >= scene.lastPage) return pageRead;
            ++scene.page;
            return false;
        case DC_EXE_WAIT_FADE: return !scene.fade.IsRunning();
        case DC_EXE_WAIT:
            // An attack press cuts DC_EXE_WAIT short; DC_EXE_WAIT_F has no such test and runs its
            // full length.
            if (IsAttackTriggered(scene.side)) scene.waitCounter = 0;
            return scene.waitCounter <= 0;
        case DC_EXE_WAIT_F: return scene.waitCounter <= 0;
        default: return true;
    }
}

void CMLDemo::ExecNextCommand() {
    const auto command = static_cast<DemoCommand>(TakeWord(scene.script));
    scene.lastCommand = command;
    const DemoCommandInfo info = GetDemoCommandInfo(command);
    // A command without a name is dropped before any arguments are taken, so the next word is read
    // as a command.
    if (info.name == nullptr) return;
    // Zeroed, so that the handlers can read arguments the command does not have. The count in info
    // must not exceed kMaxCommandArguments, the size of this array.
    Arguments args{};
    std::generate_n(args.begin(), info.arguments, [&] { return TakeWord(scene.script); });
    if (command < DC_INIT) return ExecLoadCommand(command, args[0]);

    DebugTrace("EXE:%s,\n", info.name);
    ExecFlowCommand(command, args);
    ExecSoundCommand(command, args[0]);
    ExecWindowCommand(command, args);
    ExecLetterboxCommand(command);
    ExecBackgroundCommand(command, args);
    ExecFadeCommand(command, args[0]);
    ExecPortraitCommand(command, args);
    ExecSpriteCommand(command, args);
}

void CMLDemo::ExecFlowCommand(DemoCommand command, const Arguments& args) {
    switch (command) {
        case DC_INIT:
            SetScreenBrightness(0);
            place.Open();
            break;
        case DC_INIT_W:
            SetScreenBrightness(kFullBrightness);
            scene.fade.white = 1;
            place.Open();
            break;
        case DC_EXE_WAIT:
        case DC_EXE_WAIT_F: scene.waitCounter = args[0]; break;
        case DC_SET_DISABLE_EXIT: scene.exitDisabled = true; break;
        case DC_SET_ALL_OUT: ClearStage(); break;
        default: break;
    }
}

// Only the portraits' targets change here, while DC_SET_B_UP_OFF sets the position as well. A
// portrait already bound for the far wing keeps that target, and the others are sent to their own
// wing.
void CMLDemo::ClearStage() {
    scene.sprite.shown = false;
    window.Close();
    place.Close();
    for (PortraitSlot& slot : scene.slots) {
        if (slot.target != PortraitSlot::kFarWing) slot.target = PortraitSlot::kOwnWing;
    }
}

void CMLDemo::ExecWindowCommand(DemoCommand command, const Arguments& args) {
    switch (command) {
        case DC_SET_NORMAL_MODE:
            scene.style = MessageStyle::Normal;
            scene.noSpeaker = true;
            break;
        case DC_SET_MESS_OFFSET: scene.messageOffset = args[0]; break;
        case DC_SET_MESS:
            // Only recorded here: TurnPage loads the text later in this update, and does nothing
            // if this page number is already the shown one.
            scene.page = args[0];
            scene.lastPage = args[1];
            window.Open();
            break;
        case DC_SET_MESS_OFF:
        case DC_SET_MESS_OUT: window.Close(); break;
        case DC_SET_TELOP_IN: place.Open(); break;
        case DC_SET_TELOP_OUT: place.Close(); break;
        default: break;
    }
}

void CMLDemo::ExecLetterboxCommand(DemoCommand command) {
    const auto row = std::ranges::find(kLetterboxCommands, command, &LetterboxCommand::command);
    if (row == std::end(kLetterboxCommands)) return;
    scene.style = row->style;
    scene.letterbox = row->letterbox;
}

void CMLDemo::ExecBackgroundCommand(DemoCommand command, const Arguments& args) {
    // Both axes are stepped with the same scrolling flag, so a STILL command for one axis affects
    // the other as well.
    const auto setPeriod = [&](SceneScroll& scroll, bool running) {
        scroll.SetPeriod(args[0]);
        scene.scrolling = running;
    };
    switch (command) {
        case DC_SET_BG:
            // The place caption follows the background's number. Both scroll periods are then set
            // to 0, so a script has to give its scroll commands after this one.
            scene.background = place.captionId = args[0] == kPartnerBackground ? scene.partner : args[0];
            scene.scrollX.SetPeriod(0);
            scene.scrollY.SetPeriod(0);
            break;
        case DC_SET_BG_SCROLL:
        case DC_SET_BG_YSCROLL: setPeriod(scene.scrollY, true); break;
        case DC_SET_BG_YSCROLL_STILL: setPeriod(scene.scrollY, false); break;
        case DC_SET_BG_XSCROLL: setPeriod(scene.scrollX, true); break;
        case DC_SET_BG_XSCROLL_STILL: setPeriod(scene.scrollX, false); break;
        case DC_SET_BG_SCROLL_OFS_Y:
        case DC_SET_BG_YSCROLL_OFS: scene.scrollY.SetRange(args[0], args[1]); break;
        case DC_SET_BG_XSCROLL_OFS: scene.scrollX.SetRange(args[0], args[1]); break;
        case DC_SET_BURU_H: scene.shakeX.Start(args[0], args[1]); break;
        case DC_SET_BURU_V: scene.shakeY.Start(args[0], args[1]); break;
        case DC_SET_BURU_OFF: scene.shakeX = scene.shakeY = {}; break;
        default: break;
    }
}

void CMLDemo::ExecFadeCommand(DemoCommand command, int frames) {
    for (const auto& [kind, in, out] : kFadeCommands) {
        if (command == in) scene.fade.Start(kind, SceneFade::Direction::In, frames);
        if (command == out) scene.fade.Start(kind, SceneFade::Direction::Out, frames);
    }
}

void CMLDemo::ExecPortraitCommand(DemoCommand command, const Arguments& args) {
    PortraitSlot& slot = scene.slots[SlotIndex(args[0])];
    const int value = args[1];
    switch (command) {
        case DC_SET_B_UP:
            // The hero and partner numbers are replaced by the scene's characters, which lets one
            // script serve several of them; other values are portrait numbers.
            slot.portrait = value == kSceneHero ? scene.chara : (value == kScenePartner ? scene.partner : value);
            break;
        case DC_SET_B_UP_OFF: slot.position = slot.target = PortraitSlot::kOwnWing; break;
        case DC_SET_B_UP_POS: slot.position = slot.target = PositionOf(value); break;
        case DC_SET_B_UP_MOVE: slot.target = PositionOf(value); break;
        case DC_SET_B_UP_FACE: slot.face = value; break;
        case DC_SET_B_UP_Z: slot.z = value; break;
        default: break;
    }
}

void CMLDemo::ExecSpriteCommand(DemoCommand command, const Arguments& args) {
    switch (command) {
        case DC_SET_SPRITE_OFF: scene.sprite.shown = false; break;
        case DC_SET_SPRITE:
            scene.sprite.shown = true;
            // The position is left alone, so this command can come before or after
            // DC_SET_SPRITE_POS.
            scene.sprite.pattern = args[0];
            break;
        case DC_SET_SPRITE_POS: scene.sprite.Place({args[0], args[1]}); break;
        case DC_SET_SPRITE_MOVE: scene.sprite.Move({args[0], args[1]}, args[2]); break;
        default: break;
    }
}
