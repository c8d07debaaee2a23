/*
 * Plays a script against the rig, one command to a line, and stops at the first line that goes
 * wrong. PlayLine cuts off the comment, splits the rest into words and finds the command in a
 * table, which also holds how many words it takes. Commands report trouble only by throwing, and
 * PlayScript turns the type of the exception into the outcome and puts the line number before its
 * message.
 */
#include "tools/rig/script.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tools/rig/keys.h"
#include "tools/rig/rig.h"

namespace rig {
namespace {

// A bad line throws std::invalid_argument; a line that does not hold throws std::runtime_error.
using Words = std::vector<std::string>;

int Number(const std::string& word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "12x" parses as 12 but leaves the x, and is refused. A
    // leading plus sign is refused too.
    if (error != std::errc() || end != word.data() + word.size())
        throw std::invalid_argument("'" + word + "' is not a number");
    return value;
}

int Count(const std::string& word) {
    if (Number(word) < 0) throw std::invalid_argument("a number of frames cannot be negative");
    return Number(word);
}

// Takes a closing "<keyword> N" off the words.
int TakeOption(Words& words, const char* keyword, int otherwise) {
    // From "mode title within 600" it returns 600 and leaves "mode title". Without the keyword in
    // the last place but one, the words stay as they are.
    if (words.size() < 2 || words[words.size() - 2] != keyword) return otherwise;
    const int value = Count(words.back());
    words.resize(words.size() - 2);
    return value;
}

std::string Joined(const Words& words) {
    std::string text;
    for (const std::string& word : words)
        text.append(word).append(" ");
    return text;
}

void Expect(Rig& rig, Words& words) {
    const std::string actual = rig.Get(words[0]);
    if (actual != words[1])
        throw std::runtime_error(words[0] + " is " + actual + ", not " + words[1] + "\n" + ShowKeys(rig));
}

void Until(Rig& rig, Words& words) {
    const int within = TakeOption(words, "within", kDefaultPatience);
    if (words.size() != 2) throw std::invalid_argument("usage: until KEY VALUE [within N]");
    // The result can be dropped: no frame runs before Expect reads the key again, and its message
    // tells what the value was instead.
    rig.Until(words[0], words[1], within);
    Expect(rig, words);
}

void Press(Rig& rig, Words& words) {
    const int frames = TakeOption(words, "for", kPressFrames);
    rig.Press(Joined(words), frames);
}

void Shot(Rig& rig, Words& words) {
    if (!rig.Shot().SavePng(words[0])) throw std::runtime_error(words[0] + " cannot be written");
}

void PowerCut(Rig& /*rig*/, Words& /*words*/) {
    // _Exit runs no destructors and no exit handlers, so the game gets no chance to shut down in
    // order. It need not flush either, so what was written through stdio is flushed first. Later
    // lines are not played, and the run counts as passed.
    std::fflush(nullptr);
    std::_Exit(ScriptResult::kPassed);
}

// Commands marked with this must check their words themselves.
constexpr int kAnyCount = -1;

struct Command {
    const char* name;
    int wordCount;
    void (*run)(Rig&, Words&);
};

constexpr Command kCommands[] = {
    {"wait", 1, [](Rig& rig, Words& words) { rig.Wait(Count(words[0])); }},
    {"press", kAnyCount, Press},
    {"hold", kAnyCount, [](Rig& rig, Words& words) { rig.Hold(Joined(words)); }},
    {"release", kAnyCount, [](Rig& rig, Words& words) { rig.Release(Joined(words)); }},
    {"until", kAnyCount, Until},
    {"expect", 2, Expect},
    {"random", 1, [](Rig& rig, Words& words) { rig.PlayAtRandom(Count(words[0])); }},
    {"noise", 1, [](Rig& rig, Words& words) { rig.DamageLine(Number(words[0])); }},
    {"duel", 3, [](Rig& rig, Words& words) { rig.Duel(Number(words[0]), Number(words[1]), Number(words[2])); }},
    {"set", 2, [](Rig& rig, Words& words) { rig.Set(words[0], Number(words[1])); }},
    {"show", 0, [](Rig& rig, Words&) { std::puts(ShowKeys(rig).c_str()); }},
    {"shot", 1, Shot},
    {"powercut", 0, PowerCut},
};

void PlayLine(Rig& rig, const std::string& line) {
    // Without a '#', find gives npos and substr keeps the whole line. A line with nothing before
    // the '#' does nothing.
    std::istringstream text(line.substr(0, line.find('#')));
    std::string name;
    if (!(text >> name)) return;
    Words words{std::istream_iterator<std::string>(text), {}};

    const auto* command = std::ranges::find_if(kCommands, [&name](const Command& known) { return name == known.name; });
    if (command == std::end(kCommands)) throw std::invalid_argument("there is no command '" + name + "'");
    // The name itself is not counted. Thanks to this test, commands with a fixed count can index
    // their words without looking at the size.
    if (command->wordCount != kAnyCount && command->wordCount != std::ssize(words)) {
        throw std::invalid_argument("'" + name + "' takes " + std::to_string(command->wordCount) + " word(s)");
    }
    command->run(rig, words);
}

}  // namespace

ScriptResult PlayScript(Rig& rig, std::istream& script) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank and comment lines count too, so the number matches the one in an editor.
        const std::string place = "line " + std::to_string(++number) + ": ";
        try {
            PlayLine(rig, line);
        } catch (const std::invalid_argument& bad) {
            // invalid_argument is not a runtime_error, so the two handlers do not overlap. An
            // exception that is neither leaves PlayScript.
            return {ScriptResult::kBadLine, place + bad.what()};
        } catch (const std::runtime_error& failure) {
            return {ScriptResult::kFailed, place + failure.what()};
        }
    }
    return {};
}

ScriptResult PlayScript(Rig& rig, std::string_view script) {
    std::istringstream lines{std::string(script)};
    return PlayScript(rig, lines);
}

}  // namespace rig
