/*
 * Gives back Mothlin's story, in which she tries one light after another and finds that none of
 * them is meant for her. Orrelle, as the rival, gets her to describe the light she wants,
 * Vesperine's candle means something else, Charrow's glow is not it either, and Vortan's dial
 * waits for nobody. His memory of a lamp in a window then shows what she has been looking for, and
 * in the ending she becomes that window. Her description in afterRival is therefore the key that
 * the last scene repeats almost word for word.
 */
#include "content/story/tales/tales.h"

namespace content {

// clang-format off
Tale MothlinTale() {
    // "Small. Yellow." and the escaped "come in" of afterRival return in the ending as Vortan's
    // "Small. And yellow." and her closing "Come in.", so these rows must be edited together. The
    // ending does not alternate: Mothlin has five rows and Vortan three, with her two first rows
    // spoken before he arrives. Speeches are split over rows to stay short: "Is anyone there?" and
    // "It is very dark out." have 16 and 20 characters, and joined by a space they would make 37,
    // far beyond the 22 kept to here. The retort to Vortan relies on the glowing dial from the
    // opening.
    return {
        .hero = kMothlin,
        .opening = {
            "Mothlin mends silk by\nnight, and loves every\nlight she ever saw.",
            "But none was the right\none. Far off, a great\ndial begins to glow.",
        },
        .beforeRival = {
            {kOrrelle, "That is no star. You will reach it and burn. I checked."},
            {kMothlin, "Oh. Is it pretty, though, up close?"},
            {kOrrelle, "I am shooting you down for your own good."},
        },
        .afterRival = {
            {kOrrelle, "What light are you looking for? Give me its magnitude."},
            {kMothlin, "Small. Yellow. It means \"come in\"."},
        },
        .beforeGate = {
            {kVesperine, "Poor paper thing. I have a candle just for you."},
            {kMothlin, "It is lovely. But it means \"goodbye\"."},
            {kVesperine, "They all do, dear, in the end."},
        },
        .afterGate = {
            {kMothlin, "Your veil is torn. There. I used the grey."},
            {kVesperine, "Oh. Nobody ever does things for me."},
        },
        .beforeHidden = {
            {kCharrow, "Stop circling me."},
            {kMothlin, "Sorry. You are the brightest sad thing I have seen."},
            {kCharrow, "Come closer and you will be ash."},
        },
        .afterHidden = {
            {kMothlin, "Not you either. But someone could read by you."},
            {kCharrow, "...Mind your wing. It is smoking."},
        },
        .beforeFinal = {
            {kVortan, "So you came to the light. They always do."},
            {kMothlin, "It is very big. But it is not waiting for anyone."},
            {kVortan, "Nobody is coming. Give me the hour."},
            {kMothlin, "Um. No. Sorry. No."},
        },
        .afterFinal = {
            {kVortan, "I was lost in the snow. She left a lamp in the window."},
            {kVortan, "You are the walk towards it. I gave you no arriving."},
            {kMothlin, "Then maybe it is my turn to be the window."},
        },
        .ending = {
            {kMothlin, "Just a candle end."},
            {kMothlin, "I hope he sees it."},
            {kVortan, "Is anyone there?"},
            {kVortan, "It is very dark out."},
            {kMothlin, "Um. Over here."},
            {kVortan, "Small. And yellow."},
            {kMothlin, "You are late."},
            {kMothlin, "Come in."},
        },
        .defeat = {
            "It is getting dark. Could you leave a light on?",
            "Oh, there it is. I can patch the rest.",
            "That one is so bright. I think I will go and see.",
        },
        .challenges = {
            "Um. Excuse me. You were glowing.",
            "Sorry. Is this fight taken?",
            "I will just be up here, if that is all right.",
        },
        .easyWins = {
            "Oh. Is it over? I was looking at the lamp.",
            "Sorry about the dust. It does that.",
            "I hemmed you while you were down.",
        },
        .evenWins = {
            "You have a loose thread. Oh. That was your arm.",
            "You make such pretty sparks.",
            "Lie still. I have your colour somewhere.",
        },
        .narrowWins = {
            "I am mostly patches now. I do not mind.",
            "Only a bit singed. It was worth it.",
            "Can I hide in your sleeve for a while?",
        },
        .retorts = {
            {kVermil, "You said \"pardon\" each time. That was nice."},
            {kTollan, "I sewed some felt in your bells. Sorry."},
            {kOrrelle, "Could I hold the little moon? Just once?"},
            {kFusewick, "I love you. I mean, your lanterns. Goodbye."},
            {kSpindle, "Lightning never stays long enough to sit by."},
            {kTrivane, "I nibbled your curtain once. It was very good."},
            {kHalcyre, "You have fireflies. You are so lucky."},
            {kGlacienne, "I tear every day. It is not so bad."},
            {kSkitter, "Please do not look at me like lunch."},
            {kGrumbold, "There is a nice light in you, right at the back."},
            {kTinkrum, "That was not really bottled moonlight, was it?"},
            {kVesperine, "Not yet, thank you. I have mending to do."},
            {kKestrex, "You always make the night end. I wish you would not."},
            {kVortan, "Your dial has gone out. Now I can see you."},
            {kCharrow, "I cannot mend that. I can sit with it."},
            {kAurelis, "What lovely stitching. Who did you?"},
        },
    };
}
// clang-format on

}  // namespace content
