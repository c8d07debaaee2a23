// A fighter on the first player's switches, facing a sparring partner who does nothing unless told to.
#pragma once

#include "content/fighters/inputs.h"
#include "content/fighters/roster.h"
#include "fighter/fighter.h"
#include "tools/rig/rig.h"

class Dojo {
public:
    static constexpr int kPartner = 0;

    explicit Dojo(int chara, int partnerChara = kPartner) : design(*content::FindDesign(chara)) {
        rig.Host().echoLog = false;
        rig.Duel(chara, partnerChara, 0);
        rig.Set("cpu1", 0);
        rig.Set("cpu2", 0);
        rig.Until("phase", "fight");
    }

    // Clears the stage and stands both in its middle, `gap` apart and unhurt.
    void Reset(int gap);

    // Moves the stick and presses the buttons, as a player facing right would.
    void Enter(const content::Notation& notation);

    // Arranges what the version needs and enters its command. False when another move, or none, comes out.
    bool Perform(const content::Move& move, const content::MoveVersion& version);

    // Runs until both can act again; false when they never can.
    bool Settle();

    void Wait(int frames = 1);

    // Knocks the partner down, enters the command, and answers how high the partner was lifted once it had fallen.
    float LiftOfFallenPartner(const content::Notation& command);

    int DamageDealt() const { return partner.maxLife - partner.life; }

    rig::Rig rig;
    const content::Design& design;
    CFighter& player = GetFighter(0);
    CFighter& partner = GetFighter(1);
    std::function<void()> afterEachFrame = [] {};

private:
    bool Attempt(const content::Move& move, const content::MoveVersion& version);
};
