// A set of numbered flags, addressed by an enumeration whose values are the bit numbers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Packs flags into 32-bit words: the enumerator's value divided by 32 picks the word and the
// remainder the bit, so flag 37 is bit 5 of word 1. Values must lie below Count rounded up to a
// multiple of 32, as they index the array directly. The methods are constexpr, so sets can be
// built as compile-time constants.
template <typename Flag, size_t Count = 32>
class FlagSet {
public:
    static constexpr size_t kWordBits = 32;

    constexpr FlagSet() = default;

    // Not explicit, so a single enumerator converts to a set where one is expected.
    template <typename... More>
    constexpr FlagSet(Flag first, More... more) {
        Set(first, more...);
    }

    constexpr uint32_t Word(size_t index = 0) const { return words[index]; }
    constexpr void SetWord(size_t index, uint32_t word) { words[index] = word; }

    constexpr bool Test(Flag flag) const { return (words[IndexOf(flag)] & MaskOf(flag)) != 0; }

    // With no arguments TestAny answers false and TestAll true, as empty folds do.
    template <typename... Flags>
    constexpr bool TestAny(Flags... flags) const {
        return (Test(flags) || ...);
    }

    template <typename... Flags>
    constexpr bool TestAll(Flags... flags) const {
        return (Test(flags) && ...);
    }

    template <typename... Flags>
    constexpr void Set(Flags... flags) {
        ((words[IndexOf(flags)] |= MaskOf(flags)), ...);
    }

    template <typename... Flags>
    constexpr void Clear(Flags... flags) {
        ((words[IndexOf(flags)] &= ~MaskOf(flags)), ...);
    }

    constexpr void Assign(Flag flag, bool on) { on ? Set(flag) : Clear(flag); }
    constexpr void Reset() { words = {}; }
    // Compares whole words, so a bit beyond Count that came in through SetWord counts as well.
    constexpr bool Any() const { return *this != FlagSet(); }

    constexpr FlagSet& operator|=(const FlagSet& other) {
        for (size_t i = 0; i < words.size(); ++i)
            words[i] |= other.words[i];
        return *this;
    }

    constexpr FlagSet& operator&=(const FlagSet& other) {
        for (size_t i = 0; i < words.size(); ++i)
            words[i] &= other.words[i];
        return *this;
    }

    // The left operand is a copy, so the compound operator leaves the caller's set unchanged.
    friend constexpr FlagSet operator|(FlagSet a, const FlagSet& b) { return a |= b; }
    friend constexpr FlagSet operator&(FlagSet a, const FlagSet& b) { return a &= b; }
    constexpr bool operator==(const FlagSet&) const = default;

private:
    static constexpr size_t IndexOf(Flag flag) { return static_cast<size_t>(flag) / kWordBits; }
    static constexpr uint32_t MaskOf(Flag flag) { return 1u << static_cast<size_t>(flag) % kWordBits; }

    // Rounded up to whole words: a Count of 33 takes two.
    std::array<uint32_t, (Count + kWordBits - 1) / kWordBits> words{};
};
