/*
 * Runs the attract cycle, from the notice and intro pictures through the movie, opening, demo
 * battle and ranking pages, and turns to the start screen when money comes in. A change of screen
 * is made by setting state; prevState stays on the old screen until EnterState takes over, after a
 * fade where there is one. Draw goes by prevState, so the old picture remains visible while it
 * darkens. stateFrames measures how long a screen has run, and kCycle gives its length and
 * successor. Banks are loaded from Draw, once the demo battle no longer needs its own.
 */
#include "mode/title/title_mode.h"

#include <algorithm>
#include <array>
#include <utility>

#include "act/game_speed.h"
#include "base/math.h"
#include "battle/battle.h"
#include "battle/battle_loader.h"
#include "battle/camera/camera.h"
#include "battle/interface/interface.h"
#include "battle/interface/screen_overlays.h"
#include "battle/interface/screen_pieces.h"
#include "battle/interface/title_logo.h"
#include "gfx/banks.h"
#include "gfx/brightness.h"
#include "gfx/keyframes.h"
#include "gfx/movie.h"
#include "gfx/sprite.h"
#include "mode/ranking/ranking_display.h"
#include "mode/title/title_layout.h"
#include "snd/sound.h"
#include "status/credit_prompt.h"
#include "status/game_status.h"

using enum AttractState;

namespace {

constexpr int kFadeStep = 15;
// Seventeen steps of 15 take 255 off the brightness.
constexpr int kFadeFrames = 17;
constexpr int kLogoSeenFrames = 16;
constexpr int kOpeningTimer = 280;
constexpr int kOpeningEffectsFrom = 120;  // Of the timer, which counts down.
// The count never gets this far, because DrawMovie clears it and makes the change of screen
// itself.
constexpr int kUntilMovieEnds = 1 << 30;

struct AttractStep {
    int frames;
    AttractState next;
};

// By AttractState.
constexpr std::array<AttractStep, 11> kCycle = {{
    {316, FirstIntro},
    {120, SecondIntro},
    {240, Movie},
    {kUntilMovieEnds, Opening},
    {2280, DemoBattle},
    {3600, DemoBattle},
    {800, RankingPage1},
    {1800, RankingPage0},
    {800, RankingPage2},
    {800, RankingPage3},
    {800, FirstIntro},
}};

constexpr std::array kRankingPages = {RankingPage0, RankingPage1, RankingPage2, RankingPage3};

constexpr ValueKey kFirstIntroAlpha[] = {{0, 0}, {20, 100}, {100, 100}, {120, 0}};
constexpr ValueKey kSecondIntroAlpha[] = {{0, 0}, {40, 100}};

bool IsRankingPage(AttractState state) {
    return std::ranges::count(kRankingPages, state) != 0;
}

// The ranking pages after the first let whatever plays run on: the music of a game just lost, for one.
bool StopsMusicOnEntry(AttractState state) {
    // The first ranking page stops the music, as does every screen that is not a ranking page.
    return state == RankingPage0 || !IsRankingPage(state);
}

void DrawIntro(LayoutRun run, ValueKeys alpha, int frame) {
    DrawGradientBackdrop(/*black=*/true);
    AnimAlpha(alpha, run[0], frame);
    run.Draw();
}

}  // namespace

bool CMLTitle::HasCredit() {
    return HasCredits(0, 1) || HasCredits(1, 1);
}

bool CMLTitle::HasCoin() {
    return HasInsertedCoins(0) || HasInsertedCoins(1);
}

void CMLTitle::Init() {
    // Once the logo has been seen, the mode starts at the rankings instead. Both states are set
    // alike so that the update below runs the screen without the resets of EnterState.
    state = prevState = logoShown ? RankingPage0 : Logo;
    reloadBanks = true;
    stateFrames = fadeFrames = 0;
    fading = false;
    SetGameSpeed(1);
    SetScreenBrightness(0);
    Update();
    // The update above has already counted a frame, which is taken back here.
    stateFrames = 0;
}

void CMLTitle::End() {
    ResetBattleLoader();
    MovieClose();
}

void CMLTitle::RequestStart() {
    if (IsIdle()) return;
    if (HasMoney()) SetTitleAnimState(TitleAnimState::Leave);
    state = StartScreen;
    // The demo battle blocks joining, and this path to the start screen does not pass through the
    // place in UpdateState that lifts the block.
    CGameStatus::GetEntryFlags().joinBlocked = false;
}

ModeResult CMLTitle::Update() {
    ++stateFrames;
    // During a fade nothing else runs, so the new screen is not entered until the old one is dark.
    if (fading) {
        UpdateFadeOut();
        return ModeResult::Running;
    }
    AddBrightness(kFadeStep, kFullBrightness, 0);
    if (CGameStatus::GetPlayMode() != PlayMode::Attract) SetScreenBrightness(kFullBrightness);
    state != prevState ? EnterState() : UpdateState();
    return ModeResult::Running;
}

void CMLTitle::UpdateFadeOut() {
    fading = fadeFrames > 0;
    if (fading) --fadeFrames;
    AddBrightness(-kFadeStep, kFullBrightness, 0);
}

