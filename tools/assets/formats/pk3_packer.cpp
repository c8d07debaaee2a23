/*
 * Packs bytes as 16-bit words with a sliding window (LZ77): a word is stored as it is, or as part
 * of a copy of 2 to 17 words from at most 4096 words back. Pk3Pack asks MatchFinder for a match,
 * writes the item, and then has the finder remember the words that the item covered.
 */
#include "tools/assets/formats/pk3_packer.h"

#include <algorithm>
#include <array>

namespace assets {
namespace {

constexpr int kShortestMatch = 2;
constexpr int kLongestMatch = 17;
constexpr int kWindow = 4096;
constexpr int kLengthShift = 12;
constexpr int kItemsPerFlagWord = 16;

struct Match {
    int length = 0;
    int distance = 0;
};

// Finds earlier occurrences through chains of positions that start with the same two words.
class MatchFinder {
public:
    explicit MatchFinder(std::span<const uint16_t> words) : words_(words) { newest_.fill(kNone); }

    Match Find(int position) const {
        const int limit = std::min(kLongestMatch, static_cast<int>(words_.size()) - position);
        Match best;
        if (limit < kShortestMatch) return best;
        int candidate = newest_[Hash(position)];
        for (int tries = 0; tries < kMaxTries && position - candidate <= kWindow && best.length < limit; ++tries) {
            int length = 0;
            // The copy may run into the words being packed: 18 equal words become one plain word
            // and a match of 17 at distance 1.
            while (length < limit && words_[candidate + length] == words_[position + length]) {
                ++length;
            }
            if (length > best.length) best = {length, position - candidate};
            candidate = older_[candidate % kWindow];
        }
        return best;
    }

    void Remember(int position) {
        if (position + kShortestMatch > static_cast<int>(words_.size())) return;
        int& newest = newest_[Hash(position)];
        // Slots are reused every 4096 positions. Remembering a position only after its Find keeps
        // the link of a candidate exactly 4096 back intact.
        older_[position % kWindow] = newest;
        newest = position;
    }

private:
    static constexpr int kHashBits = 14;
    static constexpr int kMaxTries = 12;
    // Ends a chain, being further back than the window from any position: from 0 it is 4097 away.
    static constexpr int kNone = -kWindow - 1;

    uint32_t Hash(int position) const {
        constexpr uint32_t kGoldenRatio = 0x9E3779B1;
        return (uint32_t{words_[position]} << 16 | words_[position + 1]) * kGoldenRatio >> (32 - kHashBits);
    }

    std::span<const uint16_t> words_;
    std::array<int, 1 << kHashBits> newest_;
    std::array<int, kWindow> older_{};
};

std::vector<uint16_t> ToWords(std::span<const uint8_t> data) {
    std::vector<uint16_t> words((data.size() + 1) / 2);
    for (size_t i = 0; i < data.size(); ++i) {
        // The low byte comes first, and an odd last byte gets a zero high byte.
        words[i / 2] |= data[i] << (i % 2 * 8);
    }
    return words;
}

}  // namespace

Bytes Pk3Pack(std::span<const uint8_t> data) {
    const std::vector<uint16_t> words = ToWords(data);
    MatchFinder finder(words);
    std::vector<uint16_t> items;
    size_t flagWord = 0;
    for (int position = 0, count = 0; position < static_cast<int>(words.size()); ++count) {
        const int slot = count % kItemsPerFlagWord;
        if (slot == 0) {
            // An index and not a reference, since push_back may move the items.
            flagWord = items.size();
            items.push_back(0);
        }
        const Match match = finder.Find(position);
        const bool isMatch = match.length >= kShortestMatch;
        if (isMatch) items[flagWord] |= 0x8000 >> slot;
        // Length and distance are stored less their minimum, to fit 4 and 12 bits: 5 words from 3
        // back give 0x3002.
        items.push_back(isMatch ? (match.length - kShortestMatch) << kLengthShift | (match.distance - 1)
                                : words[position]);
        for (const int end = position + (isMatch ? match.length : 1); position < end; ++position) {
            finder.Remember(position);
        }
    }

    Bytes packed;
    packed.reserve(items.size() * 2);
    for (const uint16_t item : items) {
        PutU16(packed, item);
    }
    return packed;
}

}  // namespace assets
