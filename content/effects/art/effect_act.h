// How the acts of the effect bank are described: as up to eight pieces, each of which grows, moves, turns and fades
// over a span of frames. Sizes and places are world units from the object, y up, facing right.
//
//     bank.Add(kGlint, Act(12).With(Piece(Picture::Twinkle, kWhite).Grow(20, 140).Turn(0, 45).FadeAfter(0.5f)));
#pragma once

#include <optional>
#include <vector>

#include "act/act_file.h"
#include "content/effects/art/effect_pictures.h"
#include "content/kit/color.h"
#include "content/kit/path.h"
#include "effect/ramp.h"

namespace content::effects {

struct Size {
    constexpr Size(float side) : width(side), height(side) {}  // NOLINT(google-explicit-constructor): a square
    constexpr Size(float w, float h) : width(w), height(h) {}

    float width;
    float height;
};

// Growth and movement start fast and settle, unless the piece is Steady.
struct Piece {
    explicit Piece(Picture shown, Color colour = kWhite) : picture(shown), tint(colour) {}

    // From frame `from` until before frame `until`. In a looping act the span wraps round.
    Piece& During(int from, int until);
    Piece& Sized(Size size) { return Grow(size, size); }
    Piece& Grow(Size from, Size to);
    Piece& At(Point place) { return Move(place, place); }
    Piece& Move(Point from, Point to);
    // Degrees clockwise.
    Piece& Turn(float from, float to);
    // These take shares of the span.
    Piece& FadeInOver(float share);
    Piece& FadeAfter(float share);
    Piece& Steady();
    Piece& Mirrored();

    Picture picture;
    Color tint;
    int first = 0;
    std::optional<int> end;  // none: with the act
    Size fromSize = 0;
    Size toSize = 0;
    Point fromPlace;
    Point toPlace;
    float fromAngle = 0;
    float toAngle = 0;
    float fadeInEnd = 0;
    float fadeOutStart = 1;
    bool steady = false;
    bool mirrored = false;
};

// One key for each frame.
struct Act {
    explicit Act(int frames) : length(frames) {}

    Act& With(const Piece& piece);
    Act& Looping();
    // The code that plays the act scales it by these ramps; the pieces make up for that, and so show as described.
    Act& ScaledBy(::Ramp x, ::Ramp y);
    Act& ScaledBy(::Ramp both) { return ScaledBy(both, both); }

    // These happen on the second key, since an act's first can pass before its events are looked at.
    Act& Spawning(int childAct);
    Act& Firing(FrameEventKind kind, int id);
    Act& Accelerating(float ay);
    Act& HeldAt(int frame);

    int length;
    std::vector<Piece> pieces;
    bool loops = false;
    ::Ramp scaleX = kUnitRamp;
    ::Ramp scaleY = kUnitRamp;
    ActKey secondKey;
    std::optional<int> heldFrame;
};

class ActBank {
public:
    // Throws when the act exists already or does not fit the file's limits.
    void Add(int number, const Act& act);
    const ActTables& Tables() const { return tables_; }

private:
    ActTables tables_;
};

ActTables BuildEffectActs();

// Each describes one family of acts.
void AddSparkActs(ActBank& bank);
void AddMoveActs(ActBank& bank);
void AddAuraActs(ActBank& bank);
void AddPieceActs(ActBank& bank);

// The tints that the families share.
inline constexpr Color kHot = Rgb(0xFFB040);
inline constexpr Color kFire = Rgb(0xFF5A14);
inline constexpr Color kIce = Rgb(0xA8ECFF);
inline constexpr Color kCold = Rgb(0x2C8CFF);
inline constexpr Color kDust = Rgb(0xE4D6C0, 0.8f);

}  // namespace content::effects
