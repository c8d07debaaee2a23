// An animation as it is authored: frames of poses and sprites, with what happens on each. A clip becomes an act.
#pragma once

#include <optional>
#include <vector>

#include "content/fighters/kit/hit.h"
#include "content/fighters/kit/skeleton.h"
#include "content/fighters/sounds.h"

namespace content {

// What strikes. A hand's weapon counts as part of it.
enum class Limb : std::uint8_t { Main, Off, BothHands, FrontFoot, BackFoot, Body };

// The mark that a fast limb leaves in the air.
enum class Trail : std::uint8_t { None, Arc, Streak, Whirl };

struct Smear {
    Trail trail = Trail::None;
    Limb limb = Limb::Main;
    Pose from;            // where the sweep began
    bool fading = false;  // a thin remnant, on the frame after the strike

    auto operator<=>(const Smear&) const = default;
};

// Shapes of light in the fighter's glow colour, about 100 units across, that point along x. Pillar, Flame and Spikes
// stand on their origin and are 200 tall; Beam starts at it and is 200 long. Prop is one of the look's own props.
enum class Glyph : std::uint8_t {
    Crescent,
    Orb,
    Comet,
    Ring,
    Arrow,
    Shard,
    Bolt,
    Beam,
    Flame,
    Pillar,
    Spikes,
    Burst,
    Cloud,
    Seal,
    Halo,
    Prop,
};
inline constexpr int kGlyphPhases = 4;

struct Sprite {
    Glyph glyph = Glyph::Orb;
    Vec scale{1, 1};
    Vec at;
    float angle = 0;
    float opacity = 1;
    int phase = 0;        // of the glyph's flicker; for a prop, its number in the look
    bool behind = false;  // the figure
};

// What the body can be hit by.
enum class Exposure : std::uint8_t { Open, ProofAgainstSpecials, Down, Invincible };

struct FrameBox {
    BoxType type = BoxType::Hurt;
    Area area;
};

// Each setter answers the frame, so that they can be chained. A frame has one sound, one event and one spawn; on a
// clip's first frame the last two need at least two ticks.
struct Frame {
    int ticks = 1;
    std::optional<Pose> pose;
    Smear smear;
    std::vector<Sprite> sprites;
    std::optional<Hit> hit;
    std::vector<FrameBox> boxes;  // beside those that come from the pose and the hit
    Exposure exposure = Exposure::Open;
    std::optional<BoxType> proofBox;  // a character's own upper hurt box while proof against specials
    bool solid = true;                // pushes the other body
    bool throwable = true;
    float opacity = 1;
    ActKey key;  // flags, motion, sound, event, spawn and direct damage

    Frame() = default;
    explicit Frame(int frameTicks) : ticks(frameTicks) {}
    Frame(int frameTicks, const Pose& framePose) : ticks(frameTicks), pose(framePose) {}

    Frame& Moving(Vec velocity, Vec acceleration = {});  // units a frame; gravity comes on top unless Weightless
    Frame& Stopping();
    Frame& Shifting(Vec distance);
    Frame& Weightless() { return With(KeyFlag::NoGravity); }
    Frame& JumpCancellable() { return With(KeyFlag::JumpWindow); }  // up cancels the rest of the act into a jump
    Frame& FollowUpsOnly() {
        return With(KeyFlag::AllowedSpecialsOnly);
    }                                                          // no normals, and only the specials that
                                                               // this moment allows of themselves
    Frame& NoTalis() { return With(KeyFlag::NoTalisAction); }  // neither the TALIS dash nor the counter
    Frame& With(KeyFlags flags);
    Frame& Showing(const Sprite& sprite);
    Frame& Boxed(BoxType type, const Area& area);
    Frame& Hitting(const Hit& blow);
    Frame& Invincible();
    Frame& Ghostly();  // invincible, and passes through the other body
    Frame& Playing(Sfx sound);
    Frame& Saying(Cry cry);
    Frame& Effect(int effectId, Vec at = {});
    Frame& Particles(int commonParticle, Vec at = {});
    Frame& Firing(int shotId, Vec at);
    Frame& Quaking(int strength);
    Frame& Dealing(int damage);  // to the opponent, wherever it is
};

struct Clip {
    std::vector<Frame> frames;
    bool loops = false;
    int loopStart = 0;  // the frame that a loop returns to

    Clip() = default;
    Clip(std::initializer_list<Frame> list) : frames(list) {}

    Frame& Add(const Frame& frame) { return frames.emplace_back(frame); }
    Clip& Append(const Clip& more);
    // `steps` frames of `ticks` each that ease from one pose to just short of the other.
    Clip& Ease(const Pose& from, const Pose& to, int steps, int ticks);
    Clip& Looping();
    Clip& With(KeyFlags flags);  // on every frame

    int Ticks() const;
    // The first frame that hits. Throws when there is none.
    Frame& StrikeFrame();
};

// A faint image that trails the body through `source`, a frame behind it: an act of as many frames, played in step
// with the source act by a copy of the body. It shows only poses: no blows, boxes, sounds or events.
Clip AfterImageOf(const Clip& source, float opacity);

}  // namespace content
