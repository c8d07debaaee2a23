/*
 * Samples key tracks at a frame and writes the result into layout elements, and expands track
 * templates into key lists. The Anim functions build a KeySpan, which picks the two keys around
 * the frame, and blend their fields through it or, for AnimAlpha, through AlphaPercentAt.
 * InterpKeys and InterpKeys2f pick keys the same way but leave the blending to the pair functions.
 * These paths round differently, so one cannot simply replace another. BuildLayout stands apart
 * and only fills output lists.
 */
#include "gfx/keyframes.h"

#include <algorithm>
#include <cstdlib>

#include "base/math.h"

namespace {

constexpr int kPercent = 100;

// The two keys around a frame. Outside the track both are the nearest key.
template <typename Key>
class KeySpan {
public:
    // Needs at least one key, sorted by frame. With keys at 0, 10 and 20, frame 10 gives the pair
    // 10 and 20 with `elapsed` 0. Of two keys on one frame the later holds from that frame on,
    // which makes a jump. Before the first key, and from the last key on, both are the same key
    // and `length` is 0.
    KeySpan(std::span<const Key> keys, int frame) {
        const auto later = std::ranges::find_if(keys, [&](const Key& key) { return key.frame > frame; });
        previous = later == keys.begin() ? keys.front() : *(later - 1);
        next = later == keys.end() ? keys.back() : *later;
        elapsed = frame - previous.frame;
        length = next.frame - previous.frame;
    }

    // In 16.16 fixed point, which lands a little short of the exact value.
    int16_t Fixed(int16_t Key::*field) const {
        const int from = previous.*field;
        const int to = next.*field;
        // Equal values leave here, and with them the case of `length` 0, which would divide by
        // zero below.
        if (from == to) return next.*field;
        const uint32_t step = (static_cast<uint32_t>(std::abs(to - from)) << 16) / length;
        // From 0 to 100 over 30 frames, `step` is 218453, and 15 frames in this gives 853 * 3840
        // >> 16 = 49, not 50. Splitting the shift keeps the product within 32 bits, since
        // `elapsed` is less than `length`.
        const int delta = static_cast<int>((step >> 8) * (static_cast<uint32_t>(elapsed) << 8) >> 16);
        return static_cast<int16_t>(to > from ? from + delta : from - delta);
    }

    template <typename Value>
    float Change(Value Key::*field) const {
        if (previous.*field == next.*field) return 0;
        return static_cast<float>(next.*field - previous.*field) / length * elapsed;
    }

    template <typename Value>
    float Float(Value Key::*field) const {
        return previous.*field + Change(field);
    }

    Key previous;
    Key next;
    int elapsed;
    int length;
};

int AlphaPercentAt(ValueKeys keys, int frame) {
    const KeySpan span(keys, frame);
    const float from = span.previous.value;
    const float to = span.next.value;
    if (from == to) return span.next.value;
    // Weighs both ends: from 100 to 0 over 8 frames, 2 frames in, it is 100 * 6 / 8 + 0 = 75.
    return ToInt(from * (span.length - span.elapsed) / span.length + to * span.elapsed / span.length);
}

// A key's value `elapsed` frames into the `length` frames to the next key. Rising and falling runs both truncate
// toward zero, so either way the same value comes out.
int LerpUp(int from, int to, int elapsed, int length) {
    return from + ToInt(static_cast<float>(to - from) / length * elapsed);
}
int LerpDown(int from, int to, int elapsed, int length) {
    return from - ToInt(static_cast<float>(from - to) / length * elapsed);
}
float LerpUpF(float from, float to, int elapsed, int length) {
    return from + (to - from) / length * elapsed;
}
float LerpDownF(float from, float to, int elapsed, int length) {
    return from - (from - to) / length * elapsed;
}

float LerpF(float from, float to, int elapsed, int length) {
    return to >= from ? LerpUpF(from, to, elapsed, length) : LerpDownF(from, to, elapsed, length);
}

template <typename Key>
void CopyKeys(const TrackTemplate& layout, std::span<const Key> source, std::span<Key> output) {
    // With a leading key and an offset of 10, source frames 5, 15, 30 come out as 0, 0, 5, 20. The
    // output's size sets the count, so the source must hold that many keys, less the leading one.
    const size_t lead = layout.leadingKey ? 1 : 0;
    for (size_t k = 0; k < output.size(); ++k) {
        output[k] = source[k < lead ? 0 : k - lead];
        output[k].frame = static_cast<int16_t>(k < lead ? 0 : std::max(output[k].frame - layout.frameOffset, 0));
    }
}

// Item `index`'s share of keys that hold one list for each item.
template <typename Key>
std::span<Key> ListOf(const TrackTemplate& layout, std::span<Key> keys, size_t index) {
    // Four items and 12 keys give lists of 3, and item 2's starts at key 6. An empty output gives
    // empty lists, on which CopyKeys does nothing.
    const size_t length = keys.size() / layout.items.size();
    return keys.subspan(index * length, length);
}

template <typename Key>
void BuildItem(const TrackTemplate& layout, const TrackTemplate::PerItem<Key>& track, size_t index) {
    CopyKeys(layout, ListOf(layout, track.source, index), ListOf(layout, track.output, index));
}

void BuildItem(const TrackTemplate& layout, const TrackTemplate::SharedPath& track, size_t index) {
    const auto marked = std::ranges::find_if(layout.items, &TrackTemplate::Item::isReference);
    const TrackTemplate::Item& reference = marked != layout.items.end() ? *marked : layout.items.front();
    const TrackTemplate::Item& item = layout.items[index];
    const std::span<PairKey> output = ListOf(layout, track.output, index);
    CopyKeys(layout, track.source, output);
    // Compared by address, so a second item marked as reference is still shifted.
    if (&item == &reference) return;
    for (PairKey& key : output) {
        // A key at 100, an item.x of 40 and a reference width of 60 give 100 + 40 - 30 = 110.
        key.a = static_cast<int16_t>(key.a + item.x - reference.width / 2);
        key.b = static_cast<int16_t>(key.b + item.y - reference.height / 2);
    }
}

}  // namespace

