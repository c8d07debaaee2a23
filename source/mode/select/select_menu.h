// The select menu of both players: first a control style, then a fighter from the grid, in the colour of the button
// that decides. A choice is committed to the player's record, which also plans that player's story.
#pragma once

#include <array>

#include "base/game_limits.h"
#include "mode/select/preview_figure.h"
#include "mode/select/select_grid.h"
#include "snd/sound_ids.h"

struct PlayerStatus;

// Null for a side where nobody plays.
using PlayerRecords = std::array<PlayerStatus*, kPlayerCount>;

bool IsCharaSelectable(int chara);

class CMenuCharaSel {
public:
    enum class Report { Nothing = 0, BothDecided = 1, SelectionChanged = 4 };

    // One player's side of the menu.
    struct Seat {
        static constexpr int kNoStyleChoice = -1;

        bool IsChoosing() const { return joined && !decided; }
        bool IsChoosingStyle() const { return joined && !cursorActive; }
        bool HasConfirmedStyle() const { return styleChoiceTimer != kNoStyleChoice; }

        bool joined = false;
        bool decided = false;
        bool onRandom = false;
        bool cursorActive = false;
        bool styleOption = false;  // simple commands
        bool showHidden = false;
        GridCell cursor;
        int selected = 0;
        int color = 0;
        int repeatCount = 0;
        int decideCountdown = 0;
        int idleFrames = 0;
        int cursorFrame = 0;
        int rollCounter = 0;
        int styleFlipFrames = 0;                // that are left of the panel's nod
        int styleChoiceTimer = kNoStyleChoice;  // frames since the style was confirmed
        int runningVoice = kNoSe;
        PreviewFigure preview;
    };

    static constexpr int kIntroFrames = 30;
    static constexpr int kDecideFrames = 30;
    static constexpr int kCursorCycle = 120;
    static constexpr int kStyleLeaveFrames = 32;

    // The battle's object pools must have been emptied, since this takes the two figures from them.
    void Reset();
    void SetupPlayers(const PlayerRecords& records);
    void ApplyEntries(const PlayerRecords& records);
    void StartSelect();
    void StartOutro() { outro = true; }

    Report Update();
    void Tick();
    // The time-out: whoever is still choosing takes what is under the cursor.
    void ForceDecide();
    void CommitChoices(const PlayerRecords& records) const;

    bool IsPosing() const;
    const Seat& GetSeat(int player) const { return seats[player]; }

    void Draw(int figureAlpha) const;
    // Over everything else, while choices are being made.
    void DrawCursors() const;

private:
    static constexpr int kNobody = -1;

    bool UpdateIntro();
    bool UpdatePlayer(int player);
    bool ReadStick(int player);
    bool MoveCursor(int player, int dx, int dy);
    bool UpdateHidden(int player);
    void ReadButtons(int player);
    void ConfirmStyle(int player);
    void Decide(int player, int countdown);
    bool Browse(int player, bool changed);
    void PlaySounds();

    void CommitPlayer(int player) const;
    void WriteChoice(int player) const;

    void DrawBackground() const;
    void DrawCells() const;

    std::array<Seat, kPlayerCount> seats{};
    int firstDecider = kNobody;
    int introLevel = 0;  // input is taken only at kIntroFrames
    int screenFrames = 0;
    bool enabled = false;
    bool selectPhase = false;
    bool outro = false;
};
