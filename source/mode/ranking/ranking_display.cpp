/*
 * Draws one frame of a ranking page, given the page's index and its frame. DrawRankingPage hands
 * both to one static manager, which paints the backdrops and then walks kRankingTimeline, passing
 * each active entry to the page object with the frames since that entry's start. The page objects
 * and the tint's scroll live as long as the manager, so they carry over from page to page. Frame 0
 * has to be drawn, since the usage order is sorted there.
 */
#include "mode/ranking/ranking_display.h"

#include <algorithm>
#include <memory>

#include "gfx/sprite.h"
#include "mode/ranking/ranking_motion.h"
#include "mode/ranking/ranking_pages.h"

using namespace ranking_layout;

namespace {

// What a page draws from which frame on. One table serves all four pages; the rows go from the bottom up, so that the
// top row lies over the others.
struct RankingTimelineEntry {
    enum Kind : int32_t { kEnd = -1, kHeader = 4, kRow = 5 };
    static constexpr int32_t kOpen = -1;
    // Also the default for an entry without a row, such as the header. DrawEntry tests for row 0,
    // so a default of 0 would draw the first place's lights with the header too.
    static constexpr int32_t kNoRow = -1;

    int32_t kind = kEnd;
    int32_t start = 0;
    int32_t end = kOpen;
    int32_t row = kNoRow;

    bool IsActive(int frame) const { return frame >= start && (frame < end || end == kOpen); }
};

constexpr int kRowsFrom = 80;
constexpr int kHeaderFrom = 420;

constexpr RankingTimelineEntry RowEntry(int row) {
    return {RankingTimelineEntry::kRow, kRowsFrom, RankingTimelineEntry::kOpen, row};
}

constexpr RankingTimelineEntry kRankingTimeline[] = {
    {RankingTimelineEntry::kHeader, kHeaderFrom},
    RowEntry(9),
    RowEntry(8),
    RowEntry(7),
    RowEntry(6),
    RowEntry(5),
    RowEntry(4),
    RowEntry(3),
    RowEntry(2),
    RowEntry(1),
    RowEntry(0),
    {RankingTimelineEntry::kEnd},
};
constexpr int kLeaderBackdropFrom = 400;
constexpr int kLeaderBackdropUntil = 760;
constexpr int kBackdropFadeStep = 16;

// The tint drifts up a pixel a frame and left half as fast, so it comes round after kScrollPeriod frames.
constexpr int kTileWidth = 640;
constexpr int kTileHeight = 480;
// The left drift advances a pixel every second frame and repeats after 2 * 640 = 1280 frames, the
// upward one after 480. 3840 is the least common multiple of the two, so the wrap to 0 shows no
// jump.
constexpr int kScrollPeriod = 3840;

class clsRankingMgr {
public:
    clsRankingMgr() { CreatePages(); }
    ~clsRankingMgr() { DeletePages(); }
    clsRankingMgr(const clsRankingMgr&) = delete;
    clsRankingMgr& operator=(const clsRankingMgr&) = delete;

    void Draw(int pageIndex, int frame);

private:
    static constexpr int kPageCount = 4;

    void CreatePages();
    void DeletePages();
    void DrawRankingBackground(int frame);
    static void DrawEntry(clsRankingBase& page, const RankingTimelineEntry& entry, int frame);

    std::array<std::unique_ptr<clsRankingBase>, kPageCount> pages;
    int scroll = 0;
};

// In the order of the attract cycle.
void clsRankingMgr::CreatePages() {
    pages = {std::make_unique<clsRankingScore>(), std::make_unique<clsRankingVersus>(),
             std::make_unique<clsRankingClearTime>(), std::make_unique<clsRankingCharaNum>()};
}

void clsRankingMgr::DeletePages() {
    for (std::unique_ptr<clsRankingBase>& page : pages)
        page.reset();
}

void FadeInBackdrop(int pattern, int elapsed) {
    if (elapsed <= 0) return;
    DrawPattern(pattern, 0, 0, 1, WithAlpha(kArgbWhite, std::min(kBackdropFadeStep * elapsed, kOpaqueAlpha)));
}

void DrawTint(int pattern, int x, int y) {
    DrawPattern(pattern, static_cast<float>(x), static_cast<float>(y), 1, kArgbWhite, BlendKind::Multiply);
}

void clsRankingMgr::DrawRankingBackground(int frame) {
    // The backdrops are stacked, not swapped: the leader's fades in over the table's from frame
    // 401, and the table's fades in over both from 761. At 16 a frame, frame 405 gives the
    // leader's an alpha of 80.
    DrawPattern(kTableBackdropPattern, 0, 0);
    FadeInBackdrop(kLeaderBackdropPattern, frame - kLeaderBackdropFrom);
    FadeInBackdrop(kTableBackdropPattern, frame - kLeaderBackdropUntil);

    scroll = (scroll + 1) % kScrollPeriod;
    // Two by two tiles, each shifted by less than one tile, leave no gap at the right or bottom of
    // a 640 by 480 area.
    for (const int x : {0, kTileWidth}) {
        for (const int y : {0, kTileHeight})
            DrawTint(kScrollingTintPattern, x - scroll / 2 % kTileWidth, y - scroll % kTileHeight);
    }
    DrawTint(kShadePattern, 0, 0);
}

void clsRankingMgr::Draw(int pageIndex, int frame) {
    clsRankingBase& page = *pages[pageIndex];
    if (frame == 0) PrepareUsageOrder();
    DrawRankingBackground(frame);
    DrawRankingFrame();
    page.Bind();
    for (const RankingTimelineEntry* entry = kRankingTimeline; entry->kind != RankingTimelineEntry::kEnd; ++entry) {
        if (entry->IsActive(frame)) DrawEntry(page, *entry, frame);
    }
}

// Only the top row has the lights of the first place.
void clsRankingMgr::DrawEntry(clsRankingBase& page, const RankingTimelineEntry& entry, int frame) {
    const int elapsed = frame - entry.start;
    if (entry.kind == RankingTimelineEntry::kHeader) page.DrawHeader(frame, elapsed);
    if (entry.kind == RankingTimelineEntry::kRow) page.DrawRow(entry.row, elapsed);
    if (entry.row != 0) return;
    DrawRowFlash(elapsed);
    DrawRowCaption(elapsed);
}

}  // namespace

void DrawRankingPage(int page, int frame) {
    static clsRankingMgr manager;
    manager.Draw(page, frame);
}
