// The CPU opponent. Each frame it tries its reflexes, then runs the current command of a routine chosen for the
// situation, and writes the outcome into the fighter's command results as if a player had entered it.
#pragma once

#include <cstdint>

#include "act/timer_block.h"
#include "control/ai_command.h"
#include "control/ai_pad.h"
#include "fighter/input_flags.h"

class CFighter;
struct AiContext;
struct CommandState;

enum class AiTimer : std::uint8_t {
    Command = 0,   // the current command's delay or duration; between routines, the idle delay
    Reaction = 1,  // the CPU does nothing while it runs
    JumpAttack = 2,
    Redecide = 3,
    Walk = 6,
    Routine = 8,  // a command that outlasts it is given up
};

// One state of a command. It stays by returning, or names its successor in the cursor.
using AiState = void (*)(AiContext&);

// What the running command has to remember between frames.
struct AiCommandWork {
    int targetZone = 0;
    bool strict = false;
    bool vertical = false;
    AiPadBit stick = AiPadBit::Neutral;
    AiRequest request;
    InputFlag awaited = InputFlag::Standing;
    int frames = 0;
    float endVelocity = 0.0F;
    int variant = 0;  // of a jump attack or a cross-up; the number of a special
    int distance = 0;
    bool endAtPeak = false;
    bool forced = false;
};

struct AiRoutineCursor {
    static constexpr int kNoParameter = -1;

    bool advance = false;  // the command has ended
    bool aborted = false;  // the next advance ends the routine
    int routine = 0;
    int position = 0;
    AiCommand command = AiCommand::End;
    bool dispatched = true;  // `state` belongs to `command`
    int parameter = kNoParameter;
    AiRoutine bytes{};
    AiState state = nullptr;
    AiCommandWork work;
};

struct AiReactionFlags {
    bool inReaction = false;
    bool keepThroughContact = false;
    // Each is tried once while a reaction lasts.
    bool dRecoveryTried = false;
    bool aRecoveryTried = false;
    bool guardCancelTried = false;
};

struct AiRequestFlags {
    bool actionStarted = false;  // set by the fighter
    bool reactionEnded = false;
};

struct AiCommandFlags {
    bool skipNearTest = false;  // a talis dash starts even when the opponent is already close
};

enum class AiPhase : std::uint8_t { Idle, Running };

struct AiController {
    static constexpr int kNotSetUp = -1;

    AiPad output;
    AiRequest request;
    TimerBlock timers;
    AiRoutineCursor cursor;
    AiReactionFlags reactionFlags;
    AiRequestFlags requestFlags;
    AiCommandFlags commandFlags;
    bool lastReaction = false;  // a reflex fired in this frame
    AiPhase phase = AiPhase::Idle;
    int temperament = 0;
    int choiceClass = 0;
    int situationPick = 0;
    int idleDelay = 0;
    int side = kNotSetUp;
    int chara = kNotSetUp;
    int opponentChara = kNotSetUp;
    int level = 0;
    int cooldown = 0;  // frames before the counter reflexes may fire again
    bool idle = false;
};

struct AiContext {
    AiController& ai;
    AiRoutineCursor& cursor;
    CFighter& self;
    CFighter& opponent;
};

void AiInit(AiController& ai);
void AiSetup(AiController& ai, int side, int levelBonus, int chara);
void AiSetSetupWord(AiController& ai, int opponentChara);
// At the start of every round.
void AiReset(AiController& ai);
// Drops the routine, as when the fighter is hit.
void AiCancel(AiController& ai);
void AiResetCommand(AiController& ai);
// Finishes the current command; the stick stays where it is for this frame.
void AiEndCommand(AiController& ai);

AiContext AiMakeContext(AiController& ai);
void AiUpdate(AiController& ai);
void AiApplyOutput(AiController& ai, CommandState& commands);
