/*
 * Drives one battle object as a full-length figure on the select screen. Create takes the object
 * and must come first; Show or PlayDecidePose then starts an act, and Update counts down the slide
 * and clears the posing flag. Draw places and tints the object anew each time, from the slide
 * frames left.
 */
#include "mode/select/preview_figure.h"

#include "battle/camera/camera.h"
#include "battle/objects/battle_objects.h"
#include "gfx/argb.h"
#include "mode/select/select_content.h"

namespace {

// The character's number is added to these.
constexpr int kChosenBeforeAct = 2304;
// The three blocks lie 32 acts apart, so a character number of 32 or more would reach into the
// next block.
constexpr int kDecideAct = 2336;
constexpr int kChoosingAct = 2368;

constexpr float kScale = 0.9f;
constexpr int kSlideFrames = 10;
constexpr int kSlideSpeed = 4;

}  // namespace

void PreviewFigure::Create(int owner, bool choosing) {
    *this = {};
    side = owner;
    standingAct = choosing ? kChoosingAct : kChosenBeforeAct;
    object = CreateTcb(nullptr, kNoSide, TcbKind::Fixture, nullptr, /*particle=*/false);
    object->scale = kScale;
    object->SetFacingLeft(side == 1);
}

void PreviewFigure::Show(int character) {
    chara = character;
    slideFrames = kSlideFrames;
    Play(standingAct);
}

void PreviewFigure::PlayDecidePose() {
    posing = true;
    slideFrames = 0;
    Play(kDecideAct);
}

void PreviewFigure::Play(int firstAct) {
    object->RequestAct(firstAct + chara, ActStart::Now, ActRestart::Forced);
}

void PreviewFigure::Update() {
    object->UpdateAnim();
    if (object->actEnded || object->GetFrameCount() <= 0) posing = false;
    if (slideFrames > 0) --slideFrames;
}

void PreviewFigure::Draw(int alpha) const {
    const FigurePlace place = GetFigurePlace(side, chara);
    // Just after Show the figure stands 10 * 4 = 40 pixels short of its place, and each Update
    // takes off 4.
    const CameraPoint feet = ScreenToWorld(place.x - object->Forward(slideFrames * kSlideSpeed), place.y, 0);
    object->SetPos(feet.x, feet.y);
    object->SetColor(WithAlpha(kArgbWhite, alpha));
    object->Draw(/*heightTint=*/false);
}
