// Every reader of outside bytes, each behind a function that takes any input at all. Both libFuzzer and an ordinary
// test drive them.
#pragma once

#include <cstdint>
#include <span>

namespace fuzz {

struct Reader {
    const char* name;
    void (*feed)(std::span<const uint8_t> input);
};

std::span<const Reader> Readers();

// Sets up what the readers load into; once, with a simulation host installed.
void Prepare();

}  // namespace fuzz
