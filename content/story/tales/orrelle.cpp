/*
 * Builds Orrelle's whole script as a single value: a narrated opening, talk before and after four
 * duels, an ending, and stock lines for challenges, wins and losses. GetTale calls OrrelleTale
 * while filling its table and later finds the result by its hero value, so that value must stay
 * unique among the tales. Scenes pair each line with a speaker, because two characters talk in
 * them; the opening and the stock lines are bare strings. The scenes form a chain: Tinkrum
 * questions her certainty, Charrow upsets it, Vortan breaks it, and the ending overturns it once
 * more, so rewording one scene can strand a later one.
 */
#include "content/story/tales/tales.h"

namespace content {

// clang-format off
Tale OrrelleTale() {
    // C++ requires designated initialisers to follow the order in which Tale declares its fields,
    // so a block cannot be moved here just for reading comfort. The ending never says what is due:
    // "Is it due tonight?" and "Not for sixty years." make sense only after afterFinal, where
    // Vortan tells of the comet that came against his word. Speakers need not alternate, since
    // each entry names its own; Orrelle has the last three of the eight ending lines. The retorts
    // are keyed by the beaten opponent: sixteen entries, which are the fifteen other heroes in
    // GetTale's table plus Vortan, with none for Orrelle herself.
    return {
        .hero = kOrrelle,
        .opening = {
            "Orrelle foretold the\nsummons to the minute,\nand nobody listened.",
            "She also foretold that\nshe would lose. She is\ngoing, to be right.",
        },
        .beforeRival = {
            {kTinkrum, "A lucky charm, lady? It cures all prophecies."},
            {kOrrelle, "Luck is a name for bad arithmetic."},
            {kTinkrum, "Then try my mallet. It rounds things down."},
        },
        .afterRival = {
            {kTinkrum, "Ow. What do you get out of being right, anyway?"},
            {kOrrelle, "I... had not calculated that."},
        },
        .beforeGate = {
            {kKestrex, "Stars, is it? The wind says I go up first."},
            {kOrrelle, "The wind has said nine things since noon."},
            {kKestrex, "And I agreed with every one! Have at you!"},
        },
        .afterGate = {
            {kKestrex, "If you know you lose up there, why go?"},
            {kOrrelle, "A result must be observed."},
        },
        .beforeHidden = {
            {kCharrow, "Am I in your charts, stargazer?"},
            {kOrrelle, "No. You were melted down. You cannot be here."},
            {kCharrow, "Then this will not hurt."},
        },
        .afterHidden = {
            {kOrrelle, "An error in my tables. How odd. I feel... lighter."},
            {kCharrow, "Glad to be somebody's mistake again."},
        },
        .beforeFinal = {
            {kVortan, "You have seen how this ends. Give me the talisman."},
            {kOrrelle, "I fall in ninety seconds. I have checked it twice."},
            {kVortan, "Then why nock the arrow?"},
            {kOrrelle, "I should like to check a third time."},
        },
        .afterFinal = {
            {kOrrelle, "I was wrong. Why does it feel like coming home?"},
            {kVortan, "I told my daughter that no comet would come. It came."},
            {kVortan, "I was never so glad. That is your hour."},
        },
        .ending = {
            {kVortan, "Is it due tonight?"},
            {kOrrelle, "Not for sixty years."},
            {kVortan, "You are certain?"},
            {kOrrelle, "Entirely certain."},
            {kVortan, "Then what is that?"},
            {kOrrelle, "...Oh."},
            {kOrrelle, "Oh, how wonderful."},
            {kOrrelle, "Wrong again."},
        },
        .defeat = {
            "An outlier. Shall we repeat the experiment?",
            "Correcting by two degrees. Hold still.",
            "I did predict this. It is no comfort.",
        },
        .challenges = {
            "You are about to lose. I thought you should know.",
            "I have been expecting you since March.",
            "Your orbit crosses mine. How unlucky for you.",
        },
        .easyWins = {
            "As calculated.",
            "I wrote this speech yesterday. It needs no changes.",
            "You fell just where I drew the chalk.",
        },
        .evenWins = {
            "Within the margin of error. Mine, not yours.",
            "What goes up comes down. I merely choose on whom.",
            "I told you so. I do love that sentence.",
        },
        .narrowWins = {
            "I meant it to be close. It is in my notes. Somewhere.",
            "A rounding error nearly killed me.",
            "Right is right, even to one decimal place.",
        },
        .retorts = {
            {kVermil, "One cannot parry a planet. It was sweet of you to try."},
            {kTollan, "Sound travels slowly. Arrows do not."},
            {kFusewick, "Your lights are spoiling my view of the real ones."},
            {kSpindle, "A stable rotation, until I added a moon."},
            {kTrivane, "The three-body problem. Solved."},
            {kHalcyre, "A fixed star is the easiest to hit."},
            {kGlacienne, "Perfect things are so easy to predict."},
            {kSkitter, "Put Saturn back."},
            {kMothlin, "That was a star. You could never have reached it."},
            {kGrumbold, "Large, hot and toxic. I have charted several like you."},
            {kTinkrum, "Your odds were a swindle too."},
            {kVesperine, "Dead stars still shine. Do cheer up."},
            {kKestrex, "You point wherever you are pushed. I aim."},
            {kVortan, "This result is not in my tables."},
            {kCharrow, "A burnt-out star, and still such gravity."},
            {kAurelis, "You are statistically absurd. Do it again."},
        },
    };
}
// clang-format on

}  // namespace content
