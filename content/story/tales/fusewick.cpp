/*
 * Supplies everything Fusewick's tale says, from the two opening cards to his retorts, as one Tale
 * returned by value. The running idea is that Vortan does not look up: afterGate hints at him
 * without a name, beforeFinal accuses him, afterFinal gives him back a childhood memory of the
 * sky, and the ending makes him look. The fights on the way are with Trivane, Spindle and Charrow,
 * each with a scene before and after. Since the scenes lean on one another, a joke moved forward
 * can spoil a later answer.
 */
#include "content/story/tales/tales.h"

namespace content {

// clang-format off
Tale FusewickTale() {
    // Row order carries the timing in the ending. Fusewick speaks twice running, so that the
    // countdown "Three, two, one..." has a row to itself and Vortan's "...Ooh." lands right after
    // it; merging the two rows would lose the beat. The offer of shoulders there repeats Vortan's
    // memory in afterFinal of sitting on his father's, so the two must agree. Trivane's brackets
    // and capitals are plain characters inside one string that mark a change of voice, not markup.
    // The three win lists are graded: the narrow ones joke about damage to Fusewick himself, which
    // would sound wrong after an easy win.
    return {
        .hero = kFusewick,
        .opening = {
            "Fusewick lit the lamps\nat every festival, and\ntwice the whole town.",
            "If this is to be the\nlast night of all, it\nwill need a finale.",
        },
        .beforeRival = {
            {kTrivane, "Begone, stagehand! The last act is ours!"},
            {kFusewick, "Hee hee! Guess what I put under your trapdoor."},
            {kTrivane, "He bluffs. (He never bluffs.) RUN!"},
        },
        .afterRival = {
            {kTrivane, "We have never been so well lit."},
            {kFusewick, "And that was just the little one!"},
        },
        .beforeGate = {
            {kSpindle, "Ooh, sparks! I do sparks! Shall we do sparks together?"},
            {kFusewick, "Not so close! I am nine parts powder!"},
            {kSpindle, "Closer? Coming!"},
        },
        .afterGate = {
            {kSpindle, "Again! Again! Who is the big rocket for?"},
            {kFusewick, "The only one who never comes to watch."},
        },
        .beforeHidden = {
            {kCharrow, "You think fire is a toy. I have been inside it."},
            {kFusewick, "Oh! What is it like? Is it gorgeous?"},
            {kCharrow, "Come here and see."},
        },
        .afterHidden = {
            {kFusewick, "You have the best glow I ever saw. Honest."},
            {kCharrow, "...Nobody has called it a glow before."},
        },
        .beforeFinal = {
            {kVortan, "Put that out. I have no time for noise and colours."},
            {kFusewick, "Sixty festivals, and you never once looked up!"},
            {kVortan, "There is nothing up there but the hour hand."},
            {kFusewick, "Hee hee. There is about to be."},
        },
        .afterFinal = {
            {kVortan, "I was six. I sat on my father's shoulders..."},
            {kVortan, "The whole sky opened. I had forgotten there was a sky."},
            {kFusewick, "Get your coat. I saved the big one."},
        },
        .ending = {
            {kVortan, "I cannot see."},
            {kFusewick, "Hop on my shoulders!"},
            {kVortan, "I weigh four tons."},
            {kFusewick, "Then just look up."},
            {kFusewick, "Three, two, one..."},
            {kVortan, "...Ooh."},
            {kFusewick, "He said it! He did!"},
            {kVortan, "Was that my tower?"},
        },
        .defeat = {
            "A dud! Got a light, friend?",
            "Hee hee! Never go back to a lit firework!",
            "Fizzle. And I had saved the best for last.",
        },
        .challenges = {
            "Is this a private fight, or can anyone explode?",
            "Stand well back! No, further. Hee hee!",
            "Do you smell burning? You will!",
        },
        .easyWins = {
            "Say ooh! Go on! Now say aah!",
            "You stepped on every single one! Bravo!",
            "Over already? I have forty left!",
        },
        .evenWins = {
            "Hee hee! You make a lovely colour!",
            "And THAT is why we read the label.",
            "Lamps lit, guest flattened. Good night, all!",
        },
        .narrowWins = {
            "Short fuse! Very short! Hee... hoo.",
            "I meant to blow that bit of me off.",
            "Nothing like a finish with no eyebrows!",
        },
        .retorts = {
            {kVermil, "You bowed to the lantern! It bowed back! Boom!"},
            {kTollan, "Louder than you! Me! I was! Hee hee!"},
            {kOrrelle, "My stars come in green. Do yours?"},
            {kSpindle, "Nail you to a post and I could sell tickets!"},
            {kTrivane, "Brought the house down! On you!"},
            {kHalcyre, "Nice circle. I filled it with lanterns."},
            {kGlacienne, "Twice fired! That is good for china, yes?"},
            {kSkitter, "You stole it, you hold it. Three, two..."},
            {kMothlin, "No, no! Look at them from FAR away!"},
            {kGrumbold, "All that gas, and you let me near you?"},
            {kTinkrum, "Your rockets were damp. Here is my complaint!"},
            {kVesperine, "Black again? Try orange! There!"},
            {kKestrex, "Roast chicken! Hee hee hee!"},
            {kVortan, "Made you look!"},
            {kCharrow, "Can I light my next one off you?"},
            {kAurelis, "All that gold! You sparkle going down!"},
        },
    };
}
// clang-format on

}  // namespace content
