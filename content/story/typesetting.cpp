/*
 * Prepares text in two steps: WrapWords cuts it into lines, then ToFullWidth converts a line to
 * two bytes a character. Wrapping must come first, because a line feed has no entry in the table
 * and would throw.
 */
#include "content/story/typesetting.h"

#include <algorithm>
#include <stdexcept>

namespace content {
namespace {

// Characters that follow each other in both encodings.
struct CodeRange {
    char first;
    char last;
    int code;
};

constexpr CodeRange kFullWidth[] = {
    {'0', '9', 0x824F}, {'A', 'Z', 0x8260},   {'a', 'z', 0x8281}, {' ', ' ', 0x8140}, {',', ',', 0x8143},
    {'.', '.', 0x8144}, {':', ';', 0x8146},   {'?', '?', 0x8148}, {'!', '!', 0x8149}, {'-', '-', 0x815D},
    {'(', ')', 0x8169}, {'\'', '\'', 0x8166}, {'"', '"', 0x8168}, {'%', '%', 0x8193},
};

}  // namespace

// The views point into the caller's text, which must outlive them. With 10 columns, "one two
// three" gives "one two" and "three"; the break character itself is dropped. A trailing line feed
// adds no empty line.
std::vector<std::string_view> WrapWords(std::string_view text, size_t columns) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t length = std::min(text.find('\n'), text.size());
        if (length > columns) length = std::min(text.rfind(' ', columns), length);
        lines.push_back(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return lines;
}

std::string ToFullWidth(std::string_view text) {
    std::string bytes;
    for (const char c : text) {
        const auto range =
            std::ranges::find_if(kFullWidth, [c](const CodeRange& r) { return c >= r.first && c <= r.last; });
        if (range == std::end(kFullWidth)) throw std::invalid_argument("cannot typeset: " + std::string(text));
        // 'C' is two past 'A', so 0x8260 becomes 0x8262, stored lead byte first.
        const int code = range->code + (c - range->first);
        bytes += {static_cast<char>(code >> 8), static_cast<char>(code)};
    }
    return bytes;
}

}  // namespace content
