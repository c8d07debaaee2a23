/*
 * Plays a fixed sequence against the wall clock while the battle loads behind it. Starting picks
 * the two characters, loads the sprite banks and stamps the start time; each update then turns the
 * elapsed milliseconds into a tick count, and drawing derives the phase and the time within it
 * from that count alone. All of it goes through the one `screen` state, so StartLoadingScreen must
 * run before the other two. The count stops at its last value, and the final picture stays up
 * until the loader is done.
 */
#include "battle/loading/loading_screen.h"

#include <algorithm>

#include "base/math.h"
#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_loader.h"
#include "battle/camera/camera_events.h"
#include "battle/loading/loading_layout.h"
#include "battle/loading/loading_pieces.h"
#include "fighter/chara_tables.h"
#include "fighter/fighter.h"
#include "gfx/banks.h"
#include "gfx/brightness.h"
#include "gfx/draw2d.h"
#include "gfx/sprite.h"
#include "io/bios.h"
#include "platform/host.h"
#include "snd/sound.h"
#include "status/game_status.h"

using namespace loading;

namespace {

constexpr float kMsPerTick = 16.67f;
// The stage panel starts at tick 720, so it gets 120 ticks. At 16.67 ms a tick the whole run takes
// about 14 seconds.
constexpr int kScreenTicks = 840;
// Serves both as the brightness gained per update and as the alpha lost per tick when the panel
// fades in.
constexpr int kFadeStep = 16;

struct LoadingScreenState {
    PlayMode mode = PlayMode::Attract;
    int firstSide = 0;
    std::array<int, kSideCount> charas{};
    int ticks = 0;
    uint64_t startMs = 0;
} screen;

// The newcomer is presented first: the challenger; the player on the first stage; the opponent on later ones.
void ChooseFighters() {
    if (CGameStatus::IsVersus()) {
        screen.charas = {CGameStatus::GetPlayer(0).chara, CGameStatus::GetPlayer(1).chara};
        // Anything but 1 becomes side 0, so firstSide is a valid side even if no challenger is
        // recorded.
        screen.firstSide = CGameStatus::GetEntryFlags().challengerSide == 1 ? 1 : 0;
        return;
    }
    const int side = CGameStatus::GetMainSide();
    const PlayerStatus& player = CGameStatus::GetPlayer(side);
    screen.charas[side] = player.chara;
    // The clamp keeps the index inside the story's list of opponents whatever the stage counter
    // holds.
    screen.charas[OtherSide(side)] = player.enemy[std::clamp(player.stage, 0, kStoryStages - 1)];
    screen.firstSide = player.stage == 0 ? side : OtherSide(side);
}

bool IsSkipPressed() {
    constexpr uint16_t kSkipButtons = button::kStart | button::kAnyAttack | button::kFifth;
    // A side's buttons count in its own solo mode or in versus. In Attract neither side matches,
    // so the screen runs its full length.
    const auto pressedBy = [](int side, PlayMode alone) {
        return (screen.mode == alone || screen.mode == PlayMode::Versus) &&
               (GetBios().GetTrigger(side) & kSkipButtons) != 0;
    };
    return pressedBy(0, PlayMode::Player1) || pressedBy(1, PlayMode::Player2);
}

int ChooseTheme() {
    // One past the last character, so it cannot be mistaken for a character's own theme.
    constexpr int kSpecialTheme = kCharaCount;
    constexpr int kSpecialThemeBits = 0x7F00;  // all clear once in 128 times
    // Drawn before the mode is looked at, so a call uses up one random number in solo play too.
    const int chance = Rand();
    const PlayMode mode = CGameStatus::GetPlayMode();
    if (mode == PlayMode::Player1 || mode == PlayMode::Player2)
        return GetFighter(CGameStatus::GetMainSide()).opponentCharacter;
    if ((chance & kSpecialThemeBits) == 0) return kSpecialTheme;
    return GetFighter(CGameStatus::GetEntryFlags().challengerSide).character;
}

void Multiply(int pattern, int x, int y) {
    DrawPattern(pattern, x, y, 1, kArgbWhite, BlendKind::Multiply);
}

void DrawRushingBand(int ticks) {
    constexpr int kShownAfter = 50;
    constexpr int kSpeed = 12;
    if (ticks >= kVersusStart || ticks % kPhaseTicks <= kShownAfter) return;
    const bool leftward = ticks < kPhaseTicks;
    // The two copies lie one screen width apart, so the second fills the gap that the first leaves
    // as it moves 12 pixels a tick.
    const int travelled = kSpeed * ticks % kScreenWidth;
    for (const int x : {travelled, travelled - kScreenWidth}) {
        DrawPattern(leftward ? kLeftwardBandPattern : kRightwardBandPattern, leftward ? -x : x, kBandTop);
    }
}

void DrawLoadingBackground(int ticks) {
    // Multiplying can only darken, so the white has to be laid down first.
    FillScreen(kArgbWhite);
    for (const int x : {0, kScreenWidth}) {
        for (const int y : {0, kScreenHeight}) {
            // Four copies in a two by two grid keep the screen covered while the tile drifts up
            // and left by one pixel a tick.
            Multiply(kTilePattern, x - ticks % kScreenWidth, y - ticks % kScreenHeight);
        }
    }
    Multiply(ticks < kPhaseTicks    ? kFirstSidePattern
             : ticks < kVersusStart ? kSecondSidePattern
                                    : kVersusPattern,
             0, 0);
    Multiply(kShadePattern, 0, 0);
    DrawRushingBand(ticks);
}

void DrawSidePhase(int side, int time) {
    DrawSideOpening(screen.charas[side], time);
    DrawSideBanner(side, time);
    DrawSideEmblem(side, screen.charas[side], time);
    DrawSidePlates(side, screen.charas[side], time);
}

void DrawVersusPhase(int time) {
    DrawVersusEmblem(time);
    // The flag for this pair of characters decides whose plate is drawn first and so lies under
    // the other.
    const int behind = GetCharaPairFlag(screen.charas[0], screen.charas[1]) ? 1 : 0;
    for (const int side : {behind, OtherSide(behind)}) {
        DrawVersusPlate(side, screen.charas[side], time);
    }
    DrawVersusTitle(time);
    for (int side = 0; side < kSideCount; ++side) {
        DrawVersusGlow(side, screen.charas[side], time);
    }
}

int StageLabel() {
    if (screen.mode == PlayMode::Versus) return kVersusLabel;
    return GetArcadeStageNo() >= story_stage::kFinal ? kFinalStageLabel : GetArcadeStageNo() + 1;
}

void DrawPanelPhase(int time) {
    constexpr int kFadeInTicks = 15;
    FillScreen(kArgbBlack);
    DrawStagePanel(GetMatchSetup().background, StageLabel(), time);
    // Alpha runs from 240 at time 0 down to 16 at time 14; from 15 on nothing is laid over the
    // panel.
    if (time < kFadeInTicks) FillScreen(WithAlpha(kArgbBlack, (kFadeInTicks - time) * kFadeStep));
}

}  // namespace

