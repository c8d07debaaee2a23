/*
 * Draws the game-over scene: the fighter, the dial with its count, embers and stars, the crest and
 * the white screen flash. The effects share one GameOverScene through `owner`, whose `look`
 * selects the countdown, the continue or the game over. `flashDone` links them: the fighter or the
 * mask sets it, and the fighter, crest and mask change course on it. Several counters advance by
 * drawing, so those effects must be drawn exactly once a frame.
 */
#include "mode/game_over/game_over_effects.h"

#include <algorithm>

#include "base/math.h"
#include "battle/interface/portrait_layout.h"
#include "gfx/draw2d.h"
#include "gfx/motion.h"
#include "gfx/sprite_group.h"
#include "mode/portrait/portrait_draw.h"

using namespace game_over_layout;

namespace {

constexpr float kPortraitScale = 1.15f;
constexpr float kBesideDial = -72;  // keeps the face clear of it
constexpr int kLayerFadeFrames = 60;

// 0 up to count 0, and opaque from `length` on.
int RisingAlpha(int count, int length) {
    // Count 30 of 60 gives half. Negative counts give 0, so callers can simply subtract a delay.
    return count >= length ? kOpaqueAlpha : ToInt(static_cast<float>(kOpaqueAlpha) / length * std::max(count, 0));
}

uint32_t WhiteAt(int alpha) {
    return WithAlpha(kArgbWhite, alpha);
}

// The share of a slide that is still to go; it slows to a stop.
float ShareToGo(int count) {
    constexpr int kDegreesPerFrame = 2;
    // A quarter turn at 2 degrees a frame takes 45 frames: the share is 1 at count 0, 0.5 at 15
    // and 0 from 45 on. The count must not be negative, or the share would rise above 1.
    return 1 - SinDeg(std::min(count * kDegreesPerFrame, kQuarterTurn));
}

// Scaled about the fighter's body, which is not the middle of its picture.
PortraitPlacement EnlargedAt(float x, float y, float scaleX = kPortraitScale) {
    // The shift grows with the width and is 0 at scale 1. The height keeps its scale, so a
    // narrowing fighter closes in on the body and does not shrink.
    return {.x = x + (scaleX - 1) * kBustReach / 2, .y = y, .scaleX = scaleX, .scaleY = kPortraitScale};
}

// With the dial gone, the fighter returns to the middle.
void DrawBlazingPortrait(int chara, int count, float scaleX, int blazeAlpha) {
    // Starts at -72, where the countdown's slide ended, so the change of look shows no jump. The
    // picture is drawn first, then the blaze over it with the same placement.
    PortraitPlacement placement = EnlargedAt(kBesideDial * ShareToGo(count), 0, scaleX);
    clsBustUpDraw::DrawAlt(chara, placement, /*showOptional=*/false);
    placement.color = WhiteAt(blazeAlpha);
    clsBustUpDraw::DrawRangeA(chara, placement);
}

void Play(LayoutRun run, int element, const Motion& motion, int frame, bool mirrored = false) {
    AnimateInPlace(run.first + element, motion, frame, mirrored);
}

// Each rises from where it was authored, and starts again a little after its neighbour.
void ShowEmbers(int frame) {
    // The embers start 83 frames apart within a life of 180: the first four are at 0, 83, 166 and
    // 249 % 180 = 69. Alpha is 0 at both ends of the life, which hides the jump back to the start.
    constexpr int kLife = 180;
    constexpr int kStagger = 83;
    static constexpr Motion kRise = {.position = {{0, 0, 0}, {60, 14, -80}, {120, -6, -180}, {kLife, 20, -290}},
                                     .scale = {EvenScale(0, 110), EvenScale(kLife, 40)},
                                     .angle = {{0, 0}, {kLife, 270}},
                                     .alpha = {{0, 0}, {20, 100}, {120, 80}, {kLife, 0}}};
    for (int ember = 0; ember < kEmbers; ++ember) {
        Play(kDialRun, kFirstEmber + ember, kRise, (frame + ember * kStagger) % kLife, ember % 2 != 0);
    }
}

void ShowTitleLines(int frame) {
    // A sweep has faded out by frame 50, which leaves a pause of 70 frames before the next. Lines
    // after the first are mirrored.
    constexpr int kPeriod = 120;
    static constexpr Motion kSweep = {.position = {{0, -150, 0}, {50, 150, 0}}, .alpha = {{0, 0}, {25, 100}, {50, 0}}};
    for (int line = 0; line < kTitleLines; ++line) {
        Play(kDialRun, kFirstTitleLine + line, kSweep, frame % kPeriod, line != 0);
    }
}

void DrawHangingCharms(int frame) {
    constexpr int kRightDelay = 14;
    // The left charm falls from 340 above its place, overshoots by 8 at frame 100, springs back
    // and swings until 210. The right one does the same 14 frames later.
    static constexpr Motion kDrop = {.position = {{80, 0, -340}, {100, 0, 8}, {108, 0, -4}, {116, 0, 0}},
                                     .angle = {{100, 0}, {116, 4}, {144, -3}, {176, 1}, {210, 0}}};
    kMistRun.HideAll();
    Play(kMistRun, kLeftCharm, kDrop, frame);
    Play(kMistRun, kRightCharm, kDrop, frame - kRightDelay);
    kMistRun.DrawFiltered();
}

}  // namespace

