/*
 * Draws a timed overlay: eleven background layers, then a portrait plate that slides in. clsClgMgr
 * looks up the first committed player's character and hands it, with the frame number, to the
 * layers from back to front and then to the portrait. Each object waits for its start frame and
 * then counts its own draws, and that count drives its alpha, scale and place. Init must come
 * before Draw, and every Draw call moves the animation on by one step.
 */
#include "mode/challenger/challenger_effects.h"

#include <algorithm>

#include "act/chara_id.h"
#include "base/math.h"
#include "base/random.h"
#include "battle/interface/caption_plates.h"
#include "gfx/keyframes.h"
#include "gfx/sprite_group.h"
#include "mode/challenger/challenger_layout.h"
#include "status/game_status.h"

using namespace challenger_layout;

namespace {

constexpr int kCenterX = kScreenWidth / 2;
constexpr int kCenterY = kScreenHeight / 2;

// The interrupted screen may be in the middle of a fade, which must not dim these.
CSprite EffectSprite(const LayoutElement& element, int alpha) {
    CSprite sprite = SpriteOfElement(element);
    sprite.color = WithAlpha(kArgbWhite, alpha);
    sprite.noFade = true;
    return sprite;
}

CSprite SealSprite(float scale, int centerY, int angle, int alpha) {
    CSprite sprite = EffectSprite(overlay::kSpinSealRun[0], alpha);
    sprite.SetScale(scale);
    sprite.SetCenterPos(kCenterX, centerY);
    sprite.angleZ = WrapDeg(angle);
    sprite.linearFilter = true;
    return sprite;
}

// An effect of several like items, each of which is a function of its index and the effect's count.
template <typename Item>
class ItemEffect : public clsClgObject {
public:
    // Item is never instantiated: it supplies kStartFrame, kCount and a static Draw, keeps no
    // state, and has its higher indices drawn over the lower ones.
    ItemEffect() : clsClgObject(Item::kStartFrame) {}

private:
    void DrawAt(const Moment& moment) override {
        for (int index = 0; index < Item::kCount; ++index) {
            Item::Draw(index, moment.count);
        }
    }
};

struct clsClgSmoke {
    static constexpr int kStartFrame = 60;
    static constexpr int kCount = kQuarters;
    // Keys pair a count with a value: alpha climbs from 0 to 255 by count 60, which is frame 120
    // when Draw runs once a frame.
    static constexpr ValueKey kAlpha[] = {{0, 0}, {60, 255}};

    static void Draw(int index, int count) {
        EffectSprite(kLightsRun[kFirstSmoke + index], InterpKeys(kAlpha, count)).Draw();
    }
};

struct clsClgCage {
    static constexpr int kStartFrame = 15;
    // The first kQuarters indices are the inner cage, the rest the outer. Both are reached from
    // kFirstInnerCage, so the outer pieces must directly follow the inner ones in kLightsRun.
    static constexpr int kCount = 2 * kQuarters;
    static constexpr ValueKey kInnerAlpha[] = {{0, 0}, {60, 128}, {80, 128}, {110, 0}};
    static constexpr ValueKey kOuterAlpha[] = {{0, 0}, {10, 128}, {80, 128}, {90, 0}, {120, 0}, {150, 128}};

    static void Draw(int index, int count) {
        const int alpha = index < kQuarters ? InterpKeys(kInnerAlpha, count) : InterpKeys(kOuterAlpha, count);
        EffectSprite(kLightsRun[kFirstInnerCage + index], alpha).Draw();
    }
};

struct clsClgMagicCircle {
    struct Wheel {
        float scale;
        float degreesPerFrame;
    };
    // The two wheels turn against each other: at count 30 they stand at -15 and 15 degrees, and a
    // full turn takes 720 counts.
    static constexpr Wheel kWheels[] = {{1.5f, -0.5f}, {0.85f, 0.5f}};
    static constexpr int kStartFrame = 95;
    static constexpr int kCount = std::size(kWheels);
    static constexpr ValueKey kAlpha[] = {{0, 0}, {5, 255}, {30, 192}};

