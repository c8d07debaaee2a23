/*
 * Returns the complete text for Skitter, a thief who learns that the chase matters more than the
 * loot. Control is a single return statement with no branches or shared state; the scenes are tied
 * together only by what they say. The answer given to Glacienne after the rival duel, that running
 * away is the best part, comes back as the closing line of the ending. Halcyre's remark after the
 * gate, that nothing taken is what is missing, prepares the same turn. An edit to either end of
 * such a pair has to be carried to the other, as no code checks it.
 */
#include "content/story/tales/tales.h"

namespace content {

// clang-format off
Tale SkitterTale() {
    // The pears are planted before the final duel, explained in afterFinal as the abbot's orchard,
    // and used in the ending, where Vortan says he owns that orchard; drop the first mention and
    // the later ones lose their set-up. Newlines inside the opening strings are part of the text:
    // both passages are broken by hand into three lines, the longest 21 characters, so new wording
    // has to be broken again by hand. The hero value is the lookup key. If it repeated kOrrelle,
    // GetTale would still return Orrelle's earlier entry for that key, and a request for kSkitter
    // would fall back to Vermil's tale.
    return {
        .hero = kSkitter,
        .opening = {
            "Skitter was built to\ndust the rafters, and\ntook the work home.",
            "Now all the talismans\nare bound for one\nroom. One shiny room.",
        },
        .beforeRival = {
            {kGlacienne, "That is my earring, you gutter insect."},
            {kSkitter, "Found it! Found it on your ear!"},
            {kGlacienne, "I shall pin you to a card."},
        },
        .afterRival = {
            {kGlacienne, "You never even wear them. What is it all for?"},
            {kSkitter, "The running away part! Best part!"},
        },
        .beforeGate = {
            {kHalcyre, "Turn out... your pockets."},
            {kSkitter, "No pockets! Nothing in them! Not your bell!"},
            {kHalcyre, "You are... jingling."},
        },
        .afterGate = {
            {kHalcyre, "Nothing you take... is what you are missing."},
            {kSkitter, "Got your hat, though!"},
        },
        .beforeHidden = {
            {kCharrow, "Go ahead, thief. I have nothing left to take."},
            {kSkitter, "Ooh. Glowy bit. In the chest."},
            {kCharrow, "That is my grudge. Get your own."},
        },
        .afterHidden = {
            {kSkitter, "Hot! Heavy! Have it back! Why carry that?"},
            {kCharrow, "It is the only thing he gave me."},
        },
        .beforeFinal = {
            {kVortan, "A thief. I cannot think what hour of mine you could be."},
            {kSkitter, "Big clock! Big, big shiny! Mine?"},
            {kVortan, "I never stole a thing in my life."},
            {kSkitter, "Fibber! I can taste it! Tastes of pears!"},
        },
        .afterFinal = {
            {kVortan, "The abbot's orchard. I should have been at my lessons."},
            {kVortan, "A stolen hour. They were not even ripe."},
            {kSkitter, "I know where there are more. Can you climb?"},
        },
        .ending = {
            {kVortan, "This is undignified."},
            {kSkitter, "Shh! Left a bit!"},
            {kVortan, "I own this orchard."},
            {kSkitter, "Do not spoil it!"},
            {kVortan, "We cannot even eat."},
            {kSkitter, "Dog! Dog! Run!"},
            {kVortan, "Ha! Ha ha! Faster!"},
            {kSkitter, "Best part! Told you!"},
        },
        .defeat = {
            "Dropped everything! Got a coin? Shiny one?",
            "Ooh! Mine now! Back up the wall!",
            "Can I keep just one? The little one?",
        },
        .challenges = {
            "What is that? Is it shiny? Is it yours? Was!",
            "Look up! Too late!",
            "Just dusting! Hold still! Dusting your pockets!",
        },
        .easyWins = {
            "Mine, mine, mine, and ooh, mine!",
            "Did you need all those screws?",
            "Never look up, do they? Never, never!",
        },
        .evenWins = {
            "You have a nice shine! Had!",
            "Snip, snap, into the sack!",
            "Finders keepers! Fallers weepers!",
        },
        .narrowWins = {
            "Nearly squashed! Do not like squashed!",
            "Lost a leg! Took yours! Fair!",
            "Too close! Going up high for a bit.",
        },
        .retorts = {
            {kVermil, "Keep the sword. Took the bit that holds it on!"},
            {kTollan, "Worst loot ever! Cannot sneak with it!"},
            {kOrrelle, "Little planets! Got the whole set!"},
            {kFusewick, "Shiny! Ticking! Why is it ticking?"},
            {kSpindle, "Got your key! Oh. You go without it."},
            {kTrivane, "Took the cross one. He keeps shouting in the sack."},
            {kHalcyre, "Robbed you last year! Noticed yet?"},
            {kGlacienne, "No marks on you! Can fix that!"},
            {kMothlin, "You like shiny too? Here. Only a lend!"},
            {kGrumbold, "Yuck! Sticky! Keep it!"},
            {kTinkrum, "Stole it off you, sold it to you, stole it again!"},
            {kVesperine, "Pennies on the eyes! Two whole pennies!"},
            {kKestrex, "Biggest shiny on the roof, and it bites!"},
            {kVortan, "Took your time! Ha! Took it!"},
            {kCharrow, "All burnt. Might polish up, though."},
            {kAurelis, "Gold in the CRACKS! How do I get it out?"},
        },
    };
}
// clang-format on

}  // namespace content