void GameOverEffect::Init(GameOverScene& scene) {
    owner = &scene;
    countedLook = scene.look;
    counter = 0;
}

int GameOverEffect::CountDraw() {
    // A new look restarts the count, so the first draw under it answers 0 and the animations can
    // count from the change.
    if (countedLook != owner->look) Init(*owner);
    return counter++;
}

void clsMlgoChara::Draw(int frame) {
    // Also skips the count and the message window, so a silent scene does not use up the fighter's
    // animation.
    if (owner->silent) return;
    const int count = CountDraw();
    switch (owner->look) {
        case GameOverLook::Countdown: DrawSlidingIn(frame); break;
        case GameOverLook::Continued: DrawRekindled(count); break;
        case GameOverLook::GameOver: DrawGoingCold(count); break;
    }
    owner->window.Draw(MessageStyle::NoCursor);
}

void clsMlgoChara::DrawSlidingIn(int frame) const {
    constexpr int kStart = 10;
    constexpr float kFromX = -896;
    constexpr float kFromY = 64;
    if (frame < kStart) return;
    // The slide begins at x = -72 - 896 = -968 and y = 64, and comes to rest at frame 55.
    const float toGo = ShareToGo(frame - kStart);
    clsBustUpDraw::DrawAlt(owner->chara, EnlargedAt(kBesideDial + kFromX * toGo, kFromY * toGo),
                           /*showOptional=*/false);
}

// The fighter turns to light, and the light narrows to nothing.
void clsMlgoChara::DrawRekindled(int count) {
    constexpr int kBlazeStart = 60;
    constexpr float kNarrowingPerFrame = 0.14375f;
    // The blaze rises from count 60 to 120. From then on the width loses 0.14375 a frame, and 1.15
    // / 0.14375 = 8 frames bring it to 0. The lower limit keeps the scale from turning negative.
    const int sinceFullBlaze = count - kBlazeStart - kLayerFadeFrames;
    if (sinceFullBlaze >= 0) owner->flashDone = true;
    const float scaleX = std::max(kPortraitScale - kNarrowingPerFrame * std::max(sinceFullBlaze, 0), 0.0f);
    DrawBlazingPortrait(owner->chara, count, scaleX, RisingAlpha(count - kBlazeStart, kLayerFadeFrames));
}

// A last flare; after the flash the fighter has turned away, and fades to ash.
void clsMlgoChara::DrawGoingCold(int count) {
    constexpr int kCoolingStart = 120;
    if (!owner->flashDone) {
        // Held at 0 until the mask reports its flash, so the cooling is timed from the flash and
        // not from the change of look.
        coldFrames = 0;
        return DrawBlazingPortrait(owner->chara, count, kPortraitScale, RisingAlpha(count, kLayerFadeFrames));
    }
    // The ash stays invisible for 120 draws after the flash and covers the fighter fully 60 draws
    // later.
    const uint32_t cold = WhiteAt(RisingAlpha(coldFrames++ - kCoolingStart, kLayerFadeFrames));
    clsBustUpDraw::DrawNormal(owner->chara, {}, /*showOptional=*/false);
    SetLayoutColor(kAshesRun.first, cold);
    kAshesRun.Draw();
    clsBustUpDraw::DrawRangeB(owner->chara, {.color = cold});
}

