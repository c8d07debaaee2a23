/*
 * Takes a player's initials from the buttons and writes them into the rankings. Start files the
 * results and may open an entry; while its timer runs, Update edits the letters, and finishing the
 * name sets the timer to 0, which leaves two countdowns to run before the entry closes. Letters
 * are held as codes in one range with the back and end marks, so up and down step through them
 * all.
 */
#include "mode/name_entry/name_entry.h"

#include <algorithm>

#include "base/math.h"
#include "gfx/sprite_group.h"
#include "io/bios.h"
#include "mode/name_entry/initials_content.h"
#include "mode/name_entry/name_entry_layout.h"
#include "status/game_status.h"

namespace {

constexpr int kEntryFrames = 2700;
constexpr int kShownFrames = 180;
constexpr int kClosingFrames = 120;
constexpr int kClosingBlinkFrames = 20;
constexpr int kRepeatDelay = 30;
constexpr int kRepeatInterval = 4;
constexpr int kToLowerCase = 'a' - 'A';

}  // namespace

CMenuNameEntry& GetNameEntry() {
    static CMenuNameEntry nameEntry;
    return nameEntry;
}

int CMenuNameEntry::Start(int player) {
    const PlayerStatus& record = CGameStatus::GetPlayer(player);
    Entry& entry = entries[player];
    entry = {.timer = kEntryFrames, .chara = record.chara, .letters = {ToLetterCode('A')}};
    // The zeros left by the line above would mean the top row of each ranking.
    entry.place.fill(kNoPlace);
    if (record.playKind == PlayKind::Practice) return kNoPlace;

    TakePlace(player, RankingKind::HighScore, CGameStatus::EntryScoreRanking(record.score, record.chara));
    if (!CGameStatus::IsOneCoinMatch()) {
        TakePlace(player, RankingKind::StraightWins, CGameStatus::EntryWinsRanking(record.straightWins, record.chara));
    }
    if (record.stage == story_stage::kCleared && record.won) {
        TakePlace(player, RankingKind::TimeAttack, CGameStatus::EntryTimeRanking(record.clearFrames, record.chara));
    }

    // The first ranking with a place decides the answer, but Finish names the rows in all of them.
    for (const RankingKind kind : {RankingKind::HighScore, RankingKind::StraightWins, RankingKind::TimeAttack}) {
        entry.open = entry.place[ToIndex(kind)] != kNoPlace;
        if (entry.open) return entry.place[ToIndex(kind)];
    }
    return kNoPlace;
}

// The new row pushes down that of the other player, who may still be entering a name for it.
void CMenuNameEntry::TakePlace(int player, RankingKind kind, int place) {
    entries[player].place[ToIndex(kind)] = place;
    int& otherPlace = entries[1 - player].place[ToIndex(kind)];
    // Rows count from 0 at the top. With a new row 2, the other player's row 1 stays and row 2
    // becomes 3; a row pushed past the last is lost.
    if (place == kNoPlace || otherPlace < place) return;
    otherPlace = otherPlace + 1 < kRankingRows ? otherPlace + 1 : kNoPlace;
}

void CMenuNameEntry::Update(int player) {
    Entry& entry = entries[player];
    if (!entry.open) return;
    if (entry.timer > 0) UpdateEntering(entry, player);
    if (entry.timer > 0) return;

    // The frame that finishes the name already counts here: 180 frames of blink, then 120 of
    // close, 300 in all.
    if (entry.blink > 0) {
        if (--entry.blink == 0) entry.close = kClosingFrames;
    } else if (--entry.close == 0) {
        entry.open = false;
    }
}

// ReadButtons may leave the cursor at -1, and AutoRepeat uses it as an index, so the first
// Normalize must come between them.
void CMenuNameEntry::UpdateEntering(Entry& entry, int player) {
    const Press press = ReadButtons(entry, player);
    Normalize(entry);
    AutoRepeat(entry, player);
    Normalize(entry);
    // A press holds the timer for its frame. When time runs out, the letters typed so far give way
    // to the default name.
    if (press == Press::None && --entry.timer == 0) SetDefaultName(entry);
    if (press == Press::Finish || entry.timer == 0) Finish(entry);
}

CMenuNameEntry::Press CMenuNameEntry::ReadButtons(Entry& entry, int player) {
    const auto pressed = [player](uint16_t mask) { return GetBios().IsTrigger(player, mask); };
    const int code = entry.letters[entry.cursor];
    if (pressed(button::kStart)) {
        SetDefaultName(entry);
        return Press::Finish;
    }
    if (pressed(button::kA)) {
        if (code == kEndMark) return Press::Finish;
        code == kBackMark ? void(--entry.cursor) : Advance(entry);
    } else if (pressed(button::kB | button::kLeft)) {
        --entry.cursor;
    } else if (pressed(button::kRight)) {
        if (code <= kLastLetter) Advance(entry);
    } else if (pressed(button::kUp | button::kDown)) {
        entry.repeatDir = pressed(button::kUp) ? -1 : 1;
        StepLetter(entry, entry.repeatDir);
    } else {
        return Press::None;
    }
    return Press::Edit;
}

