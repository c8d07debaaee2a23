/*
 * Feeds each reader forty runs of pseudo-random bytes, sized 0, 6, 12 and so on up to 234, as one
 * parameterised test per reader; nothing is expected of the result, so surviving the call is the
 * test.
 */
#include "tests/fuzz/readers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

class AnyBytes : public testing::TestWithParam<fuzz::Reader> {};

// A taste of what scripts/soak.sh does at length, with the sanitizers watching.
TEST_P(AnyBytes, NeitherCrashNorHangTheReader) {
    fuzz::Prepare();
    // The fixed seed repeats the same bytes on each run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (size_t size = 0; size < 240; size += 6) {
        std::vector<uint8_t> input(size);
        std::ranges::generate(input, std::ref(random));
        GetParam().feed(input);
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, AnyBytes, testing::ValuesIn(fuzz::Readers().begin(), fuzz::Readers().end()),
                         [](const auto& reader) { return reader.param.name; });

}  // namespace