void CMLTitle::EnterState() {
    // prevState has to change before the work below, since RunState may already set another state.
    // The old value is kept for the choice of sound.
    const AttractState left = std::exchange(prevState, state);
    ResetInterface();
    ResetBattleLoader();
    MovieClose();
    // The start screen keeps the count of the screen before it. Entered 500 frames into the
    // opening, it has 3100 of its 3600 left.
    if (state != StartScreen) stateFrames = 0;

    if (state == Movie) {
        if (!MovieOpen()) {
            // If the movie does not open, the next update enters the opening directly, with no
            // fade.
            state = Opening;
        } else if (!CGameStatus::IsAttractSoundOff()) {
            PlayBgm(bgm::kMovie);
        }
        return;
    }
    if (StopsMusicOnEntry(state)) StopMusic();
    if (state == Opening) timer = kOpeningTimer;
    // The sound already played when the opening began, so passing on to the start screen does not
    // repeat it.
    if (state == Opening || (state == StartScreen && left != Opening)) PlaySE(se::kTitle, 0);
    if (state == DemoBattle) {
        InitBattle(/*demo=*/true);
        // The battle loads its own banks, so the title's must be loaded again after the demo.
        reloadBanks = true;
        LoadBattleSync(/*loadAi=*/true);
    }
    RunState();
}

void CMLTitle::UpdateState() {
    RunState();
    const AttractStep& step = kCycle[ToIndex(state)];
    if (stateFrames < step.frames) {
        // Money is looked for only while the screen still has time left; at the end of that time
        // the cycle moves on.
        CheckStart();
    } else if (state == Logo && HasMoney() && !CGameStatus::IsFreePlay()) {
        GoToStartScreen();
    } else {
        state = step.next;
    }
    if (state == prevState) return;

    // The opening runs straight on into the start screen, and the ranking pages fade by themselves.
    fading = !IsRankingPage(prevState) && !(prevState == Opening && state == StartScreen);
    fadeFrames = kFadeFrames;
    // Joining is blocked when the demo battle is chosen, and free again with the next change made
    // here.
    CGameStatus::GetEntryFlags().joinBlocked = state == DemoBattle;
}

void CMLTitle::RunState() {
    if (state == Logo && stateFrames > kLogoSeenFrames) logoShown = true;
    // The timer is counted down only in the opening, since the && skips it elsewhere. It starts at
    // 280, so the effects begin on the 161st run, at 119.
    if (state == StartScreen || (state == Opening && --timer < kOpeningEffectsFrom)) UpdateScreenEffects();
    if (state == DemoBattle) UpdateBattle();
}

// Money that has just come in brings up the start screen.
void CMLTitle::CheckStart() {
    const bool nobodyPlays =
        CGameStatus::GetPlayMode() == PlayMode::Attract && !CGameStatus::GetEntryFlags().challengerWait;
    // Credit that was there before is not enough: the amount must have changed.
    if (!nobodyPlays || !IsCreditChanged() || IsIdle() || !HasMoney()) return;
    if (state != Opening && state != StartScreen) return GoToStartScreen();
    // From the opening the logo's animation goes on into its loop instead of starting over, as it
    // does from the other screens.
    SetTitleAnimState(state == Opening ? TitleAnimState::FlashIntoLoop : TitleAnimState::EndFlash);
    state = StartScreen;
}

void CMLTitle::GoToStartScreen() {
    SetTitleAnimState(TitleAnimState::Start);
    state = StartScreen;
}

void CMLTitle::Draw() {
    // The flag waits while the demo is still being drawn, because loading resets the bank slots.
    if (reloadBanks && prevState != DemoBattle) LoadBanks();
    switch (prevState) {
        case Logo:
            DrawGradientBackdrop(/*black=*/true);
            DrawPattern(title_layout::kNoticePattern, title_layout::kNoticeLeft, 0, 1, kArgbWhite, BlendKind::Alpha);
            break;
        case FirstIntro: DrawIntro(title_layout::kFirstIntro, kFirstIntroAlpha, stateFrames); break;
        case SecondIntro: DrawIntro(title_layout::kSecondIntro, kSecondIntroAlpha, stateFrames); break;
        case Movie: DrawMovie(); break;
        case Opening: PlayTitleOpening(stateFrames != 0); break;
        case StartScreen: PlayTitleLoop(stateFrames != 0); break;
        case DemoBattle:
            DrawBattleStage();
            DrawBattle();
            DrawBlinkCaption(stateFrames, HasMoney());
            break;
        default:
            // Only the ranking pages are left here, and the place in kRankingPages is the page
            // number.
            DrawRankingPage(static_cast<int>(std::ranges::find(kRankingPages, prevState) - kRankingPages.begin()),
                            stateFrames);
    }
}

void CMLTitle::DrawMovie() {
    stateFrames = 0;
    // If the state has already changed, the movie is on its way out and must not set the next
    // screen again.
    if (!MovieUpdate() || state != Movie) return;
    MovieClose();
    state = Opening;
    // With money in, this replaces the opening just set, and the start screen follows the movie
    // directly.
    if (HasMoney()) GoToStartScreen();
}

// The ranking pages show the portraits of the three leaders and of the most used character.
void CMLTitle::LoadBanks() {
    reloadBanks = false;
    ResetBankSlots("Title");
    SetSharedActorSprites(false);
    for (const int bank : {kBankTitle0, kBankWarning, kBankAqv2, kBankSymbol})
        LoadBankSync(bank);

    const auto& useCounts = CGameStatus::GetCharaUseCounts();
    // Of equal counts the first is taken, so with nothing counted yet this is character 0.
    const int mostUsed = static_cast<int>(std::ranges::max_element(useCounts) - useCounts.begin());
    const auto leader = [](RankingKind kind) { return CGameStatus::GetRanking(kind).front().chara; };
    for (const int chara : {leader(RankingKind::HighScore), leader(RankingKind::StraightWins),
                            leader(RankingKind::TimeAttack), mostUsed}) {
        const int bank = FindCharaBank(kBankChr0, chara);
        // One character may lead several rankings; the test loads its bank once.
        if (BankKind(bank) == kBankNotLoaded) LoadBankSync(bank);
    }
}
