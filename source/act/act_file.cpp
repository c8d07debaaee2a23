/*
 * Converts act tables to bytes and back, and refuses bytes whose numbers point outside their
 * tables. A fixed header comes first, then the keys, boxes and pieces. One layout function per
 * record type pairs offsets with fields: given a FieldWriter it encodes, given a FieldReader it
 * decodes, so both directions share the same offsets. Decoding reads everything before it checks
 * the cross references. The Add methods build tables in the same 1-based numbering that those
 * checks expect.
 */
#include "act/act_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/file_loader.h"

namespace {

// The unsigned type as wide as the field, so that bit_cast carries enums, signed numbers and
// floats unchanged. A field has to be 1, 2 or 4 bytes; other sizes do not compile.
template <typename Value>
using BitsOf = std::conditional_t<sizeof(Value) == 1, std::uint8_t,
                                  std::conditional_t<sizeof(Value) == 2, std::uint16_t, std::uint32_t>>;

// A record's layout is stated once, below, and walked by one of these two.
class FieldReader {
public:
    explicit FieldReader(std::span<const std::uint8_t> bytes) : record(bytes) {}

    template <typename Value>
    void operator()(std::size_t offset, Value& value) const {
        value = std::bit_cast<Value>(static_cast<BitsOf<Value>>(Read(offset, sizeof(Value))));
    }

    template <typename Flag, std::size_t Bits>
    void operator()(std::size_t offset, FlagSet<Flag, Bits>& flags) const {
        flags.SetWord(0, Read(offset, Bits / 8));
    }

    // The other bits are ignored, so 3 reads as true and 2 as false. A bit_cast would not do, as
    // such bytes are no valid bool.
    void operator()(std::size_t offset, bool& lowestBit) const { lowestBit = (Read(offset, 1) & 1) != 0; }

private:
    std::uint32_t Read(std::size_t offset, std::size_t size) const {
        ByteReader field(record.subspan(offset, size));
        return size == 1 ? field.U8() : size == 2 ? field.U16() : field.U32();
    }

    std::span<const std::uint8_t> record;
};

class FieldWriter {
public:
    explicit FieldWriter(std::span<std::uint8_t> bytes) : record(bytes) {}

    template <typename Value>
    void operator()(std::size_t offset, const Value& value) const {
        Write(offset, sizeof(Value), std::bit_cast<BitsOf<Value>>(value));
    }

    template <typename Flag, std::size_t Bits>
    void operator()(std::size_t offset, const FlagSet<Flag, Bits>& flags) const {
        Write(offset, Bits / 8, flags.Word());
    }

private:
    // The writer drops the bytes that a narrow field has no room for.
    void Write(std::size_t offset, std::size_t size, std::uint32_t bits) const {
        ByteWriter(record.subspan(offset, size)).U32(bits);
    }

    std::span<std::uint8_t> record;
};

// The key binds as const when written and as mutable when read. Bytes that no field covers, such
// as 37, are skipped on reading and stay zero on writing. Every field has to end within the
// record's 80 bytes.
constexpr auto kKeyLayout = [](const auto& field, auto& key) {
    for (std::size_t slot = 0; slot < kKeySlotCount; ++slot) {
        // Slot 3 has its piece at byte 6 and its box at byte 22.
        field(0 + 2 * slot, key.piles[slot]);
        field(16 + 2 * slot, key.jdgs[slot]);
    }
    field(32, key.flags);
    field(36, key.endCode);
    field(38, key.duration);
    field(40, key.damageToOpponent);
    field(42, key.sound);
    field(44, key.moveCommand);
    field(46, key.moveX);
    field(48, key.moveAx);
    field(50, key.moveY);
    field(52, key.moveAy);
    field(54, key.spawnType);
    field(56, key.childAct);
    field(58, key.childOffsetX);
    field(60, key.childOffsetY);
    field(62, key.throwableX);
    field(64, key.throwableY);
    field(66, key.throwableLength);
    field(68, key.frameEvent);
    field(72, key.eventOffsetX);
    field(74, key.eventOffsetY);
    field(76, key.damageToSelf);
};

constexpr auto kJdgLayout = [](const auto& field, auto& jdg) {
    field(0, jdg.active);
    field(1, jdg.boxType);
    field(2, jdg.damage);
    field(3, jdg.sparkKind);
    field(4, jdg.statusKind);
    field(5, jdg.rateRow);
    field(6, jdg.x);
    field(8, jdg.y);
    field(10, jdg.width);
    field(12, jdg.height);
};

constexpr auto kPileLayout = [](const auto& field, auto& pile) {
    field(0, pile.flags);
    field(1, pile.spinPreset);
    field(2, pile.cell);
    field(4, pile.x);
    field(6, pile.y);
    field(8, pile.color);
    field(20, pile.effects);
    field(22, pile.blend);
    field(28, pile.angle);
    field(30, pile.pivotX);
    field(32, pile.pivotY);
    field(36, pile.scaleX);
    field(40, pile.scaleY);
};

template <typename Record>
void AppendRecords(std::vector<std::uint8_t>& bytes, const std::vector<Record>& records, std::size_t recordBytes,
                   const auto& layout) {
    for (const Record& record : records) {
        // Growing zero-fills the new record. The span is taken afterwards because resize may move
        // the bytes.
        bytes.resize(bytes.size() + recordBytes);
        layout(FieldWriter(std::span(bytes).last(recordBytes)), record);
    }
}

template <typename Record>
bool ReadRecords(ByteReader& reader, std::vector<Record>& records, std::size_t recordBytes, const auto& layout) {
    for (Record& record : records) {
        const std::span<const std::uint8_t> bytes = reader.Bytes(recordBytes);
        // Checked before the layout runs, which reads at fixed offsets and needs a full record.
        if (!reader.Ok()) return false;
        layout(FieldReader(bytes), record);
    }
    return true;
}

const char* ReadTables(ByteReader& reader, ActTables& tables) {
    for (std::int16_t& index : tables.keyIndex)
        index = reader.I16();
    for (std::uint8_t& count : tables.frameCounts)
        count = reader.U8();

    // Read as unsigned, a negative count is simply too large.
    const std::size_t keyCount = reader.U32();
    const std::size_t jdgCount = reader.U32();
    const std::size_t pileCount = reader.U32();
    if (!reader.Ok()) return "its header is cut short";
    // The limits are tested before the resize, so a damaged count cannot ask for huge memory.
    if (keyCount > kMaxActKeys || jdgCount > kMaxActJdgs || pileCount > kMaxActPiles) {
        return "it has more records than a bank holds";
    }

    tables.keys.resize(keyCount);
    tables.jdgs.resize(jdgCount);
    tables.piles.resize(pileCount);
    const bool whole = ReadRecords(reader, tables.keys, kActKeyBytes, kKeyLayout) &&
                       ReadRecords(reader, tables.jdgs, kActJdgBytes, kJdgLayout) &&
                       ReadRecords(reader, tables.piles, kActPileBytes, kPileLayout);
    return whole ? nullptr : "its records are cut short";
}

bool IsDrawable(const ActPile& pile) {
    // Presets are numbered from 1, so 20 itself is valid. The blend came from a raw byte and may
    // hold a value that the enum does not name.
    return pile.spinPreset <= kSpinPresetCount && pile.blend <= PileBlend::Multiplicative &&
           std::isfinite(pile.scaleX) && std::isfinite(pile.scaleY);
}

const char* FindFault(const ActTables& tables) {
    if (std::ranges::max(tables.frameCounts) > kMaxActFrames) return "an act has too many frames";
    // Numbers count from 1, so one equal to the table's size is the last record. Zero and negative
    // entries pass, since they mean no key.
    if (std::ranges::max(tables.keyIndex) > std::ssize(tables.keys)) return "a frame names a key that it lacks";
    for (const ActKey& key : tables.keys) {
        if (std::ranges::max(key.jdgs) > tables.jdgs.size()) return "a key names a box that it lacks";
        if (std::ranges::max(key.piles) > tables.piles.size()) return "a key names a piece that it lacks";
    }
    return std::ranges::all_of(tables.piles, IsDrawable) ? nullptr : "a piece has a bad spin, blend or scale";
}

}  // namespace

