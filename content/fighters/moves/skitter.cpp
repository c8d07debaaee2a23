// Skitter: a thief who comes from above.
#include <array>

#include "act/act_ids.h"
#include "content/fighters/moves/moves.h"

namespace content {
namespace {

using enum CommandMotion;

constexpr Body kBody{
    .build = {.legs = 1.08F,
              .torso = 0.94F,
              .arms = 1.1F,
              .girth = 0.84F,
              .armGirth = 0.8F,
              .legGirth = 0.8F,
              .weaponLength = 112,
              .offWeaponLength = 112},
    .style = Style::Twin,
    .legs = {{-6, 104}, {-66, 0}, {62, 0}},
    .trunk = {32, -18, 0.3F, {-48, 0.55F}, 28, {8, 0.6F}, 58, 0},
    .victory = {legs::kWide, {6, -14, 0, {140, 0.8F}, 110, {50, 0.8F}, 70, 0}},
    .walkSpeed = 5.6F,
    .jumpHeight = 340,
    .power = 96,
};

// ---- The wall: the acts his wall-cling hook answers with, and the programs it starts ----

// Hanging on, climbing up and down, and letting go in the air or at the foot of the wall.
enum WallAct { kHang = 656, kClimbUp, kClimbDown, kDropOff, kStepOff };
// From a perch, by the stick: level, up and down; and the perch he takes after being thrown against the wall.
enum WallProgram { kPounce = 38, kHighPounce, kLowPounce, kReboundPerch };

constexpr float kClimbSpeed = 4;
// His origin is held at the very edge of the screen, so on the wall he is drawn this far in from it.
constexpr float kWallInset = 40;

// The figure moved forward: on a wall, forward is away from it.
constexpr Pose Inset(Pose pose, float by) {
    pose.legs.hip.x += by;
    pose.legs.back.x += by;
    pose.legs.front.x += by;
    return pose;
}

constexpr Pose kClinging = Inset({legs::kTucked, trunk::kGuard, -10}, kWallInset);

// Leaving the wall, he is first set where he has been drawn.
Frame OffTheWall(const Pose& pose) {
    Frame frame{1, pose};
    frame.Shifting({kWallInset, 0}).Weightless();
    return frame;
}

Clip HangClip(float climb) {
    const Pose breathe = Blend(kClinging, Inset({legs::kCoiled, trunk::kGuard, -6}, kWallInset), 0.5F);
    Clip clip;
    clip.Ease(kClinging, breathe, 3, 4).Ease(breathe, kClinging, 3, 4);
    clip.frames.front().Moving({0, climb});
    return clip.With(KeyFlag::NoGravity).Looping();
}

// Blown into the wall, he takes hold of it at once, drawn where he then hangs rather than as far in as another
// fighter breaking the fall there; the perch and the hang go on from the same place.
Clip WallRecoveryClip() {
    const Pose brace = Inset({legs::kCoiled, trunk::kGuard, -6}, kWallInset);
    Clip clip;
    clip.Ease(brace, kClinging, 5, 2);
    for (Frame& frame : clip.frames)
        frame.Invincible().Weightless();
    clip.frames.front().Saying(Cry::Recover);
    return clip;
}

void AddWallActs(Design& design) {
    design.AddClip(WallRecoveryClip(), BodyAct::kWallRecovery);
    design.AddClip(HangClip(0), kHang);
    design.AddClip(HangClip(kClimbSpeed), kClimbUp);
    design.AddClip(HangClip(-kClimbSpeed), kClimbDown);
    const Pose letGo{legs::kAirborne, trunk::kSoar};
    Clip drop{OffTheWall(letGo)};
    drop.Add({6, letGo}).Moving({5, 2});
    drop.Add({8, {legs::kFalling, trunk::kGuard}});
    design.AddClip(drop, kDropOff);
    Clip step{OffTheWall(design.body.Crouch())};
    step.Add({4, design.body.Crouch()}).Stopping();
    step.Ease(design.body.Crouch(), design.body.Stance(), 2, 3);
    design.AddClip(step, kStepOff);
}

// A moment on the wall before he springs off it; the stick, as it ends, picks the pounce. While he perches after
// a special move, the moves that start from the wall may be given, and nothing else.
SeqStep Perch(Design& design, int ticks, SeqEnd end) {
    Clip clip;
    clip.Add({2, Blend(design.body.Stance(), kClinging, 0.6F)}).Stopping().Playing(Sfx::Skid).FollowUpsOnly();
    clip.Add({ticks, kClinging}).FollowUpsOnly();
    return design.Step(clip.With(KeyFlag::NoGravity).With(KeyFlag::SpecialWindow), end);
}

// A step of one frame that sets him where he has been drawn on the wall.
SeqStep LeaveWall(Design& design) {
    return design.Step(Clip{OffTheWall(kClinging)});
}

// Springs backwards to the wall behind him and perches there: to pounce from it, or to hang on.
enum class Perching { Pounce, HangOn };

Technique WallSpring(Perching perching) {
    const auto build = [=](Design& design, Grade grade) -> Script {
        const Body& body = design.body;
        Clip leap{{grade.Startup(5), body.Crouch()}};
        const float speed = grade.Pick(15.0F, 19.0F, 22.0F);
        leap.Add({60, {legs::kTucked, trunk::kSoar, 20}}).Moving({-speed, 4}).Weightless();
        const bool pounces = perching == Perching::Pounce;
        return {design.Step(leap, SeqEnd::ReachWall),
                Perch(design, grade.Pick(12, 8, 6), pounces ? SeqEnd::WallProgram : SeqEnd::StickToWall)};
    };
    return {perching == Perching::Pounce ? CpuMoveRole::Rush : CpuMoveRole::Utility, build};
}

constexpr int kAcrossTheStage = 1100;

// Glides level across to above the opponent, then strikes down at it.
Script Pounce(Design& design, const Drop& drop, int glideTicks) {
    Clip glide{{glideTicks, {legs::kTucked, trunk::kSoar, 10}}};
    glide.frames.front().Playing(Sfx::Dash);
    SeqStep across = design.Step(glide.With(KeyFlag::NoGravity));
    across.action = SeqAction::Approach;
    across.parameter = kAcrossTheStage;
    Script script{LeaveWall(design), across};
    for (const SeqStep& step : Dropping(drop).build(design, Grade{}))
        script.push_back(step);
    return script;
}

// Drops to the foot of the wall and runs in low.
Script LowPounce(Design& design) {
    Clip fall{{4, {legs::kFalling, trunk::kGuard}}};
    fall.frames.front().Moving({0, -22}).With(KeyFlag::HoldUntilLanded);
    fall.Add({4, design.body.Crouch()}).Stopping();
    Script script{LeaveWall(design), design.Step(fall)};
    for (const SeqStep& step : Rushing({.stroke = {swing::kSkim, feet::kLowLunge},
                               .hit = {15, Impact::Trip, Guard::Low, Essence::Blade},
                               .distance = kAcrossTheStage,
                               .startup = 3,
                               .recovery = 22})
                                   .build(design, Grade{}))
        script.push_back(step);
    return script;
}

// Where the wall programs go: three pounces, and a perch that leads into the hang.
void AddWallPrograms(Design& design) {
    design.AddProgram(kPounce, Pounce(design,
                                      {.stroke = {swing::kScissor, feet::kAir},
                                       .hit = {18, Impact::Blast, Guard::Any, Essence::Blade},
                                       .hop = std::nullopt,
                                       .dive = {6, -14},
                                       .recovery = 16},
                                      14));
    design.AddProgram(kHighPounce, Pounce(design,
                                          {.stroke = {swing::kPlunge, feet::kDive},
                                           .hit = {17, Impact::FloorSlam, Guard::High, Essence::Blade},
                                           .hop = std::nullopt,
                                           .dive = {3, -16},
                                           .recovery = 18},
                                          18));
    design.AddProgram(kLowPounce, LowPounce(design));
    design.AddProgram(kReboundPerch, {Perch(design, 10, SeqEnd::StickToWall)});
}

// ---- From the wall: the moves he may give while he perches after Rafter Cling or Wall Spring ----

// The window that lets a follow-up, and only a follow-up, cut in, on every frame after the clip's last shot.
void OpenWindowAfterLastShot(Clip& clip) {
    const auto fired = std::ranges::find_if(clip.frames.rbegin(), clip.frames.rend(),
                                            [](const Frame& frame) { return frame.key.frameEvent != kNoFrameEvent; });
    for (auto frame = fired.base(); frame != clip.frames.end(); ++frame)
        frame->With(KeyFlag::SpecialWindow).FollowUpsOnly();
}

// Hurls three sickles down across the stage from his perch, and may dive after them.
Technique SickleRain() {
    const Volley volley{
        .stroke = {swing::kToss, feet::kAir},
        .shot = {.look = {Glyph::Crescent},
                 .hit = {9, Impact::Shot, Guard::Any, Essence::Blade},
                 .velocity = {9, -5},
                 .spin = 24},
        .startup = 5,
        .recovery = 24,
        .places = {{60, 180}, {60, 130}, {60, 80}},
        .interval = 5,
    };
    const auto build = [=](Design& design, Grade grade) -> Script {
        Script script = Firing(volley).build(design, grade);
        OpenWindowAfterLastShot(design.clips.at(script.back().act));
        script.insert(script.begin(), LeaveWall(design));
        return script;
    };
    return {CpuMoveRole::Projectile, build};
}

// Lets go of the perch before the pounce and lands out of reach: the pounce that never comes.
Script FeintDrop(Design& design, Grade /*grade*/) {
    const Body& body = design.body;
    Clip fall{{8, {legs::kFalling, trunk::kGuard}}};
    fall.frames.front().Moving({0, 0}).With(KeyFlag::HoldUntilLanded);
    fall.Add({6, body.Crouch()}).Stopping().Playing(Sfx::Skid);
    fall.Ease(body.Crouch(), body.Stance(), 2, 3);
    return {LeaveWall(design), design.Step(fall)};
}

// ---- The husk: a shell that takes blows for him, and then he answers ----

Script Husk(Design& design, Grade grade) {
    const Body& body = design.body;
    const Pose shell{legs::kCrouch, trunk::kCurled};
    const Area covered{-40, grade.Pick(60, 0, 0), 140, grade.Pick(220, 200, 280)};
    Clip clip{{3, Blend(body.Stance(), shell, 0.6F)}};
    for (int beat = 0; beat < grade.Pick(5, 4, 6); ++beat) {
        clip.Add({4, shell})
            .Boxed(BoxType::CatchAny, covered)
            .Showing({Glyph::Seal, {0.9F, 1.4F}, {40, 110}, 0, beat % 2 == 0 ? 0.7F : 0.45F});
    }
    const Hit answer{grade.Damage(16), Impact::Blast, Guard::Any, Essence::Blade};
    clip.Append(Attack(body, {swing::kScissor, feet::kLunge}, {3, 4, grade.Pick(20, 20, 16)}, answer));
    return {design.Step(clip)};
}

}  // namespace

Design SkitterDesign() {
    Design design(kSkitter, kBody, CpuStyle::Rushdown);
    design.trait =
        "At home on the walls and in the air. He springs to the wall behind him and pounces from it, and he "
        "shrugs off a blow inside his husk, though it still costs him.";
    AddWallActs(design);
    AddWallPrograms(design);
    // The order of the commands is the engine's: its follow-up conditions name the moves they follow by number.
    design.Special({"Rafter Cling", BackToDown,
                    "Springs back to the wall and hangs there: up and down climb, forward lets go, and the wall "
                    "lets go of him after two seconds."},
                   WallSpring(Perching::HangOn));
    design.Special({"Snatch", QuarterForward, "Darts in low and cuts the legs from under the opponent."},
                   Rushing({.stroke = {swing::kSkim, feet::kLowLunge},
                            .hit = {16, Impact::Trip, Guard::Any, Essence::Blade},
                            .distance = 210,
                            .startup = 6,
                            .recovery = 24}));
    design.Special({.name = "Sickle Toss",
                    .motion = ZigzagBack,
                    .note = "Throws a sickle that spins flat across the stage.",
                    .limitGroup = 0},
                   Firing({.shot = {.look = {Glyph::Crescent}, .hit = {14, Impact::Shot, Guard::Any, Essence::Blade}},
                           .startup = 12}));
    design.Special({.name = "Feint Drop",
                    .note = "From the perch of Wall Spring: lets go before the pounce and lands out of reach.",
                    .inAir = true,
                    .condition = CommandCondition::AfterSpecials18To25,
                    .tap = Tap{CommandStick::Any, CommandButton::A},
                    .after = "Wall Spring"},
                   {CpuMoveRole::Utility, FeintDrop});
    design.Special({.name = "Rain Pounce",
                    .note = "After Sickle Rain: dives down on the heels of his sickles.",
                    .inAir = true,
                    .condition = CommandCondition::AfterSpecials8To17ByThree,
                    .tap = Tap{CommandStick::Any, CommandButton::B},
                    .after = "Sickle Rain"},
                   Dropping({.stroke = {swing::kScissor, feet::kDive},
                             .hit = {14, Impact::FloorSlam, Guard::High, Essence::Blade},
                             .hop = std::nullopt,
                             .dive = {9, -15},
                             .recovery = 18}));
    design.Special({.name = "Sickle Rain",
                    .note = "From the perch of Rafter Cling: hurls three sickles down across the stage.",
                    .inAir = true,
                    .condition = CommandCondition::AfterSpecials0To1,
                    .tap = Tap{CommandStick::Any, CommandButton::A},
                    .after = "Rafter Cling"},
                   SickleRain());
    design.Special({"Wall Spring", QuarterBack,
                    "Springs back to the wall and pounces from it: level, up for a blow from above that must be "
                    "guarded high, down for a dive at the shins."},
                   WallSpring(Perching::Pounce));
    design.Special({"Rafter Leap", ZigzagForward, "Springs straight up between his sickles: an answer to a jump."},
                   Rising({.swing = swing::kScissor, .feet = feet::kLeap, .height = 150}));
    design.Special({"Husk", DownDown,
                    "Curls up in his shell: a blow that lands on it does not stop him, though he still feels it, "
                    "and he answers with both sickles."},
                   {CpuMoveRole::Counter, Husk});
    design.Super({"Clean Sweep", DoubleQuarterForward,
                  "Darts in, and if he gets there empties the opponent's pockets "
                  "with a storm of cuts."},
                 Onslaught({.hit = {10}, .distance = 420}, {.strokes = {{swing::kSlash}, {swing::kOffSlash}},
                                                            .finisher = {swing::kScissor, feet::kLunge},
                                                            .hit = {52, Impact::Finisher},
                                                            .hits = 7}));
    return design;
}

}  // namespace content
