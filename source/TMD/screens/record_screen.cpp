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

namespace tmd {
namespace {

constexpr std::array kPlaceNames = {"01st", "02nd", "03rd", "04th", "05th", "06th", "07th", "08th", "09th", "10th"};
constexpr std::array kKinds = {RankingKind::HighScore, RankingKind::TimeAttack, RankingKind::StraightWins};
constexpr Cell kListCell = {29, 3};

std::string Spell(const Initials& initials) {
    std::string text;
    for (const LetterCode letter : initials)
        text += letter <= kLastLetter ? ToAscii(letter) : (letter <= kEndMark ? ' ' : '?');
    return text;
}

void BeginLine(int place) {
    PrintAt({kListCell.column, kListCell.row + place}, kWhite, "%4s: ", kPlaceNames[place]);
}

void PrintEntry(RankingKind kind, const RankingEntry& entry) {
    ConsolePrint("%3s ", Spell(entry.initials).c_str());
    switch (kind) {
        case RankingKind::HighScore: return ConsolePrint("%10u pt(s)", entry.value);
        case RankingKind::TimeAttack:
            return ConsolePrint("%02u:%02u", entry.value / kSecondsPerMinute, entry.value % kSecondsPerMinute);
        case RankingKind::StraightWins: return ConsolePrint("%3u win(s)", entry.value);
    }
}

class StateRecord : public MenuScreen {
public:
    StateRecord() : MenuScreen(ScreenId::Record) {}

    // The list of the item under the cursor.
    void Draw(IContext& /*context*/) override {
        for (const RankingKind kind : kKinds) {
            const std::vector<RankingEntry>& ranking = rankings[ToIndex(kind)];
            for (int place = 0; items[ToIndex(kind)].hasCursor && place < std::ssize(ranking); ++place) {
                BeginLine(place);
                PrintEntry(kind, ranking[place]);
            }
        }
        for (int place = 0; items[kUseRates].hasCursor && place < std::min<int>(uses.size(), kRankingRows); ++place) {
            BeginLine(place);
            ConsolePrint("%10s %10i pt(s)", uses[place].name.c_str(), uses[place].count);
        }
    }

private:
    enum Item { kUseRates = kKinds.size(), kClear };

    struct CharaUse {
        std::string name;
        int32_t count = 0;
    };

    std::vector<MenuItem> MakeItems(OperatorSettings& /*settings*/) override {
        ReadRecords();
        return {
            {3, "HIGH SCORE"},     {5, "TIME ATTACK"}, {7, "STRAIGHT WINNINGS COUNT"}, {9, "RATE FOR CHARACTER USED"},
            {12, "CLEAR RECORDS"}, {14, "EXIT"}};
    }

    void OnChosen(IContext& /*context*/, int item) override {
        if (item != kClear) return;
        ClearRecords();
        ReadRecords();
    }

    // Stops at the first failure, since with a silent board every read waits out its time.
    void ReadRecords() {
        rankings = {};
        uses.clear();
        for (const RankingKind kind : kKinds) {
            for (int row = 0; row < kRankingRows; ++row) {
                RankingEntry entry;
                if (!GetNVMem().ReadRanking(kind, entry, row)) return;
                rankings[ToIndex(kind)].push_back(entry);
            }
        }
        uint32_t count = 0;
        for (int chara = 0; chara < kCharaCount && GetNVMem().ReadCharaCount(count, chara); ++chara) {
            uses.push_back({GetCharaDisplayName(chara), static_cast<int32_t>(count)});
        }
        std::ranges::stable_sort(uses, std::greater(), &CharaUse::count);
    }

    std::array<std::vector<RankingEntry>, kKinds.size()> rankings;
    std::vector<CharaUse> uses;
};

}  // namespace

std::unique_ptr<Screen> MakeRecordScreen() {
    return std::make_unique<StateRecord>();
}

}  // namespace tmd
