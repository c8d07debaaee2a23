// Glacienne: a fencer who wins at the very tip of her blade.
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

// Assembles the design of a fencer whose main trick is a pair of feints. GlacienneDesign registers
// ordinary moves from shared builders and two feints from Feinting, which turns a Feint
// description into a build function. That function makes three clips: a lure, its recovery and an
// answer. The lure and the recovery form the script, while the answer hangs on the lure step as
// its result act, for when the opponent guards.
constexpr Body kBody{
    .build = {.legs = 1.06F,
              .torso = 0.94F,
              .girth = 0.82F,
              .armGirth = 0.82F,
              .legGirth = 0.88F,
              .head = 0.95F,
              .weaponLength = 180},
    .style = Style::Rapier,
    .trunk = {0, 0, 0.9F, {-34, 0.74F}, 14, {150, 0.72F}, 0, 0},
    .victory = {legs::kUpright, {-4, -8, 0.2F, {-120, 0.95F}, -128, {40, 0.5F}, 0, 0}},
    .walkSpeed = 5.6F,
    .power = 82,
    .slowness = 2,
};

// A blow on one of these boxes is a feint: guarded, it does nothing at all but tell her, and she follows it at once
// with a blow from the other side.
constexpr BoxType kHighFeint = BoxType::FirstCharaExtra;
// Each feint has a box type of its own because its attributes are stored by type, and the two
// lures differ in damage and in how they must be guarded.
constexpr BoxType kLowFeint = BoxType::FirstCharaExtra + 1;

// The description of one feint: a lure with its box, the answer from the other side, and the fixed
// acts that some versions use. Damage here is the base value, which Feinting adjusts to the grade.
struct Feint {
    Stroke lure;
    Hit hit;
    BoxType box;
    Stroke answer;
    Hit answerHit;
    int calmLureAct;  // of the B version: an opponent's guard and the CPU do not take it as a threat
    std::optional<int> firstWideAnswerAct;  // one act for each version, drawn a little wider
};

// The engine knows these acts of hers: two lures that read as no threat, and five wide lunges.
constexpr int kCalmHighLureAct = 609;
constexpr int kCalmLowLureAct = 625;
// The first of five acts in a row, 490 to 494, so an index added to it must stay between 0 and 4.
constexpr int kFirstWideLungeAct = 490;

// Uncharged versions give 0, 1 and 2. A charged one adds its level, so strength 2 at level 2 gives
// 4, the last of the five wide acts.
int VersionIndex(Grade grade) {
    return grade.IsCharged() ? grade.strength + grade.level : grade.strength;
}

Technique Feinting(const Feint& feint) {
    // Captures by value, which copies the whole description. The callers pass a temporary that is
    // gone by the time a clip is built.
    const auto build = [=](Design& design, Grade grade) -> Script {
        const Body& body = design.body;
        Hit lure = feint.hit.Dealing(grade.Damage(feint.hit.damage));
        // The type must be set before the next line, so that the attributes are taken from the
        // finished lure and the clip strikes with the feint box.
        lure.type = feint.box;
        design.ExtraBox(feint.box) = AttributesOf(lure);
        // The attack ends just 2 frames after the strike, since the real recovery is a separate
        // step. With it, A and B take 30 frames in all and C takes 27.
        Clip clip = Attack(body, feint.lure, {grade.Pick(9, 7, 8), 3, 2}, lure);
        // The lunge carries her forward during the strike, faster in the stronger versions: 7, 9
        // or 11.
        clip.StrikeFrame().Moving({grade.Pick(7.0F, 9.0F, 11.0F), 0}, {-0.6F, 0});

        const Clip answer =
            Attack(body, feint.answer, {3, 3, 22}, feint.answerHit.Dealing(grade.Damage(feint.answerHit.damage)));
        // The step ends early when the opponent guards, so the answer does not wait for the rest
        // of the lure.
        SeqStep first = design.Step(clip, SeqEnd::ActEndOrOpponentGuarded);
        // Strength 1 is the B version, the one that gets the calm act.
        if (grade.strength == 1) design.PinAct(first, feint.calmLureAct);
        std::optional<int> answerAct;
        // Left empty for a feint without wide acts, and then AddClip is given no fixed number for
        // the answer.
        if (feint.firstWideAnswerAct) answerAct = *feint.firstWideAnswerAct + VersionIndex(grade);
        // The answer is in no step of the script; this is the one link to it, and it must name the
        // act that AddClip returned.
        first.resultAct = static_cast<std::int16_t>(design.AddClip(answer, answerAct));
        // When the lure is not guarded, the script runs on into the recovery from its stroke.
        return {first, design.Step(Recover(body, feint.lure, grade.Pick(16, 18, 14)))};
    };
    return {CpuMoveRole::Strike, build};
}

}  // namespace

