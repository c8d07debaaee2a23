/*
 * Plays a cut-scene by keeping its state in a Scene that the script changes and the draw code
 * reads. Load replaces the Scene and runs its first update. Each update lets the script act, then
 * turns the page, then steps the props, so what the script sets is picked up in the same update.
 * Draw also advances the letterbox and the feathers, which therefore move once per draw and not
 * once per update.
 */
#include "mode/cutscene/cutscene_mode.h"

#include <algorithm>

#include "base/math.h"
#include "battle/interface/screen_overlays.h"
#include "gfx/brightness.h"
#include "gfx/draw2d.h"
#include "mode/message/dialogue.h"
#include "status/game_status.h"

namespace {

constexpr int kFirstSkippableFrame = 16;
constexpr uint16_t kClearColor = 0x4398;

// The partner in the rival's and the gate's scenes.
constexpr int kUsualPartner = 13;

const PlayerStatus& MainPlayer() {
    return CGameStatus::GetPlayer(CGameStatus::GetMainSide());
}

}  // namespace

// In the hidden scenes the first hidden character meets character 0, and everyone else meets the
// first hidden one. The result can also serve as a background number, through kPartnerBackground.
int GetDemoSceneParam(StoryScene kind, int chara) {
    using enum StoryScene;
    switch (kind) {
        case Opening: return chara == 1 || chara > kBossChara ? 0 : 1;
        case BeforeRival:
        case AfterRival:
        case BeforeGate:
        case AfterGate: return kUsualPartner;
        case BeforeHidden:
        case AfterHidden: return chara == kFirstHiddenChara ? 0 : kFirstHiddenChara;
        default: return kBossChara;
    }
}

void CMLDemo::Init() {
    Load(MainPlayer().scene, MainPlayer().chara, CGameStatus::GetMainSide());
    drawFrames = 0;
    feathers.Init();
}

void CMLDemo::Load(StoryScene kind, int chara, int side, DemoScript script) {
    // Assigning a fresh Scene puts the members not named here back to their defaults, such as page
    // to kNoPage and lastCommand to DC_NONE.
    scene = {.chara = chara,
             .side = side,
             .partner = GetDemoSceneParam(kind, chara),
             .script = script,
             .dialogue = GetSceneMessage(kind, chara),
             .background = CGameStatus::GetPlayer(side).matchBg};
    window.Reset();
    place.Reset();
    place.captionId = scene.background;
    Update();
}

ModeResult CMLDemo::Update() {
    ++scene.updateFrames;
    UpdateScreenEffects();
    if (IsSkipped() || ExecScript()) {
        SetScreenBrightness(0);
        return ModeResult::Ended;
    }
    TurnPage();
    StepProps();
    // Counted down after the script has run, so a wait of 1 set in this update is over by the
    // next.
    if (scene.waitCounter > 0) --scene.waitCounter;
    return ModeResult::Running;
}

bool CMLDemo::IsSkipped() const {
    return IsStartTriggered(scene.side) && scene.updateFrames >= kFirstSkippableFrame && !scene.exitDisabled;
}

void CMLDemo::TurnPage() {
    if (scene.page == kNoPage) scene.speakerSlot.reset();
    if (scene.page == kNoPage || scene.page == scene.shownPage) return;

    // Offset 10 and page 2 give row 12. A row outside the dialogue becomes null, which also leaves
    // the scene without a speaker.
    const int row = scene.messageOffset + scene.page;
    scene.row = row >= 0 && row < std::ssize(scene.dialogue) ? &scene.dialogue[row] : nullptr;
    scene.shownPage = scene.page;
    window.SetMessage(scene.row, scene.style);
    scene.speakerSlot = FindSpeakerSlot();
    if (scene.speakerSlot) scene.slots[*scene.speakerSlot].face = scene.row->face;
}

std::optional<int> CMLDemo::FindSpeakerSlot() const {
    for (int slot = 0; slot < kSlotCount && scene.row != nullptr; ++slot) {
        if (IsSpeakerSlot(scene.slots[slot].portrait, scene.row->speaker, scene.noSpeaker)) return slot;
    }
    return std::nullopt;
}

void CMLDemo::StepProps() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        scene.slots[slot].Step();
        // With no speaker, value_or compares each slot with itself, so all are treated like the
        // speaking one.
        scene.slots[slot].StepDim(scene.speakerSlot.value_or(slot) == slot);
    }
    scene.scrollX.Step(scene.scrolling);
    scene.scrollY.Step(scene.scrolling);
    scene.fade.Step();
    scene.shakeX.Step();
    scene.shakeY.Step();
    scene.sprite.Step();
}

void CMLDemo::Draw() {
    // The back fade reaches only the background and the portraits, through this level; the sprite
    // and the window are drawn without it.
    const int lightLevel = ToInt((1 - scene.fade.back) * kOpaqueAlpha);
    ClearScreen(kClearColor);
    DrawBackground(lightLevel);
    if (MainPlayer().scene == StoryScene::Opening) feathers.Draw(drawFrames);
    DrawPortraits(lightLevel);
    scene.sprite.Draw();

    if (scene.style == MessageStyle::Narration) scene.letterbox.DrawOpening();
    if (scene.style == MessageStyle::Caption) scene.letterbox.DrawEnding();
    scene.letterbox.Step();
    window.Draw(scene.style);

    StartSideWipe(scene.fade.wipe);
    DrawScreenOverlay();
    if (scene.fade.white > 0) FillScreen(WithAlpha(kArgbWhite, ToInt(kOpaqueAlpha * scene.fade.white)));
    ++drawFrames;
}

void CMLDemo::DrawBackground(int lightLevel) const {
    GetBackgroundRun(scene.background)
        .DrawTinted(OpaqueGrey(lightLevel), static_cast<float>(scene.scrollX.current + scene.shakeX.offset),
                    static_cast<float>(scene.scrollY.current + scene.shakeY.offset));
}

void CMLDemo::DrawPortraits(int lightLevel) {
    if (const auto speaker = FindSpeakerSlot(); speaker && window.open && window.GetCurrentFace() != kNoFace) {
        scene.slots[*speaker].face = window.GetCurrentFace();
    }
    std::array order = {0, 1, 2};
    // A higher z is drawn later and so ends up on top. The slot number settles ties, as this sort
    // is not stable: z values of 2, 1, 2 give the order 1, 0, 2.
    std::ranges::sort(order, {}, [&](int slot) { return std::pair(scene.slots[slot].z, slot); });
    for (const int slot : order) {
        scene.slots[slot].Draw(slot, lightLevel);
    }
}
