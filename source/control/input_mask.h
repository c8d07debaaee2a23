// The 12-bit word in which one frame of input is recorded for command recognition, and the masks that read it.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

using CommandInputWord = std::uint32_t;

// A physical left or right sets two bits, one for each facing; a facing mask then keeps the pair that applies.
enum class InputBit : std::uint8_t {
    Up,
    Down,
    BackFacingRight,
    ForwardFacingRight,
    BackFacingLeft,
    ForwardFacingLeft,
    A,
    B,
    C,
    D,
    Fifth,
    Start,
};

constexpr CommandInputWord MakeInputMask(std::initializer_list<InputBit> bits) {
    CommandInputWord mask = 0;
    for (const InputBit bit : bits) {
        mask |= 1U << static_cast<unsigned>(bit);
    }
    return mask;
}

struct InputMaskTable {
    using Word = CommandInputWord;

    static constexpr Word kUp = MakeInputMask({InputBit::Up});
    static constexpr Word kDown = MakeInputMask({InputBit::Down});
    static constexpr Word kBack = MakeInputMask({InputBit::BackFacingRight, InputBit::BackFacingLeft});
    static constexpr Word kForward = MakeInputMask({InputBit::ForwardFacingRight, InputBit::ForwardFacingLeft});
    static constexpr Word kLeft = MakeInputMask({InputBit::BackFacingRight, InputBit::ForwardFacingLeft});
    static constexpr Word kRight = MakeInputMask({InputBit::ForwardFacingRight, InputBit::BackFacingLeft});
    static constexpr Word kA = MakeInputMask({InputBit::A});
    static constexpr Word kB = MakeInputMask({InputBit::B});
    static constexpr Word kC = MakeInputMask({InputBit::C});
    static constexpr Word kD = MakeInputMask({InputBit::D});
    static constexpr Word kFifth = MakeInputMask({InputBit::Fifth});
    static constexpr Word kStart = MakeInputMask({InputBit::Start});

    static constexpr Word kHorizontal = kBack | kForward;
    static constexpr Word kDirections = kUp | kDown | kHorizontal;
    static constexpr Word kFiveButtons = kA | kB | kC | kD | kFifth;
    static constexpr Word kAll = kDirections | kFiveButtons | kStart;
    static constexpr Word kAD = kA | kD;
    static constexpr Word kAFifth = kA | kFifth;
    static constexpr Word kABC = kA | kB | kC;
    static constexpr Word kAB = kA | kB;

    static constexpr Word kFacingRight = kAll & ~MakeInputMask({InputBit::BackFacingLeft, InputBit::ForwardFacingLeft});
    static constexpr Word kFacingLeft =
        kAll & ~MakeInputMask({InputBit::BackFacingRight, InputBit::ForwardFacingRight});
    // In screen terms "forward" is right and "back" is left.
    static constexpr Word kScreen = kFacingRight;

    // What each physical input records while nothing is reversed or shuffled.
    static constexpr std::array<Word, 10> kRemapTargets{kUp, kDown, kLeft, kRight, kA, kB, kC, kD, kFifth, kStart};

    // The operands of the check codes, in code order.
    static constexpr std::array<Word, 4> kComponents{kForward, kDown, kBack, kUp};
    static constexpr std::array<Word, 9> kExactDirections{
        0, kForward, kDown | kForward, kDown, kDown | kBack, kBack, kUp | kBack, kUp, kUp | kForward};
    // clang-format off
    static constexpr std::array<Word, 32> kButtonSets{
        kA, kB, kC, kD, kFifth, kStart,
        kAB, kA | kC, kAD, kAFifth, kB | kC, kB | kD, kB | kFifth, kC | kD, kC | kFifth, kD | kFifth,
        kABC, kAB | kD, kAB | kFifth, kAD | kC, kAFifth | kC, kAD | kFifth,
        kB | kC | kD, kB | kC | kFifth, kB | kD | kFifth, kC | kD | kFifth,
        kABC | kD, kABC | kFifth, kAB | kD | kFifth, kAD | kC | kFifth, kB | kC | kD | kFifth,
        kFiveButtons};
    // clang-format on
};

constexpr CommandInputWord FacingMask(bool facingLeft) {
    return facingLeft ? InputMaskTable::kFacingLeft : InputMaskTable::kFacingRight;
}
