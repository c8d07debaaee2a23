/*
 * Dresses a posed skeleton in a fighter's parts and cloth. Dress makes a temporary Dresser, which
 * solves the pose once, and Finish appends every part to a single list that it then moves out. The
 * order of that list is the drawing order, so the order of the calls is the layering. Cloth takes
 * a longer way: StreamerSpine bends a line in world units, StreamerShapes gives it width, hem and
 * crease, and it is then added without a further placement.
 */
#include "content/fighters/art/look.h"

namespace content {
namespace {

// A spine has one point more than this, 21 in all. The notch, hem and crease below count their
// points from it.
constexpr int kStreamerSteps = 20;
constexpr float kHemShare = 0.16F;
constexpr Vec kGravity{0, -1};
constexpr Vec kWingRoot{-16, 44};
constexpr float kWingBeat = 11;  // degrees

// Leaves the root at its own angle, bends towards gravity and wind, ripples, and lies along the floor.
Polygon StreamerSpine(const Streamer& streamer, const Placement& mount, const Pose& pose) {
    const Vec pull = kGravity * 0.75F + pose.wind * 1.4F;
    const float start = mount.angle + streamer.angle;
    // The remainder lies within -180..180, so the cloth turns the shorter way. Leaving at 30 with
    // a pull towards 270 gives -120 rather than 240, and a stiffness of 0.2 leaves -96 of it.
    const float bend = std::remainder(AngleOf(pull) - start, 360.0F) * (1 - streamer.stiffness);
    const float swell = streamer.ripple * (14 + 14 * std::min(Length(pose.wind), 1.0F));
    Polygon spine{mount(streamer.root)};
    for (int step = 0; step < kStreamerSteps; ++step) {
        const float t = static_cast<float>(step) / kStreamerSteps;
        const float ripple = Wave(t * streamer.length / 130 - pose.flutter + streamer.length / 70) * swell;
        // The bend comes early, with seven eighths of it reached at the halfway point. The square
        // root keeps the ripple at zero at the root, so the cloth never swings off its mount.
        const float angle = start + bend * (1 - (1 - t) * (1 - t) * (1 - t)) + ripple * std::sqrt(t);
        const float stride = streamer.length / kStreamerSteps;
        const Vec next = spine.back() + Heading(angle) * stride;
        // The resting height allows for the width of the end, but never exceeds the previous
        // point, so cloth that already hangs lower is not lifted. A step that would sink below it
        // is laid backwards along the floor instead.
        const float floor = std::min(streamer.widths[2] / 3 + 3, spine.back().y);
        spine.push_back(next.y >= floor ? next : Vec{spine.back().x - stride * 0.8F, floor});
    }
    return spine;
}

Shapes StreamerShapes(const Streamer& streamer, const Placement& mount, const Pose& pose) {
    const Polygon spine = StreamerSpine(streamer, mount, pose);
    const auto [start, middle, end] = streamer.widths;
    Polygon outline = Band(spine, start, middle, end);
    // A wide end is cut in a swallow tail.
    const Vec notch = spine.back() - Unit(spine.back() - spine[kStreamerSteps - 1]) * std::min(end * 0.5F, 16.0F);
    // Goes in after the first 21 points, between the two sides of the band, so it relies on Band
    // listing one whole side first.
    outline.insert(outline.begin() + kStreamerSteps + 1, notch);
    Shapes shapes = Plate(streamer.material, outline);
    if (streamer.hem != kBare) {
        // 20 * 0.16 is cut to 3, and with 2 more the hem takes the last five points, which span
        // four strides.
        const Polygon last(spine.end() - static_cast<int>(kStreamerSteps * kHemShare) - 2, spine.end());
        const float width = 2 * std::max(middle, end);
        shapes.push_back({ShapeKind::Inlay, streamer.hem, Swollen(Band(last, width, width, width), 2)});
    }
    if (middle > 16) {
        shapes.push_back({ShapeKind::Daub, kInk, Band(Polygon(spine.begin() + 2, spine.end() - 7), 0.2F, 1.3F, 0.2F)});
    }
    return shapes;
}

// Keeps references to the look and the pose, so both must outlive it.
class Dresser {
public:
    Dresser(const Look& look, const Build& build, const Pose& pose)
        : look_(look),
          pose_(pose),
          bones_(Solve(pose, build)),
          bothHands_(build.offGrip != 0 && pose.trunk.bothHands > 0.9F) {}

