// Plays the test menu's switches by name.
#pragma once

#include <sstream>
#include <string>

#include "tools/rig/rig.h"

// TEST counts from its second report, and the first frame after the start-up is a short one: a press of the rig's
// own length may then show in only one report.
inline constexpr int kTestPressFrames = 3;

// Presses each in turn, slowly enough for the pause after an edit. A bare name is player 1's; "down*3" repeats.
inline void PressMenuKeys(rig::Rig& rig, const std::string& keys) {
    std::istringstream words(keys);
    for (std::string word; words >> word;) {
        const size_t star = word.find('*');
        const std::string name = word.substr(0, star);
        for (int times = star == word.npos ? 1 : std::stoi(word.substr(star + 1)); times > 0; --times) {
            rig.Press(name == "test" || name == "service" || name.starts_with("2p.") ? name : "1p." + name);
            rig.Wait(8);
        }
    }
}
