// The loading screen's pieces that present the fighters, one at a time and then face to face.
#include "act/units.h"
#include "base/game_limits.h"
#include "base/math.h"
#include "battle/loading/loading_layout.h"
#include "battle/loading/loading_pieces.h"
#include "battle/loading/loading_screen.h"
#include "gfx/draw2d.h"
#include "gfx/motion.h"
#include "gfx/pattern.h"
#include "gfx/sprite_group.h"

namespace loading {
namespace {

// The opening stops at this tick and the emblem and plates begin on it, so on one clock they
// follow each other without overlap.
constexpr int kOpeningTicks = 55;
constexpr int kBannerShownAfter = 45;

// How each element of a character's run moves. Positions are offsets from where the element was authored.
struct RoleMotion {
    Role role;
    Motion motion;
};

constexpr KeyList<ValueKey> kPassingPlateFade = {{0, 0}, {40, 0}, {55, 100}, {228, 100}, {240, 0}};
// Half 0 plays these as written and half 1 with x reversed. The bust and the name come in from
// opposite sides between 40 and 69, drift until 217, and cross to the far sides by 240.
constexpr RoleMotion kSideMotions[] = {
    {kSideSeal,
     {.position = {{0, 0, 0}, {44, 0, 0}, {148, 0, 0}, {163, 19, 0}},
      .alpha = {{0, 0}, {60, 0}, {90, 100}, {240, 60}}}},
    {kSideEpithet,
     {.position = {{0, -28, 0}, {44, -28, 0}, {123, 0, 0}, {163, 22, 0}}, .alpha = {{0, 0}, {72, 0}, {90, 100}}}},
    {kSideStyle,
     {.position = {{0, -75, 0}, {115, -75, 0}, {123, 0, 0}, {163, 19, 0}}, .alpha = {{0, 0}, {115, 0}, {123, 100}}}},
    {kSideWeapon,
     {.position = {{0, -75, 0}, {140, -75, 0}, {148, 0, 0}, {163, 19, 0}}, .alpha = {{0, 0}, {140, 0}, {148, 100}}}},
    {kSideBust,
     {.position = {{0, 900, 0}, {40, 900, 0}, {69, 0, 0}, {217, -12, 0}, {240, -900, 0}}, .alpha = kPassingPlateFade}},
    {kSideName,
     {.position = {{0, -1000, 0}, {40, -1000, 0}, {69, 0, 0}, {217, 12, 0}, {240, 800, 0}},
      .alpha = kPassingPlateFade}},
};
constexpr RoleMotion kVersusMotion = {kVersusPlate,
                                      {.position = {{0, -83, 0}, {11, -83, 0}, {19, 0, 0}, {119, 13, 0}}}};
// Both pieces reach a second scale value of 0 at tick 54, the last one that DrawSideOpening draws.
constexpr RoleMotion kOpeningMotions[] = {
    {kOpeningEyes,
     {.position = {{0, 0, 0}, {30, -10, 0}},
      .scale = {{0, 104, 2}, {10, 104, 2}, {15, 104, 110}, {18, 104, 100}, {40, 108, 104}, {45, 120, 4}, {54, 120, 0}},
      .alpha = {{8, 0}, {12, 100}, {43, 100}, {46, 0}}}},
    {kOpeningName,
     {.position = {{0, 0, 0}, {16, 0, 0}, {46, 8, 0}},
      .scale = {EvenScale(0, 260),
                EvenScale(16, 260),
                EvenScale(21, 96),
                EvenScale(23, 103),
                EvenScale(25, 100),
                EvenScale(40, 104),
                {46, 190, 10},
                {54, 190, 0}},
      .alpha = {{0, 0}, {16, 0}, {21, 100}, {41, 100}, {46, 0}}}},
};
// There is no position here: ShowRole takes it from the track that BuildVersusLayouts stores under
// kEmblem.
constexpr Motion kOpeningEmblemMotion = {.scale = {EvenScale(0, 40), EvenScale(8, 110), EvenScale(20, 260)},
                                         .alpha = {{0, 0}, {4, 100}, {9, 100}, {18, 0}}};

// Both flashes play on the one kOpeningFlash element. The first has faded by 20, and the second
// starts to show after 42.
constexpr Motion kOpeningFlashes[] = {
    {.position = {{0, 320, 240}, {8, 320, 240}, {20, 320, 240}},
     .scale = {EvenScale(0, 20), EvenScale(8, 150), {14, 260, 60}, {20, 300, 10}},
     .alpha = {{0, 0}, {7, 90}, {20, 0}}},
    {.position = {{0, 320, 240}, {42, 320, 240}, {54, 320, 240}},
     .scale = {{0, 60, 10}, {42, 60, 10}, {48, 320, 120}, EvenScale(54, 400)},
     .alpha = {{42, 0}, {48, 100}, {54, 100}}},
};

constexpr Motion StreakAlong(int16_t y, KeyList<PairKey> scale, KeyList<ValueKey> alpha) {
    return {.position = {{0, 320, y}}, .scale = scale, .alpha = alpha};
}
constexpr KeyList<PairKey> kOpeningStreakScale = {{10, 10, 100}, {18, 140, 100}, {46, 170, 60}};
constexpr KeyList<ValueKey> kOpeningStreakFade = {{10, 0}, {16, 100}, {40, 60}, {46, 0}};
constexpr KeyList<PairKey> kBandStreakScale = {{0, 170, 120}};
constexpr KeyList<ValueKey> kBandStreakFade = {{55, 0}, {60, 100}, {70, 60}, {100, 0}};

constexpr KeyList<PairKey> kTitlePlace = {{0, 320, 382}};
constexpr KeyList<PairKey> kTitleScale = {EvenScale(0, 236), EvenScale(6, 236), EvenScale(14, 100)};
constexpr Motion kTitleLettersMotion = {
    .position = kTitlePlace, .scale = kTitleScale, .alpha = {{0, 0}, {6, 0}, {14, 100}}};
constexpr Motion kTitleSealMotion = {
    .position = kTitlePlace, .scale = kTitleScale, .alpha = {{0, 0}, {11, 0}, {16, 80}}};
// From kTitleRing on.
constexpr Motion kTitleFlashes[] = {
    {.position = kTitlePlace, .scale = {EvenScale(13, 30), EvenScale(40, 260)}, .alpha = {{13, 0}, {15, 100}, {40, 0}}},
    {.position = kTitlePlace, .scale = {EvenScale(12, 60), EvenScale(34, 180)}, .alpha = {{12, 0}, {16, 100}, {44, 0}}},
    {.position = kTitlePlace, .scale = {{12, 30, 160}, {50, 220, 50}}, .alpha = {{12, 0}, {16, 100}, {50, 0}}},
};

// The position tracks of one character's run, in screen coordinates.
using BuiltTracks = std::array<KeyList<PairKey>, kRoles>;
// Indexed by half, character and role. BuildVersusLayouts fills it and has to run before anything
// that calls ShowRole, since the tracks are empty until then.
std::array<std::array<BuiltTracks, kCharaCount>, kSideCount> builtTracks;

void BuildTrack(int half, int chara, const RoleMotion& entry) {
    const LayoutElement& authored = GetPrimitiveBackup(CharaRun(half, chara).first + entry.role);
    // The reference is to the stored track, not to the motion, so the loop below rewrites the
    // copy. Each build starts again from the plain offsets, so building twice does not add them
    // twice.
    KeyList<PairKey>& track = builtTracks[half][chara][entry.role] = entry.motion.position;
    for (PairKey& key : track) {
        // Only x is mirrored: with an authored x of 400, an offset of -75 gives 325 in half 0 and
        // 475 in half 1.
        key.a = static_cast<int16_t>(authored.x + (half == 0 ? key.a : -key.a));
        key.b = static_cast<int16_t>(authored.y + key.b);
    }
}

// Whatever its size, every emblem opens with its centre where character 0's has it.
PairKey OpeningEmblemPlace(int chara) {
    constexpr PairKey kReferencePlace = {0, 149, 64};
    const auto patternOf = [](int of) {
        return GetPattern(GetPrimitiveBackup(CharaRun(0, of).first + kEmblem).pattern);
    };
    // If character 0's emblem is 200 wide and this one 160, x becomes 149 + 20 = 169, and both
    // centres are at 249. Integer division cuts an odd difference to a whole pixel.
    return {0, static_cast<int16_t>(kReferencePlace.a + (patternOf(0).Width() - patternOf(chara).Width()) / 2),
            static_cast<int16_t>(kReferencePlace.b + (patternOf(0).Height() - patternOf(chara).Height()) / 2)};
}

// The built track is applied last, because the motion's own position keys are only offsets and not
// places on the screen.
void ShowRole(int half, int chara, const RoleMotion& entry, int time) {
    LayoutElement& element = CharaRun(half, chara)[entry.role].Show();
    Animate(element, entry.motion, time);
    AnimPosition(builtTracks[half][chara][entry.role], element, time);
}

void ShowBandStreaks(int16_t top, int16_t bottom, KeyList<PairKey> scale, KeyList<ValueKey> alpha, int time) {
    AnimateCentered(kFlashRun[kUpperStreak].Show(), StreakAlong(top, scale, alpha), time);
    AnimateCentered(kFlashRun[kLowerStreak].Show(), StreakAlong(bottom, scale, alpha), time);
}

// The two edges part from the middle of the screen.
void DrawBanner(LayoutRun run, int16_t from, int16_t to, std::array<int16_t, 2> heights, KeyList<ValueKey> alpha,
                int time) {
    // These two index both the run and `heights`, so they have to stay within 0 and 1.
    for (const int edge : {kUpperEdge, kLowerEdge}) {
        AnimateCentered(run[edge].Show(), {.position = {{from, 320, 240}, {to, 320, heights[edge]}}, .alpha = alpha},
                        time);
    }
    run.Draw();
}

void DrawSlashes(int time) {
    static constexpr ValueKey kFade[] = {{0, 0}, {10, 0}, {17, 100}, {21, 0}};
    static constexpr PairKey kPlaces[] = {{0, 100, 115}, {0, -100, 255}};
    constexpr int16_t kAngle = 36;
    // kFlashRun is shared by the opening, the plates, the title and the slashes, so each of them
    // hides it first to be rid of what another one showed.
    kFlashRun.HideAll();
    LayoutElement& slash = kFlashRun[kSlash].Show();
    slash.angleZ = kAngle;
    AnimAlpha(kFade, slash, time);
    for (const PairKey& place : kPlaces) {
        slash.MoveTo(place.a, place.b);
        kFlashRun.DrawFiltered();
    }
}

}  // namespace

// The black fill covers whatever is already on screen, so the banner, which appears from tick 46,
// has to be drawn after this to be seen during the last ticks.
void DrawSideOpening(int chara, int time) {
    constexpr int16_t kEyesTop = 165;
    constexpr int16_t kEyesBottom = 315;
    if (time >= kOpeningTicks) return;
    FillScreen(kArgbBlack);

    const LayoutRun run = CharaRun(0, chara);
    run.HideAll();
    for (const RoleMotion& entry : kOpeningMotions) {
        ShowRole(0, chara, entry, time);
    }
    ShowRole(0, chara, {kEmblem, kOpeningEmblemMotion}, time);
    // DrawSideEmblem keeps adding to this angle, on this same element when it draws side 0, so the
    // opening has to clear what an earlier turn left.
    run[kEmblem].angleY = 0;
    CSpriteGroup group(run.first);
    group.linearFilter = true;
    SetGroupCentreScaling();
    group.Draw();

    kFlashRun.HideAll();
    ShowBandStreaks(kEyesTop, kEyesBottom, kOpeningStreakScale, kOpeningStreakFade, time);
    for (const Motion& flash : kOpeningFlashes) {
        AnimateCentered(kFlashRun[kOpeningFlash].Show(), flash, time);
        kFlashRun.DrawFiltered();
        // Hiding here also removes the streaks, so they are drawn once, together with the first
        // flash.
        kFlashRun.HideAll();
    }
}

void DrawSideBanner(int side, int time) {
    if (time <= kBannerShownAfter) return;
    // The alpha goes from 0 at 45 to 100 at 46, the tick on which the edges start to part from y
    // 240.
    DrawBanner(kBannerRuns[side], 46, 57, {kBandTop, kBandBottom}, {{0, 0}, {45, 0}, {46, 100}}, time);
}

void DrawSideEmblem(int side, int chara, int time) {
    constexpr std::array<int16_t, kSideCount> kCenterX = {464, 182};
    constexpr int kDegreesPerDraw = 4;
    if (time < kOpeningTicks) return;
    const LayoutRun run = CharaRun(side, chara);
    run.HideAll();
    LayoutElement& emblem = run[kEmblem].Show();
    AnimateCentered(
        emblem,
        {.position = {{0, kCenterX[side], 192}}, .scale = {EvenScale(0, 100)}, .alpha = {{0, 0}, {46, 0}, {71, 100}}},
        time);
    // The turn goes on from the angle the last draw left, 4 degrees at a time, so a full turn
    // takes 90 draws whatever `time` says.
    emblem.angleY = static_cast<int16_t>(WrapDeg(emblem.angleY + kDegreesPerDraw));
    run.DrawFiltered();
}

void DrawSidePlates(int side, int chara, int time) {
    if (time < kOpeningTicks) return;
    // The plates come from the character's run for the other half, while DrawSideEmblem uses the
    // one for `side`. Each character therefore needs its side tracks in both halves.
    const int half = OtherSide(side);
    CharaRun(half, chara).HideAll();
    for (const RoleMotion& entry : kSideMotions) {
        ShowRole(half, chara, entry, time);
    }
    CharaRun(half, chara).Draw();
    kFlashRun.HideAll();
    ShowBandStreaks(kBandTop, kBandBottom, kBandStreakScale, kBandStreakFade, time);
    kFlashRun.DrawFiltered();
}

// Draws only the two banner edges, reusing side 1's run at a constant alpha, and parts them over
// 15 ticks.
void DrawVersusEmblem(int time) {
    DrawBanner(kBannerRuns[1], 0, 15, {kVersusTop, kVersusBottom}, {{0, 45}}, time);
}

void DrawVersusPlate(int side, int chara, int time) {
    CharaRun(side, chara).HideAll();
    ShowRole(side, chara, kVersusMotion, time);
    CharaRun(side, chara).Draw();
}

void DrawVersusTitle(int time) {
    constexpr int kFadeInTicks = 27;
    AnimateCentered(kVersusTitleRun[kTitleSeal].Show(), kTitleSealMotion, time);
    AnimateCentered(kVersusTitleRun[kTitleLetters].Show(), kTitleLettersMotion, time);
    kVersusTitleRun.DrawFiltered();
    kFlashRun.HideAll();
    // The order of the table has to match the elements that follow kTitleRing.
    for (int i = 0; i < std::ssize(kTitleFlashes); ++i) {
        AnimateCentered(kFlashRun[kTitleRing + i].Show(), kTitleFlashes[i], time);
    }
    kFlashRun.DrawFiltered();
    DrawSlashes(time);
    // Drawn last so that it covers the title and the slashes. The product comes before the
    // division because the whole-number quotient alone would be 0 from tick 1 on; at tick 13 this
    // gives 14/27 of full alpha.
    if (time < kFadeInTicks) FillScreen(WithAlpha(kArgbBlack, (kFadeInTicks - time) * kOpaqueAlpha / kFadeInTicks));
}

void DrawVersusGlow(int side, int chara, int time) {
    static constexpr ValueKey kFade[] = {{0, 0}, {14, 0}, {21, 100}};
    const LayoutRun run = CharaRun(side, chara);
    // This also hides the plate, which is in the same run, so plate and glow each need a draw of
    // their own.
    run.HideAll();
    LayoutElement& glow = run[kVersusGlow].Show();
    glow.flags.Set(ElementFlag::Additive);
    AnimAlpha(kFade, glow, time);
    run.Draw();
}

}  // namespace loading

// Works from the authored positions and the emblem patterns, so both have to be loaded by the time
// it runs.
void BuildVersusLayouts() {
    using namespace loading;
    for (int chara = 0; chara < kCharaCount; ++chara) {
        for (int half = 0; half < kSideCount; ++half) {
            for (const RoleMotion& entry : kSideMotions) {
                BuildTrack(half, chara, entry);
            }
            BuildTrack(half, chara, kVersusMotion);
        }
        // The opening is drawn with half 0's runs whichever side the fighter is on, so half 1 gets
        // no opening tracks.
        for (const RoleMotion& entry : kOpeningMotions) {
            BuildTrack(0, chara, entry);
        }
        builtTracks[0][chara][kEmblem] = {OpeningEmblemPlace(chara)};
    }
}
