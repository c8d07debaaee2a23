/*
 * Blows feathers across the screen from left to right. clsWingMgr keeps a fixed pool of 48, moving
 * a feather from free to active when it spawns and back once it has passed the right edge. One
 * shared clsWind gives the strength that multiplies each feather's own speed. Drawing also
 * advances the wind and the feathers, so the pace depends on how often Draw is called.
 */
#include "mode/cutscene/feathers.h"

#include <algorithm>

#include "base/math.h"
#include "base/random.h"
#include "control/chara_param.h"
#include "gfx/sprite.h"
#include "mode/cutscene/cutscene_layout.h"
#include "status/game_status.h"

namespace {

constexpr int kWingCount = 48;

constexpr float kEntryX = -64;
constexpr float kExitX = 704;
constexpr int kHighestEntry = -32;
constexpr int kLowestEntry = 320;
constexpr int kSlowest = 4;
constexpr int kFastest = 10;
constexpr float kFallSpeed = 0.5f;

// The faster a feather, the nearer it seems.
constexpr float kUsualSpeed = 6;
constexpr float kUsualScale = 0.75f;
constexpr float kScalePerSpeed = 0.0375f;

struct WindRow {
    enum Kind { Hold, Ramp } kind;
    int frames;
    float value;
};
constexpr WindRow kWindProgram[] = {
    {WindRow::Ramp, 120, 0.375f}, {WindRow::Hold, 600, 0.375f}, {WindRow::Ramp, 90, 0.75f}, {WindRow::Ramp, 210, 0.5f},
    {WindRow::Hold, 180, 0.5f},   {WindRow::Ramp, 210, 0.375f}, {WindRow::Ramp, 30, 3},     {WindRow::Hold, 90, 3},
    {WindRow::Ramp, 120, 1},      {WindRow::Hold, 300, 1},
};

constexpr int kFirstSpawnFrame = 210;

struct SpawnPhase {
    int until;
    int interval;
};
constexpr SpawnPhase kSpawnPhases[] = {{360, 128}, {720, 64}, {1440, 32}, {1530, 1}, {1560, 16}};

// Picks the first phase whose end lies beyond the frame, so the table must stay sorted by until.
// Frame 256 is the only spawn of the first phase, frame 360 already belongs to the second, and
// nothing spawns from 1560 on.
bool IsSpawnFrame(int frame) {
    const auto phase = std::ranges::upper_bound(kSpawnPhases, frame, {}, &SpawnPhase::until);
    return frame >= kFirstSpawnFrame && phase != std::end(kSpawnPhases) && frame % phase->interval == 0;
}

}  // namespace

void clsWind::Step() {
    if (row == std::ssize(kWindProgram)) return;
    const WindRow& now = kWindProgram[row];
    ++frame;
    if (now.kind == WindRow::Ramp) value += (now.value - startValue) / static_cast<float>(now.frames);
    if (now.kind == WindRow::Ramp ? frame <= now.frames : frame < now.frames) return;
    // A ramp takes one step more than its frames, and setting the exact value here removes that
    // extra step and any rounding error. After the last row the wind stays at 1.
    value = startValue = now.value;
    frame = 0;
    ++row;
}

void clsWing::Spawn() {
    x = kEntryX;
    y = static_cast<float>(RandRange(kHighestEntry, kLowestEntry));
    speed = static_cast<float>(RandRange(kSlowest, kFastest));
    // Speed 4 gives a scale of 0.675 and speed 10 gives 0.9.
    scale = (speed - kUsualSpeed) * kScalePerSpeed + kUsualScale;
    angle = 0;
}

void clsWing::Update(float wind) {
    const float distance = wind * speed;
    x += distance;
    y += kFallSpeed;
    // Wind 1 and speed 6 move it by 6 and turn it by 4 degrees.
    angle += static_cast<float>(ToInt(distance / 3 * 2));
}

bool clsWing::HasLeftScreen() const {
    return x >= kExitX;
}

void clsWing::Draw() const {
    const auto draw = [&](int pattern, BlendKind blend) {
        CSprite sprite(pattern);
        sprite.SetPos(x, y);
        sprite.SetScale(scale);
        sprite.angleZ = WrapDeg(ToInt(angle));
        sprite.blend = blend;
        sprite.linearFilter = true;
        sprite.Draw();
    };
    const int shape = index % kFeatherShapes;
    if (kind == Kind::Light) return draw(kLightFeatherPattern + shape, BlendKind::Additive);
    draw(DarkFeatherShadePattern(shape), BlendKind::Multiply);
    draw(DarkFeatherSheenPattern(shape), BlendKind::Additive);
}

void clsWingMgr::Init() {
    const int chara = CGameStatus::GetPlayer(CGameStatus::GetMainSide()).chara;
    const auto kind = GetCharaGroup(chara) == kColdCharaGroup ? clsWing::Kind::Dark : clsWing::Kind::Light;
    *this = {};
    // Filled backwards, so that taking from the back hands out index 0 first.
    for (int index = kWingCount - 1; index >= 0; --index) {
        free.emplace_back(index, kind);
    }
}

void clsWingMgr::Draw(int frame) {
    wind.Step();
    // With the pool empty a spawn is dropped, not postponed.
    if (IsSpawnFrame(frame) && !free.empty()) {
        active.emplace_back(free.back()).Spawn();
        free.pop_back();
    }
    for (clsWing& wing : active) {
        wing.Update(wind.GetValue());
        wing.Draw();
        if (wing.HasLeftScreen()) free.push_back(wing);
    }
    // Erased after the loop, since erasing inside it would upset the iteration. Nothing moves in
    // between, so the feathers erased are exactly those just returned to free.
    std::erase_if(active, [](const clsWing& wing) { return wing.HasLeftScreen(); });
}
