// What the action states and sequence programs remember from one frame to the next.
#pragma once

#include "control/check_code.h"

class CTcb;

// Clockwise on the screen.
enum class DashDirection {
    None = -1,
    Up,
    UpForward,
    Forward,
    DownForward,
    Down,
    DownBack,
    Back,
    UpBack,
    ReadStick,  // the stored direction is used up: the next dash asks the stick
};

// Zeroed whenever a sequence program starts.
struct DashScratch {
    DashDirection direction = DashDirection::Up;
    bool held = false;
    int momentum = 0;  // horizontal speed x 200, handed to the slide on landing
    int trailsLeft = 0;
};

// A button held at a held key to reach the stronger form of an attack.
struct ChargeState {
    int position = 0;  // in the character's row of the charge table
    CheckCode button = CheckCode::AHeld;
    bool firstHeld = false;  // true until the first frame of holding; gates some projectiles
    bool inAir = false;      // sequence programs only
    CTcb* effect = nullptr;
};

// A button tapped at a held key to make a move go on.
struct MashState {
    static constexpr int kNoCheckpoint = -1;

    int presses = 0;
    CheckCode button = CheckCode::AOrBPressed;
    int pressesNeeded = 0;
    int repeats = 0;
    int repeatsAllowed = 0;  // below 1: no limit
    int checkpointFrame = kNoCheckpoint;
};

enum class StickPhase { Attaching, Clinging, Released };

struct StateData {
    DashScratch dash;
    ChargeState charge;
    MashState mash;
    StickPhase stickPhase = StickPhase::Attaching;
    int hoverSign = 1;
    int savedAy = 0;        // thousandths; an air dash puts it back when it ends
    int blowDirection = 0;  // sector 0-7 that a launched fighter turns to
    int markValue = 0;      // stored by the sequence steps that mark a fighter
    int stanceRequest = 0;  // for the stance-change hook; negative asks for the next stance
    int auraLevel = 0;      // power level - 1 when the aura hook was armed
};
