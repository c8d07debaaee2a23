// Turns the story's sentences into what the message windows show: short lines of full-width Shift-JIS.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

// Breaks at spaces, and always at a line feed. A word longer than a line is left whole.
std::vector<std::string_view> WrapWords(std::string_view text, size_t columns);

// From UTF-8. Throws on a character that is no Latin letter, digit or common punctuation mark.
std::string ToFullWidth(std::string_view text);

}  // namespace content
