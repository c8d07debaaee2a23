/*
 * Keeps one banner slot per side and a dim counter that both sides share. StartAnnounce fills a
 * slot, TickAnnounce ages it and frees it at the end of its time, and DrawAnnounce works out slide
 * and alpha from that age alone. GetAnnounceDimLevel looks at the same slots but steps its own
 * counter, so the stage brightens again gradually after the last banner has gone.
 */
#include "battle/presentation/announce.h"

#include <algorithm>
#include <array>

#include "base/math.h"
#include "effect/screen_effects.h"
#include "fighter/fighter.h"
#include "gfx/keyframes.h"

namespace {

constexpr int kBannerFrames = 60;
constexpr int kSlideFrames = 20;
constexpr int kSlideSpeed = 12;
constexpr int kDimSteps = 16;
constexpr int kDimPercentPerStep = 3;
constexpr auto kAlphaKeys = std::to_array<ValueKey>({{0, 0}, {6, 100}, {54, 100}, {kBannerFrames, 0}});

// The first element of each character's banner, by kind.
constexpr std::array<std::array<int, kCharaCount>, 2> kAnnounceRuns{{
    {342, 345, 348, 351, 354, 357, 360, 363, 366, 369, 372, 374, 377, 379, 382,
     428, 431, 434, 437, 440, 443, 446, 449, 452, 455, 458, 460, 463, 465},
    {385, 388, 391, 394, 397, 400, 403, 406, 409, 412, 415, 417, 420, 422, 425,
     468, 471, 474, 477, 480, 483, 486, 489, 492, 495, 498, 500, 503, 505},
}};
// These characters' runs in the table are 2 numbers apart instead of 3, as 372 to 374 for
// character 10, so both tables must change together.
constexpr std::array kCharasWithOneElement{10, 12, 25, 27};

struct AnnounceBanner {
    bool active = false;
    AnnounceKind kind = AnnounceKind::FromLeft;
    CharaId character = Chara::kNone;
    int frame = 0;
};

struct Announcements {
    std::array<AnnounceBanner, kSideCount> banners{};
    int dimCounter = 0;
};

Announcements state;

void DrawBanner(const AnnounceBanner& banner) {
    const AnnounceRun elements = GetAnnounceRun(banner.kind, banner.character);
    const LayoutRun run(elements.first);
    for (int i = 0; i < elements.count; ++i) {
        AnimAlpha(kAlphaKeys, run[i], banner.frame);
    }
    // The offset shrinks by 12 a frame: 240 at frame 0, 180 at frame 5, and 0 from frame 20 on.
    const int slide = std::max(kSlideFrames - banner.frame, 0) * kSlideSpeed;
    run.Draw(static_cast<float>(banner.kind == AnnounceKind::FromLeft ? -slide : slide), 0.0f);
}

}  // namespace

// The character indexes the table unchecked, which is why DrawAnnounce skips a banner whose
// character is kNone.
AnnounceRun GetAnnounceRun(AnnounceKind kind, int chara) {
    return {kAnnounceRuns[ToIndex(kind)][chara], std::ranges::count(kCharasWithOneElement, chara) > 0 ? 1 : 2};
}

void ResetAnnounce() {
    state = Announcements{};
}

void StartAnnounce(int side, AnnounceKind kind) {
    // A side may restart its own banner, which then begins again at frame 0.
    if (state.banners[OtherSide(side)].active) return;
    CFighter& fighter = GetFighter(side);
    state.banners[side] = {.active = true, .kind = kind, .character = fighter.character};
    StartSuperBackdrop(fighter);

    CFighter& opponent = fighter.Opponent();
    if (opponent.IsInReaction()) {
        opponent.SetFlag(StateFlag::HitBySuper);
        opponent.SetWatchedAct(fighter.body->act);
    }
}

void TickAnnounce() {
    for (AnnounceBanner& banner : state.banners) {
        // The sixtieth tick makes 60 < 60 false and frees the slot, so the last frame drawn is 59.
        if (banner.active) banner.active = ++banner.frame < kBannerFrames;
    }
}

void DrawAnnounce() {
    for (const AnnounceBanner& banner : state.banners) {
        if (banner.active && banner.character != Chara::kNone) DrawBanner(banner);
    }
}

int GetAnnounceDimLevel() {
    const bool showing = std::ranges::any_of(state.banners, &AnnounceBanner::active);
    // Sixteen calls with a banner up bring the level from 100 down to 52, and sixteen without one
    // bring it back.
    state.dimCounter = Approach(state.dimCounter, showing ? kDimSteps : 0, 1);
    return 100 - kDimPercentPerStep * state.dimCounter;
}
