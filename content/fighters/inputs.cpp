/*
 * Turns a move's command into the digits and button letters to print, and works out which tap
 * stands for it in the simple style. Those taps are computed from the order of the design's moves,
 * so moving an entry in that list can change the simple command of the ones after it.
 */
#include "content/fighters/inputs.h"

#include <algorithm>

namespace content {
namespace {

// By CommandMotion and by CommandStick.
constexpr const char* kMotions[] = {"252",    "[2]8",   "[2]8",   "[4]6",   "[6]4",  "[8]2",  "646",   "241",
                                    "236",    "214",    "623",    "421",    "412",   "632",   "1236",  "6321478",
                                    "6248",   "4268",   "6842",   "4862",   "41236", "63214", "64236", "63216",
                                    "412364", "463214", "236236", "214214", "28"};
// Several values share a digit, so the text alone doesn't tell which stick it came from.
constexpr const char* kSticks[] = {"", "2", "4", "6", "8", "5", "6", "3", "2", "1", "4", "7", "8", "9"};
constexpr const char* kButtons[] = {"A", "B", "C", "D", "AB"};

}  // namespace

Notation NotationOf(Tap tap) {
    return {kSticks[static_cast<int>(tap.stick)], kButtons[static_cast<int>(tap.button)]};
}

// A tap names its own button, so the grade counts only for motions, where strength 0 prints A and
// 1 prints B.
Notation NotationOf(const Move& move, Grade grade) {
    if (move.info.tap) return NotationOf(*move.info.tap);
    return {kMotions[static_cast<int>(move.info.motion)], kButtons[grade.strength]};
}

// `move` must be an element of design.moves itself, not a copy, as its address ends the range that
// is counted.
std::optional<Tap> SimpleTapOf(const Design& design, const Move& move) {
    constexpr CommandStick kSticks[] = {CommandStick::Any, CommandStick::DownHeld, CommandStick::ForwardHeld,
                                        CommandStick::BackHeld};
    if (move.info.tap) return std::nullopt;
    const auto earlierOf = [&](CommandCondition condition) {
        return std::count_if(design.moves.data(), &move, [&](const Move& earlier) {
            return earlier.isSuper == move.isSuper && earlier.info.inAir == move.info.inAir && !earlier.info.tap &&
                   (earlier.info.condition == condition || earlier.info.condition == CommandCondition::None);
        });
    };
    auto turn = earlierOf(move.info.condition);
    // Moves for different stances are never there together, but each of them is beside those that need no condition.
    if (move.info.condition == CommandCondition::None) {
        // Take five ground specials with the conditions None, None, Stance0, Stance1, None. The
        // last counts 2 for itself but 3 beside Stance0 or Stance1, so it gets turn 3, BackHeld.
        // The two stance moves both have turn 2 and share ForwardHeld.
        for (const CommandCondition stance :
             {CommandCondition::Stance0, CommandCondition::Stance1, CommandCondition::Stance2})
            turn = std::max(turn, earlierOf(stance));
    }
    if (turn >= std::ssize(kSticks)) return std::nullopt;
    return Tap{kSticks[turn], move.isSuper ? CommandButton::AB : CommandButton::B};
}

}  // namespace content
