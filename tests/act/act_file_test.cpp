/*
 * Encodes one small set of act tables and checks it as raw bytes, as decoded tables and as a
 * parsed bank. MakeTables supplies the values that the tests expect, so a change there moves the
 * expected numbers too. EncodeSpoiled changes one field of a fresh copy before encoding, which
 * gives the refusal test files that are wrong in a single place.
 */
#include "act/act_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "act/act_bank.h"
#include "base/byte_reader.h"
#include "host/sim/sim_host.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kKeyCountOffset = kActHeaderBytes - 12;

// Two keys, one jdg and one pile: the first key refers to both records, the second, in kLastAct,
// has only a duration.
ActTables MakeTables() {
    ActTables tables;
    ActKey key{.flags = {KeyFlag::Darken, KeyFlag::NoGravity}, .duration = 7, .moveAy = -30, .damageToSelf = 9};
    key.jdgs[7] = tables.AddJdg({.active = true, .boxType = BoxType::HeavyAttack, .height = -200});
    key.piles[1] =
        tables.AddPile({.flags = PileFlag::Present, .cell = 300, .effects = PileEffect::LerpAlpha, .scaleY = 2});
    tables.AddFrame(0, key);
    tables.AddFrame(kLastAct, {.duration = 3});
    return tables;
}

std::uint32_t WordAt(const Bytes& bytes, std::size_t offset) {
    ByteReader reader(bytes);
    reader.Seek(offset);
    return reader.U32();
}

TEST(ActFile, FieldsLieAtTheirOffsetsAndComeBack) {
    const Bytes bytes = EncodeActFile(MakeTables());
    // The records follow the header as keys, then jdgs, then piles, so the only jdg starts after
    // both keys.
    const std::size_t jdg = kActHeaderBytes + 2 * kActKeyBytes;
    const std::size_t pile = jdg + kActJdgBytes;
    ASSERT_EQ(bytes.size(), pile + kActPileBytes);
    EXPECT_EQ(WordAt(bytes, kKeyCountOffset), 2u);
    EXPECT_EQ(WordAt(bytes, kActHeaderBytes + 32), 0x80000002u);
    EXPECT_EQ(WordAt(bytes, kActHeaderBytes + 36), 7u << 16);
    EXPECT_EQ(WordAt(bytes, jdg), 0x1001u);
    EXPECT_EQ(WordAt(bytes, pile), 300u << 16 | 1);
    // The scale is stored as a float, and 0x40000000 is the bit pattern of 2.0f.
    EXPECT_EQ(WordAt(bytes, pile + 40), 0x40000000u);

    ActTables decoded;
    ASSERT_EQ(DecodeActFile(bytes, decoded), nullptr);
    EXPECT_EQ(decoded.keys[0].moveAy, -30);
    // Encoding the decoded tables again covers the fields that are not checked one by one.
    EXPECT_EQ(EncodeActFile(decoded), bytes);
}

TEST(ActFile, WhatIsMissingReadsAsADefault) {
    CAct bank;
    ASSERT_TRUE(bank.Parse(EncodeActFile(MakeTables()), "good"));
    EXPECT_EQ(bank.GetKey(kLastAct, 0).duration, 3);
    EXPECT_EQ(bank.GetKey(kLastAct + 1, 0).duration, 7) << "a number past the last act reads act 0";
    EXPECT_EQ(bank.GetFrameCount(kLastAct + 1), -1);
    // The last pair is one frame too far: in a flat table with kMaxActFrames per act it would land
    // on frame 0 of kLastAct, which exists.
    for (const auto& [act, frame] : {std::pair{-1, 0}, {5, 0}, {0, 1}, {0, -1}, {kLastAct - 1, kMaxActFrames}}) {
        EXPECT_TRUE(bank.IsKeyEmpty(act, frame)) << act << ' ' << frame;
        EXPECT_EQ(bank.GetKey(act, frame).frameEvent, kNoFrameEvent);
    }
    EXPECT_TRUE(bank.GetJdg(1).active);
    EXPECT_FALSE(bank.GetJdg(0).active || bank.GetJdg(2).active);
}

Bytes EncodeSpoiled(const std::function<void(ActTables&)>& spoil) {
    ActTables tables = MakeTables();
    spoil(tables);
    return EncodeActFile(tables);
}

TEST(ActFile, ADamagedFileIsRefusedByNameAndLeavesTheBankEmpty) {
    const Bytes good = EncodeActFile(MakeTables());
    Bytes negativeCount = good;
    // The count's top byte at 0xFF turns it negative when read as signed.
    negativeCount[kKeyCountOffset + 3] = 0xFF;
    const std::vector<Bytes> damaged = {
        {},
        Bytes(good.begin(), good.end() - 1),
        negativeCount,
        EncodeSpoiled([](ActTables& t) { t.keys.resize(kMaxActKeys + 1); }),
        EncodeSpoiled([](ActTables& t) { t.frameCounts[4] = kMaxActFrames + 1; }),
        EncodeSpoiled([](ActTables& t) { t.keyIndex[9] = 3; }),
        EncodeSpoiled([](ActTables& t) { t.keys[1].jdgs[0] = 2; }),
        EncodeSpoiled([](ActTables& t) { t.keys[1].piles[7] = 2; }),
        EncodeSpoiled([](ActTables& t) { t.piles[0].spinPreset = kSpinPresetCount + 1; }),
        EncodeSpoiled([](ActTables& t) { t.piles[0].scaleX = std::numeric_limits<float>::quiet_NaN(); }),
    };

    host::SimHost::Current().echoLog = false;
    CAct bank;
    for (const Bytes& bytes : damaged) {
        // Loading a good file first proves that a refusal also clears what the bank held.
        ASSERT_TRUE(bank.Parse(good, "good"));
        EXPECT_FALSE(bank.Parse(bytes, "act_07.pk3")) << &bytes - damaged.data();
        EXPECT_EQ(bank.GetFrameCount(0), 0);
    }
    EXPECT_EQ(host::SimHost::Current().CountLogLines("act_07.pk3"), std::ssize(damaged));
}

}  // namespace
