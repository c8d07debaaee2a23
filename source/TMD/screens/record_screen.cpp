// The three rankings and the characters' use counts, as the backup memory holds them.
#include <algorithm>
#include <array>
#include <string>

#include "NVM/nv_mem.h"
#include "TMD/console.h"
#include "TMD/names_content.h"
#include "TMD/restore.h"
#include "TMD/screens/screens.h"
#include "base/game_limits.h"
#include "base/math.h"
#include "io/fram.h"

namespace tmd {
namespace {

// Shows the high scores, times, straight wins and character use counts, drawing the list that
// belongs to the item under the cursor. Rankings are read from the memory again at each Draw,
// while the use counts are read and sorted into a list by SortUses, when the items are made and
// after a clearing. Both ways of reading ask CanRead first.
constexpr std::array kPlaceNames = {"01st", "02nd", "03rd", "04th", "05th", "06th", "07th", "08th", "09th", "10th"};
// Draw uses a kind's value as the index of its menu item, so the first items in MakeItems must
// stand in the order of RankingKind's values.
constexpr std::array kKinds = {RankingKind::HighScore, RankingKind::TimeAttack, RankingKind::StraightWins};
constexpr Cell kListCell = {29, 3};

std::string Spell(const Initials& initials) {
    std::string text;
    // Codes above the last letter, up to the end mark, become blanks and higher ones a question
    // mark. Each code thus gives one character, and the columns stay aligned even with a damaged
    // entry.
    for (const LetterCode letter : initials)
        text += letter <= kLastLetter ? ToAscii(letter) : (letter <= kEndMark ? ' ' : '?');
    return text;
}

// Leaves the print position behind the place's name, where the caller's ConsolePrint goes on. The
// place must be below the ten names of the table.
void BeginLine(int place) {
    PrintAt({kListCell.column, kListCell.row + place}, kWhite, "%4s: ", kPlaceNames[place]);
}

void PrintEntry(RankingKind kind, const RankingEntry& entry) {
    ConsolePrint("%3s ", Spell(entry.initials).c_str());
    switch (kind) {
        case RankingKind::HighScore: return ConsolePrint("%10u pt(s)", entry.value);
        case RankingKind::TimeAttack:
            // With 60 seconds to the minute, a value of 125 prints as 02:05.
            return ConsolePrint("%02u:%02u", entry.value / kSecondsPerMinute, entry.value % kSecondsPerMinute);
        case RankingKind::StraightWins: return ConsolePrint("%3u win(s)", entry.value);
    }
}

// Without the board's memory every read waits out its time-out, and these lists are read in every frame.
bool CanRead() {
    return GetFram().IsMirrorReady();
}

// A line whose entry cannot be read stays empty.
void DrawRanking(RankingKind kind) {
    // Readiness is asked again before each place, so the loop stops as soon as the memory drops
    // out.
    for (int place = 0; place < kRankingRows && CanRead(); ++place) {
        RankingEntry entry;
        // The row comes from the place and not from a running count, so the entries after an
        // unreadable one keep their own lines.
        if (!GetNVMem().ReadRanking(kind, entry, place)) continue;
        BeginLine(place);
        PrintEntry(kind, entry);
    }
}

class StateRecord : public MenuScreen {
public:
    StateRecord() : MenuScreen(ScreenId::Record) {}

    // The list of the item under the cursor.
    void Draw(IContext& /*context*/) override {
        for (const RankingKind kind : kKinds) {
            if (items[ToIndex(kind)].hasCursor) DrawRanking(kind);
        }
        // The cursor test is part of the loop's condition, so nothing is drawn for another item.
        // The smaller of the two sizes guards against a list left short by failed reads.
        for (int place = 0; items[kUseRates].hasCursor && place < std::min<int>(uses.size(), kRankingRows); ++place) {
            BeginLine(place);
            ConsolePrint("%10s %10i pt(s)", uses[place].name.c_str(), uses[place].count);
        }
    }

private:
    // kUseRates follows the ranking items, so its value is the number of kinds, 3, and kClear is
    // 4. Both must agree with the order in MakeItems.
    enum Item { kUseRates = kKinds.size(), kClear };

    struct CharaUse {
        std::string name;
        int32_t count = 0;
    };

    std::vector<MenuItem> MakeItems(OperatorSettings& /*settings*/) override {
        SortUses();
        return {
            {3, "HIGH SCORE"},     {5, "TIME ATTACK"}, {7, "STRAIGHT WINNINGS COUNT"}, {9, "RATE FOR CHARACTER USED"},
            {12, "CLEAR RECORDS"}, {14, "EXIT"}};
    }

    void OnChosen(IContext& /*context*/, int item) override {
        if (item != kClear) return;
        ClearRecords();
        // The list holds copies of the counts and would go on showing the old ones. The rankings
        // need no such step, as Draw reads them afresh.
        SortUses();
    }

    // A character whose count cannot be read is left out.
    void SortUses() {
        // If the memory is not ready, the list stays empty and Draw prints no lines for it.
        uses.clear();
        uint32_t count = 0;
        for (int chara = 0; chara < kCharaCount && CanRead(); ++chara) {
            if (GetNVMem().ReadCharaCount(count, chara))
                uses.push_back({GetCharaDisplayName(chara), static_cast<int32_t>(count)});
        }
        // Highest count first. The sort is stable, so equal counts keep the characters' order:
        // counts of 5, 9 and 5 put the second character first, then the first, then the third.
        std::ranges::stable_sort(uses, std::greater(), &CharaUse::count);
    }

    std::vector<CharaUse> uses;
};

}  // namespace

std::unique_ptr<Screen> MakeRecordScreen() {
    return std::make_unique<StateRecord>();
}

}  // namespace tmd
