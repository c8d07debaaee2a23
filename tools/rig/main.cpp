// qv1_rig: boots the whole program on the simulation host and plays a script.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <vector>

#include "tools/rig/rig.h"
#include "tools/rig/script.h"

namespace {

struct Arguments {
    host::SimOptions options;
    std::string script;
};

// Nothing is returned for words that do not fit, and main then prints the usage. An option that
// lacks its value falls through to the test for a leading dash and is refused there, as is a
// second script name.
std::optional<Arguments> ParseArguments(const std::vector<std::string>& words) {
    Arguments arguments;
    for (size_t i = 0; i < words.size(); ++i) {
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--state" && hasValue) {
            arguments.options.stateFolder = words[++i];
        } else if (words[i] == "--assets" && hasValue) {
            arguments.options.assetFolder = words[++i];
        } else if (words[i] == "--seed" && hasValue) {
            const std::string& seed = words[++i];
            const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), arguments.options.seed);
            // from_chars stops at the first character it cannot use, so "12x" gives no error by
            // itself. Reading *end is allowed even at the end of the string, where the terminator
            // stands.
            if (error != std::errc() || *end != '\0') return std::nullopt;
        } else if (words[i].starts_with('-') || !arguments.script.empty()) {
            return std::nullopt;
        } else {
            arguments.script = words[i];
        }
    }
    return arguments;
}

int Refuse(const std::string& reason) {
    std::cerr << "qv1_rig: " << reason << '\n';
    return rig::ScriptResult::kBadLine;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = ParseArguments({argv + 1, argv + argc});
    if (!arguments) return Refuse("usage: qv1_rig [--state DIR] [--assets DIR] [--seed N] [SCRIPT]");
    const host::SimOptions& options = arguments->options;
    // The folders and the script are checked before the Rig is made, because its constructor
    // already starts the program's thread.
    if (!std::filesystem::is_directory(options.assetFolder)) return Refuse(options.assetFolder + " is missing");

    std::ifstream file(arguments->script);
    // With no script named, the file stays closed and the lines come from standard input.
    if (!arguments->script.empty() && !file) return Refuse(arguments->script + " cannot be read");
    std::error_code error;
    if (!options.stateFolder.empty()) std::filesystem::create_directories(options.stateFolder, error);
    // Still clear when no state folder was asked for, as nothing has set it.
    if (error) return Refuse(options.stateFolder + ": " + error.message());

    rig::Rig rig(options);
    const rig::ScriptResult result = rig::PlayScript(rig, file.is_open() ? file : std::cin);
    if (result.outcome != rig::ScriptResult::kPassed) std::cerr << "qv1_rig: " << result.error << '\n';
    // The outcome is the exit status, and Refuse shares the one for a bad line.
    return result.outcome;
}
