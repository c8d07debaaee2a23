// Aurelis: a lancer who only knows the way forward.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

// Assembles the design of a fighter built around long charges. AurelisDesign creates the Design
// from kBody, adjusts one normal, then registers specials and supers whose techniques come from
// shared builders such as Rushing, Rising and Firing. FullTilt and GoldenSpire wrap two of those
// builders: they let the inner build add its clips and return its script, then use Repin to move
// chosen clips to fixed act numbers. The clip table and the script must agree on those numbers, so
// Repin changes both.
constexpr Body kBody{
    .build = {.legs = 1.06F,
              .torso = 0.95F,
              .girth = 0.88F,
              .armGirth = 0.88F,
              .legGirth = 0.9F,
              .head = 0.95F,
              .weaponLength = 200},
    .style = Style::Rapier,
    .trunk = {12, -4, 0, {-112, 0.66F}, 8, {-14, 0.66F}, 0, 0},
    .walkSpeed = 5.4F,
};

// Her lance reaches past the usual cell while she couches it in the charge, and her rising lance past its top.
constexpr int kCouchedActs = 720;  // the run and the strike of Full Tilt's A and B versions
// A fixed number outside the range that Full Tilt takes, 720 to 723, so the two moves cannot claim
// the same act.
constexpr int kSpireAct = 630;     // the A version of Golden Spire

// Shared by Full Tilt and the charges of both supers, so a change here alters all three.
constexpr Stroke kCouched{swing::kThrust, feet::kLunge};
constexpr Sprite kPennon{Glyph::Comet, {1.6F, 0.7F}, {150, 150}, 0, 0.85F};
constexpr Sprite kSpark{Glyph::Shard, {0.8F, 0.6F}, {}, 0, 1};
constexpr Sprite kStar{Glyph::Comet, {1.2F, 0.8F}, {120, 70}, -40, 0.9F};

// Moves the clip of a step to a pinned act.
void Repin(Design& design, SeqStep& step, int act) {
    // Takes the whole node out of the map, so the clip changes its key without being copied. The
    // step's act must be in the table, or the handle is empty and has no key to set.
    auto clip = design.clips.extract(step.act);
    clip.key() = act;
    // An insert does not replace an existing entry: the pinned act must still be free, or the
    // moved clip is dropped.
    design.clips.insert(std::move(clip));
    // The step must follow its clip, or it would name an act that is no longer in the table. The
    // number has to fit in 16 bits.
    step.act = static_cast<std::int16_t>(act);
}

// The charge of the lance, whose light versions wear the wide acts.
Technique FullTilt(const Rush& rush) {
    Technique technique = Rushing(rush);
    // Copied out before technique.build is overwritten, since the new function calls the old one.
    // The lambda holds its own copy, which outlives this call.
    const auto build = technique.build;
    technique.build = [build](Design& design, Grade grade) {
        Script script = build(design, grade);
        // Strength counts from 0, so this takes A and B and leaves C on the acts that Rushing gave
        // it.
        if (grade.strength < 2) {
            constexpr std::size_t kRun = 1;
            constexpr std::size_t kStrike = 2;
            // Two acts for each strength: A gets 720 for the run and 721 for the strike, B gets
            // 722 and 723.
            const int first = kCouchedActs + 2 * grade.strength;
            // Step 0 comes before the run and stays where it is. The script from Rushing must have
            // at least three steps.
            Repin(design, script.at(kRun), first);
            Repin(design, script.at(kStrike), first + 1);
        }
        return script;
    };
    return technique;
}

Technique GoldenSpire(const Rise& rise) {
    Technique technique = Rising(rise);
    const auto build = technique.build;
    technique.build = [build](Design& design, Grade grade) {
        Script script = build(design, grade);
        // One act can hold one clip, so just the plain A version may take it. A super grade with
        // strength 0 is kept out by the second test.
        if (grade.strength == 0 && !grade.isSuper) Repin(design, script.front(), kSpireAct);
        return script;
    };
    return technique;
}

}  // namespace

Design AurelisDesign() {
    Design design(kAurelis, kBody, CpuStyle::Rushdown);
    design.trait =
        "A lancer who charges behind her lance and never looks back. Her charge runs through shots from one side "
        "of the stage to the other; she has no time for waiting.";
    design.NormalOf(AttackAction::Heavy).advance = 8;
    design.Special({"Full Tilt", QuarterForward,
                    "Couches the lance and charges across the stage through any shot, and rings off the far wall."},
                   FullTilt({.stroke = kCouched,
                             .hit = {17, Impact::WallSlam},
                             .distance = 330,
                             .startup = 8,
                             .recovery = 26,
                             .throughShots = true,
                             .aura = kPennon}));
    design.Special({"Golden Spire", ZigzagForward, "Drives the lance straight up: an invincible answer to a jump."},
                   GoldenSpire({.swing = swing::kSkewer, .height = 160, .drift = 3}));
    // A speed of 14 over a lifetime of 28 gives the spark a reach of about 392 before any change
    // by grade.
    design.Special({.name = "Glint",
                    .motion = QuarterBack,
                    .note = "Flicks a spark of sunlight off the lance tip, low and fast, to make a fighter stop.",
                    .limitGroup = 0},
                   Firing({.stroke = {swing::kPoke, feet::kStep},
                           .shot = {.look = kSpark,
                                    .hit = {10, Impact::Shot, Guard::Any, Essence::Energy},
                                    .size = {60, 40},
                                    .velocity = {14, 0},
                                    .lifetime = 28},
                           .startup = 10,
                           .recovery = 20}));
    // Shares its motion with Full Tilt; inAir is what tells the two apart.
    design.Special({.name = "Falling Star",
                    .motion = QuarterForward,
                    .note = "In the air: dives lance first onto a fighter below. Guard it high.",
                    .inAir = true},
                   Dropping({.stroke = {swing::kPlunge, feet::kDive},
                             .hit = {16, Impact::Spike, Guard::High, Essence::Blade},
                             .hop = std::nullopt,
                             .dive = {10, -15},
                             .recovery = 18,
                             .aura = kStar}));
    design.Super({"Every Seam", DoubleQuarterForward,
                  "A jousting pass from the far end of the lists, and then the lance finds every seam."},
                 Onslaught({.stroke = kCouched, .hit = {10}, .distance = 560, .aura = kPennon},
                           {.strokes = {{swing::kThrust}, {swing::kSkewer}, {swing::kPoke}},
                            .finisher = {swing::kThrust, feet::kLunge},
                            .hit = {52, Impact::Finisher},
                            .hits = 7,
                            .pace = 5}));
    // Goes through Rushing and not FullTilt, which does not test for a super and could try to put
    // these clips on acts that Full Tilt already holds.
    design.Super({"Tourney Pass", DoubleQuarterBack,
                  "Lowers the lance and rides the whole length of the stage in one blow that nothing stops."},
                 Rushing({.stroke = kCouched,
                          .hit = {46, Impact::Finisher, Guard::Any, Essence::Blade},
                          .distance = 640,
                          .startup = 6,
                          .recovery = 34,
                          .throughShots = true,
                          .aura = kPennon}));
    return design;
}

}  // namespace content