    static void Draw(int index, int count) {
        const Wheel& wheel = kWheels[index];
        SealSprite(wheel.scale, kCenterY, ToInt(wheel.degreesPerFrame * count), InterpKeys(kAlpha, count)).Draw();
    }
};

// Seals that lie nearly flat rise through the screen one after another.
struct clsClgTower {
    static constexpr int kStartFrame = 120;
    static constexpr int kCount = 5;
    static constexpr int kInterval = 90;
    static constexpr int kBottom = 608;
    static constexpr int kTop = -64;
    static constexpr int kRisePerFrame = 2;
    static constexpr int kTilt = 80;
    static constexpr int kAlpha = 128;
    static constexpr float kScale = 2;

    static void Draw(int index, int count) {
        // Seal 2 starts at count 180. A seal rises from 608 by 2 a count, so it reaches -64 at age
        // 336 and is skipped from age 337 on. Neighbours are 180 pixels apart, and at most four
        // show at once.
        const int age = count - index * kInterval;
        const int y = kBottom - kRisePerFrame * age;
        if (age < 0 || y < kTop) return;
        CSprite sprite = SealSprite(kScale, y, -age, kAlpha);
        sprite.angleX = kTilt;
        sprite.rotationOrder = RotationOrder::ZYX;
        sprite.Draw();
    }
};

struct clsClgStamp {
    static constexpr int kStartFrame = 0;
    static constexpr int kCount = kStamps;
    static constexpr ValueKey kAlpha[] = {{0, 0}, {30, 240}, {90, 0}};

    static void Draw(int index, int count) {
        const LayoutElement& element = kLightsRun[kFirstStamp + index];
        CSprite sprite = EffectSprite(element, InterpKeys(kAlpha, count));
        sprite.angleZ = WrapDeg(-element.angleZ);
        sprite.linearFilter = true;
        sprite.Draw();
    }
};

struct clsClgFlashBar {
    struct Bar {
        int delay;
        int centerY;
    };
    static constexpr std::array<Bar, kFlashBars> kBars = {{{0, 216}, {15, 280}}};
    static constexpr int kStartFrame = 15;
    static constexpr int kCount = kFlashBars;
    static constexpr float kFramesToFullHeight = 105;
    static constexpr ValueKey kAlpha[] = {{0, 0}, {23, 128}, {53, 0}};

    static void Draw(int index, int count) {
        const int age = count - kBars[index].delay;
        if (age < 0) return;
        CSprite sprite = EffectSprite(kLightsRun[kFirstFlashBar + index], InterpKeys(kAlpha, age));
        sprite.scaleY = std::min(age / kFramesToFullHeight, 1.0f);
        // Moving up by half the scaled height keeps the bar's middle on centerY while it grows: a
        // picture 100 high at scale 0.5 starts 25 above it.
        sprite.SetPos(0, kBars[index].centerY - sprite.Height() * sprite.scaleY / 2);
        sprite.Draw();
    }
};

struct clsClgFlashLine {
    struct Line {
        int delay;
        int x;
        int y;
        int direction;
        float length;
        int16_t life;
    };
    static constexpr std::array<Line, kFlashLines> kLines = {
        {{0, 640, 216, 180, 8, 30}, {5, 0, 160, 15, 4, 15}, {15, 0, 280, 0, 8, 30}}};
    static constexpr int kStartFrame = 15;
    static constexpr int kCount = kFlashLines;
    static constexpr int kSpeed = 32;
    static constexpr int kThinningFrames = 10;
    static constexpr float kStartThickness = 2;
    static constexpr float kThinningPerFrame = 0.2f;