void ActTables::Clear() {
    // These two tables are zeroed, not emptied, because lookups index them directly and rely on
    // their full length.
    std::ranges::fill(keyIndex, 0);
    std::ranges::fill(frameCounts, 0);
    keys.clear();
    jdgs.clear();
    piles.clear();
}

void ActTables::AddFrame(int act, const ActKey& key) {
    // Pushing first makes the new size the key's number. With 10 keys and act 2 at 3 frames, entry
    // 2 * 128 + 3 = 259 becomes 11 and the count 4. The caller keeps an act within 128 frames, as
    // a further entry would fall in the next act's row.
    keys.push_back(key);
    const int frame = frameCounts.at(act)++;
    keyIndex.at(act * kMaxActFrames + frame) = static_cast<std::int16_t>(keys.size());
}

std::uint16_t ActTables::AddJdg(const ActJdg& jdg) {
    jdgs.push_back(jdg);
    // The first box gets 1, which leaves 0 to mean an empty slot.
    return static_cast<std::uint16_t>(jdgs.size());
}

std::uint16_t ActTables::AddPile(const ActPile& pile) {
    piles.push_back(pile);
    return static_cast<std::uint16_t>(piles.size());
}

std::string FormatPath(CharaId index) {
    if (index == Chara::kEffectBank) return "FlashRom/act/effect/act_00.pk3";
    if (index == Chara::kSelectBank) return "FlashRom/act/charas/act_00.pk3";
    return "FlashRom/act/chara/act_" + TwoDigits(index) + ".pk3";
}

std::vector<std::uint8_t> EncodeActFile(const ActTables& tables) {
    // 327680 key entries of 2 bytes, 2560 frame counts and three 4-byte totals make 657932. The
    // header is finished before records are appended, since growing the vector may move its bytes.
    std::vector<std::uint8_t> bytes(kActHeaderBytes);
    ByteWriter header(bytes);
    for (const std::int16_t index : tables.keyIndex)
        header.U16(static_cast<std::uint16_t>(index));
    header.Bytes(tables.frameCounts);
    for (const std::size_t count : {tables.keys.size(), tables.jdgs.size(), tables.piles.size()})
        header.U32(static_cast<std::uint32_t>(count));

    AppendRecords(bytes, tables.keys, kActKeyBytes, kKeyLayout);
    AppendRecords(bytes, tables.jdgs, kActJdgBytes, kJdgLayout);
    AppendRecords(bytes, tables.piles, kActPileBytes, kPileLayout);
    return bytes;
}

const char* DecodeActFile(std::span<const std::uint8_t> bytes, ActTables& tables) {
    ByteReader reader(bytes);
    const char* fault = ReadTables(reader, tables);
    if (fault == nullptr) fault = FindFault(tables);
    // A failed read can leave the tables half filled, so any fault empties them.
    if (fault != nullptr) tables.Clear();
    return fault;
}
