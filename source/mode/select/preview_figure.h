// The full-length figure that shows a player's choice on the select screen. It is a battle object that plays the acts
// of the select bank.
#pragma once

class CTcb;

class PreviewFigure {
public:
    // Takes an object from the battle pool. `choosing` is false when the side's character was fixed before.
    void Create(int owner, bool choosing);

    // The figure slides in anew.
    void Show(int character);
    void PlayDecidePose();
    bool IsPosing() const { return posing; }

    void Update();
    void Draw(int alpha) const;

private:
    void Play(int firstAct);

    CTcb* object = nullptr;
    int side = 0;
    int chara = 0;
    int standingAct = 0;
    int slideFrames = 0;  // that are left
    bool posing = false;
};
