// The ranking pages. The base draws a page; each kind says what stands in its rows.
#pragma once

#include <array>
#include <optional>

#include "NVM/records.h"
#include "base/game_limits.h"
#include "mode/ranking/ranking_layout.h"

// What one row shows.
struct RankingLine {
    using Digits = std::array<int, ranking_layout::kDigitPlaces>;
    static constexpr int kBlank = LayoutElement::kHidden;

    int chara = 0;
    Initials initials{};  // up to the first end mark
    Digits digits{};      // from the left
};

// Sorts the characters by how often they were chosen. The usage page shows this order until it is sorted again.
void PrepareUsageOrder();

class clsRankingBase {
public:
    virtual ~clsRankingBase() = default;

    // On every frame of the page, before anything is drawn.
    virtual void Bind() {}
    virtual RankingLine GetLine(int row) const = 0;

    // The leader's crest, name and portrait. `elapsed` counts from the header's own start.
    void DrawHeader(int frame, int elapsed);
    virtual void DrawRow(int row, int t) const;

protected:
    // The usage page has no table of its own to show the leader of.
    virtual bool HasTable() const { return true; }

    clsRankingBase(ranking_layout::FrameItem title, std::optional<ranking_layout::RowItem> unit)
        : title(title), unit(unit) {}

private:
    void DrawCrest(int chara, int elapsed);

    ranking_layout::FrameItem title;
    std::optional<ranking_layout::RowItem> unit;
    int crestAngle = 0;  // It turns on from one showing to the next.
};

class clsRankingScore : public clsRankingBase {
public:
    clsRankingScore() : clsRankingBase(ranking_layout::kScoreTitle, ranking_layout::kPointsLabel) {}
    RankingLine GetLine(int row) const override;
};

class clsRankingVersus : public clsRankingBase {
public:
    clsRankingVersus() : clsRankingBase(ranking_layout::kWinsTitle, ranking_layout::kWinsLabel) {}
    RankingLine GetLine(int row) const override;
};

class clsRankingClearTime : public clsRankingBase {
public:
    clsRankingClearTime() : clsRankingBase(ranking_layout::kTimeTitle, std::nullopt) {}
    // Caps the times in the table itself at what the page can show.
    void Bind() override;
    RankingLine GetLine(int row) const override;
};

// The most used characters. It is the last page, so it fades to black.
class clsRankingCharaNum : public clsRankingBase {
public:
    clsRankingCharaNum() : clsRankingBase(ranking_layout::kUsageTitle, ranking_layout::kPointsLabel) {}
    RankingLine GetLine(int row) const override;
    void DrawRow(int row, int t) const override;

protected:
    bool HasTable() const override { return false; }
};
