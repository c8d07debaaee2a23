/*
 * Gives Charrow's story and fight lines as a fixed Tale, built afresh on each call. His grievance
 * at being made first and thrown away drives the order of scenes: Glacienne as rival, then Vermil,
 * who holds the title he wants, then Aurelis, then Vortan, who burned him. Winning at the gate
 * settles nothing, as afterGate says, and the apology comes only after the final fight. Charrow is
 * himself the hidden opponent in other tales, so here that place goes to Aurelis. The ending
 * returns to Vermil and hands over the title.
 */
#include "content/story/tales/tales.h"

namespace content {

// clang-format off
Tale CharrowTale() {
    // The word "first" is the thread to keep whole: it stands in the opening, in afterGate, in the
    // apology of afterFinal and on the sign in the ending, and the retort to Vermil, "Second.",
    // makes sense only beside them. The sign's inner quotes are escaped, and the backslashes are
    // not part of the text, so that row is 18 characters long although 20 are typed between the
    // outer quotes. Vortan's two rows in a row in afterFinal are one speech; Charrow's "Say the
    // rest." must stay between them and the apology, because it draws the apology out.
    return {
        .hero = kCharrow,
        .opening = {
            "One was not called.\nCharrow, first cast,\nfirst thrown away.",
            "He climbed out of the\nfurnace by himself. He\ncan manage a tower.",
        },
        .beforeRival = {
            {kGlacienne, "You have set fire to the gate. Is that a greeting?"},
            {kCharrow, "I leaned on it. Go on, doll. Look at me."},
            {kGlacienne, "I would really rather fight."},
        },
        .afterRival = {
            {kGlacienne, "I was not disgusted. I was terrified."},
            {kCharrow, "Good. That is nearly respect."},
        },
        .beforeGate = {
            {kVermil, "Brother. They told me you were a rumour."},
            {kCharrow, "You got the name, the paint and the gate. I got the coal."},
            {kVermil, "Then take a swing. I owe you ninety years of them."},
        },
        .afterGate = {
            {kCharrow, "There. I am first. ...Why is it no cooler?"},
            {kVermil, "I think I am not the one you are angry with."},
        },
        .beforeHidden = {
            {kAurelis, "Oh, you are a marvellous wreck! Who mended you?"},
            {kCharrow, "Nobody. I am keeping it as evidence."},
            {kAurelis, "Then let us see what it is worth!"},
        },
        .afterHidden = {
            {kAurelis, "It can be his fault and still be your face, you know."},
            {kCharrow, "...Keep your gold. But say that again some time."},
        },
        .beforeFinal = {
            {kVortan, "I did not send for you. I burned you."},
            {kCharrow, "You paid with your best hours. So why was I one?"},
            {kVortan, "You were a mistake. I said vile things to my brother."},
            {kCharrow, "Say them to me."},
        },
        .afterFinal = {
            {kVortan, "We shouted for an hour. It was the first time I told the truth."},
            {kVortan, "The peace came of that. I was ashamed of the wrong half."},
            {kCharrow, "Say the rest."},
            {kVortan, "You were first. I am sorry."},
        },
        .ending = {
            {kVermil, "They have a new sign."},
            {kCharrow, "\"The First Blade.\""},
            {kVermil, "It is yours."},
            {kCharrow, "And what are you?"},
            {kVermil, "The little brother."},
            {kCharrow, "...Fetch my coal."},
            {kVermil, "You are glowing less."},
            {kCharrow, "It is called warm."},
        },
        .defeat = {
            "I have crawled out of worse. Well?",
            "Still lit.",
            "Ash. He got his way after all.",
        },
        .challenges = {
            "You were picked first? We will see.",
            "Nobody invited me. Nobody ever does.",
            "Move. Or be fuel.",
        },
        .easyWins = {
            "First.",
            "You call that pain? I call that a weekday.",
            "Stay down. It is cooler there.",
        },
        .evenWins = {
            "Now you know how the scrap heap looks.",
            "No bow. No speech. Get out.",
            "Tell them who did it. Get the name right.",
        },
        .narrowWins = {
            "You cannot finish me. Experts have tried.",
            "One ember is all I ever needed.",
            "Good. I nearly felt that.",
        },
        .retorts = {
            {kVermil, "Second."},
            {kTollan, "Ring that in my ear again. Go on."},
            {kOrrelle, "Put me in your charts. In ink."},
            {kFusewick, "You play with it. I live in it."},
            {kSpindle, "Stop being happy at me."},
            {kTrivane, "At least you can take yours off."},
            {kHalcyre, "Time heals, does it? I am still waiting."},
            {kGlacienne, "There. Was that so terrible?"},
            {kSkitter, "You dug through the scrap and left me there."},
            {kMothlin, "Find a safer light, small one."},
            {kGrumbold, "Now you know how it feels from inside."},
            {kTinkrum, "Scrap value, was it? Say the figure again."},
            {kVesperine, "You were early. Ninety years and counting."},
            {kKestrex, "Crow now."},
            {kVortan, "Look at me. LOOK at me."},
            {kAurelis, "Somebody picked up your pieces. Lucky."},
        },
    };
}
// clang-format on

}  // namespace content