void AnimElement(std::span<const ElementKey> keys, LayoutElement& element, int frame) {
    constexpr uint32_t kAlphaSteps = 256;
    if (keys.empty()) return;
    const KeySpan span(keys, frame);
    element.MoveTo(span.Fixed(&ElementKey::x), span.Fixed(&ElementKey::y));
    element.angleZ = span.Fixed(&ElementKey::angleZ);
    element.scaleX = span.Float(&ElementKey::scaleX) / kPercent;
    element.scaleY = span.Float(&ElementKey::scaleY) / kPercent;
    // 50 percent gives 128; 100 percent gives 256, which the cap below brings down to
    // kOpaqueAlpha.
    const uint32_t alpha = static_cast<uint32_t>(span.Fixed(&ElementKey::alpha)) * kAlphaSteps / kPercent;
    element.color = WithAlpha(kArgbWhite, static_cast<int>(std::min<uint32_t>(alpha, kOpaqueAlpha)));
}

void AnimPosition(PairKeys keys, LayoutElement& element, int frame) {
    if (keys.empty()) return;
    const KeySpan span(keys, frame);
    element.MoveTo(span.Fixed(&PairKey::a), span.Fixed(&PairKey::b));
}

void AnimScale(PairKeys keys, LayoutElement& element, int frame) {
    if (keys.empty()) return;
    const KeySpan span(keys, frame);
    element.scaleX = span.Float(&PairKey::a) / kPercent;
    element.scaleY = span.Float(&PairKey::b) / kPercent;
}

void AnimIndex(ValueKeys keys, LayoutElement& element, int frame) {
    if (!keys.empty()) element.angleZ = KeySpan(keys, frame).Fixed(&ValueKey::value);
}

void AnimAlpha(ValueKeys keys, LayoutElement& element, int frame) {
    if (keys.empty()) return;
    // Starts from the authored alpha and not the current one, so calls frame after frame do not
    // compound: an authored 128 at 50 percent is 64 each time.
    element.SetAlpha(GetAuthoredAlpha(element) * std::clamp(AlphaPercentAt(keys, frame), 0, kPercent) / kPercent);
}

void AnimSize(PairKeys keys, LayoutElement& element, int frame) {
    if (keys.empty()) return;
    const KeySpan span(keys, frame);
    // a and b also serve as offsets under other flags, so each is written only where a trim flag
    // uses it.
    if (element.flags.TestAny(ElementFlag::TrimLeft, ElementFlag::TrimTop)) element.a = span.Fixed(&PairKey::a);
    if (element.flags.TestAny(ElementFlag::TrimRight, ElementFlag::TrimBottom)) element.b = span.Fixed(&PairKey::b);
}

int InterpKeys(ValueKeys keys, int frame) {
    const KeySpan span(keys, frame);
    return InterpKeyPair(span.previous, span.next, frame);
}

FloatPairKey InterpKeys2f(std::span<const FloatPairKey> keys, int frame) {
    const KeySpan span(keys, frame);
    return InterpKeyPair2f(span.previous, span.next, frame);
}

int InterpKeyPair(const ValueKey& previous, const ValueKey& next, int frame) {
    if (previous.value == next.value || frame >= next.frame) return next.value;
    if (frame <= previous.frame) return previous.value;
    // The frame now lies strictly between the keys, so `length` is at least 2. From 10 to 4 over 4
    // frames, 1 frame in, the result is 10 - ToInt(1.5) = 9.
    const int elapsed = frame - previous.frame;
    const int length = next.frame - previous.frame;
    if (next.value > previous.value) return LerpUp(previous.value, next.value, elapsed, length);
    return LerpDown(previous.value, next.value, elapsed, length);
}

FloatPairKey InterpKeyPair2f(const FloatPairKey& previous, const FloatPairKey& next, int frame) {
    const auto at = static_cast<int16_t>(frame);
    if (frame >= next.frame) return {at, next.a, next.b};
    if (frame <= previous.frame) return {at, previous.a, previous.b};
    const int elapsed = frame - previous.frame;
    const int length = next.frame - previous.frame;
    return {at, LerpF(previous.a, next.a, elapsed, length), LerpF(previous.b, next.b, elapsed, length)};
}

void BuildLayout(const TrackTemplate& layout) {
    for (const TrackTemplate::Track& track : layout.tracks) {
        for (size_t index = 0; index < layout.items.size(); ++index) {
            // The track's type picks the BuildItem overload. With no items the loop does not run,
            // so ListOf never divides by zero.
            std::visit([&](const auto& typed) { BuildItem(layout, typed, index); }, track);
        }
    }
}
