/*
 * Builds the whole script for Aurelis as one Tale value, with no input, branches or stored state,
 * so every call gives the same text. Talk comes in pairs around four fights: Halcyre as the rival,
 * Glacienne at the gate, Charrow as the hidden one and Vortan last. The ending then goes back to
 * Glacienne. The shelf ties the story together: the opening has the fall, the gate scene has the
 * elbow that caused it, and the ending closes on both, so a change to one of these needs the
 * others read again.
 */
#include "content/story/tales/tales.h"

namespace content {

// clang-format off
Tale AurelisTale() {
    // Designators must follow the order in which Tale declares its members, since C++ rejects them
    // out of order; a field left out takes its default instead of stopping the build. Speech rows
    // are {speaker, text}, and turns need not alternate: in afterFinal Vortan has two rows before
    // Aurelis answers. Opening cards are broken by hand into three rows of at most 22 characters
    // ("alone. It will not do." is exactly 22), and the ending lines keep within that width too.
    // Retorts are keyed by opponent, sixteen of them, with no row for Aurelis herself.
    return {
        .hero = kAurelis,
        .opening = {
            "Aurelis fell from a\nshelf in two hundred\npieces, and got up.",
            "Now her sister has\ngone to face the king\nalone. It will not do.",
        },
        .beforeRival = {
            {kHalcyre, "The bridge is out. The storm is... very bad."},
            {kAurelis, "Lovely! I shall jump it."},
            {kHalcyre, "I must stop you... while you are in one piece."},
        },
        .afterRival = {
            {kHalcyre, "You are not afraid... of anything?"},
            {kAurelis, "One thing. And she has a day's start on me."},
        },
        .beforeGate = {
            {kGlacienne, "Go home. I will not see you swept up twice."},
            {kAurelis, "You are shaking so hard I can hear it."},
            {kGlacienne, "I knocked you off that shelf! It was my elbow!"},
            {kAurelis, "I know, goose. Best day of my life. En garde!"},
        },
        .afterGate = {
            {kGlacienne, "You knew? All these years?"},
            {kAurelis, "I was leaning out to see the view. Wait here!"},
        },
        .beforeHidden = {
            {kCharrow, "You he mended with gold. Me he threw in the fire."},
            {kAurelis, "He did not mend me. I did. It took six years."},
            {kCharrow, "...Then show me what it holds."},
        },
        .afterHidden = {
            {kCharrow, "Six years. With what hands?"},
            {kAurelis, "I started with a thumb. I will lend you the brush!"},
        },
        .beforeFinal = {
            {kVortan, "A broken piece. Has the hour leaked out of you?"},
            {kAurelis, "Not a drop! Have mine, and leave my sister be."},
            {kVortan, "I will have both."},
            {kAurelis, "Oh, good. I hoped you would be difficult."},
        },
        .afterFinal = {
            {kVortan, "My daughter's first steps. She fell flat on her face."},
            {kVortan, "I could not breathe. And she got up, laughing."},
            {kAurelis, "That is the trick of it. Your turn. Up!"},
        },
        .ending = {
            {kGlacienne, "You mended the king."},
            {kAurelis, "He took a lot of gold."},
            {kGlacienne, "He looks absurd."},
            {kAurelis, "He looks lived in!"},
            {kGlacienne, "That shelf is high."},
            {kAurelis, "But what a view!"},
            {kGlacienne, "...Move over, then."},
            {kAurelis, "Mind your elbow!"},
        },
        .defeat = {
            "Ha! What a smash! Pass me that arm, would you?",
            "Good as new! No, better!",
            "Keep the pieces together. I will be back.",
        },
        .challenges = {
            "That looks dangerous! Can I have a go?",
            "Hit me anywhere. It all comes apart!",
            "Room for one more? I brought my own glue!",
        },
        .easyWins = {
            "Not one new seam? You might have tried!",
            "Do not be careful, darling. It never works.",
            "Up you get! That is the best bit!",
        },
        .evenWins = {
            "Ooh, that will leave a lovely mark!",
            "You will look splendid with some gold in that.",
            "I shall name this crack after you!",
        },
        .narrowWins = {
            "Held together by luck and lacquer! Wonderful!",
            "I am more gold than china now!",
            "Is that my ear or yours? Keep it!",
        },
        .retorts = {
            {kVermil, "You wait for a mistake. I make too many at once!"},
            {kTollan, "You shook three seams loose! Encore!"},
            {kOrrelle, "How could you know my next move? I did not!"},
            {kFusewick, "Do the big one again! I was not close enough!"},
            {kSpindle, "We must go and fall off something together!"},
            {kTrivane, "I have been in more pieces than you have!"},
            {kHalcyre, "Ninety years and never fell over? Poor you!"},
            {kGlacienne, "Not a mark on you, dear. I was careful. For once."},
            {kSkitter, "If you can pick it out, you can keep it!"},
            {kMothlin, "Paper, and you fly at candles? My hero!"},
            {kGrumbold, "See you on Thursday for the usual!"},
            {kTinkrum, "Damaged goods? Limited edition!"},
            {kVesperine, "Not this time either! Sorry to drag you out!"},
            {kKestrex, "How high is your roof? And how does one get up?"},
            {kVortan, "There! Your first crack. Congratulations!"},
            {kCharrow, "You would take the gold so beautifully."},
        },
    };
}
// clang-format on

}  // namespace content
