// Key tracks: short arrays sorted by frame, from which the screens animate layout elements. A track holds its first
// key's values before it starts and its last key's after it ends. Scales and alphas are in percent.
#pragma once

#include <cstdint>
#include <span>
#include <variant>

#include "gfx/layout.h"

struct ElementKey {
    int16_t frame = 0;
    int16_t x = 0;
    int16_t y = 0;
    float scaleX = 100;
    float scaleY = 100;
    int16_t angleZ = 0;
    int16_t alpha = 100;
};

struct PairKey {
    int16_t frame = 0;
    int16_t a = 0;
    int16_t b = 0;
};

struct ValueKey {
    int16_t frame = 0;
    int16_t value = 0;
};

struct FloatPairKey {
    int16_t frame = 0;
    float a = 0;
    float b = 0;
};

using PairKeys = std::span<const PairKey>;
using ValueKeys = std::span<const ValueKey>;

// An empty track leaves the element alone.

// Position, scale, angle and colour at once; the colour becomes white at the track's alpha.
void AnimElement(std::span<const ElementKey> keys, LayoutElement& element, int frame);
void AnimPosition(PairKeys keys, LayoutElement& element, int frame);
void AnimScale(PairKeys keys, LayoutElement& element, int frame);
// The angle about the screen's normal.
void AnimIndex(ValueKeys keys, LayoutElement& element, int frame);
// In percent of the alpha that the element was authored with.
void AnimAlpha(ValueKeys keys, LayoutElement& element, int frame);
// Whichever of the trims a and b the element's flags use.
void AnimSize(PairKeys keys, LayoutElement& element, int frame);

// These need at least one key.
int InterpKeys(ValueKeys keys, int frame);
FloatPairKey InterpKeys2f(std::span<const FloatPairKey> keys, int frame);

// Between two neighbouring keys; a frame outside them takes the nearer key's values.
int InterpKeyPair(const ValueKey& previous, const ValueKey& next, int frame);
FloatPairKey InterpKeyPair2f(const FloatPairKey& previous, const FloatPairKey& next, int frame);

// Expands the keys of several like items at once. Each track's output holds the items' lists one after another.
struct TrackTemplate {
    struct Item {
        bool isReference = false;
        int16_t width = 0;
        int16_t height = 0;
        int16_t x = 0;
        int16_t y = 0;
    };

    // One list of positions for all: the reference item follows it as it is, the others at their offsets.
    struct SharedPath {
        PairKeys source;
        std::span<PairKey> output;
    };

    // The source holds a list for each item.
    template <typename Key>
    struct PerItem {
        std::span<const Key> source;
        std::span<Key> output;
    };

    using Track = std::variant<SharedPath, PerItem<PairKey>, PerItem<ValueKey>>;

    int frameOffset = 0;      // taken off every key's frame
    bool leadingKey = false;  // repeats each list's first key at frame 0, so outputs are one key longer
    std::span<const Item> items;
    std::span<const Track> tracks;
};

// A track without output is skipped.
void BuildLayout(const TrackTemplate& layout);
