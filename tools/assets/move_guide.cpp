/*
 * Writes the players' guide as Markdown, with a fixed introduction and then a section and a
 * picture for each cast member. Commands are not typed in by hand: a move's notation, a string of
 * stick marks and a string of buttons, is turned into arrows and joined with its conditions to
 * fill a table cell. The attacks on a direction and a button are read back from the game's own
 * command tables. Text and pictures share one file name per fighter, which ties each image link to
 * its PNG.
 */
#include "tools/assets/move_guide.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "content/fighters/art/portraits.h"
#include "content/fighters/cast.h"
#include "content/fighters/inputs.h"
#include "content/fighters/kit/normals.h"
#include "content/fighters/roster.h"
#include "content/kit/art/surface.h"
#include "control/command_state.h"

namespace assets {
namespace {

using namespace content;

// Goes into the guide as it stands, so its line breaks, pipes and blank lines are Markdown. It has
// to end with the fighters' heading, because WriteFighter's sections follow directly. The command
// table here is plain text and does not follow changes to the controls.
constexpr char kIntroduction[] = R"(# How to fight

*Written by `build/qv1_assets guide docs` from `content/fighters`; edit those, not this.*

Directions are for a fighter who faces right. A direction in brackets is held for half a second.

## Controls

| | player 1 | player 2 |
|---|---|---|
| stick | `W` `A` `S` `D` | the arrow keys |
| A light, B medium, C heavy, D dash | `F` `G` `H` `J` | `M` `,` `.` `/` |
| start, coin | `1`, `5` | `2`, `6` |

| to | do |
|---|---|
| guard | hold ← against high attacks and jump-ins, ↙ against low ones; ← also guards in the air |
| run, step back | → →, ← ← |
| jump, jump again, jump high | ↑, ↑ in the air, ↓ ↑ |
| dash in any direction | a direction + D, on the ground or in the air; hold D to go further |
| throw, or escape a throw | A+D up close; with ← it throws behind |
| recover | A, B or C in the air once a blow has worn off; D as you land |
| push an attacker away | B+C while guarding |
| strike back out of a guard | → then A+B while guarding; costs a third of the super gauge |
| power up | A+B+C with a full power gauge |
| break out of a combo | A+B+C while being hit, from power level 2; costs a level and overheats |

## Combos

An attack that has hit or been guarded can be cut short by a stronger one: **A, B, C**, then a special, then a super. A dash
cuts short anything that has connected. **↓ + C** launches; jump after it and carry on in the air. Many fighters can hold C
to charge a heavy attack.

In the **simple style**, chosen before the fighter, pressing A again and again makes the chain, B with a direction does the
specials, and A+B the supers.

## Gauges

- The **BG gauge** pays for heavy attacks, dashes and the C versions of specials, and refills by itself. Run it dry and the
  fighter overheats, and can do none of these for a while.
- The **super gauge** fills as blows are traded. A super spends all of it.
- The **power gauge** has three levels, each of which strengthens heavy attacks and C specials. Powering up makes a fighter
  hit harder and take less for twelve seconds, and pays for one stronger super.

Most specials have three versions: A is the quickest, B goes further, and C is the strongest.

## The fighters
)";

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 250;

// Stick marks are digits laid out as on a number pad, for a fighter who faces right: 6 is forward,
// 2 is down and 5 is neutral, which prints nothing. Brackets surround a held direction. "236"
// becomes "↓ ↘ → " and "[4]6" becomes "[←] → ". A non-empty result ends in a space, which Written
// relies on.
std::string Arrows(const std::string& stick) {
    constexpr const char* kArrows[] = {"↙", "↓", "↘", "←", "", "→", "↖", "↑", "↗"};
    // Asks NotationOf how it spells a full circle instead of repeating the spelling here, so the
    // two cannot drift apart.
    if (stick == NotationOf(Move{{.motion = CommandMotion::FullCircle}}, {}).stick) return "a full circle ";
    std::string text;
    for (const char mark : stick) {
        // Each arrow brings a space after it. The one before a closing bracket is removed, so a
        // bracket must have something in front of it.
        if (mark == ']') text.pop_back();
        // Marks other than the brackets must be digits from 1 to 9, since they index the table
        // directly.
        text += mark == '[' ? "[" : mark == ']' ? "] " : mark == '5' ? "" : std::string(kArrows[mark - '1']) + " ";
    }
    return text;
}

// Puts a plus between direction and button: "236" with "A" gives "↓ ↘ → + A", while "5" with "A"
// gives just "A". The pair "AB" is the one set of buttons that is respelled.
std::string Written(const Notation& notation) {
    const std::string arrows = Arrows(notation.stick);
    return arrows + (arrows.empty() ? "" : "+ ") + (notation.buttons == "AB" ? "A+B" : notation.buttons);
}

// The first version stands for the whole move, so a move needs at least one. When a move that is
// not a super has several versions, its button becomes "A/B/C". Conditions come first, as in "in
// the air, after NAME, ↓ ↘ → + A/B/C".
std::string CommandOf(const Move& move) {
    Notation notation = NotationOf(move, move.versions.front().grade);
    if (!move.isSuper && move.versions.size() > 1) notation.buttons = "A/B/C";
    return (move.info.inAir ? "in the air, " : "") +
           (move.info.after.empty() ? "" : "after " + move.info.after + ", ") + Written(notation);
}

// The guard that stops the hit decides the word. Tripping matters for low hits alone: one that
// trips is a sweep, while a tripping hit that can be guarded high or low is still "mid".
const char* KindOf(const Hit& hit) {
    if (hit.guard == Guard::Low) return hit.impact == Impact::Trip ? "sweep" : "low";
    if (hit.guard == Guard::GroundOnly) return "anti-air";
    return hit.guard == Guard::High ? "overhead" : "mid";
}

// The attacks that this character has on a direction and a button, on the ground.
std::string CommandNormalsOf(const Design& design) {
    using enum AttackAction;
    // Pairs each command slot with the attack it sets off. The order here is the order in the
    // guide.
    constexpr std::pair<CommonCommand, AttackAction> kLevers[] = {
        {CommonCommand::LeverA, LightCommand1},  {CommonCommand::SecondLeverA, LightCommand2},
        {CommonCommand::LeverB, MediumCommand1}, {CommonCommand::SecondLeverB, MediumCommand2},
        {CommonCommand::LeverC, HeavyCommand1},  {CommonCommand::SecondLeverC, HeavyCommand2}};
    const auto commands = std::make_unique<CommandState>();
    // Loads this character's commands, so the loop below sees the same definitions as the game.
    commands->Setup(design.id, false);
    std::string text;
    for (const auto& [command, attack] : kLevers) {
        const CommandDefId def = commands->Common(command).record.def;
        // A disabled slot means that the character lacks this attack.
        if (def == CommandDefId::Disabled) continue;
        // The cast relies on strengths and buttons being numbered alike.
        const auto button = static_cast<CommandButton>(StrengthOf(attack));
        // Recovers the stick from the command's number, by its distance from the command for the
        // same button with any direction. A command 3 places after that one gives the stick with
        // value 3. This holds only while the commands of a button stay consecutive and in the
        // order of CommandStick, with Any as 0.
        const auto stick = static_cast<CommandStick>(static_cast<int>(def) -
                                                     static_cast<int>(StickCommand(CommandStick::Any, button)));
        // The table of normals is indexed by attack, and at() throws if the attack has no entry. A
        // comma goes before each item but the first.
        text += (text.empty() ? "" : ", ") + Written(NotationOf(Tap{stick, button})) + " (" +
                KindOf(design.normals.at(static_cast<std::size_t>(attack)).hit) + ")";
    }
    return text;
}

void WriteFighter(std::ostream& out, const CastMember& member) {
    // The result is dereferenced without a check, so each cast member needs a design.
    const Design& design = *FindDesign(member.id);
    // The image link is relative to moves.md and must match the path that WriteMoveGuide saves to.
    // The table's last heading is left empty for the notes.
    out << "\n### " << member.name << ", " << member.epithet << "\n\n![" << member.name << "](fighters/"
        << FileNameOf(member) << ".png)\n\n"
        << member.summary << "\n\n**" << member.archetype << ".** " << design.trait << "\n\n"
        << "| move | command | simple style | |\n|---|---|---|---|\n";
    for (const Move& move : design.moves) {
        // A tap set on the move itself wins over one worked out from the design. With neither, the
        // cell for the simple style stays empty.
        const std::optional<Tap> simple = move.info.tap ? move.info.tap : SimpleTapOf(design, move);
        out << "| " << (move.isSuper ? "**" + move.info.name + "** (super)" : move.info.name) << " | "
            << CommandOf(move) << " | " << (simple ? Written(NotationOf(*simple)) : "") << " | " << move.info.note
            << " |\n";
    }
    // The leading line break leaves a blank line, without which Markdown would take this text for
    // another row of the table.
    out << "\nAlso: " << CommandNormalsOf(design) << ".\n";
}

Image PictureOf(int chara) {
    // The figures stand at height 238, which leaves 12 pixels below them.
    constexpr double kFloor = kPictureHeight - 12;
    constexpr double kScale = 0.58;
    Surface surface(kPictureWidth, kPictureHeight);
    // The background fills the whole surface, so it has to come first. The striking figure is
    // painted last and covers the standing one where they overlap.
    cairo_set_source_rgb(surface.Context(), 0.30, 0.29, 0.36);
    cairo_paint(surface.Context());
    PaintCrest(surface.Context(), chara, 40, 40, 30);
    PaintFigure(surface.Context(), chara, FigurePose::Stance, 160, kFloor, kScale);
    PaintFigure(surface.Context(), chara, FigurePose::Strike, 390, kFloor, kScale, 1);
    return surface.ToImage();
}

}  // namespace

void WriteMoveGuide(const std::string& folder) {
    // Also creates the guide's own folder if needed, so it has to run before moves.md is opened.
    // Folders that exist already are no error.
    std::filesystem::create_directories(folder + "/fighters");
    std::ofstream out;
    // Set before open, so that a file that cannot be opened throws as well as a failed write.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(folder + "/moves.md");
    out << kIntroduction;
    for (const CastMember& member : Cast()) {
        WriteFighter(out, member);
        SavePng(PictureOf(member.id), folder + "/fighters/" + FileNameOf(member) + ".png");
    }
}

}  // namespace assets
