/*
 * Turns descriptions of acts into tables of one-frame keys. The chained setters on Piece and Act
 * only record what is wanted; nothing is worked out until ActBank::Add walks the frames. For each
 * frame it finds how far a piece is through its span, and MakePile turns that into a pile whose
 * size and place are divided by the scale the object has by then. BuildEffectActs fills one bank
 * from four families, so they share one set of act numbers.
 */
#include "content/effects/art/effect_act.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "base/math.h"

namespace content::effects {
namespace {

constexpr int kEventFrame = 1;
// MakePile divides by the scale, so a ramp that shrinks to zero or below has to stop short of it.
constexpr float kSmallestScale = 0.05f;

float Lerp(float from, float to, float share) {
    return from + (to - from) * share;
}

// The value of a ramp after so many steps of the object that runs it.
float GetScaleAfter(::Ramp ramp, int steps) {
    const auto n = static_cast<float>(steps);
    // This is the sum of steps that each add the speed and then raise it by the acceleration. From
    // 1, with speed 0.1 and acceleration 0.02, three steps give 1.1, 1.22 and 1.36; the formula
    // gives 1 + 0.3 + 0.02 * 3.
    return std::max(ramp.value + ramp.speed * n + ramp.acceleration * n * (n - 1) / 2, kSmallestScale);
}

// How far through its span the piece is in that frame; nothing outside the span.
std::optional<float> GetProgress(const Piece& piece, const Act& act, int frame) {
    const int span = piece.end.value_or(act.length) - piece.first;
    // In a looping act, a frame before the start belongs to the span begun a round earlier. With
    // length 24 and a span from 20 to 42, frame 3 has elapsed 3 - 20 + 24 = 7 of 22; frame 18
    // reaches 22 and shows nothing.
    const int elapsed = frame - piece.first + (act.loops && frame < piece.first ? act.length : 0);
    if (elapsed < 0 || elapsed >= span) return std::nullopt;
    return static_cast<float>(elapsed) / static_cast<float>(span);
}

float GetOpacity(const Piece& piece, float progress) {
    // Progress starts at 0 and stays below 1, so the default shares of 0 and 1 skip both fades and
    // neither division meets a zero.
    if (progress < piece.fadeInEnd) return progress / piece.fadeInEnd;
    return progress > piece.fadeOutStart ? (1 - progress) / (1 - piece.fadeOutStart) : 1;
}

// The renderer doubles a pile's channels.
uint32_t GetPileColour(Color tint, float opacity) {
    return Color{tint.r / 2, tint.g / 2, tint.b / 2, tint.a * opacity}.ToArgb();
}

int16_t Round(float value) {
    return ToInt<int16_t>(std::round(value));
}

ActPile MakePile(const Piece& piece, float progress, Point objectScale) {
    const PictureInfo info = GetPictureInfo(piece.picture);
    // Halfway through its span an eased piece has covered about five sixths of its way. Opacity
    // goes by the plain progress instead.
    const float eased = piece.steady ? progress : 1 - std::pow(1 - progress, 2.6f);
    const Point place = piece.fromPlace + (piece.toPlace - piece.fromPlace) * eased;
    const float width = Lerp(piece.fromSize.width, piece.toSize.width, eased);
    const float height = Lerp(piece.fromSize.height, piece.toSize.height, eased);

    ActPile pile;
    pile.flags = {PileFlag::Present, PileFlag::LinearFilter};
    pile.flags.Assign(PileFlag::FlipH, piece.mirrored);
    pile.cell = static_cast<uint16_t>(ToIndex(piece.picture) + 1);
    // The pile is placed by its upper left corner. A width of 100 at x 30 under an object scale of
    // 2 is stored as -10, which that scale brings back to -20.
    pile.x = Round((place.x - width / 2) / objectScale.x);
    pile.y = Round((place.y + height / 2) / objectScale.y);
    pile.scaleX = width / static_cast<float>(info.width) / objectScale.x;
    pile.scaleY = height / static_cast<float>(info.height) / objectScale.y;
    pile.angle = static_cast<int16_t>(WrapDeg(Round(Lerp(piece.fromAngle, piece.toAngle, eased))));
    pile.color = GetPileColour(piece.tint, GetOpacity(piece, progress));
    pile.blend = info.medium == Medium::Light ? PileBlend::Additive : PileBlend::Alpha;
    return pile;
}

}  // namespace

Piece& Piece::During(int from, int until) {
    first = from;
    end = until;
    return *this;
}

Piece& Piece::Grow(Size from, Size to) {
    fromSize = from;
    toSize = to;
    return *this;
}

Piece& Piece::Move(Point from, Point to) {
    fromPlace = from;
    toPlace = to;
    return *this;
}

Piece& Piece::Turn(float from, float to) {
    fromAngle = from;
    toAngle = to;
    return *this;
}

Piece& Piece::FadeInOver(float share) {
    fadeInEnd = share;
    return *this;
}

Piece& Piece::FadeAfter(float share) {
    fadeOutStart = share;
    return *this;
}

Piece& Piece::Steady() {
    steady = true;
    return *this;
}

Piece& Piece::Mirrored() {
    mirrored = true;
    return *this;
}

Act& Act::With(const Piece& piece) {
    pieces.push_back(piece);
    return *this;
}

Act& Act::Looping() {
    loops = true;
    return *this;
}

Act& Act::ScaledBy(::Ramp x, ::Ramp y) {
    scaleX = x;
    scaleY = y;
    return *this;
}

Act& Act::Spawning(int childAct) {
    secondKey.spawnType = SpawnType::EffectChild;
    secondKey.childAct = static_cast<int16_t>(childAct);
    return *this;
}

Act& Act::Firing(FrameEventKind kind, int id) {
    secondKey.frameEvent = MakeFrameEvent(kind, kind == FrameEventKind::Effect ? id + 1 : id);
    return *this;
}

Act& Act::Accelerating(float ay) {
    secondKey.moveCommand = MoveCommand::SetAccelerationY;
    secondKey.moveAy = Round(ay * 100);
    return *this;
}

Act& Act::HeldAt(int frame) {
    heldFrame = frame;
    return *this;
}

void ActBank::Add(int number, const Act& act) {
    if (tables_.frameCounts.at(number) != 0 || act.length > kMaxActFrames || std::ssize(act.pieces) > kKeySlotCount) {
        throw std::invalid_argument("effect act " + std::to_string(number) + " is described twice or is too large");
    }
    for (int frame = 0; frame < act.length; ++frame) {
        // Only an act of two or more frames gets to this key, and with it to its spawn, event or
        // acceleration.
        ActKey key = frame == kEventFrame ? act.secondKey : ActKey{};
        key.duration = 1;
        key.flags.Assign(KeyFlag::HoldUntilReleased, frame == act.heldFrame);
        if (act.loops && frame + 1 == act.length) key.endCode = kEndCodeLoop;

        const Point objectScale{GetScaleAfter(act.scaleX, frame), GetScaleAfter(act.scaleY, frame)};
        for (size_t slot = 0; slot < act.pieces.size(); ++slot) {
            const std::optional<float> progress = GetProgress(act.pieces[slot], act, frame);
            // A piece keeps its slot for the whole act; outside its span the slot stays as ActKey
            // sets it up.
            if (progress) key.piles[slot] = tables_.AddPile(MakePile(act.pieces[slot], *progress, objectScale));
        }
        tables_.AddFrame(number, key);
    }
}

ActTables BuildEffectActs() {
    ActBank bank;
    AddSparkActs(bank);
    AddMoveActs(bank);
    AddAuraActs(bank);
    AddPieceActs(bank);
    return bank.Tables();
}

}  // namespace content::effects
