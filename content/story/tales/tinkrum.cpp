/*
 * Creates the script for Tinkrum, a pedlar whose story turns on the price of things and on the one
 * thing he cannot price. Halcyre raises the question by asking what he will sell when the king
 * wants only him, Orrelle predicts that he will give something away, and Vortan reveals that the
 * hour inside him was itself a gift. The ending fulfils the prediction when he hands over a watch
 * for nothing. Tinkrum also speaks as an opponent in the tales of Orrelle and Spindle, so a change
 * to his manner here leaves those scenes as they were until they are edited too.
 */
#include "content/story/tales/tales.h"

namespace content {

// clang-format off
Tale TinkrumTale() {
    // The stammer in the ending, "It is f... It is fr...", pays off Orrelle's forecast in
    // beforeGate and his horror at the word in afterGate, so the broken spelling is deliberate
    // text and should not be tidied. The watch without hands answers the opening, which calls the
    // king short of time: with no hands it never runs out. The auction talk is a pair as well,
    // since "Then we go to the hammer!" before the final duel leads to "Going, going... gone" in
    // the retort keyed to kVortan. Retorts skip kTinkrum, because each key names an opponent and
    // he is the hero.
    return {
        .hero = kTinkrum,
        .opening = {
            "Tinkrum has sold sand\nin the desert, and the\ndesert, twice.",
            "A king who is short of\ntime? There never was\na better customer.",
        },
        .beforeRival = {
            {kHalcyre, "No trading... in the shrine."},
            {kTinkrum, "Quite right! You will want a sign that says so. Two crowns."},
            {kHalcyre, "I will give you... one staff."},
        },
        .afterRival = {
            {kHalcyre, "What will you sell him... when he wants only you?"},
            {kTinkrum, "Ah. I had not priced that."},
        },
        .beforeGate = {
            {kOrrelle, "You will leave that tower poorer than you went in."},
            {kTinkrum, "Madam! There are children present!"},
            {kOrrelle, "You will even give something away."},
        },
        .afterGate = {
            {kTinkrum, "Free! The very word! Wash your lens out!"},
            {kOrrelle, "I shall be here, being right."},
        },
        .beforeHidden = {
            {kCharrow, "You sold tickets to my melting."},
            {kTinkrum, "And refunded nobody when you lived! I believed in you!"},
            {kCharrow, "I will take my share out of your hide."},
        },
        .afterHidden = {
            {kTinkrum, "Burn ointment? For you, only double."},
            {kCharrow, "...Does it work? No. Give it here anyway."},
        },
        .beforeFinal = {
            {kVortan, "You have an hour of mine, pedlar."},
            {kTinkrum, "One careful owner! What am I bid?"},
            {kVortan, "I do not haggle. I repossess."},
            {kTinkrum, "Then we go to the hammer!"},
        },
        .afterFinal = {
            {kVortan, "My first market. A girl wanted a clock, and had no money."},
            {kVortan, "I let her have it for nothing. She stayed forty years."},
            {kTinkrum, "I am made of a GIVEAWAY? I need to sit down."},
        },
        .ending = {
            {kTinkrum, "Here. A pocket watch."},
            {kVortan, "It has no hands."},
            {kTinkrum, "So it never runs out!"},
            {kVortan, "How much?"},
            {kTinkrum, "It is f... It is fr..."},
            {kVortan, "Take your time."},
            {kTinkrum, "Free! Ooh. It tickles."},
            {kTinkrum, "The chain is extra."},
        },
        .defeat = {
            "Special offer! One more go, just one coin!",
            "A pleasure doing business! Again!",
            "Closing down. Everything must go. Me too.",
        },
        .challenges = {
            "Roll up! You look like someone who needs a bruise!",
            "Just browsing? Browse this!",
            "First knock is free, friend!",
        },
        .easyWins = {
            "That is nine bumps at a crown each. Cash?",
            "Lost an arm? What luck! I have one just like it!",
            "No refunds!",
        },
        .evenWins = {
            "Can I interest you in some insurance? Pity.",
            "You break it, you buy it. I break you, you also buy it.",
            "Do come again! Bring a richer friend!",
        },
        .narrowWins = {
            "You drive a hard bargain! Right through my hat!",
            "Sold at a loss, but sold!",
            "Slightly shop-soiled. Ten percent off me!",
        },
        .retorts = {
            {kVermil, "Honour! Lovely stuff. I can get it wholesale."},
            {kTollan, "Walk ahead of me, and I will sell the earplugs."},
            {kOrrelle, "I have sold that star six times. Do not tell it."},
            {kFusewick, "Fire sale! Ho ho! Put me out, please."},
            {kSpindle, "With a belt on you I could run a mill!"},
            {kTrivane, "Three for the price of one!"},
            {kHalcyre, "Genuine antique! Do not move. Ho ho!"},
            {kGlacienne, "A shame to take you out of the box."},
            {kSkitter, "My best supplier! And my worst customer!"},
            {kMothlin, "Mothballs? No. No, that was tactless."},
            {kGrumbold, "We bottle the fumes and call it cologne!"},
            {kVesperine, "Now yours is a trade with steady demand."},
            {kKestrex, "Going cheep! Ho ho ho!"},
            {kVortan, "Going, going... gone, Your Majesty."},
            {kCharrow, "Distressed finish! People pay extra for that."},
            {kAurelis, "Worth more broken! Madam, you are a genius."},
        },
    };
}
// clang-format on

}  // namespace content