    static void Draw(int index, int count) {
        const Line& line = kLines[index];
        const int age = count - line.delay;
        if (age < 0) return;
        // Built on each call because the last key depends on the line: the second fades out in 15
        // counts, the others in 30.
        const ValueKey fade[] = {{0, kOpaqueAlpha}, {line.life, 0}};
        CSprite sprite = EffectSprite(kLightsRun[kFirstFlashLine + index], InterpKeys(fade, age));
        sprite.scaleX = line.length;
        sprite.scaleY = age < kThinningFrames ? kStartThickness - kThinningPerFrame * age : 1;
        sprite.SetCenterPos(ToInt(line.x + kSpeed * age * CosDeg(line.direction)),
                            ToInt(line.y + kSpeed * age * SinDeg(line.direction)));
        sprite.angleZ = WrapDeg(kHalfTurn - line.direction);
        sprite.linearFilter = true;
        sprite.Draw();
    }
};

using clsClgSmokeMgr = ItemEffect<clsClgSmoke>;
using clsClgCageMgr = ItemEffect<clsClgCage>;
using clsClgMagicCircleMgr = ItemEffect<clsClgMagicCircle>;
using clsClgTowerMgr = ItemEffect<clsClgTower>;
using clsClgStampMgr = ItemEffect<clsClgStamp>;
using clsClgFlashBarMgr = ItemEffect<clsClgFlashBar>;
using clsClgFlashLineMgr = ItemEffect<clsClgFlashLine>;

// A light that swells or shrinks about its element's centre.
CSprite PulsingSprite(const LayoutElement& element, std::span<const FloatPairKey> scales, ValueKeys alphas, int count) {
    CSprite sprite = EffectSprite(element, InterpKeys(alphas, count));
    const FloatPairKey scale = InterpKeys2f(scales, count);
    sprite.scaleX = scale.a;
    sprite.scaleY = scale.b;
    sprite.SetScaledPos(element.x, element.y);
    sprite.linearFilter = true;
    return sprite;
}

class clsClgBlueRing : public clsClgObject {
public:
    clsClgBlueRing() : clsClgObject(kStartFrame) {}

private:
    static constexpr int kStartFrame = 85;
    // The ring closes in until count 10 and opens again by 20, brightest when smallest. With one
    // draw a frame, the smallest point falls on frame 95, where clsClgMagicCircle starts.
    static constexpr FloatPairKey kScale[] = {{0, 8, 8}, {10, 0.75f, 0.75f}, {20, 8, 8}};
    static constexpr ValueKey kAlpha[] = {{0, 0}, {10, 255}, {20, 0}};

    void DrawAt(const Moment& moment) override {
        CSprite sprite = PulsingSprite(kLightsRun[kBlueRing], kScale, kAlpha, moment.count);
        // The angle follows the overlay's frame, not the count, so the ring starts at 85 degrees
        // rather than 0.
        sprite.angleZ = WrapDeg(moment.frame);
        sprite.Draw();
    }
};

class clsClgFlash : public clsClgObject {
public:
    clsClgFlash() : clsClgObject(kStartFrame) {}

private:
    static constexpr int kStartFrame = 90;
    static constexpr FloatPairKey kScale[] = {{0, 3, 1.25f}, {20, 0, 0}};
    static constexpr ValueKey kAlpha[] = {{0, 0}, {10, 192}, {20, 0}};

    void DrawAt(const Moment& moment) override {
        PulsingSprite(kLightsRun[kFlash], kScale, kAlpha, moment.count).Draw();
    }
};

// A fainter copy that follows a particle at a fixed distance.
struct clsClgParticleAfterImage {
    float distance;
    int alpha;
};

// A spark that gathers speed on its way out from the centre.
class clsClgParticle {
public:
    clsClgParticle() = default;
    clsClgParticle(int direction, int delay, float acceleration)
        : direction(direction), delay(delay), acceleration(acceleration) {}

    // Each call moves the spark as well as drawing it, so a second call for the same count would
    // push it too far. The step grows with age: at acceleration 4 the distance is 4, 12 and 24
    // after ages 1, 2 and 3.
    void Draw(int count) {
        const int age = count - delay;
        const int alpha = InterpKeys(kAlpha, age);
        if (age < 0 || alpha == 0) return;
        distance += acceleration * age;
        DrawCopy(distance, alpha);
        // The copies keep their own alpha for as long as the spark shows. A negative distance puts
        // a copy across the centre: with the spark at 4, the first copy is at -1.5.
        for (const clsClgParticleAfterImage& image : kAfterImages) {
            DrawCopy(distance - image.distance, image.alpha);
        }
    }

private:
    static constexpr ValueKey kAlpha[] = {{0, 80}, {60, 0}};
    static constexpr clsClgParticleAfterImage kAfterImages[] = {{5.5f, 80}, {11, 60}, {16.5f, 40}, {22, 20}};