Design GlacienneDesign() {
    Design design(kGlacienne, kBody, CpuStyle::AllRounder);
    design.trait = "The longest, quickest pokes of all, and feints that punish whoever only guards.";
    design.Special({.name = "Icicle",
                    .motion = QuarterForward,
                    .note = "A thin shard of ice, thrown fast and low.",
                    .limitGroup = 0},
                   Firing({.stroke = {swing::kThrust, feet::kStep},
                           .shot = {.look = {Glyph::Shard, {1.2F, 0.8F}},
                                    .hit = {12, Impact::Shot, Guard::Any, Essence::Frost},
                                    .size = {90, 50},
                                    .velocity = {13, 0}},
                           .startup = 11,
                           .recovery = 19}));
    design.Special({"Hauteur", ZigzagForward, "Rises on the point of her blade: an invincible answer to a jump."},
                   Rising({.swing = swing::kSkewer, .damage = 17, .essence = Essence::Frost, .height = 150}));
    // The lure may be guarded either way but the answer is Guard::Low, so a standing guard that
    // stopped the lunge fails against the cut.
    design.Special({"Cold Feint", QuarterBack,
                    "A lunge at the chest. Guarded, it does nothing, and she cuts low at once: guard low next."},
                   Feinting({.lure = {swing::kThrust, feet::kLunge},
                             .hit = {14, Impact::Medium, Guard::Any, Essence::Frost},
                             .box = kHighFeint,
                             .answer = {swing::kSkim, feet::kLowLunge},
                             .answerHit = {13, Impact::Trip, Guard::Low, Essence::Frost},
                             .calmLureAct = kCalmHighLureAct,
                             .firstWideAnswerAct = kFirstWideLungeAct}));
    // The mirror of Cold Feint: the lure must be guarded low and the answer high. It sets no first
    // wide act, so its answers take ordinary numbers.
    design.Special({"Black Ice", ZigzagBack,
                    "A lunge at the shins. Guarded, it does nothing, and she comes down from above at once: guard "
                    "high next."},
                   Feinting({.lure = {swing::kSkim, feet::kLowLunge},
                             .hit = {13, Impact::Trip, Guard::Low, Essence::Frost},
                             .box = kLowFeint,
                             .answer = {swing::kChop, feet::kLunge},
                             .answerHit = {15, Impact::Heavy, Guard::High, Essence::Frost},
                             .calmLureAct = kCalmLowLureAct}));
    design.Super({"Flawless Winter", DoubleQuarterForward,
                  "A lunge that opens into a flurry of thrusts, each on the "
                  "point."},
                 Onslaught({.stroke = {swing::kThrust, feet::kLunge}, .hit = {10}, .distance = 420},
                           {.strokes = {{swing::kThrust}, {swing::kSkewer}, {swing::kSkim}},
                            .finisher = {swing::kThrust, feet::kLunge},
                            .hit = {52, Impact::Finisher, Guard::Any, Essence::Frost},
                            .hits = 8,
                            .pace = 5}));
    return design;
}

}  // namespace content