void clsMlgoSmoke::Draw() const {
    constexpr int kAlpha = 0x60;
    for (int puff = 0; puff < kSmokePuffs; ++puff) {
        CSprite sprite = SpriteOfElement(kMistRun[kFirstSmoke + puff]);
        sprite.color = WhiteAt(kAlpha);
        sprite.Draw();
    }
}

void clsMlgoStar::Init(int starIndex) {
    const LayoutElement& element = kDialRun[kFirstStar + starIndex];
    index = starIndex;
    // Copies the authored place, since the flight moves its own x and y and must leave the layout
    // as it is.
    x = element.x;
    y = element.y;
    frames = 0;
}

void clsMlgoStar::Draw() {
    constexpr std::array<int, kStars> kHeadings = {340, 215, 170, 315, 45};
    constexpr int kStartSpeed = 24;
    constexpr int kBraking = 2;
    constexpr int kLife = 12;
    if (frames >= kLife) return;
    // The speeds run 24, 22 and so on down to 2, a flight of 156 pixels in 12 frames. A longer
    // life or harder braking would take the speed below 0 and send the star backwards.
    const int speed = kStartSpeed - kBraking * frames;
    x += speed * CosDeg(kHeadings[index]);
    y += speed * SinDeg(kHeadings[index]);

    const LayoutElement& element = kDialRun[kFirstStar + index];
    CSprite sprite = SpriteOfElement(element);
    sprite.SetPos(x, y);
    sprite.angleZ = WrapDeg(-element.angleZ);
    // The first draw is opaque and the twelfth has a twelfth of the alpha left. The count goes up
    // here, after the speed has used it.
    sprite.color = WhiteAt(kOpaqueAlpha - RisingAlpha(frames++, kLife));
    sprite.Draw();
}

void clsMlgoStarMgr::Init() {
    frames = 0;
    for (int index = 0; index < kStars; ++index) {
        stars[index].Init(index);
    }
}

// They leave a frame apart.
void clsMlgoStarMgr::Draw() {
    ++frames;
    // Draw n moves the first n stars, and the limit keeps the span inside the array.
    for (clsMlgoStar& star : std::span(stars).first(std::min(frames, kStars))) {
        star.Draw();
    }
}

void clsMlgoEffect::Init(GameOverScene& scene) {
    GameOverEffect::Init(scene);
    stars.Init();
}

// The countdown reads `frame` as the frame within the second, while the charms need one that runs
// on to 210 and beyond. The burst ignores it and goes by the scene's own frames.
void clsMlgoEffect::Draw(int frame) {
    switch (owner->look) {
        case GameOverLook::Countdown: return DrawCountdown(frame);
        case GameOverLook::Continued: return DrawBurst();
        case GameOverLook::GameOver: return DrawHangingCharms(frame);
    }
}

void clsMlgoEffect::DrawCountdown(int frameInSecond) const {
    struct Piece {
        DialElement element;
        Motion motion;
    };
    // The seal has eight points, so an eighth of a turn a second never shows a jump.
    static constexpr Piece kPieces[] = {
        {kDialGlow, {.alpha = {{0, 100}, {59, 35}}}},
        {kDialFace, {.scale = {EvenScale(0, 107), EvenScale(8, 100)}}},
        {kDialSeal, {.angle = {{0, 0}, {10, -45}}}},
        {kDialHand, {.angle = {{0, 0}, {60, -360}}}},
        {kDialPulse, {.scale = {EvenScale(0, 70), EvenScale(24, 135)}, .alpha = {{0, 100}, {24, 0}}}},
        {kDialLegend, {}},
    };
    constexpr int kFirstCalmSecond = 6;

    kDialRun.HideAll();
    // The dial has two sets of the same elements, and kUrgentLook is the distance from one to the
    // other. Seconds 0 to 5 use the urgent set.
    const int look = owner->Second() < kFirstCalmSecond ? kUrgentLook : 0;
    for (const Piece& piece : kPieces) {
        Play(kDialRun, look + piece.element, piece.motion, frameInSecond);
    }
    // Embers and title lines follow the scene's frames, as their cycles of 180 and 120 run on
    // across the seconds.
    ShowEmbers(owner->frames);
    ShowTitleLines(owner->frames);
    kDialRun.DrawFiltered();
}

