// The screen after a lost or drawn match: a countdown in which the player may continue, and the game over, which
// waits for the name entries. It ends as Cancelled when the player has continued.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "mode/game_over/game_over_effects.h"
#include "mode/main_loop.h"
#include "mode/message/dialogue_content.h"
#include "snd/sound_ids.h"

class CMLGameOver : public CMainLoop {
public:
    ModeId GetId() const override { return ModeId::GameOver; }

    GameOverLook GetLook() const { return scene.look; }
    int GetCountdown() const { return scene.countdown; }

private:
    enum class State { Intro, Countdown, Continued, GameOver, FadeOut };

    void Init() override;
    ModeResult Update() override;
    void Draw() override;

    void SetupCountdown(bool noContinue);
    static uint32_t GetCoinTotal(int slot);

    void EnterState();
    void OfferContinue();
    void AcceptContinue();
    void EndGame();
    void Speak(CharaVoice voice) const;
    void ShowLine(GameOverList list);

    void RunState();
    void RunCountdown();
    void WatchCoins();
    void CountFrame();
    void CueWindow();

    int FrameInSecond() const;
    int GameOverFrame() const;
    void DrawGameOverTitle() const;

    GameOverScene scene;
    clsMlgoChara portrait;
    clsMlgoSmoke smoke;
    clsMlgoEffect effect;
    clsMlgoCount count;
    clsMlgoMonsyou crest;
    clsMlgoMask mask;

    int side = 0;
    bool continueOffered = false;
    bool instant = false;  // The play has run its course, so the game over does not linger first.
    std::array<uint32_t, kPlayerCount> coinTotals{};

    State state = State::Intro;
    std::optional<State> prevState;  // The state that has been entered.
    int hold = 0;                    // Frames for which the state's clock stands still.
    int stateFrames = 0;
    int phaseFrames = 0;  // Since the look began, held frames included.
    int drawFrames = 0;
    int fadeCounter = 0;
};
