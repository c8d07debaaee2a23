// A motion gathers the key tracks of one element, so that an animation can be written as a table.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

#include "gfx/keyframes.h"

// A track that holds its own keys.
template <typename Key>
class KeyList {
public:
    constexpr KeyList() = default;
    constexpr KeyList(std::initializer_list<Key> list) {
        for (const Key& key : list) {
            keys.at(count++) = key;
        }
    }

    constexpr Key* begin() { return keys.data(); }
    constexpr Key* end() { return keys.data() + count; }
    constexpr const Key* begin() const { return keys.data(); }
    constexpr const Key* end() const { return keys.data() + count; }

private:
    static constexpr size_t kCapacity = 8;

    std::array<Key, kCapacity> keys{};
    size_t count = 0;
};

// A key of a scale track that keeps the picture's shape.
constexpr PairKey EvenScale(int16_t frame, int16_t percent) {
    return {frame, percent, percent};
}

// A track that is left out changes nothing.
struct Motion {
    KeyList<PairKey> position;
    KeyList<PairKey> scale;
    KeyList<ValueKey> angle;
    KeyList<ValueKey> alpha;
};

// Applies the tracks at the frame; the position is the element's top left corner.
inline void Animate(LayoutElement& element, const Motion& motion, int frame) {
    AnimPosition(motion.position, element, frame);
    AnimScale(motion.scale, element, frame);
    AnimIndex(motion.angle, element, frame);
    AnimAlpha(motion.alpha, element, frame);
}

// The same for a motion whose position, which it must have, is the element's centre.
inline void AnimateCentered(LayoutElement& element, const Motion& motion, int frame) {
    Animate(element, motion, frame);
    PlaceLayoutElement(element);
}

// For a motion about the place where the element was authored: its position, if any, is an offset from there, and
// `mirrored` turns that offset round. A hidden element is shown.
void AnimateInPlace(int index, const Motion& motion, int frame, bool mirrored = false);
