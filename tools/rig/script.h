// Plays a rig script; docs/testing.md lists its lines.
#pragma once

#include <istream>
#include <string>
#include <string_view>

namespace rig {

class Rig;

struct ScriptResult {
    enum Outcome { kPassed = 0, kFailed = 1, kBadLine = 2 };

    Outcome outcome = kPassed;
    std::string error;  // It names the line.
};

ScriptResult PlayScript(Rig& rig, std::istream& script);
ScriptResult PlayScript(Rig& rig, std::string_view script);

}  // namespace rig
