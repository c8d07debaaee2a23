// Sets the tales in type, as the dialogue tables of the message windows.
#include <algorithm>
#include <deque>
#include <span>
#include <stdexcept>
#include <string>

#include "content/story/tale.h"
#include "content/story/typesetting.h"
#include "mode/message/dialogue_content.h"

namespace content {
namespace {

// SetScenes picks these two pages by index, while CountOpeningPages uses the array's size. A page
// added here must be added there too, or every later scene starts at the wrong row.
constexpr std::string_view kPrologue[] = {
    "Vortan the clockmaker\nwoke each talis with\nan hour of his life.",
    "Now he has one left,\nand the great bell\ncalls the rest home.",
};

// In the order of StoryScene, from the first scene after the opening.
constexpr Conversation Tale::*kConversations[] = {
    &Tale::beforeRival,  &Tale::afterRival,  &Tale::beforeGate,  &Tale::afterGate,
    &Tale::beforeHidden, &Tale::afterHidden, &Tale::beforeFinal, &Tale::afterFinal,
};

// Two shared pages and two of the tale's own make 4, which is also the row where the first
// conversation starts.
int CountOpeningPages(const Tale& tale) {
    return static_cast<int>(std::size(kPrologue) + tale.opening.size());
}

// The rows point into the book, which therefore stays where it is.
class DialogueBook {
public:
    // Sets every character's text at once, so a single page that does not fit makes the whole book
    // throw.
    DialogueBook() {
        for (int chara = 0; chara < kCharaCount; ++chara) {
            SetScenes(dialogues[chara], GetTale(chara));
            SetQuotes(dialogues[chara], GetTale(chara));
            const CastMember* member = FindCastMember(chara);
            names[chara] = Keep(member != nullptr ? member->name : "TALIS");
        }
    }
    // The rows of a copy would still point at the strings of the original.
    DialogueBook(const DialogueBook&) = delete;

    std::array<CharaDialogue, kCharaCount> dialogues;
    std::array<const char*, kCharaCount> names{};

private:
    // A deque leaves its strings in place when it grows at the end, so the pointers handed out
    // earlier stay valid. In a vector they would move.
    const char* Keep(std::string_view line) { return lines_.emplace_back(ToFullWidth(line)).c_str(); }

    MessageRow SetPage(int speaker, std::string_view text, size_t maxLines = kMessageLines) {
        const std::vector<std::string_view> lines = WrapWords(text, kMessageColumns);
        MessageRow row = {.speaker = static_cast<uint8_t>(speaker)};
        for (size_t i = 0; i < lines.size(); ++i) {
            // Text that is too long or too wide is refused rather than cut, so a mistake in a tale
            // shows up as soon as the book is built.
            if (i >= maxLines || lines[i].size() > kMessageColumns) {
                throw std::length_error("does not fit its window: " + std::string(text));
            }
            row.lines[i] = Keep(lines[i]);
        }
        return row;
    }

    // Narration has no box to lean on, so its lines are centred.
    MessageRow SetNarration(std::string_view text) {
        std::string centered;
        for (const std::string_view line : WrapWords(text, kMessageColumns)) {
            // In a window of 22 columns, a line of 16 gets 3 spaces in front. The newline keeps
            // the lines apart when SetPage wraps the text again.
            centered.append((kMessageColumns - line.size()) / 2, ' ').append(line) += '\n';
        }
        return SetPage(kNarrator, centered);
    }

    // Lays the scenes end to end in the order that GetScenePages adds up, so the two must change
    // together. The ending has its own table and counts from row 0.
    void SetScenes(CharaDialogue& dialogue, const Tale& tale) {
        size_t row = 0;
        for (const std::string_view page : {kPrologue[0], kPrologue[1], tale.opening[0], tale.opening[1]}) {
            dialogue.scenes.at(row++) = SetNarration(page);
        }
        for (const auto conversation : kConversations) {
            for (const Speech& speech : tale.*conversation) {
                dialogue.scenes.at(row++) = SetPage(speech.speaker, speech.text);
            }
        }
        for (size_t i = 0; i < tale.ending.size(); ++i) {
            dialogue.ending.at(i) = SetPage(tale.ending[i].speaker, tale.ending[i].text, 1);
        }
    }

    void SetQuotes(CharaDialogue& dialogue, const Tale& tale) {
        // Fills the first three rows and returns the rest, so that calls can be chained through a
        // longer table.
        const auto set = [&](std::span<MessageRow> rows, const ThreeLines& quotes) {
            for (size_t i = 0; i < quotes.size(); ++i) {
                rows[i] = SetPage(tale.hero, quotes[i]);
            }
            return rows.subspan(quotes.size());
        };
        set(dialogue.gameOver, tale.defeat);
        set(dialogue.challenger, tale.challenges);
        std::span<MessageRow> rows = dialogue.winner;
        for (const ThreeLines& quotes : {tale.easyWins, tale.evenWins, tale.narrowWins}) {
            rows = set(rows, quotes);
        }
        // After the nine versus quotes comes one row for each opponent. All get the first easy win
        // as a default before the retorts overwrite theirs, so an opponent without a retort still
        // has a line.
        std::ranges::fill(rows, dialogue.winner.front());
        for (const Retort& retort : tale.retorts) {
            rows[retort.beaten] = SetPage(tale.hero, retort.text);
        }
    }

    std::deque<std::string> lines_;
};

const DialogueBook& GetDialogueBook() {
    // Built at the first call and kept until the program ends, as are the pointers into it.
    static const DialogueBook book;
    return book;
}

}  // namespace

PageRange GetScenePages(int chara, StoryScene scene) {
    const Tale& tale = GetTale(chara);
    if (scene == StoryScene::Ending) return {0, static_cast<int>(tale.ending.size())};
    PageRange pages = {0, CountOpeningPages(tale)};
    // Adds up the scenes before the wanted one. If beforeRival has 6 pages, the opening is {0, 4},
    // beforeRival {4, 6}, and afterRival starts at 10.
    for (const auto conversation : std::span(kConversations).first(static_cast<size_t>(scene))) {
        pages = {pages.offset + pages.count, static_cast<int>((tale.*conversation).size())};
    }
    return pages;
}

}  // namespace content

const CharaDialogue& GetCharaDialogue(int chara) {
    return content::GetDialogueBook().dialogues[chara];
}

const char* GetSpeakerName(int speaker) {
    // Numbers past the roster wrap round, so kCharaCount itself gives the name of character 0.
    return content::GetDialogueBook().names[speaker % kCharaCount];
}
