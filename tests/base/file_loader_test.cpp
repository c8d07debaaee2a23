/*
 * Unpacks short hand-written streams and then loads packed and plain files through the simulated
 * host. The tests put good, damaged or oversized files in the host's file table, load them, and
 * check the result, the log lines and the bytes beyond the destination. The host's clock tells
 * whether a load waited for its file.
 */
#include "base/file_loader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/manifest.h"
#include "base/pk3.h"
#include "host/sim/sim_host.h"

namespace {

using Words = std::vector<uint16_t>;

// Low byte first, the order in which the unpacker reads its words.
std::vector<uint8_t> ToBytes(const Words& words) {
    std::vector<uint8_t> bytes;
    for (const uint16_t word : words) {
        bytes.push_back(word & 0xFF);
        bytes.push_back(word >> 8);
    }
    return bytes;
}

TEST(Pk3, MatchesRepeatWhatWasJustWrittenHoweverTightTheDestination) {
    // A flag word describes the next 16 items from its top bit down: 0 is a plain word, 1 a match.
    // A match's top four bits are its length less 2, the rest its distance back less 1. So 0x5002
    // copies 7 words from 3 back, and 3 + 7 gives the ten words expected. A match may read words
    // that it has just written.
    const struct {
        Words packed;
        Words unpacked;
    } cases[] = {
        {{0x4000, 0x1234, 0x0000, 0x5678}, {0x1234, 0x1234, 0x1234, 0x5678}},
        {{0x4000, 7, 0xF000}, Words(18, 7)},
        {{0x1000, 1, 2, 3, 0x5002}, {1, 2, 3, 1, 2, 3, 1, 2, 3, 1}},
        {{0x0080, 1, 2, 3, 4, 5, 6, 7, 8, 0xF007},
         {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1}},
        {{0xFFFF}, {}},
    };
    for (const auto& [packed, unpacked] : cases) {
        // No slack shows that the exact size is enough; 100 bytes more show that the result counts
        // what was written, not the room given.
        for (const size_t slack : {0, 100}) {
            std::vector<uint8_t> source = ToBytes(packed);
            source.push_back(0xEE);  // An odd last byte is ignored.
            std::vector<uint8_t> out(unpacked.size() * 2 + slack);
            ASSERT_EQ(Pk3Unpack(out, source), unpacked.size() * 2);
            out.resize(unpacked.size() * 2);
            EXPECT_EQ(out, ToBytes(unpacked));
        }
    }
}

TEST(PackedFile, ABadFileIsRefusedByNameAndNothingIsWrittenOutOfRange) {
    host::SimHost& host = host::SimHost::Current();
    // One word is written, then a match reaches two back, before the start.
    host.files.Replace("FlashRom/before_start.pk3", ToBytes({0x4000, 1, 0x0001}));
    // One word and two matches of 17 make 35 words, or 70 bytes, for a destination of 60.
    host.files.Replace("FlashRom/overflow.pk3", ToBytes({0x6000, 1, 0xF000, 0xF000}));
    host.files.Replace("FlashRom/huge.pk3", std::vector<uint8_t>(kMaxPackedFileSize + 1));
    for (const char* path :
         {"FlashRom/before_start.pk3", "FlashRom/overflow.pk3", "FlashRom/huge.pk3", "FlashRom/none.pk3"}) {
        std::vector<uint8_t> memory(200, 0xAA);
        EXPECT_FALSE(LoadPackedFile(path, std::span(memory).first(60))) << path;
        EXPECT_EQ(host.CountLogLines(path), 1);
        // The loader was given only the first 60 bytes, so the 140 behind them must keep their
        // fill.
        EXPECT_EQ(std::count(memory.begin() + 60, memory.end(), 0xAA), 140);
    }
}

TEST(PackedFile, TheLargestAllowedFileLoads) {
    // Zeros are valid data: each flag word of 0 is followed by 16 plain words, so the result is a
    // little shorter than the file and fits.
    host::SimHost::Current().files.Replace("FlashRom/full.pk3", std::vector<uint8_t>(kMaxPackedFileSize));
    std::vector<uint8_t> out(kMaxPackedFileSize);
    EXPECT_TRUE(LoadPackedFile("FlashRom/full.pk3", out));
}

TEST(Manifest, OnlyAListedFileIsWaitedForAndCheckedAndNotForEver) {
    host::SimHost& host = host::SimHost::Current();
    const char* listed = "FlashRom/act/24/bmp24_02.pk3";
    std::vector<uint8_t> out(16);
    // The lower-case spelling does not count as listed, so the load gives up at once. This comes
    // first, while the clock still stands at 0.
    EXPECT_FALSE(LoadFile("flashrom/act/24/bmp24_02.pk3", out));
    EXPECT_EQ(platform::NowMs(), 0u);
    EXPECT_FALSE(LoadFile(listed, out));
    EXPECT_GT(platform::NowMs(), 0u);

    host.files.Replace(listed, {1, 2, 3});
    // The bytes are not those of the listed file, but a failed check refuses a load only once
    // strict checking is on.
    EXPECT_EQ(LoadFile(listed, out, /*check=*/true), 3u);
    SetStrictFileCheck(true);
    EXPECT_FALSE(LoadFile(listed, out, /*check=*/true));
    // Refused for another reason: three bytes do not fit in two.
    EXPECT_FALSE(LoadFile(listed, std::span(out).first(2)));

    // An array and not a string literal, whose closing zero would be counted as a tenth byte.
    // 0x29B1 is the well-known check value of CRC-16 with polynomial 0x1021 and start value
    // 0xFFFF.
    const uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(Crc16(digits), 0x29B1);
}

}  // namespace