void CMenuNameEntry::AutoRepeat(Entry& entry, int player) {
    if (!GetBios().IsOn(player, button::kUp | button::kDown)) {
        entry.hold = entry.repeatDir = 0;
    } else if (++entry.hold >= kRepeatDelay) {
        // 30 goes back to 26, so a held button repeats every four frames after the first wait.
        entry.hold -= kRepeatInterval;
        StepLetter(entry, entry.repeatDir);
    }
}

// There is nothing to go back to from the first slot.
void CMenuNameEntry::StepLetter(Entry& entry, int direction) {
    int& code = entry.letters[entry.cursor];
    code += direction;
    if (entry.cursor == 0 && code == kBackMark) code += direction;
}

void CMenuNameEntry::Advance(Entry& entry) {
    if (entry.cursor == kMarkSlot) return;
    // The next slot starts with the same letter. In the mark slot a letter lies below kBackMark,
    // so Normalize turns it into the end mark and button A can finish at once.
    entry.letters[entry.cursor + 1] = entry.letters[entry.cursor];
    ++entry.cursor;
}

// Codes wrap round: one step below 0 gives the end mark, and one above the end mark gives 0. The
// last slot wraps between the marks alone.
void CMenuNameEntry::Normalize(Entry& entry) {
    entry.cursor = std::clamp(entry.cursor, 0, kMarkSlot);
    for (int slot = 0; slot <= kMarkSlot; ++slot) {
        const int lowest = slot == kMarkSlot ? kBackMark : 0;
        int& code = entry.letters[slot];
        if (code > kEndMark) code = lowest;
        if (code < lowest) code = kEndMark;
    }
}

void CMenuNameEntry::Finish(Entry& entry) {
    // Must come before the copy, since it may replace the letters. The rows are read only now, so
    // a name follows its row if TakePlace has moved it.
    CheckNgWord(entry);
    entry.timer = 0;
    entry.blink = kShownFrames;
    Initials initials;
    std::copy_n(entry.letters.begin(), initials.size(), initials.begin());
    CGameStatus::SetScoreRankName(initials, entry.place[ToIndex(RankingKind::HighScore)]);
    CGameStatus::SetWinsRankName(initials, entry.place[ToIndex(RankingKind::StraightWins)]);
    CGameStatus::SetTimeRankName(initials, entry.place[ToIndex(RankingKind::TimeAttack)]);
}

void CMenuNameEntry::SetDefaultName(Entry& entry) {
    std::ranges::copy(GetDefaultInitials(entry.chara), entry.letters.begin());
    entry.cursor = kMarkSlot;
}

void CMenuNameEntry::CheckNgWord(Entry& entry) {
    const std::span name = std::span(entry.letters).first<kMarkSlot>();
    // Going back from a slot leaves the back mark in it, and the name may then end in an earlier
    // slot.
    std::ranges::replace(name, int{kBackMark}, int{kEndMark});
    // Small letters lie 32 codes above the listed capitals, so either case matches.
    const auto sameLetter = [](int typed, int listed) { return typed == listed || typed == listed + kToLowerCase; };
    for (const Initials& forbidden : GetForbiddenInitials()) {
        if (std::ranges::equal(name, forbidden, sameLetter)) return SetDefaultName(entry);
    }
}

void CMenuNameEntry::Draw(int player) const {
    using namespace name_entry_layout;
    const Entry& entry = entries[player];
    if (!entry.open) return;
    const LayoutRun run = kRuns[player];
    run.HideAll();

    // close stays 0 until blink has run out, so the letters remain for that time and only the
    // caption is left to flash.
    const bool closing = entry.close > 0;
    // The plate stays while a name is entered: it holds the only words that say the letters are the player's
    // initials and which buttons spell them, and without it three bare glyphs float over the story's last picture.
    run[kCaption].ShowIf(!closing || entry.close % kClosingBlinkFrames >= kClosingBlinkFrames / 2);
    if (!closing) {
        const bool showsMark = entry.timer > 0 && entry.cursor == kMarkSlot;
        for (int slot = 0; slot < kMarkSlot + (showsMark ? 1 : 0); ++slot)
            run[kFirstLetter + slot].Show(entry.letters[slot]);
        run[kFirstCursor + entry.cursor].Show();
    }

    // The entry outlives the mode below it, so that mode's fades leave it alone.
    CSpriteGroup group(run.first);
    group.noFade = true;
    group.Draw();
}
