/*
 * Produces the script for Tollan, a bell who was never late and who sets out to report that
 * another bell rang four seconds slow. That small delay drives the whole plot: Vermil reads it as
 * a sign that the king is failing, and Vortan later admits that he is making his hour last. The
 * memory revealed after the final duel is of a bride who came late, which turns lateness from a
 * fault into a gift. The ending depends on this reversal, so the delay, the admission and the
 * wedding have to be changed together or not at all.
 */
#include "content/story/tales/tales.h"

namespace content {

// clang-format off
Tale TollanTale() {
    // Tollan's spoken lines are all in capitals, and that is how the text carries his volume, as
    // no separate loudness value is set. The single exception is the last defeat line, "oh. so
    // this is what quiet sounds like.", whose lower case is the joke; converting it to match the
    // others would destroy it. The narration in the opening and the other speakers use ordinary
    // case. In the ending, arriving a minute late on purpose is funny only against the opening's
    // sixty years without a second lost. Its last two entries form one sentence, "THEN I WILL NOT
    // RING" and "THE END OF IT!", and must stay adjacent.
    return {
        .hero = kTollan,
        .opening = {
            "Tollan rang noon for\nsixty years and was\nnever a second late.",
            "But that bell tonight\nwas four seconds slow.\nSomeone must be told.",
        },
        .beforeRival = {
            {kVermil, "The summons is a grave matter. Leave it to me."},
            {kTollan, "GRAVE? IT WAS FOUR SECONDS SLOW!"},
            {kVermil, "I see we must settle this. Quietly, if we can."},
        },
        .afterRival = {
            {kVermil, "His clock has never run slow. He is failing, Tollan."},
            {kTollan, "THEN I HAD BETTER BE EARLY!"},
        },
        .beforeGate = {
            {kGrumbold, "Some of us are trying to simmer."},
            {kTollan, "GOOD AFTERNOON! IT IS TEN PAST FIVE!"},
            {kGrumbold, "I am going to melt you into spoons."},
        },
        .afterGate = {
            {kGrumbold, "Go up, then. Give him a headache from me."},
            {kTollan, "I BRING ENOUGH FOR EVERYONE!"},
        },
        .beforeHidden = {
            {kCharrow, "Nobody rang for me when I was made."},
            {kTollan, "NOBODY? WHAT TIME WAS IT? I WILL DO IT NOW!"},
            {kCharrow, "Do not dare be kind to me."},
        },
        .afterHidden = {
            {kTollan, "DONG! THERE. HAPPY BIRTHDAY!"},
            {kCharrow, "...It was a quarter past. But it will do."},
        },
        .beforeFinal = {
            {kVortan, "Must you be so loud? I cannot think why I kept you."},
            {kTollan, "YOUR CLOCK IS SLOW, SIR!"},
            {kVortan, "I know. I am making it last. Give me your hour."},
            {kTollan, "HERE IT COMES! ALL TWELVE STROKES!"},
        },
        .afterFinal = {
            {kVortan, "Bells. Rice in my collar. She was laughing..."},
            {kVortan, "You are my wedding. She came late, so they rang and rang."},
            {kTollan, "LATE? AND IT WAS STILL GOOD?"},
        },
        .ending = {
            {kTollan, "NOON, SIR!"},
            {kVortan, "You are a minute late."},
            {kTollan, "I KNOW! ON PURPOSE!"},
            {kVortan, "She would like that."},
            {kTollan, "SAME TIME TOMORROW?"},
            {kVortan, "I have only the hour."},
            {kTollan, "THEN I WILL NOT RING"},
            {kTollan, "THE END OF IT!"},
        },
        .defeat = {
            "THAT WAS ONLY THE FIRST CHIME! AGAIN?",
            "RIGHT ON TIME! DING DING!",
            "oh. so this is what quiet sounds like.",
        },
        .challenges = {
            "GUESS WHAT TIME IT IS!",
            "DING DONG! ANYBODY HOME?",
            "YOU HAVE AN APPOINTMENT! WITH BOTH FISTS!",
        },
        .easyWins = {
            "FINISHED EARLY! WHAT DO WE DO NOW?",
            "THAT RINGING WILL STOP BY TUESDAY!",
            "I SAID, GOOD FIGHT! GOOD! FIGHT!",
        },
        .evenWins = {
            "YOU MAKE A LOVELY NOTE! B FLAT!",
            "DONE ON THE DOT! THANK YOU FOR COMING!",
            "A STRIKING CONTEST! HA! STRIKING!",
        },
        .narrowWins = {
            "PHEW! SAVED BY THE ME!",
            "I THINK YOU CRACKED MY F SHARP!",
            "WITH A WHOLE SECOND TO SPARE!",
        },
        .retorts = {
            {kVermil, "SORRY! I COULD NOT HEAR YOU BEING POLITE!"},
            {kOrrelle, "YOUR STARS ARE FOUR MINUTES FAST! EVERY NIGHT!"},
            {kFusewick, "YOU DO THE FLASH, I WILL DO THE BANG!"},
            {kSpindle, "YOU WENT ROUND NINETY TIMES! I COUNTED!"},
            {kTrivane, "THREE HEADS AND NOT ONE DUCKED!"},
            {kHalcyre, "WAKE UP, WARDEN! IT IS THIS CENTURY!"},
            {kGlacienne, "OOH! YOU GO TING!"},
            {kSkitter, "GIVE BACK MY CLAPPER! THE OTHER ONE TOO!"},
            {kMothlin, "SORRY! THIS IS MY WHISPER!"},
            {kGrumbold, "DING! YOU ARE DONE!"},
            {kTinkrum, "WHY WOULD I WANT EARPLUGS?"},
            {kVesperine, "I DO FUNERALS TOO! ONLY THE ONCE, SO FAR!"},
            {kKestrex, "THIS ROOF HAS ROOM FOR ONE ALARM!"},
            {kVortan, "THAT IS WHAT ON TIME FEELS LIKE, SIR!"},
            {kCharrow, "CHEER UP! YOU HAVE A LOVELY WARM TONE!"},
            {kAurelis, "CRACKED, AND YOU STILL RING TRUE!"},
        },
    };
}
// clang-format on

}  // namespace content
