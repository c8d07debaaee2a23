#include "tools/rig/switches.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace rig {
namespace {

struct PlayerSwitch {
    const char* name;
    uint16_t bit;
};

constexpr PlayerSwitch kPlayerSwitches[] = {
    {"up", button::kUp},       {"down", button::kDown}, {"left", button::kLeft}, {"right", button::kRight},
    {"a", button::kA},         {"b", button::kB},       {"c", button::kC},       {"d", button::kD},
    {"start", button::kStart}, {"coin", button::kCoin},
};

BoardInputWord FindSwitch(const std::string& name) {
    if (name == "test") return kTestSwitch;
    if (name == "service") return kServiceSwitch;
    for (const PlayerSwitch& own : kPlayerSwitches) {
        if (name == std::string("1p.") + own.name) return SwitchOf(0, own.bit);
        if (name == std::string("2p.") + own.name) return SwitchOf(1, own.bit);
    }
    throw std::invalid_argument("there is no switch '" + name + "'");
}

}  // namespace

BoardInputWord ParseSwitches(std::string_view names) {
    BoardInputWord switches = 0;
    std::istringstream words{std::string(names)};
    for (std::string name; words >> name;)
        switches |= FindSwitch(name);
    if (switches == 0) throw std::invalid_argument("no switch is named");
    return switches;
}

}  // namespace rig
