/*
 * Plays a fighter through the first player's switches, the way a person would, and waits on the
 * simulation to see what comes out. Perform prepares the situation a move needs and calls Attempt,
 * which fills the gauges, has Enter work the switches and compares the fighter's action with the
 * one expected. Time passes through Wait, which calls the test's afterEachFrame, so a test can
 * watch what happens in the middle of a command. Reset comes before a new trial, since life,
 * gauges, stance and projectiles carry over from the last one.
 */
#include "tests/roster/dojo.h"

#include <algorithm>
#include <cctype>

#include "battle/battle.h"
#include "battle/objects/battle_objects.h"
#include "fighter/hooks/chara_hooks.h"
#include "fighter/states/action_states.h"
#include "fighter/states/basic_states.h"
#include "status/game_status.h"

using namespace content;

namespace {

constexpr int kStageMiddle = 1016;
constexpr int kChargeFrames = 40;
constexpr int kPatience = 900;
constexpr int kStanceCount = 3;

// Digits are laid out as on a number pad, with 5 in the middle. For 6, n is 5: the remainder 2
// gives right and the quotient 1 adds nothing. For 5 the result is empty, which leaves the stick
// alone.
std::string SwitchesOf(char digit) {
    const int n = digit - '1';
    return std::string(n % 3 == 0   ? "1p.left "
                       : n % 3 == 2 ? "1p.right "
                                    : "") +
           (n / 3 == 0   ? "1p.down"
            : n / 3 == 2 ? "1p.up"
                         : "");
}

// Everything is released first, so a direction from the step before cannot linger and mix with the
// new one.
void CloseOnly(rig::Rig& rig, const std::string& switches) {
    rig.Release("1p.up 1p.down 1p.left 1p.right 1p.a 1p.b 1p.c 1p.d");
    if (!switches.empty()) rig.Hold(switches);
}

bool IsAtRest(const CFighter& fighter) {
    return fighter.IsDoing(BasicAction::Stand);
}

}  // namespace

// Steps one frame at a time, because a single longer wait would hide the frames between from
// afterEachFrame.
void Dojo::Wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        rig.Wait();
        afterEachFrame();
    }
}

bool Dojo::Settle() {
    constexpr int kQuietFrames = 50;  // long enough for a slow shot to arrive
    int quiet = 0;
    for (int frame = 0; frame < kPatience && quiet < kQuietFrames; ++frame) {
        Wait();
        // One frame of movement by either fighter starts the count again, so the 50 quiet frames
        // are consecutive.
        quiet = IsAtRest(player) && IsAtRest(partner) ? quiet + 1 : 0;
    }
    return quiet == kQuietFrames;
}

float Dojo::LiftOfFallenPartner(const Notation& command) {
    constexpr int kFallFrames = 16;
    StartForcedReaction(partner);
    Wait(kFallFrames);
    bool wasDown = false;
    float highestSince = 0;
    afterEachFrame = [&] {
        // Latches at the first ground bounce. Height is recorded from then on, so the fall that
        // put the partner down does not count as lift.
        wasDown |= partner.body->act == BodyAct::kGroundBounce;
        if (wasDown) highestSince = std::max(highestSince, partner.body->y);
    };
    Enter(command);
    const bool settled = Settle();
    // The watcher refers to local variables of this call, so it has to be replaced before they go
    // out of scope.
    afterEachFrame = [] {};
    return settled ? highestSince : 0;
}

void Dojo::Reset(int gap) {
    GetBattleState().roundTime = kNoTimeLimit;
    player.bullets.KillAll();
    ReleaseEffectTcbs();
    player.hookStance = 0;
    // The camera's edges hold the fighters in, so they are led to their places while it follows.
    for (int frame = 0; frame < kPatience; ++frame) {
        // A gap of 130 puts the two at 951 and 1081. Positions are set again in each round of the
        // loop until the player is within 1 unit, but at least 41 frames pass in any case.
        const bool placed = std::abs(player.body->x - static_cast<float>(kStageMiddle - gap / 2)) < 1;
        if (frame > kChargeFrames && placed && IsAtRest(player) && IsAtRest(partner)) break;
        rig.Set("x1", kStageMiddle - gap / 2);
        rig.Set("x2", kStageMiddle + gap / 2);
        // Goes to the rig directly, so a watcher left in afterEachFrame sees nothing of the walk
        // back.
        rig.Wait();
    }
    for (CFighter* fighter : {&player, &partner}) {
        fighter->life = fighter->maxLife;
        fighter->ResetBgGauge();
        TimerBlockClear(fighter->timers, FighterTimer::Poison);
        TimerBlockClear(fighter->timers, FighterTimer::PowerUp);
    }
}