    void DrawCopy(float fromCenter, int alpha) const {
        CSprite sprite = EffectSprite(kLightsRun[kParticle], alpha);
        sprite.SetCenterPos(kCenterX, kCenterY);
        sprite.SetPos(sprite.x + CosDeg(direction) * fromCenter, sprite.y + SinDeg(direction) * fromCenter);
        sprite.Draw();
    }

    int direction = 0;
    int delay = 0;
    float acceleration = 0;
    float distance = 0;
};

// Bursts of evenly spread sparks, a frame apart.
class clsClgParticleMgr : public clsClgObject {
public:
    clsClgParticleMgr() : clsClgObject(kStartFrame) {}

    void Init() override {
        clsClgObject::Init();
        for (int burst = 0; burst < kBursts; ++burst) {
            // One random offset turns the whole burst and keeps its sparks evenly spread: 10 gives
            // 10, 55, 100 and so on up to 325. The burst number below serves as the delay.
            const int firstDirection = RandRange(0, kSpacing);
            for (int spark = 0; spark < kSparks; ++spark) {
                // The result is used as an index, so RandRange has to leave out its upper bound.
                const float acceleration = kAccelerations[RandRange(0, std::size(kAccelerations))];
                particles[burst * kSparks + spark] = {firstDirection + kSpacing * spark, burst, acceleration};
            }
        }
    }

private:
    static constexpr int kStartFrame = 92;
    static constexpr int kBursts = 4;
    static constexpr int kSparks = 8;
    static constexpr int kSpacing = kFullTurn / kSparks;
    static constexpr float kAccelerations[] = {4.0f, 4.4f, 4.8f};

    void DrawAt(const Moment& moment) override {
        for (clsClgParticle& particle : particles) {
            particle.Draw(moment.count);
        }
    }

    std::array<clsClgParticle, kBursts * kSparks> particles;
};

// The caption rushes in, drifts and rushes out. With no portrait to follow it, it stays.
class clsClgTelop : public clsClgObject {
public:
    clsClgTelop() : clsClgObject(kStartFrame) {}

private:
    static constexpr int kStartFrame = 40;
    static constexpr int kSlideFrames = 5;
    static constexpr int kDriftFrames = 41;
    static constexpr int kY = 156;
    static constexpr float kEntryX = -400;
    static constexpr float kDriftX = 48;
    static constexpr float kStayX = 71;
    static constexpr float kExitDistance = 400;
    // Four steps make 89 degrees, so at count 4 the caption has all but reached kDriftX, where the
    // drift takes over at count 5.
    static constexpr float kEntryDegreesPerFrame = 89.0f / 4;
    static constexpr float kExitDegreesPerFrame = 22.5f;
    static constexpr int kDriftDegrees = 40;

    static float DriftedX(int step) { return kDriftX + SinDeg(kDriftDegrees) * step; }

    // The caption slides in during counts 0 to 4, drifts during 5 to 45 and slides out during 46
    // to 50, after which nothing is drawn. Without a character it stands at kStayX from count 5
    // on.
    void DrawAt(const Moment& moment) override {
        const int driftStep = moment.count - kSlideFrames;
        const int exitStep = driftStep - kDriftFrames;
        if (driftStep < 0) {
            DrawCaption(kEntryX + (kDriftX - kEntryX) * SinDeg(ToInt(kEntryDegreesPerFrame * moment.count)));
        } else if (moment.chara == Chara::kNone) {
            DrawCaption(kStayX);
        } else if (exitStep < 0) {
            DrawCaption(DriftedX(driftStep));
        } else if (exitStep < kSlideFrames) {
            // The exit starts from the last drift position, about 73.7, and the cosine makes it
            // gather speed until it is 400 further on.
            DrawCaption(DriftedX(kDriftFrames - 1) +
                        kExitDistance * (1 - CosDeg(ToInt(kExitDegreesPerFrame * exitStep))));
        }
    }