void StartLoadingScreen() {
    // Replaces the whole state, so no ticks are left over from an earlier screen.
    screen = {.mode = CGameStatus::GetPlayMode()};
    ChooseFighters();

    ResetBankSlots("Loading");
    SetSharedActorSprites(false);
    LoadBankSync(kBankLoading);
    for (const int chara : screen.charas) {
        LoadBankSync(FindCharaBank(kBankLoading, chara));
    }
    LoadBankSync(kBankStage);

    ClearCameraEvents();
    PushCameraEvent(CameraMode::HOME, kNoCameraTarget, 0);
    // Stamped last, so the time spent loading banks is not taken from the first phase.
    screen.startMs = platform::NowMs();
}

bool UpdateLoadingScreen() {
    AddBrightness(kFadeStep, kFullBrightness, kFullBrightness / 2);
    if (screen.ticks < kScreenTicks) {
        screen.ticks =
            std::min(ToInt(static_cast<float>(platform::NowMs() - screen.startMs) / kMsPerTick), kScreenTicks);
    }
    // Comes before the skip test, so a press counts only once the loader has finished.
    if (!PollBattleLoader()) return true;
    if (IsSkipPressed()) screen.ticks = kScreenTicks;
    if (screen.ticks < kScreenTicks) return true;

    const int theme = ChooseTheme();
    StopBgm();
    PlayCharaBgm(theme);
    return false;
}

void DrawLoadingScreen() {
    const int ticks = screen.ticks;
    DrawLoadingBackground(ticks);
    if (ticks < kVersusStart) {
        // At tick 300, for example, the second side is shown at time 60 of its phase.
        DrawSidePhase(ticks < kPhaseTicks ? screen.firstSide : OtherSide(screen.firstSide), ticks % kPhaseTicks);
    } else if (ticks < kPanelStart) {
        DrawVersusPhase(ticks - kVersusStart);
    } else {
        DrawPanelPhase(ticks - kPanelStart);
    }
}
