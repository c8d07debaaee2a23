#include "mode/ranking/ranking_display.h"

#include <algorithm>

#include "gfx/sprite.h"
#include "mode/ranking/ranking_motion.h"
#include "mode/ranking/ranking_pages.h"

using namespace ranking_layout;

namespace {

constexpr int kRowsFrom = 80;
constexpr int kHeaderFrom = 420;
constexpr int kLeaderBackdropFrom = 400;
constexpr int kLeaderBackdropUntil = 760;
constexpr int kBackdropFadeStep = 16;

// The tint drifts up a pixel a frame and left half as fast, so it comes round after kScrollPeriod frames.
constexpr int kTileWidth = 640;
constexpr int kTileHeight = 480;
constexpr int kScrollPeriod = 3840;

class clsRankingMgr {
public:
    void Draw(int pageIndex, int frame);

private:
    void DrawRankingBackground(int frame);

    clsRankingScore score;
    clsRankingVersus versus;
    clsRankingClearTime clearTime;
    clsRankingCharaNum charaNum;
    std::array<clsRankingBase*, 4> pages = {&score, &versus, &clearTime, &charaNum};
    int scroll = 0;
};

void FadeInBackdrop(int pattern, int elapsed) {
    if (elapsed <= 0) return;
    DrawPattern(pattern, 0, 0, 1, WithAlpha(kArgbWhite, std::min(kBackdropFadeStep * elapsed, kOpaqueAlpha)));
}

void DrawTint(int pattern, int x, int y) {
    DrawPattern(pattern, static_cast<float>(x), static_cast<float>(y), 1, kArgbWhite, BlendKind::Multiply);
}

void clsRankingMgr::DrawRankingBackground(int frame) {
    DrawPattern(kTableBackdropPattern, 0, 0);
    FadeInBackdrop(kLeaderBackdropPattern, frame - kLeaderBackdropFrom);
    FadeInBackdrop(kTableBackdropPattern, frame - kLeaderBackdropUntil);

    scroll = (scroll + 1) % kScrollPeriod;
    for (const int x : {0, kTileWidth}) {
        for (const int y : {0, kTileHeight})
            DrawTint(kScrollingTintPattern, x - scroll / 2 % kTileWidth, y - scroll % kTileHeight);
    }
    DrawTint(kShadePattern, 0, 0);
}

void clsRankingMgr::Draw(int pageIndex, int frame) {
    clsRankingBase& page = *pages[pageIndex];
    if (frame == 0) page.Bind();
    DrawRankingBackground(frame);
    if (frame >= kHeaderFrom) page.DrawHeader(frame, frame - kHeaderFrom);
    if (frame < kRowsFrom) return;

    const int t = frame - kRowsFrom;
    for (int row = kRankingRows - 1; row >= 0; --row)
        page.DrawRow(row, t);
    DrawRowFlash(t);
    DrawRowCaption(t);
}

}  // namespace

void DrawRankingPage(int page, int frame) {
    static clsRankingMgr manager;
    manager.Draw(page, frame);
}