    static void DrawCaption(float x) {
        CSprite sprite = EffectSprite(kCaptionRun[0], kOpaqueAlpha);
        sprite.SetPos(x, kY);
        sprite.Draw();
    }
};

}  // namespace

// The counter advances only on calls at or past the start frame, so `count` begins at 0 there and
// goes up by one per draw.
void clsClgObject::Draw(int frame, int chara) {
    if (frame >= startFrame) DrawAt({frame, counter++, chara});
}

void clsClgBgMgr::Create() {
    // New objects are made on each call, so calling Create again starts the effects over.
    // `objects` needs a slot for each of the eleven layers.
    Release();
    int layer = 0;  // from back to front
    SetObject(std::make_unique<clsClgSmokeMgr>(), layer++);
    SetObject(std::make_unique<clsClgCageMgr>(), layer++);
    SetObject(std::make_unique<clsClgMagicCircleMgr>(), layer++);
    SetObject(std::make_unique<clsClgTowerMgr>(), layer++);
    SetObject(std::make_unique<clsClgStampMgr>(), layer++);
    SetObject(std::make_unique<clsClgFlashBarMgr>(), layer++);
    SetObject(std::make_unique<clsClgFlashLineMgr>(), layer++);
    SetObject(std::make_unique<clsClgBlueRing>(), layer++);
    SetObject(std::make_unique<clsClgFlash>(), layer++);
    SetObject(std::make_unique<clsClgParticleMgr>(), layer++);
    SetObject(std::make_unique<clsClgTelop>(), layer++);
}

void clsClgBgMgr::SetObject(std::unique_ptr<clsClgObject> object, int index) {
    // clsClgParticleMgr fills its sparks in Init; stored without this call, they would all keep
    // direction 0 and no acceleration.
    object->Init();
    objects.at(index) = std::move(object);
}

void clsClgBgMgr::Draw(int frame, int chara) {
    for (const std::unique_ptr<clsClgObject>& object : objects) {
        if (object != nullptr) object->Draw(frame, chara);
    }
}

clsClgChara::clsClgChara() : clsClgObject(clsClgMgr::kOverlayFrames) {}

void clsClgChara::DrawAt(const Moment& moment) {
    constexpr float kFromX = -64;
    constexpr float kDegreesPerFrame = 1.5f;
    static constexpr ValueKey kAlpha[] = {{0, 0}, {30, 255}};
    // Only the presence of a character matters here, for it is not passed on to DrawPlateScaled.
    // The count goes on without one, so a plate that comes late appears further along.
    if (moment.chara == Chara::kNone) return;
    // The sine eases the plate in from -64: it is at -32 at count 20 and at 0 from count 60.
    // Without the cap at a quarter turn the sine would fall again and the plate slide back.
    const float toGo = 1 - SinDeg(std::min(ToInt(kDegreesPerFrame * moment.count), kQuarterTurn));
    DrawPlateScaled(kFromX * toGo, 0, WithAlpha(kArgbWhite, InterpKeys(kAlpha, moment.count)), 1, 1, /*filter=*/false);
}

void clsClgMgr::Init() {
    background.Create();
    portrait.Init();
}

void clsClgMgr::Draw(int frame) {
    // Looked up once per draw, so that the caption and the portrait agree on whether there is a
    // character.
    const int chara = FindDefenderChara();
    background.Draw(frame, chara);
    portrait.Draw(frame, chara);
}

// The lowest side wins when more than one player is committed; with none committed the answer is
// kNone.
int FindDefenderChara() {
    for (int side = 0; side < kPlayerCount; ++side) {
        const PlayerStatus& player = CGameStatus::GetPlayer(side);
        if (player.committed) return player.chara;
    }
    return Chara::kNone;
}