void clsMlgoEffect::DrawBurst() {
    static constexpr Motion kFlare = {.scale = {EvenScale(0, 60), EvenScale(8, 130), EvenScale(40, 160)},
                                      .angle = {{0, 0}, {40, 30}},
                                      .alpha = {{6, 100}, {40, 0}}};
    static constexpr Motion kRing = {.scale = {EvenScale(0, 70), EvenScale(30, 420)}, .alpha = {{0, 100}, {30, 0}}};
    constexpr int kEmberHaste = 3;

    kDialRun.HideAll();
    Play(kDialRun, kBurstFlare, kFlare, owner->frames);
    Play(kDialRun, kBurstRing, kRing, owner->frames);
    // Three times the pace shortens an ember's life from 180 frames to 60.
    ShowEmbers(owner->frames * kEmberHaste);
    kDialRun.DrawFiltered();
    stars.Draw();
}

// In the countdown the digit opens from zero width in 10 frames, swells, then narrows and fades
// out by frame 60. After a continue it is held at frame 10, where it stands at its plain size, and
// spins by 36 degrees a frame: three turns in 30 frames, then it is gone.
void clsMlgoCount::Draw(int frameInSecond) const {
    static constexpr Motion kTick = {.scale = {{0, 0, 100}, {10, 100, 100}, {40, 110, 110}, {60, 0, 120}},
                                     .alpha = {{45, 100}, {60, 0}}};
    constexpr int kUprightFrame = 10;
    constexpr int kSpinPerFrame = 36;
    constexpr int kSpinFrames = 30;
    const bool spins = owner->look == GameOverLook::Continued;
    if (spins && owner->frames >= kSpinFrames) return;

    LayoutElement& digit = kCountRun[0].Show(owner->Second());
    Animate(digit, kTick, spins ? kUprightFrame : frameInSecond);
    // Written in both cases, because the layout element would otherwise keep the angle of an
    // earlier spin.
    digit.angleY = static_cast<int16_t>(spins ? WrapDeg(owner->frames * kSpinPerFrame) : 0);
    PlaceLayoutElement(digit, kCountX, kCountY);
    kCountRun.DrawFiltered();
}

void clsMlgoMonsyou::Draw() {
    constexpr float kLeft = 127;
    constexpr float kTop = 37;
    constexpr int kAlpha = 0x80;
    constexpr int kSlowTurn = 2;
    constexpr int kFastTurn = 6;
    constexpr float kGrowthPerFrame = 2.0f / 15;
    constexpr int kFadePerFrame = 4;

    PortraitPlacement placement = {.x = kLeft, .y = kTop, .angleZ = angle, .color = WhiteAt(kAlpha)};
    // Keeps the burst at its start until the flash. Then, in a game over, the crest stands upright
    // and grows while 128 / 4 = 32 frames fade it out, at about 5.3 times its size.
    if (!owner->flashDone) burstFrames = 0;
    if (owner->flashDone && owner->look == GameOverLook::GameOver) {
        placement.angleZ = 0;
        placement.scaleX = placement.scaleY = 1 + kGrowthPerFrame * burstFrames;
        placement.color = WhiteAt(std::max(kAlpha - kFadePerFrame * burstFrames, 0));
        ++burstFrames;
    }
    clsMonsyouDraw::Draw(owner->chara, placement);
    // Turns on every draw, once round in 180 draws before the flash and in 60 after it.
    angle = WrapDeg(angle + (owner->flashDone ? kFastTurn : kSlowTurn));
}

void clsMlgoMask::Draw(int frame) {
    constexpr int kOpeningFrames = 40;
    constexpr int kWhiteOutStart = 150;
    constexpr int kWhiteOutFrames = 120;
    constexpr int kFlashStart = 60;
    constexpr int kFlashFrames = 10;

    int alpha = 0;
    if (owner->look == GameOverLook::Countdown) {
        // The countdown opens from white, which clears over 40 draws.
        alpha = kOpaqueAlpha - RisingAlpha(CountDraw(), kOpeningFrames);
    } else if (owner->look == GameOverLook::Continued) {
        alpha = RisingAlpha(frame - kWhiteOutStart, kWhiteOutFrames);
    } else if (!owner->flashDone) {
        alpha = RisingAlpha(frame - kFlashStart, kFlashFrames);
        // The equality is exact, because RisingAlpha answers kOpaqueAlpha itself from frame 60 +
        // 10 = 70 on. That draw still fills the screen with white; the next ones skip this branch
        // and leave alpha at 0.
        owner->flashDone = alpha == kOpaqueAlpha;
    }
    if (alpha > 0) FillScreen(WhiteAt(alpha));
}
