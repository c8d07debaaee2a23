/*
 * Cuts a Shift-JIS string into glyphs by taking bytes off the front until fewer than two are left
 * or the line is full. A face read from an escape waits in the next free slot for the glyph that
 * will fill it.
 */
#include "mode/message/message_line.h"

#include <algorithm>
#include <string_view>

#include "base/math.h"

namespace {

constexpr char kEscape = '~';

bool IsLeadByte(char c) {
    const auto byte = static_cast<uint8_t>(c);
    return IsBetween<int>(byte, 0x81, 0x9F) || IsBetween<int>(byte, 0xE0, 0xFC);
}

int LetterValue(char letter) {
    return IsBetween(letter, 'a', 'z') ? letter - 'a' : letter - 'A';
}

// Takes the escape off the text, with whatever single bytes follow it.
int TakeFace(std::string_view& text) {
    int face = LetterValue(text[1]);
    text.remove_prefix(2);
    // After "~CB" the face is 2 + 10 * 1 = 12.
    if (!text.empty() && !IsLeadByte(text[0])) face += 10 * LetterValue(text[0]);
    text = {std::ranges::find_if(text, IsLeadByte), text.end()};
    return face;
}

}  // namespace

MessageLine::MessageLine(const char* shiftJis) {
    std::string_view text = shiftJis != nullptr ? shiftJis : "";
    while (text.size() >= 2 && count < kMaxGlyphs) {
        if (IsLeadByte(text[0])) {
            glyphs[count++].code =
                static_cast<uint16_t>(static_cast<uint8_t>(text[0]) << 8 | static_cast<uint8_t>(text[1]));
            text.remove_prefix(2);
        } else if (text[0] == kEscape && !IsLeadByte(text[1])) {
            // The count stays as it is, so a face with no glyph after it is left out of Glyphs().
            glyphs[count].face = TakeFace(text);
        } else {
            text.remove_prefix(1);
        }
    }
}
