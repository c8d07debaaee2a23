// A line of Shift-JIS dialogue, reduced to the glyphs that a window shows.
#pragma once

#include <array>
#include <cstdint>
#include <span>

inline constexpr int kNoFace = -1;

struct MessageGlyph {
    uint16_t code = 0;  // lead byte high
    int face = kNoFace;
};

// Single-byte characters are dropped. Of those, "~" and one or two letters give the next glyph a face: the first
// letter counts units from A, the second tens.
class MessageLine {
public:
    static constexpr size_t kMaxGlyphs = 128;

    MessageLine() = default;
    explicit MessageLine(const char* shiftJis);  // null is an empty line

    std::span<const MessageGlyph> Glyphs() const { return {glyphs.data(), count}; }

private:
    std::array<MessageGlyph, kMaxGlyphs> glyphs{};
    size_t count = 0;
};
