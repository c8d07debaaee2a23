/*
 * Gathers the sounds of several sources into one list and works out which of them each cue plays.
 * AssignSounds refers to a sound by its position in that list, so the order of the Add calls
 * matters: it numbers the waves and also settles which sound a cue borrows.
 */
#include "content/audio/sound.h"

#include <map>
#include <stdexcept>
#include <string>

#include "content/audio/effects/effects.h"
#include "content/audio/voices/voices.h"
#include "snd/cue_names.h"

namespace content::audio {
namespace {

constexpr int kUnassigned = -1;

// A fighter's voices, or the system's sounds; the fighters' own effects count as common ones.
std::string GroupOf(const std::string& cueName) {
    return cueName.starts_with("cs_") ? "common" : cueName.substr(0, cueName.rfind('_'));
}

}  // namespace

SoundList AllSounds() {
    SoundList sounds;
    AddImpactSounds(sounds);
    AddMotionSounds(sounds);
    AddPowerSounds(sounds);
    AddCabinetSounds(sounds);
    AddAnnouncer(sounds);
    AddFighterVoices(sounds);
    return sounds;
}

std::vector<int> AssignSounds(const SoundList& sounds) {
    const std::vector<std::string> names = ListSeNames();
    std::vector<int> assigned(names.size(), kUnassigned);
    std::map<std::string, std::vector<int>> groups;
    for (int index = 0; index < std::ssize(sounds); ++index) {
        const int cue = sounds[index].cue;
        if (assigned.at(cue) != kUnassigned) throw std::runtime_error("two sounds are made for the cue " + names[cue]);
        assigned[cue] = index;
        groups[GroupOf(names[cue])].push_back(index);
    }
    for (size_t cue = 0; cue < names.size(); ++cue) {
        // Throws when no sound was made for the whole group. Cue 7 in a group of three borrows
        // entry 1, as 7 % 3 is 1.
        const std::vector<int>& group = groups.at(GroupOf(names[cue]));
        if (assigned[cue] == kUnassigned) assigned[cue] = group[cue % group.size()];
    }
    return assigned;
}

}  // namespace content::audio
