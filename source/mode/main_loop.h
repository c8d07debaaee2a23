// CMainLoop, the base of every screen of the game. A mode is started once, then updated and drawn each frame until
// it reports that it has ended.
#pragma once

enum class ModeId {
    None = 0,
    Battle = 1,
    CharaSelect = 2,
    Title = 3,
    CutScene = 4,
    Winner = 6,
    Ending = 7,
    GameOver = 8,
    Challenger = 9,
    StaffRoll = 10,
    GameMain = 11
};

enum class ModeResult {
    Running,
    Ended,
    Cancelled,  // The other way out; for the game over, a continue.
};

class CMainLoop {
public:
    virtual ~CMainLoop() = default;

    // Init, and then a fresh seed for the random generator.
    void Start();
    ModeResult Run() { return paused ? ModeResult::Running : Update(); }
    void Render() { Draw(); }
    bool CheckInput() { return !paused && Input(); }
    void SetPause(bool pause);

    virtual ModeId GetId() const = 0;

    // Releases what the mode holds. It may be called twice in a row.
    virtual void End() {}
    virtual void Cancel() { End(); }

protected:
    virtual void Init() = 0;
    virtual ModeResult Update() = 0;
    virtual void Draw() = 0;

    // True when the mode has used up the frame's input.
    virtual bool Input() { return false; }
    virtual void OnPause(bool /*paused*/) {}

    // A new press. False for player -1, and while that player's buttons belong to the name entry.
    bool IsAttackTriggered(int player) const;
    bool IsStartTriggered(int player) const;

private:
    bool IsListeningTo(int player) const;

    bool paused = false;
};