void Dojo::Enter(const Notation& notation) {
    std::string held;
    for (std::size_t i = 0; i < notation.stick.size(); ++i) {
        if (std::isdigit(notation.stick[i]) == 0) continue;
        CloseOnly(rig, held = SwitchesOf(notation.stick[i]));
        // A digit before a closing bracket is a charge and is held for 40 frames, others for 2.
        // The last digit gets no wait here, because it is held together with the buttons below. So
        // [4]6 with A is left for 40 frames, then right and A for 2.
        if (i + 1 < notation.stick.size()) Wait(notation.stick[i + 1] == ']' ? kChargeFrames : 2);
    }
    for (const char button : notation.buttons)
        held += std::string(" 1p.") + static_cast<char>(std::tolower(button));
    CloseOnly(rig, held);
    Wait(2);
    CloseOnly(rig, "");
}

bool Dojo::Attempt(const Move& move, const MoveVersion& version) {
    constexpr int kPowerPerLevel = 1000;
    rig.Set("stock1", kStockGaugeFull);
    rig.Set("power1", move.isSuper ? 0 : version.grade.level * kPowerPerLevel);
    if (move.isSuper && version.grade.level > 0) TimerBlockSet(player.timers, FighterTimer::PowerUp, kPatience);
    Enter(NotationOf(move, version.grade));
    // The version's place in the list is found from its address, so it must be an element of
    // move.versions and not a copy. The third version of a move whose first command is 10 has
    // command 12.
    const int command = move.firstCommand + static_cast<int>(&version - move.versions.data());
    // A hovering character's hover command starts the hover instead of a special move.
    const bool isHover = GetCharaHooks(player.character).hover && AskHoverHook(player, HoverQuery::Command) == command;
    const Action expected = isHover ? Action(BasicAction::Hover) : Action::Special(command);
    // The action may start a little after the switches are released, so it is looked for up to
    // three times, a frame apart.
    for (int frame = 0; frame < 3; ++frame) {
        if (player.CurrentAction() == expected) return true;
        Wait();
    }
    return false;
}

bool Dojo::Perform(const Move& move, const MoveVersion& version) {
    if (!move.info.after.empty()) {
        const Move& opener =
            *std::ranges::find(design.moves, move.info.after, [](const Move& m) { return m.info.name; });
        // The opener may itself follow another move, so the chain is played from its beginning.
        // Its first version is used.
        if (!Perform(opener, opener.versions.front())) return false;
        // A follow-up's window may open at any time, so it is tried again and again.
        for (int attempt = 0; attempt < 30; ++attempt) {
            if (Attempt(move, version)) return true;
        }
        return false;
    }
    // A charge held up is a jump of its own.
    const bool chargesInJump = NotationOf(move, version.grade).stick.starts_with("[8]");
    if (move.info.inAir && !chargesInJump) {
        Enter({"8", ""});
        Wait(10);
    }
    // A move for one of a stance fighter's stances is tried in it.
    const int stance = static_cast<int>(move.info.condition) - static_cast<int>(CommandCondition::Stance0);
    // Conditions that are no stance give a number outside 0 to 2 and leave the stance alone. It
    // stays set afterwards, until Reset puts it back to 0.
    if (stance >= 0 && stance < kStanceCount) player.hookStance = stance;
    // A move of the simple style is tried with its command in that style.
    const bool simpleOnly = move.info.condition == CommandCondition::SimpleCommands;
    player.chainRoute.simpleMode = simpleOnly;
    const bool performed = Attempt(move, version);
    // Switched off again whatever came out, so the next move is not read in the simple style.
    player.chainRoute.simpleMode = false;
    return performed;
}
