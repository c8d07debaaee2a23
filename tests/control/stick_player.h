// Plays numpad notation into side 0's pad, one frame at a time, and matches commands as a fighter would.
#pragma once

#include <deque>
#include <sstream>
#include <string>

#include "control/command_pad.h"

class StickPlayer {
public:
    struct Watched {
        CommandDefId def;
        CommandMatch match;
        // Rewritten by each Step, so it speaks for the latest frame alone. Read it right after the
        // Play that ends on that frame.
        bool recognised = false;
    };

    explicit StickPlayer(bool facesLeft = false) : facesLeft_(facesLeft) { Pad().Reset(); }

    static CCommandPad& Pad() { return GetCommandPad(0); }

    Watched& Watch(CommandDefId def) {
        Watched& command = watched_.emplace_back(Watched{def, {}});
        command.match.startStamp = command.match.endStamp = GetCommandPadFrame();
        MeasureCommandDef(def, command.match);
        return command;
    }

    // Each word is a frame: a direction as seen facing right, the buttons held, and "*n" for n such frames.
    void Play(const std::string& frames) {
        std::istringstream words(frames);
        for (std::string word; words >> word;) {
            const std::size_t star = word.find('*');
            // "5*10" gives 10. Without a star, find returns npos, the count is 1 and substr(0,
            // npos) below keeps the whole word.
            const int count = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1));
            for (int i = 0; i < count; ++i) {
                Step(Parse(word.substr(0, star)));
            }
        }
    }

private:
    using Masks = InputMaskTable;

    CommandInputWord Parse(const std::string& word) const {
        const CommandInputWord back = facesLeft_ ? Masks::kRight : Masks::kLeft;
        const CommandInputWord forward = facesLeft_ ? Masks::kLeft : Masks::kRight;
        // The digits 1 to 9 form three rows of three: 6 gives key 5, whose remainder 2 is forward
        // and whose row 1 adds no vertical bit, while 1 gives key 0, back and down. Other
        // characters would index outside the arrays.
        const int key = word[0] - '1';
        CommandInputWord held =
            std::array{back, 0U, forward}[key % 3] | std::array{Masks::kDown, 0U, Masks::kUp}[key / 3];
        for (const char button : word.substr(1)) {
            held |= Masks::kButtonSets[button - 'A'];
        }
        return held;
    }

    void Step(CommandInputWord held) {
        CommandPadTick();
        // A bit counts as pressed only if it was up in the previous frame, so a button held for
        // three frames is pressed in the first.
        Pad().Record(held, held & ~lastHeld_, facesLeft_, facesLeft_);
        lastHeld_ = held;
        for (Watched& command : watched_) {
            command.recognised = Pad().Match(command.def, command.match, false, true);
        }
    }

    bool facesLeft_;
    CommandInputWord lastHeld_ = 0;
    // A deque leaves its elements in place when it grows at the end, so the references that Watch
    // returns stay valid after further calls.
    std::deque<Watched> watched_;
};
