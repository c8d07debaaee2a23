/*
 * Fills in frames and strings them into clips. The Frame setters mostly translate units and ids
 * into the fields of the frame's ActKey, where motion, sound, event and spawn have one slot each,
 * so a later call for the same slot replaces the earlier one, while flags add up. The Clip methods
 * build, join and measure lists of frames, and AfterImageOf derives a second clip from a finished
 * one.
 */
#include "content/fighters/kit/clip.h"

#include <stdexcept>

namespace content {
namespace {

std::int16_t Whole(float value) {
    return static_cast<std::int16_t>(std::lround(value));
}

// Velocities are kept in hundredths, so 2.5 is stored as 250. The result has to fit 16 bits, which
// limits a value to about 327 units either way.
std::int16_t Hundredths(float value) {
    return Whole(value * 100);
}

Frame& SetEvent(Frame& frame, FrameEventKind kind, int id, Vec at) {
    frame.key.frameEvent = MakeFrameEvent(kind, id);
    frame.key.eventOffsetX = Whole(at.x);
    frame.key.eventOffsetY = Whole(at.y);
    return frame;
}

}  // namespace

Frame& Frame::Moving(Vec velocity, Vec acceleration) {
    key.moveCommand = MoveCommand::SetMotion;
    key.moveX = Hundredths(velocity.x);
    key.moveY = Hundredths(velocity.y);
    key.moveAx = Hundredths(acceleration.x);
    key.moveAy = Hundredths(acceleration.y);
    return *this;
}

Frame& Frame::Stopping() {
    key.moveCommand = MoveCommand::Stop;
    return *this;
}

// Uses the same two fields as Moving but in whole units, so the move command tells how to read
// them.
Frame& Frame::Shifting(Vec distance) {
    key.moveCommand = MoveCommand::Shift;
    key.moveX = Whole(distance.x);
    key.moveY = Whole(distance.y);
    return *this;
}

// Flags are only ever added; no setter here clears one that an earlier call has set.
Frame& Frame::With(KeyFlags flags) {
    key.flags |= flags;
    return *this;
}

Frame& Frame::Showing(const Sprite& sprite) {
    sprites.push_back(sprite);
    return *this;
}

Frame& Frame::Boxed(BoxType type, const Area& area) {
    boxes.push_back({type, area});
    return *this;
}

Frame& Frame::Hitting(const Hit& blow) {
    hit = blow;
    return *this;
}

Frame& Frame::Invincible() {
    exposure = Exposure::Invincible;
    throwable = false;
    return *this;
}

Frame& Frame::Ghostly() {
    solid = false;
    return Invincible();
}

Frame& Frame::Playing(Sfx sound) {
    // Stored one higher than its number, which leaves 0 free. Saying writes to the same field, so
    // a frame has either a sound or a cry.
    key.sound = static_cast<std::int16_t>(static_cast<int>(sound) + 1);
    return With(KeyFlag::SoundOnce);
}

Frame& Frame::Saying(Cry cry) {
    key.sound = static_cast<std::int16_t>(kVoiceSoundBase + static_cast<int>(cry) + 1);
    return With({KeyFlag::SoundOnce, KeyFlag::TrackSound});
}

Frame& Frame::Effect(int effectId, Vec at) {
    // The effect's number is raised by one here; Particles and Firing pass theirs on unchanged.
    return SetEvent(*this, FrameEventKind::Effect, effectId + 1, at);
}

Frame& Frame::Particles(int commonParticle, Vec at) {
    return SetEvent(*this, FrameEventKind::CommonParticle, commonParticle, at);
}

Frame& Frame::Firing(int shotId, Vec at) {
    return SetEvent(*this, FrameEventKind::CharaProjectile, shotId, at);
}

Frame& Frame::Quaking(int strength) {
    key.spawnType = SpawnType::Quake;
    key.childOffsetX = 0;
    // The strength travels in the spawn's vertical offset, so a quake takes up the frame's one
    // spawn.
    key.childOffsetY = static_cast<std::int16_t>(strength);
    return *this;
}

Frame& Frame::Dealing(int damage) {
    // The field holds 8 bits, so the damage must lie between 0 and 255.
    key.damageToOpponent = static_cast<std::uint8_t>(damage);
    return *this;
}

// Copies the frames but not the loop settings of `more`, which must be another clip: a vector
// can't insert a range of its own elements.
Clip& Clip::Append(const Clip& more) {
    frames.insert(frames.end(), more.frames.begin(), more.frames.end());
    return *this;
}

Clip& Clip::Ease(const Pose& from, const Pose& to, int steps, int ticks) {
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps + 1);
        // Slow at both ends and fast in the middle. Three steps give t as 0.25, 0.5 and 0.75, and
        // blends of about 0.16, 0.5 and 0.84; neither end pose gets a frame of its own.
        Add({ticks, Blend(from, to, t * t * (3 - 2 * t))});
    }
    return *this;
}

Clip& Clip::Looping() {
    loops = true;
    return *this;
}

// Reaches only the frames already in the clip, so call it after the last Add.
Clip& Clip::With(KeyFlags flags) {
    for (Frame& frame : frames)
        frame.With(flags);
    return *this;
}

int Clip::Ticks() const {
    int total = 0;
    for (const Frame& frame : frames)
        total += frame.ticks;
    return total;
}

// The answer refers into the clip's vector, so use it before adding more frames.
Frame& Clip::StrikeFrame() {
    const auto found = std::ranges::find_if(frames, [](const Frame& frame) { return frame.hit.has_value(); });
    if (found == frames.end()) throw std::logic_error("the clip has no frame that hits");
    return *found;
}

// Each frame shows the last pose before it. Poses A, B, none, C give A, A, B, B; the first A would
// lie right under the body, so its opacity is 0. Ticks and loop points are copied, which keeps the
// two acts in step.
Clip AfterImageOf(const Clip& source, float opacity) {
    Clip image;
    std::optional<Pose> behind = source.frames.empty() ? std::nullopt : source.frames.front().pose;
    for (const Frame& frame : source.frames) {
        Frame& trail = image.Add(Frame(frame.ticks));
        trail.pose = behind;
        trail.opacity = &frame == &source.frames.front() ? 0 : opacity;
        trail.solid = false;
        trail.throwable = false;
        trail.exposure = Exposure::Invincible;
        if (frame.pose) behind = frame.pose;
    }
    image.loops = source.loops;
    image.loopStart = source.loopStart;
    return image.With(KeyFlag::NoGravity);
}

}  // namespace content
