/*
 * Animates the winner's backdrop: nine belts that slide along their own angles, and a turning
 * seal. The belt manager counts the screen's frames and passes them to each belt for its fade-in,
 * while a belt counts its own frames for braking. Moving and drawing happen in the same call, so
 * these calls belong in the drawing step, once per frame.
 */
#include "mode/winner/winner_backdrop.h"

#include "base/math.h"
#include "battle/interface/overlay_layout.h"
#include "gfx/keyframes.h"
#include "gfx/sprite_group.h"

using namespace winner_layout;

namespace {

constexpr float kBeltStartSpeed = 16;
constexpr int kBeltBrakingFrames = 60;
constexpr int kBeltTrailingCopies = 3;

struct BeltRow {
    float endSpeed;
    bool reversed;
    int16_t appears;
    int16_t opaque;
};
constexpr std::array<BeltRow, kBelts> kBeltRows = {{
    {0.4f, true, 0, 30},
    {0.4f, false, 5, 32},
    {0.1f, true, 10, 34},
    {0.2f, false, 15, 50},
    {0.4f, true, 20, 55},
    {0.4f, false, 25, 60},
    {0.4f, true, 30, 65},
    {0.2f, true, 35, 70},
    {0.4f, false, 40, 75},
}};

}  // namespace

void clsMahouBelt::Init(int beltIndex) {
    *this = {};
    index = beltIndex;
    angle = kSceneRun[kFirstBelt + index].angleZ;
}

float clsMahouBelt::CurrentSpeed() const {
    const float endSpeed = kBeltRows[index].endSpeed;
    if (frames > kBeltBrakingFrames) return endSpeed;
    // Falls in a straight line from 16 to endSpeed: a belt ending at 0.4 moves at 8.2 after 30
    // frames.
    return kBeltStartSpeed - (kBeltStartSpeed - endSpeed) / kBeltBrakingFrames * frames;
}

void clsMahouBelt::Update(int screenFrame) {
    const BeltRow& row = kBeltRows[index];
    const int heading = row.reversed ? angle + kHalfTurn : angle;
    // A belt also moves before it shows. Its frames are still 0 then, so it covers 16 units per
    // frame.
    offsetX += CosDeg(heading) * CurrentSpeed();
    offsetY += SinDeg(heading) * CurrentSpeed();

    const ValueKey fadeIn[] = {{row.appears, 0}, {row.opaque, kOpaqueAlpha}};
    const int alpha = InterpKeys(fadeIn, screenFrame);
    // Once set, it stays set. Braking is counted from here, not from the start of the screen.
    started = started || alpha > 0;
    if (!started) return;
    ++frames;

    const LayoutElement& element = kSceneRun[kFirstBelt + index];
    CSprite sprite = SpriteOfElement(element);
    sprite.scaleX = 1;
    sprite.scaleY = 2 * element.scaleY;
    // Takes angle and not heading, so a reversed belt moves the other way without its picture
    // being turned around.
    sprite.angleZ = WrapDeg(-angle);
    sprite.color = WithAlpha(element.color, alpha);
    sprite.linearFilter = true;
    // Draws four sprites in all, each one width further back along the heading, to fill the space
    // that the moving belt leaves behind it.
    for (int copy = 0; copy <= kBeltTrailingCopies; ++copy) {
        const int behind = copy * sprite.Width();
        sprite.SetPos(element.x + offsetX - CosDeg(heading) * behind, element.y + offsetY - SinDeg(heading) * behind);
        sprite.Draw();
    }
}

void clsMahouBeltMgr::Init() {
    frames = 0;
    for (int index = 0; index < kBelts; ++index) {
        belts[index].Init(index);
    }
}

void clsMahouBeltMgr::Update() {
    for (clsMahouBelt& belt : belts) {
        belt.Update(frames);
    }
    ++frames;
}

void clsMahouCircle::Draw() {
    constexpr int kLeft = -64;
    constexpr int kTop = -336;
    constexpr float kScale = 2;
    constexpr int kTilt = 75;
    constexpr float kDegreesPerFrame = 0.5f;
    static constexpr ValueKey kFadeIn[] = {{0, 0}, {30, kOpaqueAlpha}};

    CSprite sprite(overlay::kSpinSealRun[0].pattern);
    sprite.SetPos(kLeft, kTop);
    sprite.SetScale(kScale);
    sprite.rotationOrder = RotationOrder::ZXY;
    // The angle itself grows without wrapping, by half a degree per frame, so a full turn takes
    // 720 frames.
    sprite.angleZ = WrapDeg(ToInt(angle));
    sprite.angleX = kTilt;
    sprite.blend = BlendKind::Additive;
    sprite.linearFilter = true;
    sprite.color = WithAlpha(kArgbWhite, InterpKeys(kFadeIn, frames));
    sprite.Draw();
    ++frames;
    angle += kDegreesPerFrame;
}