    Shapes Finish() && {
        AddWings();
        AddStreamers(Mount::Back, bones_.chest);
        Add(look_.back, bones_.chest);
        AddStreamers(Mount::Head, bones_.head);
        AddStreamers(Mount::Hips, bones_.pelvis);
        AddOffArm();
        AddLeg(bones_.front);
        AddLeg(bones_.back);
        AddBody();
        AddMainArm();
        return std::move(shapes_);
    }

private:
    void Add(const Shapes& part, const Placement& bone, bool distant = false) {
        // Placed returns new shapes, so marking and moving them leaves the look's own parts
        // untouched.
        for (Shape& shape : Placed(part, bone)) {
            shape.distant = distant;
            shapes_.push_back(std::move(shape));
        }
    }

    void AddStreamers(Mount mount, const Placement& bone, bool inFront = false) {
        for (const Streamer& streamer : look_.streamers) {
            if (streamer.mount == mount && streamer.inFront == inFront) {
                Add(StreamerShapes(streamer, bone, pose_), {});
            }
        }
    }

    void AddWings() {
        const float beat = Wave(pose_.flutter) * kWingBeat;
        const Vec root = bones_.chest(kWingRoot);
        // The far wing is smaller, turned 38 degrees further and beats against the near one. With
        // the wave at 1 they stand at -49 and +11 degrees from the chest.
        Add(look_.wing, {root, bones_.chest.angle - 38 - beat, {0.75F, 0.92F}}, true);
        Add(look_.wing, {root, bones_.chest.angle + beat});
    }

    void AddOffArm() {
        const ArmBones& arm = bones_.off;
        Add(look_.upperArm, arm.upper, true);
        Add(look_.offShoulder ? *look_.offShoulder : look_.shoulder, Mirrored(arm.shoulder), true);
        Add(look_.forearm, arm.fore);
        Add(look_.offWeapon, arm.weapon);
        if (!bothHands_) {
            Add(look_.hand, arm.hand);
        }
    }

    // The far pauldron flares the other way, and hardly follows the arm.
    Placement Mirrored(const Placement& shoulder) const {
        // Negating x flips the part. A chest at 10 degrees and a shoulder at 50 give an angle of
        // 30.
        return {shoulder.origin,
                Mix(bones_.chest.angle, shoulder.angle, 0.5F),
                {-shoulder.stretch.x * 0.85F, shoulder.stretch.y * 0.92F}};
    }

    void AddLeg(const LegBones& leg) {
        Add(look_.thigh, leg.thigh);
        // The foot goes in before the shin, so that the boot covers the ankle.
        Add(look_.foot, leg.foot);
        Add(look_.shin, leg.shin);
    }

    void AddBody() {
        Add(look_.belly, bones_.belly);
        Add(look_.tasset, {bones_.front.tasset.origin,
                           bones_.front.tasset.angle,
                           {-bones_.front.tasset.stretch.x, bones_.front.tasset.stretch.y}});
        Add(look_.tasset, bones_.back.tasset);
        // Front cloth lies over the tassets but under the pelvis, whose belt hides its roots.
        AddStreamers(Mount::Hips, bones_.pelvis, true);
        Add(look_.pelvis, bones_.pelvis);
        Add(look_.chest, bones_.chest);
        const auto guise = static_cast<std::size_t>(pose_.guise);
        // Guise 0 and numbers past the list fall back to the head; a negative one becomes huge in
        // the cast and does the same.
        Add(guise > 0 && guise <= look_.guises.size() ? look_.guises[guise - 1] : look_.head, bones_.head);
    }

    void AddMainArm() {
        const ArmBones& arm = bones_.main;
        Add(look_.upperArm, arm.upper);
        Add(look_.shoulder, arm.shoulder);
        AddStreamers(Mount::Weapon, arm.weapon);
        Add(look_.weapon, arm.weapon);
        if (bothHands_) {
            // When both hands grip, the off hand waits until the weapon is drawn, so its fingers
            // close over the shaft.
            Add(look_.hand, bones_.off.hand);
        }
        Add(look_.forearm, arm.fore);
        Add(look_.hand, arm.hand);
    }

    const Look& look_;
    const Pose& pose_;
    Skeleton bones_;
    // Set only when the build has an off grip and the pose is over 0.9 of the way to it, so the
    // off hand changes layer near the end of a blend.
    bool bothHands_;
    Shapes shapes_;
};

}  // namespace

Shapes Dress(const Look& look, const Build& build, const Pose& pose) {
    return Dresser(look, build, pose).Finish();
}

}  // namespace content
